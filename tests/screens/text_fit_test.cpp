// Every text in its place, in both languages: over every screen, popup and the run's HUD, no text
// touches another text or a picture it does not stand on, none is cut by the screen or its panel,
// and each price's coin stands in the gap before its closing bracket. Texts are measured by the
// window's own renderer (its drawn pixels), over the draw lists the headless game records.
#include "art/names.hpp"
#include "harness/scenario.hpp"
#include "runtime/engine.hpp"
#include "runtime/sdl/renderer.hpp"
#include "state/codes.hpp"
#include "state/master_controller.hpp"
#include "state/texts.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using rt::sdl::InkBox;

constexpr double kW = 528, kH = 296;

bool meets(const InkBox& a, const InkBox& b)
{
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}
// Meeting, or side by side with no pixel between: two texts must keep one.
bool touches(const InkBox& a, const InkBox& b)
{
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}
bool holds(const InkBox& outer, const InkBox& in)
{
    return outer.x0 <= in.x0 && outer.y0 <= in.y0 && in.x1 <= outer.x1 && in.y1 <= outer.y1;
}
InkBox join(const InkBox& a, const InkBox& b)
{
    if (a.x1 <= a.x0) return b;
    if (b.x1 <= b.x0) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
std::string str(const InkBox& b)
{
    std::ostringstream o;
    o << "(" << b.x0 << "," << b.y0 << ")-(" << b.x1 << "," << b.y1 << ")";
    return o.str();
}

// A text as the player reads it: its copy and its shadow are one.
struct Text {
    std::string text;
    std::vector<InkBox> lines;              // each line, shadow included
    std::vector<std::vector<InkBox>> parts; // the text's own pieces per line (a price has two)
    InkBox all{0, 0, -1, -1};
    int order = 0; // its place in the drawing
};

struct Picture {
    std::string name;
    InkBox box;
    int order = 0;
};

// The screen's software renderer, over the game's own images and fonts.
class Measure {
public:
    explicit Measure(const rt::Assets& assets) : assets_(assets)
    {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 528, 296, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        renderer_ = std::make_unique<rt::sdl::Renderer>(sdl_, assets, 528, 296);
        error_ = renderer_->open_fonts();
    }
    ~Measure()
    {
        renderer_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    const std::string& error() const { return error_; }

    std::vector<std::vector<InkBox>> ink(const rt::DrawCmd& c) { return renderer_->text_ink(c); }

    // The opaque pixels of an image as drawn; nothing for a turned one, which menus never draw.
    bool picture(const rt::DrawCmd& c, InkBox& out) const
    {
        const rt::Image* im = assets_.image(c.image);
        if (!im || c.angle != 0 || im->w <= 0) return false;
        const auto& frames = assets_.pixels(c.image);
        if (frames.empty()) return false;
        const auto& px = frames[static_cast<size_t>(c.frame) % frames.size()];
        int x0 = im->w, y0 = im->h, x1 = -1, y1 = -1;
        for (int y = 0; y < im->h; ++y)
            for (int x = 0; x < im->w; ++x)
                if ((px[static_cast<size_t>(y) * im->w + x] >> 24) != 0) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        if (x1 < 0) return false;
        const double ax = c.x + (x0 - im->origin_x) * c.xscale, bx = c.x + (x1 + 1 - im->origin_x) * c.xscale;
        const double ay = c.y + (y0 - im->origin_y) * c.yscale, by = c.y + (y1 + 1 - im->origin_y) * c.yscale;
        out = {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
        return true;
    }

private:
    const rt::Assets& assets_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<rt::sdl::Renderer> renderer_;
    std::string error_;
};

// A place where the Part's own positions put a text over something, kept as the Part says.
struct Allowed {
    std::string text;    // a text containing this
    std::string picture; // over this image ("rect" for a filled shape), or "" for any text
};

struct Place {
    const char* name;
    std::string scenario; // without its language line
    // Pictures nearer than this depth are judged; the run's world passes under the HUD.
    double nearest_depth = std::numeric_limits<double>::infinity();
    std::vector<Allowed> allowed;
    // Every text of a family (robot taglines, item names, item descriptions) made the family's
    // longest, so each place shows the longest text it can hold.
    bool longest = false;
};

// The family a text field belongs to for the longest-text pass, or "" for none.
std::string family(std::string_view name)
{
    auto ends = [&](std::string_view tail) {
        return name.size() >= tail.size() && name.substr(name.size() - tail.size()) == tail;
    };
    if (name.rfind("schar_", 0) == 0 && ends("_desc")) return "tagline";
    if (name.rfind("sequip_", 0) == 0 && ends("_desc")) return "description";
    if (name.rfind("sequip_", 0) == 0 && name != "sequip_a") return "item";
    return "";
}

void make_longest(state::master_controller& m)
{
    std::map<std::string, std::string> longest;
    for (const auto& t : state::texts::all()) {
        const std::string f = family(t.name), &v = m.*t.field;
        if (!f.empty() && v.size() > longest[f].size()) longest[f] = v;
    }
    for (const auto& t : state::texts::all()) {
        const std::string f = family(t.name);
        if (!f.empty()) m.*t.field = longest[f];
    }
}

const std::vector<Place>& places()
{
    // "autosaving..." stands over the life bar wherever the checkpoint writes.
    static const std::vector<Allowed> kRun = {{"autosaving", "rect"}, {"autosaving", "bar_0"}};
    // On phones each opening hint stands over its own touch icon.
    static const std::vector<Allowed> kPhoneRun = {{"autosaving", "rect"},
                                                   {"autosaving", "bar_0"},
                                                   {"#", "show_jump_button"},
                                                   {"#", "show_shoot_button"}};
    constexpr double kAny = std::numeric_limits<double>::infinity();
    // The tutorial, the body list, an item's details, a locked item, the weapon list and details.
    static const std::string kEquipTour =
        "room select\nat 3 click 144 64\nat 5 click 264 260\nat 32 click 264 184\nat 40 click 264 184\n"
        "at 46 click 184 94\nat 55 click 352 122\nat 63 click 208 184\nat 72 click 320 168\n"
        "at 74 click 424 80\nat 76 click 184 174\nat 84 click 352 122\nat 92 click 320 184\n"
        "at 94 click 424 80\nat 96 click 184 134\nprint 14 30 38 44 53 61 70 82 90 104\n";
    static const std::vector<Place> p = {
        {"title", "room title_room\nprint 90 270\n"},
        {"main menu", "room play\nprint 6\n"},
        {"robot select", "room select\nat 3 click 224 64\nprint 12\n"},
        {"unlock popup", "room select\nat 3 click 304 64\nat 5 click 264 260\nprint 16\n"},
        {"unlock popup, longest tagline",
         "room select\nat 3 click 400 64\nat 5 click 264 260\nprint 16\n",
         kAny,
         {},
         true},
        {"equip screen, its lists, details, locked popups and tutorial", kEquipTour},
        {"equip screen, longest names and descriptions", kEquipTour, kAny, {}, true},
        {"level menu", "room runner_levels\nat 3 click 150 100\nprint 7\n"},
        {"loading, desktop", "room loading_room\nprint 10\n"},
        {"loading, phone", "platform mobile\nroom loading_room\nprint 10\n"},
        {"continue screen", "room continue_room\nat 1 set master_controller account_mon 40\nat 1 set "
                            "master_controller runner_lvl 1\n"
                            "at 1 set master_controller player 1\nprint 6\n"},
        {"continue screen, a long price", "room continue_room\nat 1 set master_controller account_mon 40\nat "
                                          "1 set master_controller player 1\n"
                                          "at 2 set continue_yes cost 88888\nprint 6\n"},
        {"clear screen",
         "room title_room\nat 1 set master_controller runner_lvl 1\nat 1 set master_controller "
         "runner_difficulty 3\n"
         "at 1 set master_controller account_mon 50\nat 2 create trans_clear 0 0\nprint 48\n",
         kAny,
         {{"", "mon_ani2"}}}, // the bonus's coins fly over the screen on their way to the counter
        {"pause screen", "room pause_room\nprint 4\n"},
        {"passcode", "room passcode_room\nprint 4\n"},
        {"options", "room options_room\nprint 3\n"},
        {"shop", "room shop_room\nprint 3\n"},
        {"run HUD, desktop",
         "seed 3\nat 1 set master_controller runner_difficulty 1\nat 1 set master_controller runner_lvl 1\n"
         "at 1 set master_controller player 1\nat 1 set master_controller account_mon 99999\n"
         "at 1 create trans_game 0 0\nprint 100 150 230\n",
         state::depth::kHud + 2, kRun},
        {"run HUD, phone",
         "seed 3\nplatform mobile\nat 1 set master_controller runner_difficulty 1\n"
         "at 1 set master_controller runner_lvl 1\nat 1 set master_controller player 1\n"
         "at 1 set master_controller options_cont_show 1\nat 1 create trans_game 0 0\nprint 100 150 230\n",
         state::depth::kHud + 2, kPhoneRun},
    };
    return p;
}

bool allowed(const Place& p, const std::string& text, const std::string& picture)
{
    for (const Allowed& a : p.allowed)
        if (text.find(a.text) != std::string::npos && (a.picture.empty() || picture.rfind(a.picture, 0) == 0))
            return true;
    return false;
}

// The frame's texts (shadow joined to its text) and pictures, in drawing order.
void collect(Measure& m, const rt::Assets& assets, const Place& place, const std::vector<rt::DrawCmd>& list,
             std::vector<Text>& texts, std::vector<Picture>& pictures, int& order)
{
    for (const rt::DrawCmd& c : list) {
        ++order;
        if (c.type == rt::DrawCmd::Type::text) {
            Text t{c.text, {}, m.ink(c), {}, order};
            for (const auto& line : t.parts) {
                InkBox b{0, 0, -1, -1};
                for (const InkBox& piece : line) b = join(b, piece);
                t.lines.push_back(b);
            }
            // A shadow is the same text down and right of the copy drawn after it, by a pixel or
            // two (more for a heading drawn large).
            if (!texts.empty() && texts.back().text == c.text &&
                texts.back().lines.size() == t.lines.size() && !t.lines.empty()) {
                Text& shadow = texts.back();
                const double dx = shadow.lines[0].x0 - t.lines[0].x0, dy = shadow.lines[0].y0 - t.lines[0].y0;
                if (dx >= 0 && dx <= 8 && dx == dy) {
                    for (size_t i = 0; i < t.lines.size(); ++i)
                        t.lines[i] = join(t.lines[i], shadow.lines[i]);
                    texts.pop_back();
                }
            }
            for (const InkBox& b : t.lines) t.all = join(t.all, b);
            if (t.all.x1 > t.all.x0) texts.push_back(std::move(t));
        } else if (c.depth < place.nearest_depth) {
            Picture pic;
            if (c.type == rt::DrawCmd::Type::rect) {
                pic = {"rect", {c.x, c.y, c.x2, c.y2}};
            } else if (m.picture(c, pic.box)) {
                pic.name = assets.image(c.image)->name;
            } else {
                continue;
            }
            // The pointer goes wherever the player moves it; sparks drift over everything.
            if (pic.name == "mousie" || pic.name.rfind("__particle", 0) == 0) continue;
            pic.order = order;
            pictures.push_back(pic);
        }
    }
}

// "(" + a number + "x )", as every price reads.
bool is_price(const std::string& t)
{
    if (t.size() < 5 || t.front() != '(' || t.compare(t.size() - 3, 3, "x )") != 0) return false;
    return std::all_of(t.begin() + 1, t.end() - 3, [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> faults(Measure& m, const rt::Assets& assets, const Place& place,
                                const rt::Draw& draw)
{
    std::vector<Text> texts;
    std::vector<Picture> pictures;
    int order = 0;
    collect(m, assets, place, draw.world(), texts, pictures, order);
    collect(m, assets, place, draw.overlay(), texts, pictures, order);
    // A text wholly under a later picture is out of sight; a popup's panel covers the screen
    // beneath it, whatever it cuts there.
    auto hidden = [&](const Text& t) {
        for (const Picture& p : pictures)
            if (p.order > t.order && holds(p.box, t.all)) return true;
        return false;
    };
    // What a text stands on: the last picture before it that holds it whole. Whatever was drawn
    // before that lies under it, out of sight.
    auto ground = [&](const Text& t) {
        int g = 0;
        for (const Picture& p : pictures)
            if (p.order < t.order && holds(p.box, t.all)) g = p.order;
        return g;
    };
    std::vector<std::string> out;
    const InkBox screen{0, 0, kW, kH};

    for (size_t i = 0; i < texts.size(); ++i) {
        const Text& t = texts[i];
        if (!holds(screen, t.all))
            out.push_back("\"" + t.text + "\" is cut by the screen's edge " + str(t.all));
        const int under = ground(t);
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (ground(texts[j]) < t.order && !hidden(t) && !hidden(texts[j]))
                for (const InkBox& a : t.lines)
                    for (const InkBox& b : texts[j].lines)
                        if (touches(a, b) && !allowed(place, t.text, "") &&
                            !allowed(place, texts[j].text, ""))
                            out.push_back("\"" + t.text + "\" " + str(a) + " touches \"" + texts[j].text +
                                          "\" " + str(b));

        const bool price = is_price(t.text);
        int coins = 0;
        for (const Picture& p : pictures) {
            if (p.order < under || !meets(p.box, t.all) || holds(p.box, t.all) || hidden(t)) continue;
            if (p.order > t.order && p.name == "popup_panel") continue;
            if (price && p.name == art::names::kCoinIcon && t.parts.size() == 1 && t.parts[0].size() == 2) {
                ++coins;
                const InkBox &before = t.parts[0][0], &bracket = t.parts[0][1];
                if (p.box.x0 < before.x1 + 1 || p.box.x1 + 1 > bracket.x0)
                    out.push_back("the coin " + str(p.box) + " of \"" + t.text +
                                  "\" is not in the gap between " + str(before) + " and " + str(bracket));
                continue;
            }
            if (allowed(place, t.text, p.name)) continue;
            out.push_back("\"" + t.text + "\" " + str(t.all) + " is cut by or covers " + p.name + " " +
                          str(p.box));
        }
        if (price && coins != 1) out.push_back("\"" + t.text + "\" has no coin in its gap");
    }
    return out;
}

class TextFit : public testing::TestWithParam<const char*> {};

TEST_P(TextFit, EveryTextStandsClearInItsPlace)
{
    for (const Place& place : places()) {
        SCOPED_TRACE(place.name);
        harness::Parsed parsed =
            harness::parse(std::string("language ") + GetParam() + "\n" + place.scenario);
        ASSERT_TRUE(parsed.scenario) << parsed.error;
        const harness::Scenario& s = *parsed.scenario;
        std::string error;
        std::unique_ptr<harness::Game> g = harness::boot(s, error);
        ASSERT_TRUE(g) << error;
        Measure m(g->engine().assets);
        ASSERT_EQ(m.error(), "");
        const int last = harness::last_frame(s);
        for (int f = 1; f <= last; ++f) {
            if (place.longest) make_longest(*g->first<state::master_controller>());
            harness::apply(s, *g, f);
            g->run(1);
            if (!harness::prints_at(s, f)) continue;
            for (const std::string& fault : faults(m, g->engine().assets, place, g->engine().draw))
                ADD_FAILURE() << place.name << ", frame " << f << " in room " << g->room() << ": " << fault;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TextFit, testing::Values("en", "pt"));

} // namespace
