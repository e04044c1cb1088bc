// Screenshots: renders the game headless with SDL's software renderer, through the same drawing
// code as the window, to PNG files at the frames asked, at scale 1 and 2.
//
//   shot --room the_game --frames 30,90 --out docs/shots           a room, as the game enters it
//   shot --scenario tools/scenarios/x.txt --out /tmp/shots         a tools/sim scenario (its
//                                                                   "print" frames unless --frames)
//   shot --scene pattern|fonts|robots|probe --out DIR              fixed pictures of the drawing
//        (also combat_enemies, combat_hazards: contact sheets of the enemies, hazards, pickups)
//   shot --window --room title_room --frames 20 --out DIR          the real window (needs a display;
//        --scenario plays the scenario's input in it too);
//        --press 5:F10 holds a key (SDL's name) for frame 5; --play 2:NAME loops a sound from
//        frame 2, --stop 9:NAME stops it, --gain 1:0.5 sets the master gain; --pad 3:plug,
//        --pad 5:a (SDL's button names, held two frames), --pad 9:unplug drive a virtual
//        gamepad and --report-pad prints the buttons the game saw held each frame; --mouse
//        4:X,Y[,down|up] and --finger 4:ID,X,Y,down|move|up send pointer events (window pixels)
//        and --report-pointer prints where the game saw them; --prefetch 3:IMAGE and --flush 6
//        ask the texture cache as the game would, --report-textures counts textures each frame;
//        --report-system prints the system values and save folder the game would be given;
//        --bare runs the art in an empty room instead of the game; --fullscreen 2 sets the
//        system's full-screen flag as the game's F10 does; --root also writes what the X server
//        shows at each of those frames, its whole root window (NAME_root_fF.png, through xwd)
//   shot --check-fonts                                             characters a font cannot draw
// Options: --scales 1,2   --name PREFIX   --font-dir DIR (look for the font files there instead)
#include "app/subsystems.hpp"
#include "art/fonts.hpp"
#include "harness/scenario.hpp"
#include "runtime/sdl/png.hpp"
#include "runtime/sdl/renderer.hpp"
#include "runtime/sdl/sdl_platform.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kAccents = "ÁÂÃÇÉÊÍÓÔÕÚàáãçéêíóõú";

struct Args {
    std::string room, scenario, scene, out = ".", name, font_dir;
    std::vector<int> frames, scales = {1, 2};
    std::vector<std::pair<int, std::string>> presses;             // window: keys pressed for one frame
    std::vector<std::pair<int, std::string>> plays, stops, gains; // window: sounds asked of the audio model
    std::vector<std::pair<int, std::string>> pads; // window: a virtual gamepad plugged, pressed, pulled
    std::vector<std::pair<int, std::string>> mice, fingers; // window: pointer events in window pixels
    std::vector<std::pair<int, std::string>> prefetches;    // window: images loaded ahead
    std::vector<int> flushes; // window: frames before which the cache is emptied
    bool report_pad = false, report_pointer = false, report_system = false, report_textures = false;
    bool bare = false;      // the art in an empty room, without the game's kinds
    int fullscreen_at = -1; // window: the frame whose system flag asks for full screen
    bool window = false, check_fonts = false;
    bool root = false; // window: the X server's whole screen too, as a player sees it
};

std::vector<int> numbers(const std::string& s)
{
    std::vector<int> out;
    std::stringstream in(s);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty()) out.push_back(std::stoi(item));
    return out;
}

int usage()
{
    std::cerr << "usage: shot (--room NAME | --scenario FILE | --scene "
                 "pattern|fonts|robots|probe|combat_enemies|combat_hazards) [--frames "
                 "1,30]\n"
                 "            [--scales 1,2] [--out DIR] [--name PREFIX] [--font-dir DIR] [--window [--press "
                 "F:KEY]]\n"
                 "       shot --check-fonts\n";
    return 2;
}

// One picture of a frame at one scale: the 1x frame scaled in one copy, as the window does it.
class Shooter {
public:
    Shooter(const rt::Assets& assets, int scale) : scale_(scale)
    {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, rt::kScreenW * scale, rt::kScreenH * scale, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        renderer_ = std::make_unique<rt::sdl::Renderer>(sdl_, assets, rt::kScreenW, rt::kScreenH);
    }
    ~Shooter()
    {
        renderer_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    rt::sdl::Renderer& renderer() { return *renderer_; }

    std::vector<uint32_t> picture(const rt::Draw& draw)
    {
        renderer_->draw_frame(draw);
        renderer_->present_to_output();
        std::vector<uint32_t> px(static_cast<size_t>(surface_->w) * surface_->h);
        SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), surface_->w * 4);
        for (uint32_t& p : px) p |= 0xFF000000u; // a screen has no transparency
        return px;
    }
    bool shoot(const rt::Draw& draw, const fs::path& file)
    {
        std::vector<uint32_t> px = picture(draw);
        return rt::png::write(file, surface_->w, surface_->h, px.data());
    }
    int scale() const { return scale_; }

private:
    int scale_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<rt::sdl::Renderer> renderer_;
};

// Everything drawn in one frame's lists by a fixed scene.
using Scene = void (*)(rt::Engine&);

void scene_pattern(rt::Engine& e)
{
    e.draw.image(e.assets.image_id("test_pattern"), 0, 0, 0);
}

void scene_fonts(rt::Engine& e)
{
    double y = 6;
    e.draw.rect_gradient(0, 0, rt::kScreenW, rt::kScreenH, rt::rgb(27, 26, 58), rt::rgb(65, 12, 98));
    for (int id = 0; id < static_cast<int>(e.assets.fonts().size()); ++id) {
        const rt::Font& f = e.assets.fonts()[id];
        rt::TextStyle label{.font = id, .color = rt::rgb(227, 183, 125)};
        rt::TextStyle sample{.font = id, .color = rt::rgb(242, 232, 198)};
        rt::TextStyle shadow{.font = id, .color = rt::rgb(65, 12, 98)};
        e.draw.text(8, y, f.name + " (" + std::to_string(f.pixel_size) + " px)", label);
        double line = f.pixel_size + 4;
        std::string text = std::string(kAccents) + " 0123456789x giga myria";
        e.draw.text(8 + 1, y + line + 1, text, shadow);
        e.draw.text(8, y + line, text, sample);
        y += 2 * line + 4;
    }
}

// The eight robots on the opening terrain, under the run's sky and town.
void scene_robots(rt::Engine& e)
{
    rt::Draw& d = e.draw;
    auto img = [&](const std::string& n) { return e.assets.image_id(n); };
    d.image(img("run_sky"), 0, 0, 0);
    int x = 0;
    for (const char* layer : {"bg_d00", "bg_d01", "bg_d00", "bg_d01", "bg_d00"})
        if (const rt::Image* im = e.assets.image(img(layer))) d.image(img(layer), 0, x, 224), x += im->w;
    x = 0;
    for (const char* layer : {"bg_b00", "bg_b01", "bg_b02", "bg_b03", "bg_b04"})
        if (const rt::Image* im = e.assets.image(img(layer))) d.image(img(layer), 0, x, 224), x += im->w;
    d.image(img("a01"), 0, 160, -32);
    const char* robots[] = {"giga", "tera", "peta", "zetta", "deca", "myria", "exa", "yatto"};
    const char* poses[] = {"_stand", "_run1", "_run2_s", "_jump", "_run3", "_stand_s", "_run4", "_jump_s"};
    int font = e.assets.font_id("menu_font");
    for (int i = 0; i < 8; ++i) {
        double rx = 24 + i * 62, ry = std::string(poses[i]).find("jump") != std::string::npos ? 150 : 176;
        d.image(img(std::string(robots[i]) + poses[i]), 0, rx, ry);
        d.text(rx + 9, 132, robots[i],
               {.font = font, .color = rt::rgb(65, 12, 98), .align = rt::Align::center});
        d.text(rx + 8, 131, robots[i],
               {.font = font, .color = rt::rgb(242, 232, 198), .align = rt::Align::center});
    }
}

// A contact sheet: each entry's name over its images side by side, then its first image again
// under the orange tint a hit gives, laid out left to right and wrapped.
struct SheetEntry {
    const char* label;
    std::vector<std::pair<const char*, int>> images; // name, frame
};

void contact_sheet(rt::Engine& e, const std::vector<SheetEntry>& entries)
{
    rt::Draw& d = e.draw;
    d.rect_gradient(0, 0, rt::kScreenW, rt::kScreenH, rt::rgb(58, 74, 108), rt::rgb(34, 40, 72));
    const int font = e.assets.font_id("menu_font");
    const rt::Color hit = rt::rgb(255, 128, 0); // the tint a robot's shot leaves
    double x = 6, y = 4, row_h = 0;
    for (const SheetEntry& en : entries) {
        std::vector<std::pair<const rt::Image*, int>> imgs;
        double w = 0, h = 0;
        for (auto [name, frame] : en.images)
            if (const rt::Image* im = e.assets.image(e.assets.image_id(name))) {
                imgs.emplace_back(im, frame);
                w += im->w + 3;
                h = std::max<double>(h, im->h);
            }
        if (imgs.empty()) continue;
        w += imgs.front().first->w + 3;
        w = std::max(w, 7.0 * static_cast<double>(std::string(en.label).size()));
        if (x + w > rt::kScreenW - 4) x = 6, y += row_h, row_h = 0;
        d.text(x, y, en.label, {.font = font, .color = rt::rgb(242, 232, 198)});
        double ix = x;
        auto put = [&](const rt::Image* im, int frame, rt::Color blend) {
            d.image(e.assets.image_id(im->name), frame, ix + im->origin_x, y + 12 + im->origin_y, 1, 1, 0,
                    blend);
            ix += im->w + 3;
        };
        for (auto [im, frame] : imgs) put(im, frame, rt::kWhite);
        put(imgs.front().first, imgs.front().second, hit);
        x += w + 10;
        row_h = std::max(row_h, h + 16);
    }
}

// The regular enemies and their shots: idle, the motion and telegraph images, hit.
void scene_combat_enemies(rt::Engine& e)
{
    contact_sheet(e, {{"wheelie_kozo", {{"wheelie_kozo", 0}, {"kozo_ani1", 0}, {"kozo_ani2", 0}}},
                      {"neko", {{"neko", 0}, {"neko_ani1", 0}, {"neko_ani2", 0}}},
                      {"bakezori", {{"bakezori", 0}, {"bakezori_ani2", 0}, {"bakezori_ani3", 0}}},
                      {"shachi", {{"shachi", 0}, {"shachi_ani1", 0}, {"shachi_ani2", 0}}},
                      {"burabura", {{"burabura", 0}, {"bura_ani1", 0}, {"bura_ani2", 0}, {"bura_wake2", 0}}},
                      {"tengu", {{"tengu_ani", 0}, {"tengu_ani", 1}, {"tengu_ani", 2}, {"tengu_ani", 3}}},
                      {"karakasa", {{"karakasa_ani1", 0}, {"karakasa_ani2", 0}, {"karakasa_ani3", 0}}},
                      {"turret", {{"turret_ani1", 0}, {"turret_ani2", 0}}},
                      {"paracannon", {{"paracannon_ani1", 0}, {"paracannon_ani1", 1}}},
                      {"cauldron", {{"cauldron_ani1", 0}, {"cauldron_ani2", 0}}},
                      {"enemy_shot", {{"enemy_shot", 0}}},
                      {"cannon_shot", {{"cannon_shot", 0}}},
                      {"frozen", {{"kozo_frozen", 0}, {"neko_frozen", 0}, {"turret_frozen", 0}}}});
}

// The hazards and the pickups.
void scene_combat_hazards(rt::Engine& e)
{
    contact_sheet(e, {{"nurikabe (and tutorial block)",
                       {{"nurikabe_ani1_left", 0},
                        {"nurikabe_ani1_cent", 0},
                        {"nurikabe_ani1_right", 0},
                        {"nurikabe_an1_closed", 0}}},
                      {"spike", {{"spike", 0}, {"spike_top", 0}, {"spike_bottom", 0}}},
                      {"lamp", {{"lamp_ani", 0}, {"lamp_ani", 1}, {"lamp_ani", 2}, {"lamp_ani", 3}}},
                      {"bit", {{"bit_ani", 0}, {"bit_ani", 1}}},
                      {"byte", {{"byte_ani", 0}, {"byte_ani", 1}}},
                      {"octet", {{"octet_ani", 0}, {"octet_ani", 1}}},
                      {"mon", {{"mon_ani2", 0}, {"mon_ani2", 1}, {"mon_ani2", 2}, {"mon_ani2", 3}}},
                      {"monx", {{"monx_ani", 0}, {"monx_ani", 1}}}});
}

// Fixed images and commands whose pixels tests check: origin, mirroring, turning, blend colour,
// alpha, scale, gradients and text alignment.
void add_probe_images(rt::Assets& a)
{
    auto image = [&](const char* name, int w, int h, int ox, int oy, auto colour) {
        rt::Image im;
        im.name = name;
        im.w = w;
        im.h = h;
        im.origin_x = ox;
        im.origin_y = oy;
        im.mask_mode = rt::MaskMode::none;
        std::vector<rt::Pixel> px(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = colour(x, y);
        im.frames.push_back(px);
        // A second frame, blue, to show frames are picked by number.
        std::fill(px.begin(), px.end(), 0xFF0000FFu);
        im.frames.push_back(px);
        a.add_image(std::move(im));
    };
    image("probe_rg", 8, 4, 0, 0, [](int x, int) { return x < 4 ? 0xFFFF0000u : 0xFF00FF00u; });
    image("probe_white", 4, 4, 2, 2, [](int, int) { return 0xFFFFFFFFu; });
    // See-through pixels: a hole in the middle, and a gap in an image wider than the screen.
    image("probe_holed", 4, 4, 0, 0,
          [](int x, int y) { return x >= 1 && x <= 2 && y >= 1 && y <= 2 ? 0u : 0xFFFFFFFFu; });
    image("probe_wide", 600, 4, 0, 0, [](int x, int) { return x >= 300 && x < 304 ? 0u : 0xFF0000FFu; });
    // The same, painted when first drawn, as the level pieces are.
    rt::Image painted;
    painted.name = "probe_painted";
    painted.w = 600;
    painted.h = 4;
    painted.mask_mode = rt::MaskMode::none;
    painted.custom_masks.push_back(rt::Mask::blank(600, 4));
    painted.paint = [] {
        std::vector<rt::Pixel> px(600 * 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 600; ++x)
                px[static_cast<size_t>(y) * 600 + x] = x >= 300 && x < 304 ? 0u : 0xFF0000FFu;
        return std::vector<std::vector<rt::Pixel>>{px};
    };
    a.add_image(std::move(painted));
}

void scene_probe(rt::Engine& e)
{
    int rg = e.assets.image_id("probe_rg"), w = e.assets.image_id("probe_white");
    rt::Draw& d = e.draw;
    d.image(rg, 0, 10, 10);                                // red 10-13, green 14-17, rows 10-13
    d.image(rg, 0, 30, 10, -1, 1);                         // mirrored about x 30: green 22-25, red 26-29
    d.image(rg, 0, 50, 20, 1, 1, 90);                      // turned up: red rows 16-19, green 12-15
    d.image(w, 0, 72, 12, 1, 1, 0, rt::rgb(128, 64, 255)); // multiplied: (128,64,255) at 70-73
    d.image(w, 0, 82, 12, 1, 1, 0, rt::kWhite, 0.5);       // half over black: grey at 80-83
    d.image(rg, 0, 100, 10, 2, 2);                         // red 100-107, green 108-115, rows 10-17
    d.image(rg, 1, 120, 10);                               // frame 1: blue 120-127
    d.image(rg, 3, 130, 10);                               // frame 3 of 2 wraps to 1: blue 130-137
    d.rect_gradient(150, 10, 154, 14, rt::rgb(0, 255, 0), rt::rgb(0, 255, 0));
    d.image(e.assets.image_id("probe_holed"), 0, 150, 10); // white ring 150-153, green through 151-152
    d.rect_gradient(0, 30, 528, 34, rt::rgb(255, 0, 0), rt::rgb(255, 0, 0));
    d.image(e.assets.image_id("probe_wide"), 0, 0, 30); // blue rows 30-33, red through 300-303
    d.rect_gradient(0, 35, 528, 39, rt::rgb(255, 0, 0), rt::rgb(255, 0, 0));
    d.image(e.assets.image_id("probe_painted"), 0, 0, 35); // the same in rows 35-38
    d.rect_gradient(10, 40, 110, 50, rt::rgb(255, 0, 0), rt::rgb(0, 0, 255));
    d.rect_gradient(120, 40, 130, 50, rt::rgb(0, 255, 0), rt::rgb(0, 255, 0), 0.5);
    int font = e.assets.font_id("menu_font");
    if (font < 0 && !e.assets.fonts().empty()) font = 0;
    d.text(200, 60, "MM", {.font = font, .align = rt::Align::right});
    d.text(300, 60, "MM", {.font = font, .align = rt::Align::left});
    d.text(264, 100, "MMMM", {.font = font, .align = rt::Align::center});
    d.text(400, 60, "M#M", {.font = font, .line_height = 40});
    d.set_overlay(true);
    d.rect_gradient(0, 280, 16, 296, rt::kWhite, rt::kWhite); // the overlay, over the world
    d.set_overlay(false);
    d.rect_gradient(0, 280, 32, 296, rt::rgb(255, 0, 0), rt::rgb(255, 0, 0));
}

// One character as the game draws it, white on black, from the top left of the screen.
std::vector<uint32_t> glyph(rt::Engine& e, Shooter& s, int font, double scale, const std::string& ch)
{
    e.draw.begin_frame();
    e.draw.text(4, 4, ch, {.font = font, .scale = scale});
    return s.picture(e.draw);
}

// Every character that could be mistaken for another at every size the game draws text at: an
// accented letter that lost its accent, a digit that reads as a letter or another digit, a
// character drawn as the missing-glyph box. Prints each and returns how many.
int check_glyphs(rt::Engine& e, Shooter& s)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"Á", "A"}, {"Â", "A"}, {"Ã", "A"}, {"Ç", "C"}, {"É", "E"}, {"Ê", "E"}, {"Í", "I"},
        {"Ó", "O"}, {"Ô", "O"}, {"Õ", "O"}, {"Ú", "U"}, {"à", "a"}, {"á", "a"}, {"ã", "a"},
        {"ç", "c"}, {"é", "e"}, {"ê", "e"}, {"í", "i"}, {"ó", "o"}, {"õ", "o"}, {"ú", "u"},
        {"Ã", "Á"}, {"á", "à"}, {"õ", "ó"}, {"i", "ı"}};
    const std::string digits = "0123456789", lookalikes = "ODIBS";
    int alike = 0;
    for (int id = 0; id < static_cast<int>(e.assets.fonts().size()); ++id) {
        const rt::Font& f = e.assets.fonts()[id];
        // The hints are the heading at half its size.
        std::vector<double> scales = {1};
        if (f.pixel_size >= 32) scales.push_back(0.5);
        for (double scale : scales) {
            auto report = [&](const std::string& a, const std::string& b, const char* why) {
                std::printf("%s at %g px: %s %s %s\n", f.name.c_str(), f.pixel_size * scale, a.c_str(), why,
                            b.c_str());
                ++alike;
            };
            // A code point no face here has: what a missing glyph looks like in this face.
            const auto box = glyph(e, s, id, scale, "\xEE\x80\x80");
            auto check = [&](const std::string& a, const std::string& b) {
                const auto pa = glyph(e, s, id, scale, a);
                if (pa == glyph(e, s, id, scale, b)) report(a, b, "draws as");
                if (pa == box) report(a, "the missing-glyph box", "draws as");
            };
            for (auto [a, b] : pairs) check(a, b);
            for (size_t i = 0; i < digits.size(); ++i) {
                for (size_t j = i + 1; j < digits.size(); ++j)
                    check(digits.substr(i, 1), digits.substr(j, 1));
                for (char l : lookalikes)
                    // The pixel face of the names and headings draws its zero as its O, by design;
                    // numbers are set in the small faces.
                    if (!(i == 0 && l == 'O' && f.file == art::fonts::kPixel.file))
                        check(digits.substr(i, 1), std::string(1, l));
            }
        }
    }
    return alike;
}

int check_fonts(rt::Engine& e)
{
    Shooter s(e.assets, 1);
    std::string err = s.renderer().open_fonts();
    if (!err.empty()) {
        std::cerr << err << '\n';
        return 1;
    }
    std::string needed = std::string(kAccents) +
                         " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                         "[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
    int bad = 0;
    for (int id = 0; id < static_cast<int>(e.assets.fonts().size()); ++id) {
        for (char32_t cp : s.renderer().missing_glyphs(id, needed)) {
            std::printf("%s: no glyph for U+%04X\n", e.assets.fonts()[id].name.c_str(),
                        static_cast<unsigned>(cp));
            ++bad;
        }
    }
    std::printf("%zu fonts, %d missing glyphs\n", e.assets.fonts().size(), bad);
    int alike = check_glyphs(e, s);
    std::printf("%d glyphs that read as another\n", alike);
    return bad || alike ? 1 : 0;
}

// Points every font at a file of the same name in another folder. The registry has no way to
// change a font, and this tool is the only one that wants to.
void move_fonts(rt::Assets& assets, const std::string& dir)
{
    for (rt::Font& f : const_cast<std::vector<rt::Font>&>(assets.fonts()))
        if (!f.file.empty()) f.file = (fs::path(dir) / fs::path(f.file).filename()).string();
}

std::string picture_name(const Args& a, const std::string& what, int frame, int scale)
{
    std::string base = a.name.empty() ? what : a.name;
    return base + (frame > 0 ? "_f" + std::to_string(frame) : "") + "_x" + std::to_string(scale) + ".png";
}

// A gamepad made of nothing, so the controller road can be driven without one.
class VirtualPad {
public:
    ~VirtualPad() { unplug(); }
    void plug()
    {
        if (joystick_) return;
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.name = "shot virtual pad";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
    }
    void unplug()
    {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        SDL_JoystickDetachVirtual(index_);
        joystick_ = nullptr;
    }
    void set(const std::string& button, bool down)
    {
        SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(button.c_str());
        if (joystick_ && b != SDL_CONTROLLER_BUTTON_INVALID) SDL_JoystickSetVirtualButton(joystick_, b, down);
    }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

// The X server's root window now, through xwd (x11-apps): what reaches the screen, whatever
// the game believes it drew. 0xFFRRGGBB; empty when xwd is missing or fails.
std::vector<uint32_t> grab_root(const fs::path& scratch, int& w, int& h)
{
    const std::string file = (scratch / ".root.xwd").string();
    pid_t pid = fork();
    if (pid == 0) {
        execlp("xwd", "xwd", "-root", "-silent", "-out", file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    pid_t got = pid < 0 ? -1 : waitpid(pid, &status, 0);
    if (got != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    std::ifstream in(file, std::ios::binary);
    std::string d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(file);
    auto be32 = [&](size_t at) {
        auto b = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(d[at + k])); };
        return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
    };
    if (d.size() < 100) return {};
    const uint32_t header = be32(0), order = be32(28), bpp = be32(44), line = be32(48), colours = be32(76);
    w = static_cast<int>(be32(16));
    h = static_cast<int>(be32(20));
    const size_t at = header + static_cast<size_t>(colours) * 12;
    const size_t bytes = bpp / 8;
    if ((bpp != 32 && bpp != 24) || line < bytes * static_cast<uint32_t>(w) ||
        d.size() < at + static_cast<size_t>(line) * h)
        return {};
    std::vector<uint32_t> px;
    px.reserve(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto* q = reinterpret_cast<const uint8_t*>(d.data() + at + static_cast<size_t>(y) * line +
                                                             bytes * static_cast<size_t>(x));
            // Least significant byte first (blue) or most (the first byte is the top one).
            uint32_t v = order == 0 ? (q[2] << 16 | q[1] << 8 | q[0])
                                    : (q[bytes - 3] << 16 | q[bytes - 2] << 8 | q[bytes - 1]);
            px.push_back(v | 0xFF000000u);
        }
    return px;
}

int shoot_window(const Args& a, harness::Game& game, const harness::Scenario* scenario)
{
    VirtualPad pad;
    auto platform = rt::sdl::Platform::open("gigarun shot");
    if (!platform) return 1;
    if (!platform->prepare(game.engine())) return 1;
    std::set<int> wanted(a.frames.begin(), a.frames.end());
    int written = 0;
    rt::sdl::RunHooks hooks;
    hooks.max_frames = wanted.empty() ? 1 : *wanted.rbegin();
    hooks.after_frame = [&](int64_t frame) {
        game.end_frame();
        if (a.report_pointer) {
            const rt::Input& in = game.engine().input;
            std::printf("pointer %lld: mouse %g,%g%s", static_cast<long long>(frame), in.mouse_x(),
                        in.mouse_y(), in.held(rt::MouseButton::left) ? " left" : "");
            for (int t = 0; t < rt::kTouchPoints; ++t)
                if (in.touch_held(t) && !(t == 0 && in.held(rt::MouseButton::left)))
                    std::printf(" touch%d %g,%g", t, in.touch_x(t), in.touch_y(t));
            std::printf("\n");
        }
        if (a.report_textures)
            std::printf("textures %lld: %d\n", static_cast<long long>(frame),
                        platform->renderer().texture_count());
        if (a.report_pad) {
            static const char* names[] = {"face1",  "face2", "face3", "face4", "start",
                                          "select", "up",    "down",  "left",  "right"};
            std::printf("pad %lld:", static_cast<long long>(frame));
            for (int b = 0; b < static_cast<int>(rt::PadButton::count); ++b)
                if (game.engine().input.held(static_cast<rt::PadButton>(b))) std::printf(" %s", names[b]);
            std::printf("\n");
        }
        if (!wanted.count(static_cast<int>(frame)) && !wanted.empty()) return;
        int w = 0, h = 0;
        std::vector<uint32_t> px = platform->read_output(w, h);
        for (uint32_t& p : px) p |= 0xFF000000u;
        fs::path file = fs::path(a.out) / ((a.name.empty() ? game.room() : a.name) + "_window_f" +
                                           std::to_string(frame) + ".png");
        if (rt::png::write(file, w, h, px.data())) {
            std::printf("%s %dx%d\n", file.c_str(), w, h);
            ++written;
        }
    };
    int64_t now = 0;
    hooks.stage_done = [&](rt::sdl::Stage stage) {
        if (!a.root || stage != rt::sdl::Stage::shown || !wanted.count(static_cast<int>(now))) return;
        int w = 0, h = 0;
        std::vector<uint32_t> px = grab_root(a.out, w, h);
        fs::path file = fs::path(a.out) /
                        ((a.name.empty() ? game.room() : a.name) + "_root_f" + std::to_string(now) + ".png");
        if (!px.empty() && rt::png::write(file, w, h, px.data())) {
            std::printf("%s %dx%d\n", file.c_str(), w, h);
            ++written;
        } else {
            std::fprintf(stderr, "shot: no picture of the X screen at frame %lld (is xwd installed?)\n",
                         static_cast<long long>(now));
        }
    };
    // Keys go in as SDL events, so they take the same road as a player's.
    hooks.before_frame = [&](int64_t frame) {
        now = frame;
        // A scenario plays as it does headless: its input before each of its frames.
        if (scenario) {
            for (const std::string& note : harness::apply(*scenario, game, static_cast<int>(frame)))
                std::fprintf(stderr, "%s\n", note.c_str());
        }
        for (const auto& [at, key] : a.presses) {
            if (frame != at && frame != at + 1) continue;
            SDL_Event ev{};
            ev.type = frame == at ? SDL_KEYDOWN : SDL_KEYUP;
            ev.key.keysym.scancode = SDL_GetScancodeFromName(key.c_str());
            ev.key.windowID = 0;
            SDL_PushEvent(&ev);
        }
        for (const auto& [at, what] : a.pads) {
            if (frame == at && what == "plug")
                pad.plug();
            else if (frame == at && what == "unplug")
                pad.unplug();
            else if (frame == at || frame == at + 2)
                pad.set(what, frame == at);
        }
        // Pointer events as SDL would send them: "X,Y[,down|up]" for the mouse's left button,
        // "ID,X,Y,down|move|up" for a finger, X and Y in window pixels.
        for (const auto& [at, what] : a.mice) {
            if (frame != at) continue;
            std::vector<std::string> f;
            std::stringstream in(what);
            for (std::string item; std::getline(in, item, ',');) f.push_back(item);
            if (f.size() < 2) continue;
            SDL_Event ev{};
            bool button = f.size() > 2;
            ev.type = !button ? SDL_MOUSEMOTION : f[2] == "down" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            if (button) {
                ev.button.button = SDL_BUTTON_LEFT;
                ev.button.x = std::stoi(f[0]);
                ev.button.y = std::stoi(f[1]);
            } else {
                ev.motion.x = std::stoi(f[0]);
                ev.motion.y = std::stoi(f[1]);
            }
            SDL_PushEvent(&ev);
        }
        for (const auto& [at, what] : a.fingers) {
            if (frame != at) continue;
            std::vector<std::string> f;
            std::stringstream in(what);
            for (std::string item; std::getline(in, item, ',');) f.push_back(item);
            if (f.size() < 4) continue;
            int w = 1, h = 1;
            SDL_GetWindowSize(platform->window(), &w, &h);
            SDL_Event ev{};
            ev.type = f[3] == "down" ? SDL_FINGERDOWN : f[3] == "up" ? SDL_FINGERUP : SDL_FINGERMOTION;
            ev.tfinger.fingerId = std::stoll(f[0]);
            ev.tfinger.x = std::stof(f[1]) / static_cast<float>(w);
            ev.tfinger.y = std::stof(f[2]) / static_cast<float>(h);
            SDL_PushEvent(&ev);
        }
        for (const auto& [at, name] : a.prefetches)
            if (frame == at) game.engine().draw.prefetch(game.engine().assets.image_id(name));
        for (int at : a.flushes)
            if (frame == at) game.engine().draw.flush_textures();
        if (frame == a.fullscreen_at) game.engine().system.fullscreen = true;
        rt::Audio& audio = game.engine().audio;
        for (const auto& [at, name] : a.plays)
            if (frame == at) audio.play(name, true);
        for (const auto& [at, name] : a.stops)
            if (frame == at) audio.stop(name);
        for (const auto& [at, gain] : a.gains)
            if (frame == at) audio.set_master(std::stod(gain));
    };
    if (a.report_system) {
        // What the game would be told; the tool's own run keeps its temporary save folder.
        rt::System sys;
        rt::sdl::Platform::fill_system(sys);
        std::printf("system: %s %s %d %s\n", sys.platform == rt::Platform::desktop ? "desktop" : "mobile",
                    sys.language.c_str(), sys.display_height, rt::sdl::Platform::save_folder().c_str());
    }
    int64_t ran = 0;
    hooks.frames_run = &ran;
    platform->run(game.engine(), hooks);
    std::printf("window: ran %lld frames with the %s renderer\n", static_cast<long long>(ran),
                platform->renderer_name().c_str());
    return written > 0 || !a.presses.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (k == "--room")
            a.room = value();
        else if (k == "--scenario")
            a.scenario = value();
        else if (k == "--scene")
            a.scene = value();
        else if (k == "--frames")
            a.frames = numbers(value());
        else if (k == "--scales")
            a.scales = numbers(value());
        else if (k == "--out")
            a.out = value();
        else if (k == "--name")
            a.name = value();
        else if (k == "--font-dir")
            a.font_dir = value();
        else if (k == "--window")
            a.window = true;
        else if (k == "--report-pad")
            a.report_pad = true;
        else if (k == "--report-pointer")
            a.report_pointer = true;
        else if (k == "--bare")
            a.bare = true;
        else if (k == "--report-system")
            a.report_system = true;
        else if (k == "--root")
            a.root = true;
        else if (k == "--report-textures")
            a.report_textures = true;
        else if (k == "--flush")
            a.flushes.push_back(std::stoi(value()));
        else if (k == "--fullscreen")
            a.fullscreen_at = std::stoi(value());
        else if (k == "--press" || k == "--play" || k == "--stop" || k == "--gain" || k == "--pad" ||
                 k == "--mouse" || k == "--finger" || k == "--prefetch") {
            std::string v = value();
            size_t colon = v.find(':');
            if (colon == std::string::npos) return usage();
            auto& list = k == "--press"      ? a.presses
                         : k == "--play"     ? a.plays
                         : k == "--stop"     ? a.stops
                         : k == "--pad"      ? a.pads
                         : k == "--mouse"    ? a.mice
                         : k == "--finger"   ? a.fingers
                         : k == "--prefetch" ? a.prefetches
                                             : a.gains;
            list.emplace_back(std::stoi(v.substr(0, colon)), v.substr(colon + 1));
        } else if (k == "--check-fonts")
            a.check_fonts = true;
        else
            return usage();
    }
    harness::Scenario scenario;
    if (!a.scenario.empty()) {
        std::ifstream in(a.scenario);
        if (!in) {
            std::cerr << a.scenario << ": cannot be read\n";
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        harness::Parsed parsed = harness::parse(text.str());
        if (!parsed.scenario) {
            std::cerr << a.scenario << ": " << parsed.error << '\n';
            return 2;
        }
        scenario = *parsed.scenario;
        if (a.frames.empty()) a.frames = scenario.prints;
        if (a.frames.empty()) a.frames = {harness::last_frame(scenario)};
    } else {
        scenario.room = a.room;
    }
    if (a.frames.empty()) a.frames = {1};
    std::sort(a.frames.begin(), a.frames.end());
    if (!a.check_fonts && !a.window && a.scene.empty() && a.room.empty() && a.scenario.empty())
        return usage();

    auto extra = [&](rt::Engine& e) {
        add_probe_images(e.assets);
        if (!a.font_dir.empty()) move_fonts(e.assets, a.font_dir);
    };
    std::string error;
    std::unique_ptr<harness::Game> game;
    if (a.bare) {
        // The art and one empty room, no kinds: what shows is only what the tool asks for.
        harness::Options o;
        o.boot_game = false;
        o.before_start = [&](rt::Engine& e) {
            art::register_all(e.assets);
            extra(e);
        };
        game = std::make_unique<harness::Game>(o);
        game->start();
    } else {
        game = harness::boot(scenario, error, extra);
    }
    if (!game) {
        std::cerr << "shot: " << error << '\n';
        return 2;
    }
    rt::Engine& e = game->engine();
    if (a.check_fonts) return check_fonts(e);
    fs::create_directories(a.out);
    if (a.window) return shoot_window(a, *game, a.scenario.empty() ? nullptr : &scenario);

    std::vector<std::unique_ptr<Shooter>> shooters;
    for (int s : a.scales) {
        if (s < 1 || s > 8) return usage();
        shooters.push_back(std::make_unique<Shooter>(e.assets, s));
        std::string err = shooters.back()->renderer().open_fonts();
        if (!err.empty()) {
            std::cerr << err << '\n';
            return 1;
        }
    }
    auto write_all = [&](const std::string& what, int frame) {
        for (auto& sh : shooters) {
            fs::path file = fs::path(a.out) / picture_name(a, what, frame, sh->scale());
            if (!sh->shoot(e.draw, file)) {
                std::cerr << "shot: cannot write " << file << '\n';
                return false;
            }
            std::printf("%s\n", file.c_str());
        }
        return true;
    };

    if (!a.scene.empty()) {
        static const std::map<std::string, Scene> scenes = {{"pattern", scene_pattern},
                                                            {"fonts", scene_fonts},
                                                            {"probe", scene_probe},
                                                            {"robots", scene_robots},
                                                            {"combat_enemies", scene_combat_enemies},
                                                            {"combat_hazards", scene_combat_hazards}};
        auto it = scenes.find(a.scene);
        if (it == scenes.end()) return usage();
        e.draw.begin_frame();
        it->second(e);
        return write_all(a.scene, 0) ? 0 : 1;
    }

    std::string what =
        a.scenario.empty() ? (a.room.empty() ? game->room() : a.room) : fs::path(a.scenario).stem().string();
    size_t next = 0;
    for (int f = 1; f <= a.frames.back(); ++f) {
        if (!a.scenario.empty()) harness::apply(scenario, *game, f);
        game->run(1);
        if (f == a.frames[next]) {
            if (!write_all(what, f)) return 1;
            while (next < a.frames.size() && a.frames[next] == f) ++next;
            if (next == a.frames.size()) break;
        }
    }
    return 0;
}
