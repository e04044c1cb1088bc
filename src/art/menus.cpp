// The front end: buttons, panels, the pointer, the title, portraits, the equip screen's slots,
// entries and pictures, the level menu, the passcode balls and the options' volume steps.
// Cream and gold on purple and mauve, like the texts drawn over them.

#include "art/optimize.hpp" // first: it sets how the rest is compiled

#include "art/families.hpp"
#include "art/image.hpp"
#include "art/lettering.hpp"
#include "art/names.hpp"
#include "art/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace art {

namespace {

// A framed panel: plum edge, purple face, a lit top line; `pressed` sinks the face by a pixel.
Canvas panel(int w, int h, Pixel face, bool pressed = false)
{
    Canvas c(w, h, pal::ink);
    c.rect(1, 1, w - 2, h - 2, pal::plum);
    c.rect(2, 2 + pressed, w - 4, h - 4 - pressed, face);
    if (!pressed) c.rect(3, 2, w - 6, 1, mix(face, pal::white, 0.35));
    c.rect(2, h - 3, w - 4, 1, mix(face, pal::black, 0.3));
    c.set(0, 0, kClear), c.set(w - 1, 0, kClear), c.set(0, h - 1, kClear), c.set(w - 1, h - 1, kClear);
    return c;
}

std::vector<Canvas> button(int w, int h, Pixel face)
{
    return {panel(w, h, face), panel(w, h, mix(face, pal::black, 0.25), true)};
}

// Item icons, 32 x 32, drawn from the shapes of what they stand for, without their outline.
Canvas icon_shape(const std::string& what)
{
    Canvas c(32, 32);
    auto shield = [&](Pixel col) {
        c.polygon({{6, 4}, {26, 4}, {26, 16}, {16, 28}, {6, 16}}, col);
        c.polygon({{10, 8}, {16, 8}, {16, 22}, {10, 15}}, mix(col, pal::white, 0.5));
    };
    auto boot = [&](Pixel col) {
        c.rect(10, 4, 10, 16, col).rect(8, 20, 18, 8, col).rect(10, 6, 3, 12, mix(col, pal::white, 0.5));
    };
    if (what == "empty") {
        c.ellipse_ring(4, 4, 24, 24, pal::grey, 2);
        c.thick_line(8, 24, 24, 8, 2, pal::grey);
    } else if (what == "b_shield")
        shield(pal::blue);
    else if (what == "b_magnet") { // battery
        c.rect(8, 6, 16, 22, pal::green)
            .rect(12, 3, 8, 3, pal::green)
            .rect(11, 10, 10, 4, pal::white)
            .rect(11, 18, 10, 4, pal::white);
    } else if (what == "b_regen") {
        c.disc(16, 16, 12, pal::pink).rect(13, 8, 6, 16, pal::white).rect(8, 13, 16, 6, pal::white);
    } else if (what == "b_bolster")
        shield(pal::gold);
    else if (what == "l_boost") {
        boot(pal::cyan);
        c.polygon({{12, 28}, {22, 28}, {17, 32}}, pal::fire_lt);
    } else if (what == "l_drift") {
        boot(pal::ice);
        c.rect(2, 24, 8, 2, pal::white).rect(0, 28, 10, 2, pal::white);
    } else if (what == "l_jet") {
        boot(pal::grey_lt);
        c.polygon({{10, 28}, {24, 28}, {17, 32}}, pal::fire);
    } else if (what == "l_float") {
        boot(pal::violet);
        c.ellipse_ring(20, 0, 12, 12, pal::ice, 1);
    } else {
        // Weapons: the shot itself, pointing right.
        const char kind = what[0];
        switch (kind) {
        case 'g':
            c.blit(what == "g_charge" ? bolt(28, 20, pal::cyan) : bolt(20, 10, pal::cyan), 2, 8);
            break;
        case 't':
            if (what == "t_beam")
                c.rect(0, 13, 32, 6, hex(0x9BE39B)).rect(0, 15, 32, 2, pal::white);
            else
                for (int i = 0; i < 3; ++i) c.blit(bolt(14, 6, hex(0x9BE39B)), 2 + i * 5, 4 + i * 9);
            break;
        case 'p':
            c.disc(16, 16, what == "p_inferno" ? 13 : 9, pal::fire)
                .disc(16, 16, what == "p_inferno" ? 8 : 5, pal::fire_lt);
            if (what == "p_inferno") c.ellipse_ring(0, 0, 32, 32, pal::fire, 2);
            break;
        case 'z':
            if (what == "z_snipe")
                c.rect(0, 14, 32, 4, hex(0xC9A6FF)).rect(0, 15, 32, 2, pal::white);
            else
                c.blit(bolt(18, 6, hex(0xC9A6FF)), 6, 13);
            break;
        case 'd':
            if (what == "d_missle") { // a yellow missile with fins and its flame
                c.rect(6, 12, 18, 8, hex(0xE6D77A)).polygon({{24, 10}, {31, 16}, {24, 22}}, pal::white);
                c.polygon({{6, 12}, {12, 12}, {6, 4}}, pal::red)
                    .polygon({{6, 20}, {12, 20}, {6, 28}}, pal::red);
                c.rect(0, 13, 6, 6, pal::fire).rect(2, 15, 4, 2, pal::fire_lt);
            } else { // a long grey torpedo with its propeller
                c.ellipse(4, 10, 28, 12, pal::grey_lt).rect(20, 10, 3, 12, pal::blue);
                c.rect(0, 8, 3, 6, pal::grey).rect(0, 18, 3, 6, pal::grey).rect(2, 14, 3, 4, pal::grey);
            }
            break;
        case 'k':
            if (what == "k_cut")
                c.ellipse_ring(4, 2, 24, 28, pal::white, 3).rect(4, 2, 10, 28, kClear);
            else
                c.thick_line(4, 28, 28, 4, 3, pal::white).thick_line(4, 28, 9, 23, 4, pal::red);
            break;
        case 'e':
            if (what == "e_mine")
                c.polygon({{16, 4}, {28, 16}, {16, 28}, {4, 16}}, hex(0xFF9AD8));
            else
                for (int i = 0; i < 3; ++i)
                    c.polygon({{4, 8 + i * 8}, {14, 5 + i * 8}, {28, 8 + i * 8}, {14, 11 + i * 8}},
                              hex(0xFF9AD8));
            break;
        default:
            if (what == "y_lance")
                c.polygon({{0, 16}, {24, 10}, {32, 16}, {24, 22}}, pal::ice).line(2, 16, 30, 16, pal::white);
            else
                c.polygon({{16, 2}, {28, 9}, {28, 23}, {16, 30}, {4, 23}, {4, 9}}, pal::ice)
                    .polygon({{16, 8}, {22, 12}, {16, 16}, {10, 12}}, pal::white);
            break;
        }
    }
    return c;
}

Canvas icon(const std::string& what)
{
    return icon_shape(what).outline(pal::ink);
}

// Half size: each 2 x 2 block becomes its most common opaque colour, or clear when less than half
// of it is opaque, so bars and shapes keep their colour and thin gaps stay open.
Canvas halved(const Canvas& src)
{
    Canvas out(src.w() / 2, src.h() / 2);
    for (int y = 0; y < out.h(); ++y)
        for (int x = 0; x < out.w(); ++x) {
            Pixel px[4] = {src.get(2 * x, 2 * y), src.get(2 * x + 1, 2 * y), src.get(2 * x, 2 * y + 1),
                           src.get(2 * x + 1, 2 * y + 1)};
            int best = -1, best_n = 0, opaque = 0;
            for (int i = 0; i < 4; ++i) {
                if ((px[i] >> 24) == 0) continue;
                ++opaque;
                int n = 0;
                for (int j = 0; j < 4; ++j) n += px[j] == px[i];
                if (n > best_n) best = i, best_n = n;
            }
            if (opaque >= 2) out.set(x, y, px[best]);
        }
    return out;
}

// A slot or list entry, 128 x 20: the item's small icon in a 32-px cell at the left, room for
// its name from x 36 on.
Canvas entry(const std::string& what, Pixel face)
{
    Canvas c = panel(128, 20, face);
    c.rect(2, 2, 30, 16, mix(face, pal::black, 0.35));
    c.rect(32, 2, 1, 16, pal::ink);
    c.blit(halved(icon_shape(what)).outline(pal::ink), 9, 2);
    return c;
}

// The popups' picture: the full icon at three quarters on a lit cell, 24 x 24, so it ends above
// the description that starts 24 px below its top.
Canvas picture(const std::string& what)
{
    const Canvas full = icon(what);
    Canvas small(24, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) small.set(x, y, full.get(x * 4 / 3, y * 4 / 3));
    Canvas c = panel(24, 24, pal::violet);
    c.blit(small, 0, 0);
    return c;
}

// A button and its hover look ("<name>_hover": the rest frame with a lighter face and a gold rim).
void add_button(rt::Assets& a, const std::string& name, int w, int h, Pixel face,
                void (*mark)(Canvas&) = nullptr)
{
    auto frames = button(w, h, face);
    Canvas hover = panel(w, h, mix(face, pal::white, 0.2));
    hover.frame(1, 1, w - 2, h - 2, pal::gold);
    for (auto& f : frames)
        if (mark) mark(f);
    if (mark) mark(hover);
    add(a, ImageDef(name, frames).box());
    add(a, ImageDef(name + "_hover", hover).box());
}

void register_controls(rt::Assets& a)
{
    // Lighter than the panels it stands on, so a button dimmed to half shows it.
    add_button(a, "select_blank", 88, 24, pal::violet);
    add_button(a, "back_block", 32, 24, pal::mauve, [](Canvas& f) {
        f.polygon({{8, 12}, {16, 5}, {16, 10}, {24, 10}, {24, 14}, {16, 14}, {16, 19}}, pal::cream);
    });
    add_button(a, "easy_block", 88, 24, mix(pal::moss, pal::purple, 0.4));
    add_button(a, "medium_block", 88, 24, mix(pal::coin_dk, pal::purple, 0.4));
    add_button(a, "hard_block", 88, 24, mix(pal::red, pal::purple, 0.4));
    add(a, ImageDef(names::kPointer, from_template(
                                         {
                                             "k.........",
                                             "kk........",
                                             "kck.......",
                                             "kcck......",
                                             "kccck.....",
                                             "kcccck....",
                                             "kccccck...",
                                             "kcccccck..",
                                             "kccccccck.",
                                             "kcccckkkkk",
                                             "kcckck....",
                                             "kck.kck...",
                                             "kk..kck...",
                                             "k....kck..",
                                             ".....kk...",
                                         },
                                         {{'k', pal::ink}, {'c', pal::cream}}))
               .none());
    Canvas pop = panel(240, 144, pal::purple);
    pop.frame(6, 6, 228, 132, pal::gold);
    add(a, ImageDef(names::kPopupPanel, pop).centre().box());
    // The list hangs from where a centred 208-px panel would start and ends 8 px short of it,
    // above the SELECT! label under it.
    Canvas list = panel(192, 200, pal::purple);
    list.frame(4, 4, 184, 192, pal::mauve);
    add(a, ImageDef(names::kListPanel, list).origin(96, 104).box());
    {
        auto close = button(16, 16, pal::red_dk);
        for (auto& f : close)
            f.thick_line(4, 4, 11, 11, 2, pal::cream).thick_line(11, 4, 4, 11, 2, pal::cream);
        add(a, ImageDef(names::kCloseButton, close).box());
    }
    add(a, ImageDef(names::kMenuOverlay, Canvas(528, 296, with_alpha(pal::black, 128))).none());
    Canvas field(176, 24, with_alpha(pal::white, 200));
    field.frame(0, 0, 176, 24, pal::white);
    add(a, ImageDef(names::kClickField, field).box());
    add(a, ImageDef("endgame_field", field).box());
}

Canvas menu_backdrop()
{
    Canvas c(528, 296);
    c.gradient_v(0, 0, 528, 296, pal::plum, pal::purple, 4);
    // A quiet checker of diamonds.
    for (int y = 0; y < 296; y += 24)
        for (int x = (y / 24 % 2) * 24; x < 528; x += 48)
            c.polygon({{x, y + 12}, {x + 12, y}, {x + 24, y + 12}, {x + 12, y + 24}},
                      with_alpha(pal::violet, 90));
    return c;
}

// The title's sky: deep blue to a pale horizon, a cream glow with rays behind the logo, a far town.
Canvas title_backdrop()
{
    constexpr Pixel deep = hex(0x1C2F6E), sky = hex(0x3F7FD0), pale = hex(0xBFE0F2);
    constexpr double kSunX = 264, kSunY = 108;
    Canvas c(528, 296);
    c.gradient_v(0, 0, 528, 150, deep, sky, 8);
    c.gradient_v(0, 150, 528, 146, sky, pale, 8);
    for (int y = 0; y < 296; ++y)
        for (int x = 0; x < 528; ++x) {
            const double dx = x - kSunX, dy = y - kSunY, d = std::sqrt(dx * dx + dy * dy);
            // The glow in a few hard steps, as pixel art does it.
            const double glow = std::floor(std::max(0.0, 1 - d / 150) * 6) / 6;
            Pixel p = mix(c.get(x, y), pal::cream, 0.55 * glow * glow);
            // Sixteen rays, fading outwards.
            const double deg = std::atan2(dy, dx) * 180 / M_PI + 180;
            if (d > 36 && std::fmod(deg, 22.5) < 7) p = mix(p, pal::white, 0.12 * std::max(0.0, 1 - d / 330));
            c.set(x, y, p);
        }
    // The far town on the horizon, in the run's far blues, a few windows lit.
    Dice rng(0x717e);
    const Pixel town = mix(pal::far3, pale, 0.25), lit = mix(pal::cream, town, 0.3);
    for (int x = 0; x < 528;) {
        const int w = rng.range(14, 34), h = rng.range(18, 56), top = 296 - 34 - h;
        c.rect(x, top, w, h + 34, town);
        for (int wy = top + 5; wy < 296 - 40; wy += 8)
            for (int wx = x + 3; wx < x + w - 4; wx += 6)
                if (rng.range(0, 3) == 0) c.rect(wx, wy, 2, 3, lit);
        x += w + rng.range(0, 4);
    }
    c.gradient_v(0, 262, 528, 34, pal::far2, pal::far1, 4);
    return c;
}

// The title's three pictures share one size and centre, so the lettering lands on the logo and the
// finished title replaces both without a jump: the emblem, the words, and the two together.
constexpr int kTitleW = 232, kTitleH = 120;

Canvas title_emblem()
{
    Canvas c(kTitleW, kTitleH);
    const int cx = kTitleW / 2, cy = 42;
    // Speed streaks trailing to the left: the robot runs.
    for (int i = 0; i < 3; ++i) {
        const int y = cy - 14 + i * 14;
        c.rect(cx - 92 + i * 8, y, 52 - i * 8, 4, pal::cyan).rect(cx - 92 + i * 8, y, 12, 4, pal::cyan_lt);
    }
    // The gear.
    for (int i = 0; i < 12; ++i) {
        const double ang = i * M_PI / 6;
        c.disc(cx + static_cast<int>(36 * std::cos(ang)), cy + static_cast<int>(36 * std::sin(ang)), 6,
               pal::coin_dk);
    }
    c.disc(cx, cy, 37, pal::coin_dk).disc(cx, cy, 35, pal::coin).disc(cx - 3, cy - 3, 30, pal::fire_lt);
    c.disc(cx, cy, 28, pal::coin_dk).disc(cx, cy, 26, hex(0x1C2F6E));
    // A robot's head in the gear: white helmet, cyan visor, one bright eye.
    c.ellipse(cx - 18, cy - 20, 36, 38, pal::grey_lt).ellipse(cx - 16, cy - 19, 32, 34, pal::white);
    c.rect(cx - 19, cy - 4, 38, 12, pal::ink).rect(cx - 16, cy - 2, 32, 8, pal::cyan);
    c.rect(cx + 4, cy, 8, 4, pal::white).rect(cx - 14, cy - 2, 6, 2, pal::cyan_lt);
    c.rect(cx - 2, cy - 26, 4, 8, pal::grey_lt).disc(cx, cy - 28, 3, pal::red_lt);
    c.outline(pal::ink);
    return c;
}

Canvas title_words()
{
    constexpr const char* kWords = "GIGA RUN";
    constexpr int k = 4;
    const int tw = lettering_width(kWords, k), x = (kTitleW - tw) / 2, y = 84;
    Canvas c(kTitleW, kTitleH);
    lettering(c, kWords, x + 3, y + 3, k, pal::plum); // the drop shadow
    Canvas face(kTitleW, kTitleH);
    lettering(face, kWords, x, y, k, pal::cream);
    // Gold from the middle of the letters down, a white glint along their tops.
    for (int yy = y; yy < y + 7 * k; ++yy)
        for (int xx = x; xx < x + tw; ++xx)
            if (face.opaque(xx, yy)) {
                if (yy >= y + 4 * k)
                    face.set(xx, yy, yy >= y + 6 * k ? pal::coin_dk : pal::coin);
                else if (yy < y + 1 * k / 2 + 1)
                    face.set(xx, yy, pal::white);
            }
    face.outline(pal::purple, true);
    face.outline(pal::purple, true);
    c.blit(face, 0, 0);
    return c;
}

void register_title(rt::Assets& a)
{
    add(a, ImageDef(names::kMenuBackground, menu_backdrop()).none());
    add(a, ImageDef(names::kTitleBackground, title_backdrop()).none());
    const Canvas logo = title_emblem(), words = title_words();
    add(a, ImageDef(names::kTitleLogo, logo).centre().none());
    add(a, ImageDef(names::kTitleLettering, words).centre().none());
    Canvas title = logo;
    title.blit(words, 0, 0);
    add(a, ImageDef("title_sprite", title).centre().none());
    // A soft dot, tinted blue or white by the particle system.
    Canvas mote(8, 8);
    mote.disc(3, 3, 3, with_alpha(pal::white, 110))
        .disc(3, 3, 2, with_alpha(pal::white, 200))
        .rect(3, 3, 2, 2, pal::white);
    add(a, ImageDef(names::kTitleParticle, mote).centre().none());
}

void register_robot_screens(rt::Assets& a)
{
    const char* kinds[] = {"giga", "tera", "peta", "zetta", "deca", "myria", "exa", "yatto"};
    for (int r = 1; r <= 8; ++r) {
        // Portrait: head and shoulders at twice size in a frame.
        Canvas p = panel(64, 64, pal::violet);
        Canvas big = robot_picture(r).scaled(2);
        Canvas crop(60, 60);
        crop.blit(big, -4, -4);
        p.blit(crop, 2, 2);
        p.frame(0, 0, 64, 64, pal::ink);
        add(a, ImageDef(std::string("select_") + kinds[r - 1], p).box());
        // The equip screen's full robot, twice size.
        add(a, ImageDef(std::string("body_") + kinds[r - 1] + "_block", robot_picture(r, true).scaled(2))
                   .none());
    }
    add(a, ImageDef("equip_body_image", robot_picture(1, true).scaled(2)).none());
    add(a, ImageDef("select_highlight", frames(2,
                                               [](int f) {
                                                   Canvas c(68, 68);
                                                   c.frame(0, 0, 68, 68, f ? pal::white : pal::gold, 2);
                                                   return c;
                                               }))
               .none());
}

void register_equip(rt::Assets& a)
{
    const std::pair<const char*, const char*> items[] = {
        {"b_shield", "sel_b_shield_sprite"}, {"b_magnet", "sel_b_magnet_sprite"},
        {"b_regen", "sel_b_regen_sprite"},   {"b_bolster", "sel_b_bolster_sprite"},
        {"l_boost", "sel_l_boost_sprite"},   {"l_drift", "sel_l_drift_sprite"},
        {"l_jet", "sel_l_jet_sprite"},       {"l_float", "sel_l_float_sprite"},
    };
    for (auto [what, slot] : items) {
        add(a, ImageDef(slot, entry(what, pal::purple)).box());
        add(a, ImageDef(std::string("pic_") + what, picture(what)).none());
    }
    add(a, ImageDef("sel_empty", entry("empty", pal::purple)).box());
    add(a, ImageDef("pic_empty", picture("empty")).none());
    // List entries: empty then the four items of each slot, on the list's lighter face.
    const char* body[] = {"empty", "b_shield", "b_magnet", "b_regen", "b_bolster"};
    const char* legs[] = {"empty", "l_boost", "l_drift", "l_jet", "l_float"};
    for (int i = 0; i < 5; ++i) {
        add(a, ImageDef("sel_b" + std::to_string(i), entry(body[i], pal::mauve)).box());
        add(a, ImageDef("sel_l" + std::to_string(i), entry(legs[i], pal::mauve)).box());
    }
    const char* weapons[] = {"g_blast", "g_charge", "t_beam",   "t_salvo",   "p_flame", "p_inferno",
                             "z_shot",  "z_snipe",  "d_missle", "d_torpedo", "k_slash", "k_cut",
                             "e_burst", "e_mine",   "y_freeze", "y_lance"};
    for (const char* w : weapons) {
        add(a, ImageDef(std::string("sel_") + w, entry(w, pal::purple)).box());
        add(a, ImageDef(std::string("pic_") + w, picture(w)).none());
    }
    // A gold frame round each of the three slots, 40 px apart.
    Canvas lines(136, 108);
    for (int i = 0; i < 3; ++i) lines.frame(0, i * 40, 136, 28, with_alpha(pal::gold, 200), 2);
    add(a, ImageDef("equip_lines", lines).none());
    Canvas arrow(16, 16);
    arrow.polygon({{1, 2}, {13, 8}, {1, 14}}, pal::gold);
    arrow.outline(pal::ink);
    add(a, ImageDef("arrow_ani", sway(arrow, 4, 2, 0)).none());
}

void register_levels(rt::Assets& a)
{
    // The tile leaves room under it for the level's name, drawn 64 px below its top.
    Canvas city = panel(112, 60, pal::violet);
    {
        Canvas view(108, 56);
        view.gradient_v(0, 0, 108, 56, pal::night, pal::glow, 4);
        view.polygon({{0, 56}, {0, 30}, {26, 18}, {52, 32}, {78, 12}, {108, 26}, {108, 56}}, pal::far2);
        for (int x = 0; x < 108; x += 18) view.rect(x + 2, 36 - (x % 36) / 4, 14, 24, pal::far1);
        view.rect(0, 48, 108, 8, pal::wood).rect(0, 48, 108, 2, pal::cream);
        city.blit(view, 2, 2);
    }
    add(a, ImageDef("select_oldcity", city).box());
    add(a, ImageDef("level_highlight", frames(2,
                                              [](int f) {
                                                  Canvas c(116, 64);
                                                  c.frame(0, 0, 116, 64, f ? pal::white : pal::gold, 2);
                                                  return c;
                                              }))
               .none());
    // The levels still to come: a dark tile with a padlock, under a white veil.
    Canvas locked = panel(112, 60, pal::plum);
    locked.ellipse_ring(46, 12, 20, 22, pal::grey, 3)
        .rect(42, 24, 28, 22, pal::grey)
        .rect(54, 30, 4, 8, pal::ink);
    add(a, ImageDef("level_locked", locked).none());
    // No words: the loading screen draws its word and its hint as texts of the player's language.
    // The robot stands whole on a floor line above the screen's bottom.
    for (const char* name : {"loading_pc", "loading_mobile"}) {
        Canvas c(528, 296, pal::black);
        const Canvas robot = robot_picture(1).scaled(2);
        const int floor = 276;
        c.rect(184, floor, 160, 2, pal::purple);
        c.blit(robot, (528 - robot.w()) / 2, floor - robot.h());
        add(a, ImageDef(name, c).none());
    }
}

void register_passcode_and_options(rt::Assets& a)
{
    // Blue and orange balls shine; an empty one is a dark socket with a rim, so the grid reads at
    // once; the colour in use wears a white ring.
    auto ball = [](Pixel col, bool lit) {
        Canvas c(24, 24);
        c.disc(12, 12, 10, pal::ink).disc(12, 12, 9, col).disc(9, 9, 3, mix(col, pal::white, 0.6));
        c.rect(13, 16, 3, 2, mix(col, pal::black, 0.3));
        if (lit) c.ellipse_ring(0, 0, 24, 24, pal::white, 2);
        return c;
    };
    Canvas socket(24, 24);
    socket.disc(12, 12, 10, pal::ink)
        .disc(12, 12, 9, pal::mauve)
        .disc(12, 12, 7, pal::plum)
        .disc(13, 13, 5, pal::ink);
    add(a, ImageDef("ball_blank", socket).box());
    add(a, ImageDef("ball_blue", ball(pal::blue, false)).box());
    add(a, ImageDef("ball_orange", ball(pal::fire, false)).box());
    add(a, ImageDef("ball_blue_hl", ball(pal::blue, true)).box());
    add(a, ImageDef("ball_orange_hl", ball(pal::fire, true)).box());
    // Volume steps: a rounded left end, middles and a rounded right end, lit or not.
    // Lit: bright gold with a cream top and a white pip; unlit: a quiet violet slot, still seen.
    auto step = [](int part, bool on) {
        Canvas c(24, 16, pal::ink);
        const Pixel face = on ? pal::coin : mix(pal::violet, pal::purple, 0.4);
        c.rect(1, 1, 22, 14, face);
        c.rect(1, 1, 22, 2, on ? pal::cream : mix(face, pal::white, 0.2));
        c.rect(1, 13, 22, 2, mix(face, pal::black, 0.3));
        if (on) c.rect(10, 6, 4, 4, pal::white);
        if (part == 0) c.set(0, 0, kClear), c.set(0, 15, kClear);
        if (part == 2) c.set(23, 0, kClear), c.set(23, 15, kClear);
        return c;
    };
    const char* parts[] = {"l", "m", "r"};
    for (int p = 0; p < 3; ++p) {
        add(a, ImageDef(std::string("line_") + parts[p] + "_on", step(p, true)).box());
        add(a, ImageDef(std::string("line_") + parts[p] + "_off", step(p, false)).box());
    }
}

} // namespace

void register_menus(rt::Assets& assets)
{
    register_controls(assets);
    register_title(assets);
    register_robot_screens(assets);
    register_equip(assets);
    register_levels(assets);
    register_passcode_and_options(assets);
}

} // namespace art
