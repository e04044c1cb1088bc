// The bosses: banners, arena backdrops and every part of the ten fights. A few painters (faces,
// wheels, flames, bodies, legs, plates) serve every boss; the hittable weak points are lighter than
// the parts that cannot be hurt, so where to shoot reads at a glance.

#include "art/optimize.hpp" // first: it sets how the rest is compiled

#include "art/families.hpp"
#include "art/image.hpp"
#include "art/lettering.hpp"
#include "art/shapes.hpp"

#include <cmath>
#include <string>

namespace art {

namespace {

// ---- Painters -----------------------------------------------------------------------------------

// A mask face: light skin, bright eyes, brows, a fanged mouth; optional horns.
Canvas face(int w, int h, Pixel skin, Pixel shade, Pixel eyes, bool horns, int mood = 0)
{
    Canvas c(w, h);
    int top = horns ? h / 6 : 0;
    c.ellipse(0, top, w, h - top, shade);
    c.ellipse(2, top + 1, w - 4, h - top - 4, skin);
    if (horns) {
        c.polygon({{w / 5, top + h / 8}, {w / 8, 0}, {w / 3, top + h / 10}}, pal::cream);
        c.polygon({{w - w / 5, top + h / 8}, {w - w / 8, 0}, {w - w / 3, top + h / 10}}, pal::cream);
    }
    int ey = top + (h - top) * 2 / 5, ew = std::max(w / 6, 3), eh = std::max(h / 8, 2);
    c.rect(w / 2 - ew - w / 10, ey, ew, eh, eyes).rect(w / 2 + w / 10, ey, ew, eh, eyes);
    c.rect(w / 2 - ew - w / 10, ey, ew / 2, eh, pal::white).rect(w / 2 + w / 10, ey, ew / 2, eh, pal::white);
    c.thick_line(w / 2 - ew - w / 10, ey - 3 - mood, w / 2 - w / 10, ey - 1, 2, pal::ink);
    c.thick_line(w / 2 + w / 10, ey - 1, w / 2 + ew + w / 10, ey - 3 - mood, 2, pal::ink);
    int my = top + (h - top) * 7 / 10, mw = w / 2;
    c.rect(w / 2 - mw / 2, my, mw, std::max(h / 10, 3), pal::red_dk);
    for (int x = w / 2 - mw / 2 + 1; x < w / 2 + mw / 2; x += 4)
        c.polygon({{x, my}, {x + 3, my}, {x + 1, my + 3}}, pal::white);
    c.outline(pal::ink);
    return c;
}

Canvas flame(int w, int h, int f, Pixel outer = pal::fire, Pixel inner = pal::fire_lt)
{
    Canvas c(w, h);
    int sway = (f % 4 == 1) ? 1 : (f % 4 == 3) ? -1 : 0;
    c.polygon({{w / 2 + sway * 2, 0}, {w - 1, h * 3 / 5}, {w * 4 / 5, h - 1}, {w / 5, h - 1}, {0, h * 3 / 5}},
              outer);
    c.polygon({{w / 2 + sway, h / 4},
               {w * 3 / 4, h * 3 / 5},
               {w * 3 / 5, h - 3},
               {w * 2 / 5, h - 3},
               {w / 4, h * 3 / 5}},
              inner);
    c.ellipse(w / 2 - w / 8, h * 3 / 5, std::max(w / 4, 2), std::max(h / 4, 2), pal::white);
    return c;
}

// A flaming cartwheel: rim, turning spokes and flames around the rim.
Canvas wheel(int size, int f)
{
    Canvas c(size, size);
    const int r = size / 2;
    for (int i = 0; i < 12; ++i) {
        double a = (i * 30 + f * 7.5) * M_PI / 180;
        int fx = r + static_cast<int>(std::lround((r - 10) * std::cos(a))),
            fy = r + static_cast<int>(std::lround((r - 10) * std::sin(a)));
        c.blit(flame(16, 20, i + f), fx - 8, fy - 10);
    }
    c.ellipse_ring(10, 10, size - 20, size - 20, pal::wood_dk, 10);
    c.ellipse_ring(12, 12, size - 24, size - 24, pal::wood, 5);
    for (int i = 0; i < 8; ++i) {
        double a = (i * 45 + f * 11.25) * M_PI / 180;
        c.thick_line(r, r, r + static_cast<int>((r - 14) * std::cos(a)),
                     r + static_cast<int>((r - 14) * std::sin(a)), 4, pal::wood_dk);
    }
    c.disc(r, r, size / 10, pal::stone);
    c.outline(pal::ink);
    return c;
}

// A heavy body: dark hide, a lighter belly.
Canvas body(int w, int h, Pixel hide, Pixel belly, Pixel trim)
{
    Canvas c(w, h);
    c.ellipse(0, 0, w, h, hide);
    c.ellipse(w / 5, h / 4, w * 3 / 5, h * 3 / 4 - 2, belly);
    c.rect(w / 6, h / 8, w * 2 / 3, 2, trim);
    c.outline(pal::ink);
    return c;
}

// A bevelled plate or block, the dark metal of machines.
Canvas plate(int w, int h, Pixel fill, Pixel light, Pixel dark, int rivets = 0)
{
    Canvas c(w, h, dark);
    c.rect(1, 1, w - 2, h - 2, fill);
    c.rect(1, 1, w - 2, 1, light).rect(1, 1, 1, h - 2, light);
    for (int i = 0; i < rivets; ++i) c.rect(4 + i * (w - 8) / std::max(rivets - 1, 1) - 1, 3, 2, 2, light);
    c.frame(0, 0, w, h, pal::ink);
    return c;
}

// Treads or wheels along the bottom of a machine, rolling by frame.
Canvas treads(int w, int h, int f, Pixel metal)
{
    Canvas c(w, h);
    c.rect(h / 2, 0, w - h, h, pal::stone_dk);
    c.ellipse(0, 0, h, h, pal::stone_dk).ellipse(w - h, 0, h, h, pal::stone_dk);
    for (int x = h / 2 + (f % 4) * 2; x < w - h / 2; x += 8)
        c.rect(x, 0, 3, 2, metal).rect(x, h - 2, 3, 2, metal);
    for (int x = h / 2; x < w; x += h) {
        c.disc(x - h / 4, h / 2, h / 3, metal);
        double a = f * M_PI / 8;
        c.line(x - h / 4, h / 2, x - h / 4 + static_cast<int>(h / 3 * std::cos(a)),
               h / 2 + static_cast<int>(h / 3 * std::sin(a)), pal::ink);
    }
    c.outline(pal::ink);
    return c;
}

// One eye in a paper hole: 0 closed to 4 wide open.
Canvas eye_hole(int size, int open)
{
    Canvas c(size, size, pal::paper);
    c.frame(0, 0, size, size, pal::wood_dk, 2);
    int eh = open * (size - 8) / 8;
    if (open == 0) {
        c.rect(4, size / 2, size - 8, 2, pal::ink);
    } else {
        c.ellipse(3, size / 2 - eh, size - 6, 2 * eh + 1, pal::white);
        c.disc(size / 2, size / 2, std::min(eh, size / 5), pal::red);
        c.disc(size / 2, size / 2, std::max(std::min(eh, size / 5) / 2, 1), pal::ink);
    }
    return c;
}

Canvas zap(int w, int h, Pixel col)
{
    Canvas c(w, h);
    c.thick_line(0, h / 2, w / 3, 0, 2, col)
        .thick_line(w / 3, 0, w * 2 / 3, h - 1, 2, col)
        .thick_line(w * 2 / 3, h - 1, w - 1, h / 2, 2, col);
    c.line(0, h / 2, w / 3, 1, pal::white).line(w / 3, 1, w * 2 / 3, h - 2, pal::white);
    return c;
}

Canvas hostile_ball(int size, Pixel col)
{
    Canvas c(size, size);
    c.disc(size / 2, size / 2, size / 2 - 1, col);
    c.disc(size / 2 - size / 6, size / 2 - size / 6, std::max(size / 6, 1), pal::white);
    c.ellipse_ring(0, 0, size, size, pal::red_dk);
    return c;
}

// ---- Banners and backdrops ----------------------------------------------------------------------

void register_banners(rt::Assets& a)
{
    Canvas band(528, 64, pal::white);
    band.rect(0, 0, 528, 2, with_alpha(pal::white, 160)).rect(0, 62, 528, 2, with_alpha(pal::white, 160));
    add(a, ImageDef("bossintro_bg", band).centre().none());
    const std::pair<const char*, const char*> names[] = {
        {"wanyudo_txt", "WANYUDO"},     {"onitank_txt", "ONI TANK"},  {"mokumokuren_txt", "MOKUMOKUREN"},
        {"tanuki_txt", "TANUKI"},       {"kappa_txt", "KAPPA"},       {"yamajiji_txt", "YAMAJIJI"},
        {"jorogumo_txt", "JOROGUMO"},   {"kirin_txt", "KIRIN"},       {"menreiki_txt", "MENREIKI"},
        {"chirizuka_txt", "CHIRIZUKA"}, {"bossintro_txt", "WARNING"},
    };
    for (auto [name, text] : names)
        add(a, ImageDef(name, lettering_plate(text, 4, pal::red, pal::ink, with_alpha(pal::red_dk, 200)))
                   .centre()
                   .none());
}

struct Backdrop {
    const char* name;
    Pixel top, bottom, far, near;
    int motif; // 0 moon, 1 mountains, 2 waves, 3 web, 4 clouds
};

Canvas backdrop(const Backdrop& b)
{
    constexpr int kW = 528, kH = 256;
    Canvas c(kW, kH);
    c.gradient_v(0, 0, kW, kH, b.top, b.bottom, 5);
    Dice d(static_cast<uint32_t>(b.top ^ b.near));
    switch (b.motif) {
    case 0:
        c.disc(400, 70, 34, mix(b.bottom, pal::white, 0.7)).disc(388, 62, 30, mix(b.top, b.bottom, 0.5));
        break;
    case 1:
        c.polygon({{0, 256}, {0, 150}, {110, 60}, {200, 140}, {300, 40}, {420, 150}, {528, 90}, {528, 256}},
                  b.far);
        break;
    case 2:
        for (int y = 140; y < kH; y += 12)
            for (int x = (y / 12 % 2) * 16; x < kW; x += 32) c.ellipse_ring(x, y, 32, 16, b.far, 2);
        break;
    case 3:
        for (int i = 0; i < 12; ++i) c.line(264, 0, i * 48, kH, b.far);
        for (int r = 40; r < 300; r += 40) c.ellipse_ring(264 - r, -r / 2, 2 * r, r, b.far);
        break;
    default:
        for (int i = 0; i < 8; ++i)
            c.ellipse(d.range(-40, 480), d.range(20, 160), d.range(60, 120), d.range(20, 40), b.far);
        break;
    }
    // A near row of roofs and posts ties each fight to the old town.
    for (int x = 0; x < kW; x += 64) {
        int h = d.range(40, 90);
        c.rect(x + 8, kH - h, 48, h, b.near);
        c.polygon({{x, kH - h + 6}, {x + 64, kH - h + 6}, {x + 52, kH - h - 6}, {x + 12, kH - h - 6}},
                  b.near);
    }
    return c;
}

void register_backdrops(rt::Assets& a)
{
    const Backdrop list[] = {
        {"wanyudo_bg", hex(0x1B1A3A), hex(0x8A3A3A), hex(0x4A2440), hex(0x24182E), 0},
        {"oni_tank_bg", hex(0x221C2E), hex(0x6A4A3A), hex(0x3A3040), hex(0x1E1A26), 1},
        {"moku_bg_sprite", hex(0x1A1A2A), hex(0x4A4A5A), hex(0x2E2E40), hex(0x161622), 4},
        {"tanuki_bg", hex(0x1B2A3A), hex(0x6A8A5A), hex(0x2E4A40), hex(0x18262A), 1},
        {"kappa_bg", hex(0x122A3A), hex(0x2A7A8A), hex(0x3A8A9A), hex(0x102028), 2},
        {"yamajiji_bg", hex(0x2A2A3A), hex(0x8A7A6A), hex(0x4A4A5A), hex(0x22222E), 1},
        {"joro_bg", hex(0x1A102A), hex(0x5A2A5A), hex(0x6A4A7A), hex(0x140C1E), 3},
        {"kirin_bg", hex(0x1B1A3A), hex(0xC88A4A), hex(0x6A4A6A), hex(0x201A30), 4},
        {"menreiki_bg", hex(0x0E0E1E), hex(0x3A2A5A), hex(0x2A2A4A), hex(0x0C0C18), 0},
        {"chirizuka_bg", hex(0x0A0A12), hex(0x2A1A2A), hex(0x2A1A2A), hex(0x08080E), 4},
    };
    // Its box arms it in the activate zone, so it goes once it has left the room.
    for (const auto& b : list) add(a, ImageDef(b.name, backdrop(b)).box());
    Canvas drum(32, 32);
    drum.disc(16, 16, 15, pal::red_dk).disc(16, 16, 12, pal::cream);
    drum.polygon({{16, 6}, {22, 16}, {10, 16}}, pal::red).disc(16, 20, 3, pal::red);
    drum.ellipse_ring(1, 1, 30, 30, pal::gold);
    for (int n = 1; n <= 12; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "raijin_drum%02d", n);
        add(a, ImageDef(name, drum).centre().disc(16, 16, 15));
    }
}

// ---- The ten fights -----------------------------------------------------------------------------

void register_wanyudo(rt::Assets& a)
{
    add(a, ImageDef("wanyudo_mask", face(48, 48, pal::paper, pal::red, pal::eye, true))
               .centre()
               .disc(24, 26, 20));
    add(a, ImageDef("wanyudo_wheel", wheel(128, 0)).centre().exact());
    auto flames = frames(4, [](int f) { return flame(16, 16, f); });
    add(a, ImageDef("wanyudo_flame_ani", flames).box());
    add(a, ImageDef("wanyudo_flame_frozen", frozen(flames[0])).box(0, 0, 16, 16));
    add(a, ImageDef("wanyudo_flame_effect", sparkle(8, pal::fire_lt)).centre().none());
}

void register_oni_tank(rt::Assets& a)
{
    add(a, ImageDef("tank_wheels_ani",
                    frames(4,
                           [](int f) {
                               Canvas c(160, 48);
                               c.blit(plate(144, 24, pal::stone_dk, pal::stone, pal::ink, 8), 8, 0);
                               c.blit(treads(160, 24, f, pal::stone), 0, 24);
                               return c;
                           }))
               .box());
    add(a, ImageDef("tank_mask", face(48, 48, hex(0xF0C8B0), pal::red, pal::eye, true, 2)).box());
    {
        Canvas cannon(48, 16);
        cannon.rect(0, 4, 36, 8, pal::stone_dk).rect(0, 5, 36, 2, pal::stone);
        cannon.rect(32, 0, 16, 16, pal::stone_dk).rect(0, 3, 4, 10, pal::ink);
        cannon.outline(pal::ink);
        add(a, ImageDef("tank_cannon", cannon).box());
    }
    add(a, ImageDef("tank_wall", plate(16, 112, pal::wood, pal::wood_lt, pal::wood_dk, 2)).box());
    add(a, ImageDef("tank_shot1", hostile_ball(12, pal::fire)).box());
    for (const char* n : {"tank_shot2a", "tank_shot2b", "tank_shot2c"})
        add(a, ImageDef(n, zap(16, 8, pal::magenta)).box());
}

void register_mokumokuren(rt::Assets& a)
{
    // The screen: a paper wall of 4 x 6 cells 32 px wide, on the ground line.
    Canvas screen(128, 192, pal::wood_dk);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x)
            screen.rect(x * 32 + 2, y * 32 + 2, 28, 28, mix(pal::paper, pal::wood_dk, 0.2));
    screen.frame(0, 0, 128, 192, pal::ink);
    add(a, ImageDef("moku_screen", screen).box());
    for (int i = 1; i <= 5; ++i)
        add(a, ImageDef("moku_ani" + std::to_string(i), eye_hole(32, i - 1)).box(0, 0, 32, 32));
    for (const char* n : {"moku_eyes1", "moku_eyes2", "moku_eyes3"})
        add(a, ImageDef(n, eye_hole(32, 0)).box(0, 0, 32, 32));
    add(a, ImageDef("moku_shot", hostile_ball(10, pal::red)).box());
}

void register_tanuki(rt::Assets& a)
{
    add(a, ImageDef("tanuki_body",
                    [] {
                        Canvas c = body(96, 80, pal::wood, pal::paper, pal::wood_dk);
                        c.ellipse(10, 12, 30, 18, pal::wood_dk).ellipse(56, 12, 30, 18, pal::wood_dk);
                        return c;
                    }())
               .box());
    add(a, ImageDef("tanuki_eyes",
                    [] {
                        Canvas c(48, 16);
                        c.ellipse(0, 0, 20, 16, pal::eye).ellipse(28, 0, 20, 16, pal::eye);
                        c.disc(8, 8, 3, pal::ink).disc(36, 8, 3, pal::ink);
                        c.outline(pal::ink);
                        return c;
                    }())
               .box());
    add(a, ImageDef("tanuki_tail_ani", frames(4,
                                              [](int f) {
                                                  Canvas c(48, 32);
                                                  int lift = f % 2 ? 4 : 0;
                                                  c.ellipse(0, 4 + lift, 44, 24 - lift, pal::wood);
                                                  c.ellipse(30, 6 + lift, 14, 16 - lift, pal::wood_dk);
                                                  c.outline(pal::ink);
                                                  return c;
                                              }))
               .box());
    auto wheels = frames(4, [](int f) { return treads(96, 32, f, pal::gold); });
    add(a, ImageDef("tanuki_wheels_ani", wheels).box());
    add(a, ImageDef("tanuki_wheels_sprite", wheels[0]).box());
    auto leaves = frames(4, [](int f) {
        Canvas c(16, 12);
        int tip = f % 2 ? 1 : 0;
        c.polygon({{0, 6}, {8, tip}, {16, 6}, {8, 12 - tip}}, pal::moss_lt);
        c.line(1, 6, 15, 6, pal::moss_dk);
        c.outline(pal::ink);
        return c;
    });
    add(a, ImageDef("tanuki_leaf_sprite", leaves).box());
    add(a, ImageDef("tanuki_leaf_frozen", frozen(leaves[0])).box(0, 0, 16, 12));
    {
        Canvas bottle(24, 24);
        bottle.rect(10, 0, 4, 6, pal::cream).ellipse(5, 4, 14, 19, pal::paper);
        bottle.rect(7, 11, 10, 6, pal::red);
        bottle.outline(pal::ink);
        add(a, ImageDef("tanuki_sake", bottle).centre().disc(12, 12, 9));
    }
}

void register_kappa(rt::Assets& a)
{
    add(a, ImageDef("kappa_body",
                    [] {
                        Canvas c = body(128, 96, pal::moss_dk, pal::moss, pal::moss_lt);
                        for (int i = 0; i < 4; ++i)
                            c.ellipse(20 + i * 22, 30, 18, 14, pal::moss_dk); // shell plates
                        return c;
                    }())
               .box());
    add(a, ImageDef("kappa_head_ani", frames(2,
                                             [](int f) {
                                                 Canvas c = face(64, 64, pal::moss_lt, pal::moss_dk,
                                                                 f ? pal::white : pal::eye, false, f);
                                                 c.ellipse(14, 0, 36, 12,
                                                           pal::ice); // the water dish on its head
                                                 c.ellipse(18, 2, 28, 6, pal::ice_dk);
                                                 return c;
                                             }))
               .box());
    for (const char* n : {"kappa_jet1", "kappa_jet2", "kappa_jet3"})
        add(a, ImageDef(n, frames(2,
                                  [](int f) {
                                      return flame(16, 16 + 8 * f, f, pal::cyan, pal::white).rotated90();
                                  }))
                   .none());
    auto platform = frames(2, [](int f) {
        Canvas c = plate(64, 16, pal::stone, pal::stone_lt, pal::stone_dk, 4);
        c.rect(0, 0, 64, 2, pal::cream);
        c.rect(28, 12, 8, 4, f ? pal::cyan : pal::cyan_lt);
        return c;
    });
    add(a, ImageDef("kappa_platform_ani", platform).box());
    add(a, ImageDef("kappa_platform_frozen", frozen(platform[0])).box(0, 0, 64, 16));
    auto fireballs = frames(4, [](int f) { return flame(16, 16, f, pal::magenta, pal::pink); });
    add(a, ImageDef("kappa_fireball_ani", fireballs).box());
    for (const char* n : {"kappa_fireball1", "kappa_fireball2", "kappa_fireball3"})
        add(a, ImageDef(n, fireballs).box());
    auto torpedo = frames(2, [](int f) {
        Canvas c(24, 24);
        c.ellipse(4, 7, 20, 10, pal::stone);
        c.rect(0, 9, 6, 6, f ? pal::fire : pal::fire_lt);
        c.rect(10, 10, 10, 2, pal::stone_lt);
        c.outline(pal::ink);
        return c;
    });
    add(a, ImageDef("kappa_torpedo_ani", torpedo).centre().disc(12, 12, 6));
    add(a, ImageDef("kappa_torpedo_frozen", frozen(torpedo[0])).centre().disc(12, 12, 6));
    add(a, ImageDef("kappa_water", Canvas(16, 16, with_alpha(pal::blue, 110))).none());
}

void register_yamajiji(rt::Assets& a)
{
    // A mountain hermit: a huge bearded head on a walking stump of a body.
    auto pose = [](int p) {
        Canvas c(64, 96);
        int lean = p == 3 ? -2 : 0, stride = p == 1 ? 6 : p == 2 ? -6 : 0;
        c.thick_line(24, 70, 24 - stride, 95, 8, pal::wood_dk);
        c.thick_line(40, 70, 40 + stride, 95, 8, pal::wood);
        c.ellipse(10, 40 + lean, 44, 40, pal::wood);
        c.blit(face(48, 44, pal::paper, pal::stone, pal::eye, false, p == 4 ? 3 : 0), 8, 4 + lean);
        c.polygon({{14, 36 + lean}, {50, 36 + lean}, {32, 66 + lean}}, pal::grey_lt); // beard
        if (p == 4) c.rect(24, 30, 16, 8, pal::red_dk);                               // shouting
        if (p == 0) c = shifted(c, 0, -4);
        c.outline(pal::ink);
        return c;
    };
    const char* names[] = {"yama_jump", "yama_ani1", "yama_ani2", "yama_stand", "yama_shout"};
    for (int i = 0; i < 5; ++i) add(a, ImageDef(names[i], pose(i)).box(8, 4, 56, 96));
    add(a, ImageDef("yamajiji", pose(3)).box(8, 4, 56, 96));
    add(a, ImageDef("yama_track_ani", frames(4,
                                             [](int f) {
                                                 Canvas c(256, 16, pal::stone_dk);
                                                 c.rect(0, 0, 256, 2, pal::cream);
                                                 for (int x = (f * 4) % 16; x < 256; x += 16)
                                                     c.rect(x, 4, 8, 8, pal::stone);
                                                 c.frame(0, 0, 256, 16, pal::ink);
                                                 return c;
                                             }))
               .box());
    Canvas floor(528, 72, pal::stone_dk);
    floor.rect(0, 0, 528, 2, pal::cream).rect(0, 2, 528, 4, pal::stone);
    for (int x = 0; x < 528; x += 32) floor.rect(x, 6, 1, 66, pal::ink);
    add(a, ImageDef("yama_floor", floor).box());
    for (int n = 1; n <= 14; ++n) {
        Canvas b = plate(32, 32, pal::stone, pal::stone_lt, pal::stone_dk);
        Dice d(static_cast<uint32_t>(n * 97));
        for (int i = 0; i < 3; ++i)
            b.line(d.range(3, 28), d.range(3, 28), d.range(3, 28), d.range(3, 28), pal::stone_dk);
        b.rect(4 + (n % 4) * 6, 8 + (n % 3) * 6, 4, 4, n % 2 ? pal::moss : pal::stone_lt);
        add(a, ImageDef(n == 1 ? std::string("yama_block") : "yama_block" + std::to_string(n), b).box());
    }
}

// A spider's legs, three jointed pairs reaching down to the ground; frame 0 dangles (the drop),
// 1 rests, 2 to 6 lift and set down one pair after another before each volley.
Canvas spider_legs(int f, Pixel col)
{
    constexpr int kW = 64, kH = 40;
    Canvas c(kW, kH);
    for (int i = 0; i < 3; ++i) {
        const int hip = 8 + i * 20;
        int knee_up = 0, foot_up = 0;
        if (f == 0) {
            knee_up = -8;
            foot_up = 10;
        } else if (f >= 2) {
            const int lifted = (f - 2 + i) % 3 == 0;
            knee_up = lifted ? 8 : 2;
            foot_up = lifted ? 6 : 0;
        }
        const int kx = hip - 6, ky = 10 - knee_up;
        c.thick_line(hip, 2, kx, std::max(ky, 0), 3, col);
        c.thick_line(kx, std::max(ky, 0), kx - 4, kH - 2 - foot_up, 2, col);
        c.rect(kx - 1, std::max(ky, 0) - 1, 3, 3, pal::red_lt);
    }
    c.outline(pal::ink);
    return c;
}

void register_jorogumo(rt::Assets& a)
{
    add(a, ImageDef("joro_mask", face(48, 56, pal::paper, pal::violet, pal::magenta, false, 1)).box());
    add(a, ImageDef("joro_body", body(96, 72, pal::violet, pal::rose, pal::gold)).box());
    add(a, ImageDef("joro_bleg_ani", frames(7, [](int f) { return spider_legs(f, pal::dusk); })).none());
    add(a, ImageDef("joro_fleg_ani", frames(7, [](int f) { return spider_legs((f + 1) % 7, pal::violet); }))
               .none());
    // A spider drawn facing left, so an unturned one moves left.
    auto spider = frames(2, [](int f) {
        Canvas c(16, 16);
        for (int i = 0; i < 3; ++i) {
            int y = 3 + i * 4, k = (i + f) % 2 ? 1 : -1;
            c.line(4, y + k, 12, y, pal::ink);
        }
        c.ellipse(3, 4, 11, 8, pal::violet);
        c.rect(3, 6, 2, 2, pal::eye);
        c.outline(pal::ink);
        return c;
    });
    add(a, ImageDef("joro_spider_ani", spider).centre().disc(8, 8, 6));
    add(a, ImageDef("joro_spider_frozen", frozen(spider[0])).centre().disc(8, 8, 6));
    Canvas egg(16, 16);
    egg.ellipse(2, 1, 12, 14, pal::cream).ellipse(4, 3, 5, 5, pal::white);
    egg.outline(pal::ink);
    for (int ang = 120; ang <= 240; ang += 30) {
        add(a, ImageDef("joro_spawn_" + std::to_string(ang), egg).centre().disc(8, 8, 6));
        add(a, ImageDef("joro_spider_" + std::to_string(ang), spider).centre().disc(8, 8, 6));
    }
}

void register_kirin(rt::Assets& a)
{
    // The body faces left and stands on its origin (bottom left); the fight sets the head at its
    // front, high while standing, low while seated.
    auto pose = [](int p) {
        Canvas c(96, 112);
        const int drop = p * 14;
        c.polygon({{84, 44 + drop}, {96, 22 + drop}, {94, 60 + drop}}, pal::fire); // tail flame
        if (p < 2) {
            for (int x : {14, 30, 62, 78}) c.rect(x, 84, 8, 28, pal::gold).rect(x - 1, 106, 10, 6, pal::ink);
        } else {
            c.ellipse(6, 96, 84, 16, pal::gold);
        }
        c.ellipse(6, 48 + drop, 86, 44, pal::gold);
        for (int i = 0; i < 6; ++i)
            c.ellipse(20 + i * 11, 54 + drop + (i % 2) * 8, 10, 8, pal::coin_dk); // scales
        c.thick_line(20, 60 + drop, 16, 40 + drop, 14, pal::gold);                // neck
        c.outline(pal::ink);
        return c;
    };
    add(a, ImageDef("kirin_body_stand", pose(0)).origin(0, 112).box());
    add(a, ImageDef("kirin_body_ani", pose(1)).origin(0, 112).box());
    add(a, ImageDef("kirin_body_sit", pose(2)).origin(0, 112).box());
    add(a, ImageDef("kirin_body", pose(0)).origin(0, 112).box());
    // The head, facing left: horns and a light face above a long mane, which reaches the robot's
    // line of fire while the beast sits.
    add(a, ImageDef("kirin_head",
                    [] {
                        Canvas c(40, 72);
                        c.ellipse(8, 30, 30, 42, pal::fire); // mane
                        c.blit(face(36, 40, pal::cream, pal::gold, pal::fire, true), 2, 0);
                        c.polygon({{0, 26}, {8, 20}, {8, 34}}, pal::gold); // snout
                        c.outline(pal::ink);
                        return c;
                    }())
               .box());
    add(a, ImageDef("kirin_gun", plate(16, 24, pal::stone_dk, pal::stone, pal::ink)).box());
    add(a, ImageDef("kirin_charge", orb(32, pal::magenta, pal::pink)).centre().disc(16, 16, 15));
    add(a, ImageDef("kirin_shot", zap(16, 4, pal::magenta)).box());
    auto fl = frames(2, [](int f) { return flame(32, 32, f * 2, pal::red, pal::fire).rotated90(); });
    add(a, ImageDef("kirin_flame_sprite", fl).centre().disc(16, 16, 14));
    add(a, ImageDef("kirin_flame", fl).centre().disc(16, 16, 14));
}

void register_menreiki(rt::Assets& a)
{
    struct Stone {
        const char* colour;
        const char* kind;
        Pixel main, dark;
    };
    const Stone stones[] = {{"red", "menreiki_r_mask", pal::red_lt, pal::red},
                            {"blue", "menreiki_b_mask", pal::ice, pal::blue},
                            {"yellow", "menreiki_y_mask", pal::fire_lt, pal::coin_dk}};
    for (const auto& s : stones) {
        auto glow = frames(4, [&](int f) {
            Canvas c(48, 48);
            c.polygon({{24, 0}, {46, 14}, {40, 44}, {8, 44}, {2, 14}}, s.dark);
            c.polygon({{24, 4}, {40, 16}, {36, 40}, {12, 40}, {6, 16}}, mix(s.dark, s.main, f / 3.0));
            c.outline(pal::ink);
            return c;
        });
        add(a, ImageDef(std::string("menreiki_") + s.colour + "_stone", glow).box(0, 0, 48, 48));
        add(a, ImageDef(s.kind, glow[0]).box(0, 0, 48, 48));
        add(a, ImageDef(std::string("menreiki_") + s.colour + "_mask",
                        face(48, 48, s.main, s.dark, pal::white, false, 2))
                   .box(0, 0, 48, 48));
    }
    add(a,
        ImageDef("menreiki_jet", frames(2, [](int f) { return flame(16, 24, f, pal::white, pal::cyan_lt); }))
            .none());
    add(a, ImageDef("menreiki_b_shot", hostile_ball(12, pal::ice_dk)).box());
    add(a, ImageDef("menreiki_blue_shot_a",
                    [] {
                        Canvas c(12, 12);
                        c.polygon({{6, 0}, {12, 6}, {6, 12}, {0, 6}}, with_alpha(pal::ice, 200));
                        c.set(6, 6, pal::white);
                        return c;
                    }())
               .box());
    add(a, ImageDef("menreiki_blue_shot_b",
                    [] {
                        Canvas c(16, 8);
                        c.polygon({{0, 4}, {6, 0}, {16, 2}, {16, 6}, {6, 8}}, pal::ice);
                        c.line(2, 4, 14, 4, pal::white);
                        c.outline(pal::ice_dk);
                        return c;
                    }())
               .box());
    for (const char* n : {"menreiki_y_shot1", "menreiki_y_shot2", "menreiki_y_shot3"})
        add(a, ImageDef(n, zap(16, 16, pal::eye)).box());
    add(a, ImageDef("menreiki_r_effect", sparkle(8, pal::pale_yellow)).centre().none());
}

void register_chirizuka(rt::Assets& a)
{
    Canvas box = plate(160, 32, pal::wood, pal::wood_lt, pal::wood_dk, 10);
    box.rect(60, 8, 40, 16, pal::gold).rect(64, 12, 32, 8, pal::red_dk);
    add(a, ImageDef("chirizuka_box_sprite", box).box());
    add(a, ImageDef("chirizuka_box", box).box());
    add(a, ImageDef("blank", Canvas(160, 32)).none());
    add(a, ImageDef("chirizuka_head",
                    [] {
                        Canvas c = face(96, 112, pal::paper, pal::stone, pal::red_lt, true, 3);
                        return c;
                    }())
               .top_centre()
               .box());
    {
        Canvas lid(96, 24);
        lid.blit(plate(96, 16, pal::wood_lt, pal::cream, pal::wood), 0, 8);
        lid.rect(40, 0, 16, 8, pal::gold);
        lid.outline(pal::ink);
        add(a, ImageDef("chirizuka_lid", lid).centre().disc(48, 12, 11));
    }
    add(a, ImageDef("chirizuka_handle_ani",
                    frames(4,
                           [](int f) {
                               Canvas c(24, 24);
                               double ang = f * M_PI / 2;
                               int ex = 12 + static_cast<int>(std::lround(9 * std::cos(ang))),
                                   ey = 12 + static_cast<int>(std::lround(9 * std::sin(ang)));
                               c.thick_line(12, 12, ex, ey, 3, pal::stone_lt);
                               c.disc(ex, ey, 3, pal::red).disc(12, 12, 3, pal::stone);
                               c.outline(pal::ink);
                               return c;
                           }))
               .none());
    add(a, ImageDef("chirizuka_handle",
                    [] {
                        Canvas c(24, 24);
                        c.thick_line(12, 12, 21, 12, 3, pal::stone_lt)
                            .disc(21, 12, 3, pal::red)
                            .disc(12, 12, 3, pal::stone);
                        c.outline(pal::ink);
                        return c;
                    }())
               .none());
    {
        // Placed 122 below the head's top, it reaches up to the head's chin and down into the box.
        Canvas spring(32, 96);
        for (int y = 0; y < 96; y += 8)
            spring.thick_line(2, y, 30, y + 4, 2, pal::stone_lt)
                .thick_line(30, y + 4, 2, y + 8, 2, pal::stone);
        add(a, ImageDef("chirizuka_spring", spring).origin(0, 10).none());
    }
    add(a,
        ImageDef("chirizuka_bura_ani", frames(4,
                                              [](int f) {
                                                  Canvas c = flame(24, 32, f, pal::green, pal::moss_lt);
                                                  c.rect(7, 16, 3, 3, pal::eye).rect(14, 16, 3, 3, pal::eye);
                                                  c.outline(pal::moss_dk);
                                                  return c;
                                              }))
            .box());
    add(a, ImageDef("chirizuka_bura_effect",
                    [] {
                        Canvas c(32, 32);
                        c.ellipse_ring(0, 0, 32, 32, pal::pale_yellow, 2);
                        c.ellipse_ring(6, 6, 20, 20, with_alpha(pal::white, 160), 1);
                        return c;
                    }())
               .centre()
               .none());
    // The thrown sandals and umbrellas reuse the regular enemies' looks in the box's colours.
    add(a, ImageDef("chirizuka_baka",
                    [] {
                        Canvas c(24, 32);
                        c.ellipse(2, 2, 20, 28, pal::wood_lt).ellipse(5, 5, 14, 22, pal::paper);
                        c.rect(7, 12, 10, 8, pal::eye).rect(11, 14, 4, 4, pal::ink);
                        c.outline(pal::ink);
                        return c;
                    }())
               .box());
    add(a, ImageDef("chirizuka_baka_spawn", sparkle(8, pal::gold)).none());
    for (const char* n : {"chirizuka_kara_spring", "chirizuka_kara_fall_a", "chirizuka_kara_fall_b"}) {
        Canvas c(32, 40);
        c.polygon({{0, 18}, {16, 2}, {32, 18}}, pal::violet).rect(0, 18, 32, 4, pal::rose);
        c.rect(15, 20, 2, 14, pal::wood_lt).rect(11, 8, 8, 7, pal::eye).rect(13, 10, 3, 3, pal::ink);
        c.outline(pal::ink);
        add(a, ImageDef(n, c).box());
    }
}

} // namespace

// The stand-in of a boss not built yet: a plain lantern face on the ground.
void register_stand_in(rt::Assets& a)
{
    add(a, ImageDef("boss_stand_in", face(64, 80, pal::paper, pal::stone, pal::fire, true)).box());
}

void register_bosses(rt::Assets& assets)
{
    register_stand_in(assets);
    register_banners(assets);
    register_backdrops(assets);
    register_wanyudo(assets);
    register_oni_tank(assets);
    register_mokumokuren(assets);
    register_tanuki(assets);
    register_kappa(assets);
    register_yamajiji(assets);
    register_jorogumo(assets);
    register_kirin(assets);
    register_menreiki(assets);
    register_chirizuka(assets);
}

} // namespace art
