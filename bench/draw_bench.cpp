// Frame time of drawing a busy run scene with SDL's software renderer: the runtime's draw path
// (draw list -> rt::sdl::Renderer) beside the same list drawn by plain SDL calls (the floor).
// Both draw at the 1x logical size into a target texture, then copy it once to a 2x window.
// Also the game's resident memory in the run room. Prints figures; never fails.
#include "harness/scenario.hpp"
#include "runtime/sdl/renderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// Samples for each timed path; with 300 of them the p99 below is the third-slowest frame.
constexpr int kFrames = 300;
constexpr int kSprites = 150;

// An image made here when the art registry has none of the wanted ones.
int fixture(rt::Assets& a, const std::string& name, int w, int h, uint32_t seed)
{
    rt::Image im;
    im.name = name;
    im.w = w;
    im.h = h;
    im.mask_mode = rt::MaskMode::none;
    std::vector<rt::Pixel> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A linear congruential step: the same seed gives the same picture on every run.
            // Unsigned arithmetic wraps, as the generator needs.
            seed = seed * 1664525u + 1013904223u;
            bool inside =
                (x - w / 2) * (x - w / 2) * h * h + (y - h / 2) * (y - h / 2) * w * w <= w * w * h * h / 4;
            // An opaque pixel takes its colour from the upper 24 bits of the seed, as the low bits
            // of such a generator repeat quickly. The others stay 0, fully transparent, so
            // blending has both kinds to deal with.
            px[static_cast<size_t>(y) * w + x] = inside ? 0xFF000000u | (seed >> 8) : 0;
        }
    im.frames.push_back(std::move(px));
    return a.add_image(std::move(im));
}

// The order of the names is the order of preference. Gives -1 when none is registered, which
// callers must test before drawing.
int first_of(rt::Assets& a, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (a.image_id(n) >= 0) return a.image_id(n);
    return -1;
}

// The scene: a backdrop, two 960-px pieces, 150 sprites (a quarter turned, a third tinted, some
// mirrored or faded), texts with shadows, and the HUD overlay.
void build_scene(rt::Engine& e)
{
    rt::Assets& a = e.assets;
    int piece1 = first_of(a, {"b07", "b01"}), piece2 = first_of(a, {"b12", "b02"});
    if (piece1 < 0) piece1 = fixture(a, "bench_piece1", 960, 336, 1);
    if (piece2 < 0) piece2 = fixture(a, "bench_piece2", 960, 336, 2);
    std::vector<int> sprites;
    for (const char* n :
         {"giga_run1", "tera_jump", "exa_run1", "shachi", "explosion_lrg", "g_shot_2", "joro_spawn_210",
          "ball_orange", "yama_block2", "e_shot_b", "tanuki_leaf_frozen", "wanyudo_flame_effect"})
        if (a.image_id(n) >= 0) sprites.push_back(a.image_id(n));
    // Tops the list up to eight, so the modulo below never divides by zero. The sizes cycle with
    // i: 16x16, 24x32, 32x48; with four images found, i starts at 4 and the first one made is
    // 24x32.
    for (int i = static_cast<int>(sprites.size()); i < 8; ++i)
        sprites.push_back(
            fixture(a, "bench_sprite" + std::to_string(i), 16 + 8 * (i % 3), 16 + 16 * (i % 3), 10 + i));
    int sky = first_of(a, {"run_sky"});
    int font = a.font_id("menu_font"), digits = a.font_id("nesfont_8pt");

    rt::Draw& d = e.draw;
    // The scene is recorded once here; the timed loops replay the list, so the cost of building it
    // is in none of the figures.
    d.begin_frame();
    if (sky >= 0)
        d.image(sky, 0, 0, 0);
    else
        d.rect_gradient(0, 0, 528, 296, rt::rgb(27, 26, 58), rt::rgb(106, 74, 140));
    // 659 is -301 + 960: the second piece starts where the first one ends, so the seam falls
    // outside the 528-px view and the first piece fills it.
    d.image(piece1, 0, -301, -32);
    d.image(piece2, 0, 659, -32);
    uint32_t seed = 7;
    auto next = [&](int n) {
        seed = seed * 1664525u + 1013904223u;
        // The shift drops the weak low bits, and the modulo is taken unsigned so that the result
        // stays in 0..n-1.
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    };
    // The cases overlap on purpose of the moduli: sprite 0 is turned, tinted, mirrored and faded
    // at once, sprite 1 is none of these.
    for (int i = 0; i < kSprites; ++i) {
        int img = sprites[i % sprites.size()];
        double angle = i % 4 == 0 ? next(360) : 0;
        rt::Color tint = i % 3 == 0 ? rt::rgb(255, 128, 0) : rt::kWhite;
        double xs = i % 7 == 0 ? -1 : 1, alpha = i % 5 == 0 ? 0.5 : 1;
        // x runs from -16 to 543 and y from -8 to 291, so some sprites hang over the edges and
        // have to be clipped.
        d.image(img, 0, next(560) - 16, next(300) - 8, xs, 1, angle, tint, alpha);
    }
    rt::TextStyle shadow{.font = font, .color = rt::rgb(131, 69, 91)},
        text{.font = font, .color = rt::rgb(242, 232, 198)};
    const char* lines[] = {"Toque em ATIRAR para disparar até 4 mísseis guiados de uma vez.", "PRESS SPACE",
                           "autosaving...", "Z-Mokumokuren"};
    // The shadow goes first, one pixel right and down, so that the text covers it. The lines stand
    // at y 40, 56, 72 and 88.
    for (int i = 0; i < 4; ++i) {
        d.text(41, 41 + i * 16, lines[i], shadow);
        d.text(40, 40 + i * 16, lines[i], text);
    }
    // What follows lands in the overlay list, which the floor draws after the world; the mode is
    // put back at the end.
    d.set_overlay(true);
    d.rect_gradient(8, 8, 184, 20, rt::rgb(34, 0, 0), rt::rgb(255, 0, 0));
    d.rect_gradient(8, 8, 150, 20, rt::rgb(255, 128, 0), rt::rgb(255, 255, 0));
    if (int bar = first_of(a, {"bar_01"}); bar >= 0) d.image(bar, 0, 4, 4);
    d.text(70, 112, "123x", {.font = digits, .color = rt::rgb(70, 112, 134)});
    d.text(69, 111, "123x", {.font = digits, .color = rt::rgb(197, 226, 243)});
    d.set_overlay(false);
}

// The same list drawn with nothing between it and SDL: textures made ahead, rectangles and
// text textures worked out once, then only the copies each frame.
class Floor {
public:
    // Works out everything from the draw list as it stands now: a command added later is not seen,
    // so the scene must be built first.
    Floor(SDL_Renderer* r, const rt::Engine& e) : r_(r)
    {
        target_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, rt::kScreenW,
                                    rt::kScreenH);
        SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
        // World before overlay, as ops_ keeps the order of painting.
        for (const auto* list : {&e.draw.world(), &e.draw.overlay()})
            for (const rt::DrawCmd& c : *list) add(e, c);
    }
    // Must run before the SDL renderer is destroyed, as that frees its textures too. Images are
    // freed through their map, not through ops_, where many commands share one texture.
    ~Floor()
    {
        for (auto& [k, t] : images_) SDL_DestroyTexture(t);
        for (SDL_Texture* t : texts_) SDL_DestroyTexture(t);
        for (auto& [k, f] : fonts_)
            if (f) TTF_CloseFont(f);
        SDL_DestroyTexture(target_);
    }
    // Into the 1x target; or, with k > 1, straight into the window with every command scaled
    // (the way the frame copy avoids).
    void draw(float k = 1)
    {
        // A null target is the window's surface itself. The target stays set on return, so whoever
        // draws next has to choose its own.
        SDL_SetRenderTarget(r_, k == 1 ? target_ : nullptr);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        for (const Op& o : ops_) {
            // Scaled into a local copy: ops_ is left alone, so calls with k = 1 and k = 2 can
            // alternate.
            SDL_FRect dst{o.dst.x * k, o.dst.y * k, o.dst.w * k, o.dst.h * k};
            if (o.tex) {
                SDL_FPoint centre{o.centre.x * k, o.centre.y * k};
                // Colour and alpha belong to the texture, not to the copy, and sprites share
                // textures. With eight images, sprite 0 (orange, half faded) and sprite 8 (white,
                // full) use the same one, so both values are set anew each time.
                SDL_SetTextureColorMod(o.tex, o.r, o.g, o.b);
                SDL_SetTextureAlphaMod(o.tex, o.a);
                SDL_RenderCopyExF(r_, o.tex, nullptr, &dst, o.angle, &centre, o.flip);
            } else if (o.gradient) {
                SDL_Vertex v[4];
                for (int i = 0; i < 4; ++i) v[i] = o.v[i], v[i].position.x *= k, v[i].position.y *= k;
                SDL_RenderGeometry(r_, nullptr, v, 4, kQuad, 6);
            } else {
                SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(r_, o.r, o.g, o.b, o.a);
                SDL_RenderFillRectF(r_, &dst);
            }
        }
    }
    SDL_Texture* target() const { return target_; }

private:
    // Two triangles over the corners, sharing the diagonal from 0 to 2.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    struct Op {
        SDL_Texture* tex = nullptr;
        SDL_FRect dst{};
        SDL_FPoint centre{};
        double angle = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        Uint8 r = 255, g = 255, b = 255, a = 255;
        bool gradient = false;
        SDL_Vertex v[4]{};
    };
    // Turns one command into one ready op. A text that cannot be rendered returns early and adds
    // none, so ops_ may be shorter than the list.
    void add(const rt::Engine& e, const rt::DrawCmd& c)
    {
        Op o;
        // The colour is packed as 0xRRGGBB: 0xFF8000 gives 255, 128, 0.
        o.r = (c.blend >> 16) & 255, o.g = (c.blend >> 8) & 255, o.b = c.blend & 255;
        // Rounded, not cut: alpha 0.5 is 127.5 and becomes 128. Alpha has to lie in 0..1 to fit
        // the byte.
        o.a = static_cast<Uint8>(std::lround(c.alpha * 255));
        if (c.type == rt::DrawCmd::Type::image) {
            const rt::Image* im = e.assets.image(c.image);
            if (!images_.count(c.image)) {
                SDL_Texture* t =
                    SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, im->w, im->h);
                // Uploads the image's first frame alone, since textures are kept by image id. The
                // pitch is four bytes a pixel with no padding: 96 for a width of 24.
                SDL_UpdateTexture(t, nullptr, e.assets.pixels(c.image)[0].data(), im->w * 4);
                // Without blending, the transparent pixels would overwrite what lies beneath.
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                images_[c.image] = t;
            }
            o.tex = images_[c.image];
            // SDL mirrors through a flag, so the size is taken positive and the origin is measured
            // from the other side: width 24, origin 10 and xscale -1 give ox = 14. The corner is
            // then rounded to a whole pixel, halves upward: 10.5 becomes 11.
            double sx = std::fabs(c.xscale), sy = std::fabs(c.yscale);
            double ox = (c.xscale < 0 ? im->w - im->origin_x : im->origin_x) * sx, oy = im->origin_y * sy;
            o.dst = {static_cast<float>(std::floor(c.x - ox + 0.5)),
                     static_cast<float>(std::floor(c.y - oy + 0.5)), static_cast<float>(im->w * sx),
                     static_cast<float>(im->h * sy)};
            // SDL wants the centre relative to the top left corner of dst, which is just the
            // scaled origin.
            o.centre = {static_cast<float>(ox), static_cast<float>(oy)};
            // SDL turns clockwise for positive angles; the commands count the other way.
            o.angle = -c.angle;
            o.flip = c.xscale < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
        } else if (c.type == rt::DrawCmd::Type::rect) {
            o.dst = {static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.x2 - c.x),
                     static_cast<float>(c.y2 - c.y)};
            // Equal colours stay a plain fill. Otherwise blend colours the left corners and color2
            // the right ones, clockwise from the top left, with the same alpha at both ends.
            if (c.blend != c.color2) {
                o.gradient = true;
                SDL_Color l{o.r, o.g, o.b, o.a},
                    rr{static_cast<Uint8>((c.color2 >> 16) & 255), static_cast<Uint8>((c.color2 >> 8) & 255),
                       static_cast<Uint8>(c.color2 & 255), o.a};
                float x1 = o.dst.x, y1 = o.dst.y, x2 = x1 + o.dst.w, y2 = y1 + o.dst.h;
                o.v[0] = {{x1, y1}, l, {0, 0}}, o.v[1] = {{x2, y1}, rr, {0, 0}};
                o.v[2] = {{x2, y2}, rr, {0, 0}}, o.v[3] = {{x1, y2}, l, {0, 0}};
            }
        } else {
            const rt::Font* f = e.assets.font(c.font);
            if (!f || f->file.empty()) return;
            // A reference into the map, so opening the font below fills the cache. Texts with the
            // same file and size share one handle; a failed open leaves null, which the destructor
            // skips.
            TTF_Font*& font = fonts_[{f->file, f->pixel_size}];
            if (!font) font = TTF_OpenFont(f->file.c_str(), f->pixel_size);
            // Rendered white, because the colour modulation in draw() multiplies: white times the
            // command's colour is that colour.
            SDL_Surface* s =
                font ? TTF_RenderUTF8_Solid(font, c.text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
            if (!s) return;
            o.tex = texts_.emplace_back(SDL_CreateTextureFromSurface(r_, s));
            o.dst = {static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(s->w),
                     static_cast<float>(s->h)};
            // Freed only now, as the size was still read from it.
            SDL_FreeSurface(s);
        }
        ops_.push_back(o);
    }
    // Borrowed from the caller; the textures and fonts below are owned here.
    SDL_Renderer* r_;
    SDL_Texture* target_;
    std::map<int, SDL_Texture*> images_;
    std::vector<SDL_Texture*> texts_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::vector<Op> ops_;
};

struct Stats {
    std::vector<double> ms;
    double mean() const
    {
        double s = 0;
        for (double v : ms) s += v;
        return ms.empty() ? 0 : s / static_cast<double>(ms.size());
    }
    double p99() const
    {
        // Sorts a copy, so ms keeps the order of the frames.
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        // For 300 samples the index is 297 of 0..299. The min keeps it within the list, and an
        // empty list gives 0.
        return v.empty()
                   ? 0
                   : v[std::min(v.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(v.size())))];
    }
};

double since(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

void copy_to_window(SDL_Renderer* r, SDL_Texture* frame)
{
    // Leaves the 1x target, then stretches the whole frame over the whole window.
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, frame, nullptr, nullptr);
    // SDL may queue render commands; the flush makes the work happen before the caller reads the
    // clock.
    SDL_RenderFlush(r);
}

long resident_kib()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    // The line holds the label, blanks, a number and a unit: stol skips the blanks and stops at
    // the unit. Gives -1 where there is no such file or line.
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

} // namespace

int main()
{
    // The game's memory in the run room, measured before the benchmark adds its own.
    harness::Scenario s;
    s.room = "the_game";
    std::string error;
    auto game = harness::boot(s, error);
    if (!game) {
        std::printf("draw_bench: %s\n", error.c_str());
        return 0;
    }
    // A plain surface in memory takes the window's place, so no window has to be opened.
    SDL_Surface* window =
        SDL_CreateRGBSurfaceWithFormat(0, rt::kScreenW * 2, rt::kScreenH * 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(window);
    long rss = 0;
    double pixels = 0, masks = 0;
    {
        // Every frame drawn as the window would, so the textures of what was shown count too.
        rt::sdl::Renderer play(r, game->engine().assets, rt::kScreenW, rt::kScreenH);
        play.open_fonts();
        for (int i = 0; i < 600; ++i) {
            game->run(1);
            play.draw_frame(game->engine().draw);
        }
        // Read while the play renderer still holds its textures, and before build_scene and the
        // floor add images of their own.
        rss = resident_kib();
        for (const rt::Image& im : game->engine().assets.images()) {
            for (const auto& f : im.frames) pixels += static_cast<double>(f.size()) * sizeof(rt::Pixel);
            // Both kinds of mask count; their bits are stored in 64-bit words.
            for (const auto* list : {&im.masks, &im.custom_masks})
                for (const rt::Mask& m : *list)
                    masks += static_cast<double>(m.bits.size()) * sizeof(uint64_t);
        }
    }

    rt::Engine& e = game->engine();
    // Replaces the game's last frame in the draw list. The game is not stepped again after this,
    // so the scene stays put for all the timed frames.
    build_scene(e);
    {
        rt::sdl::Renderer runtime(r, e.assets, rt::kScreenW, rt::kScreenH);
        std::string fonts = runtime.open_fonts();
        if (!fonts.empty()) std::printf("draw_bench: %s (texts skipped)\n", fonts.c_str());
        Floor floor(r, e);

        Stats rt1, rt2, fl1, fl2, fl_scaled;
        for (int i = 0; i < 30; ++i) runtime.draw_frame(e.draw), floor.draw(); // warm the caches
        // Keeps work still queued by the warm-up out of the first sample.
        SDL_RenderFlush(r);
        // Interleaved, so both paths see the same machine load.
        for (int i = 0; i < kFrames; ++i) {
            // One start time serves both figures: rt1 stops after the draw, rt2 after the copy as
            // well. A 3 ms draw and a 1 ms copy are noted as 3 and 4.
            auto t = Clock::now();
            runtime.draw_frame(e.draw);
            // Without this flush, queued drawing could be charged to the copy.
            SDL_RenderFlush(r);
            rt1.ms.push_back(since(t));
            copy_to_window(r, runtime.frame_target());
            rt2.ms.push_back(since(t));

            t = Clock::now();
            floor.draw();
            SDL_RenderFlush(r);
            fl1.ms.push_back(since(t));
            copy_to_window(r, floor.target());
            fl2.ms.push_back(since(t));

            t = Clock::now();
            // Goes straight into the window with no copy after it, so its figure compares with
            // fl2, not fl1.
            floor.draw(2);
            SDL_RenderFlush(r);
            fl_scaled.ms.push_back(since(t));
        }

        size_t cmds = e.draw.world().size() + e.draw.overlay().size();
        std::printf("draw_bench: %zu draw commands (2 pieces, %d sprites, texts, overlay), %d frames, "
                    "software renderer\n",
                    cmds, kSprites, kFrames);
        std::printf("  %-34s %8s %8s\n", "", "mean ms", "p99 ms");
        std::printf("  %-34s %8.2f %8.2f\n", "runtime draw path, 1x", rt1.mean(), rt1.p99());
        std::printf("  %-34s %8.2f %8.2f\n", "plain SDL floor, 1x", fl1.mean(), fl1.p99());
        std::printf("  %-34s %8.2f %8.2f\n", "runtime, 1x + copy to 2x window", rt2.mean(), rt2.p99());
        std::printf("  %-34s %8.2f %8.2f\n", "plain SDL, 1x + copy to 2x window", fl2.mean(), fl2.p99());
        std::printf("  %-34s %8.2f %8.2f\n", "plain SDL, every command scaled 2x", fl_scaled.mean(),
                    fl_scaled.p99());
        // A ratio above 1 is what the runtime costs over plain SDL: 2.6 ms against 2.0 ms prints
        // 1.30. A floor mean of zero prints 0 instead of dividing.
        std::printf("  runtime / floor at 1x: %.2f (target <= 1.30); whole frame p99 %.2f ms (target < 8)\n",
                    fl1.mean() > 0 ? rt1.mean() / fl1.mean() : 0, rt2.p99());
        std::printf("  resident memory in the run room after 600 drawn frames: %.1f MB (target < 150)\n",
                    rss / 1024.0);
        std::printf("    of which image pixels %.1f MB, masks %.1f MB (%zu images)\n", pixels / 1048576,
                    masks / 1048576, e.assets.images().size());
    }

    // The renderer goes before the surface it draws into, and after the blocks above have released
    // their textures.
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(window);
    return 0;
}
