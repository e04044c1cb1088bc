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
    // A pale, horned face that turns at the hub of a burning cartwheel.
    add(a, ImageDef("wanyudo_mask", face(40, 40, pal::paper, pal::red, pal::eye, true))
               .centre()
               .disc(20, 20, 19));
    // The wheel: its disc is what the flame weapon touches and where the sparks may show.
    add(a, ImageDef("wanyudo_wheel", wheel(104, 0)).centre().disc(52, 52, 50));
    auto flames = frames(4, [](int f) { return flame(16, 16, f); });
    add(a, ImageDef("wanyudo_flame_ani", flames).centre().box(2, 2, 14, 16));
    add(a, ImageDef("wanyudo_flame_frozen", frozen(flames[0])).centre().box(2, 2, 14, 16));
    add(a, ImageDef("wanyudo_flame_effect", sparkle(8, pal::white)).centre().none());
}

void register_oni_tank(rt::Assets& a)
{
    // The chassis stands on the ground (64 x 48) with the cannon on its deck at (8, -31) and the
    // mask above it at (9, -56): the pale mask and the lighter cannon are the parts to shoot.
    add(a, ImageDef("tank_wheels_ani",
                    frames(4,
                           [](int f) {
                               Canvas c(64, 48);
                               c.blit(plate(60, 22, pal::stone_dk, pal::stone, pal::ink, 4), 2, 2);
                               c.rect(6, 10, 52, 3, pal::red_dk);
                               c.blit(treads(64, 24, f, pal::stone), 0, 24);
                               return c;
                           }))
               .box());
    add(a, ImageDef("tank_mask", face(32, 56, hex(0xF0C8B0), pal::red, pal::eye, true, 2)).box());
    {
        Canvas cannon(48, 32);
        cannon.ellipse(14, 2, 34, 30, pal::stone_lt).ellipse(18, 6, 26, 22, pal::grey_lt);
        cannon.rect(0, 6, 24, 10, pal::stone).rect(0, 7, 24, 3, pal::grey_lt);
        cannon.rect(0, 4, 4, 14, pal::stone_dk);
        cannon.rect(16, 22, 10, 8, pal::stone).disc(32, 16, 4, pal::red);
        cannon.outline(pal::ink);
        add(a, ImageDef("tank_cannon", cannon).box());
    }
    {
        Canvas wall(16, 112, pal::wood_dk);
        for (int y = 0; y < 112; y += 16)
            wall.blit(plate(16, 16, pal::wood, pal::wood_lt, pal::wood_dk, 0), 0, y);
        wall.rect(2, 0, 2, 112, pal::ink);
        add(a, ImageDef("tank_wall", wall).box());
    }
    add(a, ImageDef("tank_shot1", zap(12, 4, pal::pale_yellow)).box());
    for (const char* n : {"tank_shot2a", "tank_shot2b", "tank_shot2c"})
        add(a, ImageDef(n, hostile_ball(10, pal::fire)).box());
}

// An eye in a torn paper cell, 48 x 32: 0 shut to 4 wide open.
Canvas moku_eye(int open)
{
    Canvas c(48, 32);
    c.ellipse(2, 2, 44, 28, mix(pal::paper, pal::wood_dk, 0.35));
    if (open == 0) {
        c.thick_line(8, 16, 40, 16, 2, pal::ink);
        for (int x = 12; x <= 36; x += 8) c.line(x, 17, x - 2, 21, pal::ink);
    } else {
        const int eh = 3 + open * 3;
        c.ellipse(6, 16 - eh, 36, 2 * eh + 1, pal::white);
        const int r = std::min(eh, 8);
        c.disc(24, 16, r, pal::red).disc(24, 16, std::max(r / 2, 1), pal::ink);
        c.rect(21, 12, 2, 2, pal::white);
    }
    c.outline(pal::ink);
    return c;
}

void register_mokumokuren(rt::Assets& a)
{
    // The screen: a paper wall of 4 x 6 cells, 48 x 32 each, standing on the ground line.
    Canvas screen(192, 192, pal::wood_dk);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x) {
            screen.rect(x * 48 + 2, y * 32 + 2, 44, 28, pal::paper);
            screen.dither(x * 48 + 2, y * 32 + 18, 44, 12, mix(pal::paper, pal::wood_dk, 0.3), 6);
        }
    screen.frame(0, 0, 192, 192, pal::ink, 2);
    add(a, ImageDef("moku_screen", screen).box());
    for (int i = 1; i <= 5; ++i)
        add(a, ImageDef("moku_ani" + std::to_string(i), moku_eye(i - 1)).box(0, 0, 48, 32)); // open or shut
    add(a, ImageDef("moku_shot", hostile_ball(8, pal::red)).box());
}

void register_tanuki(rt::Assets& a)
{
    // The body stands on its wheels (at +136) with the tail at its back (+104, +24) and the
    // eyes' glow laid over its face (+32, +32); a light hide, as the part to shoot.
    add(a, ImageDef("tanuki_body",
                    [] {
                        Canvas c(112, 136);
                        c.polygon({{14, 22}, {22, 0}, {38, 14}}, pal::wood)
                            .polygon({{98, 22}, {90, 0}, {74, 14}}, pal::wood);
                        c.ellipse(4, 60, 104, 76, pal::wood);
                        c.ellipse(8, 6, 96, 64, pal::wood_lt);
                        c.ellipse(26, 72, 60, 60, pal::cream); // belly
                        c.ellipse(24, 26, 30, 22, pal::wood_dk).ellipse(58, 26, 30, 22, pal::wood_dk); // mask
                        c.rect(34, 34, 10, 6, pal::white).rect(68, 34, 10, 6, pal::white);
                        c.disc(56, 52, 5, pal::ink); // nose
                        c.thick_line(44, 60, 68, 60, 2, pal::wood_dk);
                        c.ellipse(0, 84, 22, 30, pal::wood_lt).ellipse(90, 84, 22, 30, pal::wood_lt); // arms
                        c.rect(8, 132, 96, 4, pal::wood_dk);
                        c.outline(pal::ink);
                        return c;
                    }())
               .box(4, 4, 108, 136));
    add(a, ImageDef("tanuki_eyes",
                    [] {
                        Canvas c(48, 12);
                        c.ellipse(0, 0, 16, 12, pal::eye).ellipse(32, 0, 16, 12, pal::eye);
                        c.disc(8, 6, 2, pal::white).disc(40, 6, 2, pal::white);
                        return c;
                    }())
               .none());
    // Frame 0 at rest, frame 1 wound up and raised.
    add(a, ImageDef("tanuki_tail_ani", frames(2,
                                              [](int f) {
                                                  Canvas c(40, 48);
                                                  const int lift = f ? 10 : 0;
                                                  c.ellipse(0, 18 - lift, 36, 28, pal::wood);
                                                  c.ellipse(14, 8 - lift / 2, 26, 20, pal::wood_lt);
                                                  c.ellipse(24, 10 - lift / 2, 12, 10, pal::wood_dk);
                                                  c.outline(pal::ink);
                                                  return c;
                                              }))
               .none());
    auto wheels = frames(4, [](int f) { return treads(112, 40, f, pal::gold); });
    add(a, ImageDef("tanuki_wheels_ani", wheels).none());
    add(a, ImageDef("tanuki_wheels_sprite", wheels[0]).none());
    auto leaves = frames(4, [](int f) {
        Canvas c(40, 16);
        const int tip = f % 2;
        c.polygon({{0, 8}, {14, tip}, {34, 3}, {40, 8}, {34, 13}, {14, 16 - tip}}, pal::moss_lt);
        c.line(2, 8, 38, 8, pal::moss_dk);
        for (int x = 10; x < 34; x += 8)
            c.line(x, 8, x + 4, 4, pal::moss_dk).line(x, 8, x + 4, 12, pal::moss_dk);
        c.outline(pal::ink);
        return c;
    });
    add(a, ImageDef("tanuki_leaf_sprite", leaves).box());
    add(a, ImageDef("tanuki_leaf_frozen", frozen(leaves[0])).box());
    {
        Canvas bottle(12, 16);
        bottle.rect(4, 0, 4, 4, pal::cream).ellipse(1, 3, 10, 13, pal::paper);
        bottle.rect(2, 8, 8, 4, pal::red);
        bottle.outline(pal::ink);
        add(a, ImageDef("tanuki_sake", bottle).centre().disc(6, 8, 6));
    }
}

void register_kappa(rt::Assets& a)
{
    // The body (272 x 104) rides on three jets along its belly (+112, +176, +240); the head
    // (128 x 128) sits over its front at (-112, -16), the pale part to shoot.
    add(a, ImageDef("kappa_body",
                    [] {
                        Canvas c(272, 104);
                        c.ellipse(0, 8, 272, 96, pal::moss_dk);
                        c.ellipse(8, 14, 256, 80, pal::moss);
                        for (int i = 0; i < 6; ++i) c.ellipse_ring(28 + i * 38, 26, 36, 30, pal::moss_dk, 3);
                        c.rect(96, 86, 176, 12, pal::stone_dk).rect(96, 88, 176, 3, pal::stone);
                        for (int i = 0; i < 3; ++i) c.rect(112 + i * 64, 92, 32, 12, pal::stone);
                        c.outline(pal::ink);
                        return c;
                    }())
               .none());
    add(a, ImageDef("kappa_head_ani", frames(2,
                                             [](int f) {
                                                 Canvas c(128, 128);
                                                 c.blit(face(112, 104, pal::moss_lt, pal::moss,
                                                             f ? pal::white : pal::eye, false, f),
                                                        8, 24);
                                                 c.ellipse(24, 4, 80, 30, pal::cream); // the dish
                                                 c.ellipse(32, 8, 64, 18, pal::ice);
                                                 c.ellipse(16, 96, 96, 26, pal::gold); // the beak
                                                 if (f) c.ellipse(32, 104, 64, 16, pal::red_dk);
                                                 c.outline(pal::ink);
                                                 return c;
                                             }))
               .box(8, 4, 120, 128));
    const auto jet = frames(2, [](int f) {
        Canvas c(32, 24);
        c.blit(flame(20, 16 + 8 * f, f, pal::cyan, pal::white).flipped(), 6, 0);
        return c;
    });
    for (const char* n : {"kappa_jet1", "kappa_jet2", "kappa_jet3"}) add(a, ImageDef(n, jet).centre().none());
    auto platform = frames(2, [](int f) {
        Canvas c = plate(48, 16, pal::stone, pal::stone_lt, pal::stone_dk, 3);
        c.rect(0, 0, 48, 2, pal::cream);
        c.rect(20, 12, 8, 4, f ? pal::cyan : pal::cyan_lt);
        return c;
    });
    add(a, ImageDef("kappa_platform_ani", platform).exact());
    add(a, ImageDef("kappa_platform_frozen", frozen(platform[0])).exact());
    auto fireballs = frames(4, [](int f) { return flame(12, 12, f, pal::magenta, pal::pink); });
    add(a, ImageDef("kappa_fireball_ani", fireballs).box());
    // Faces left at rotation 0, turning about its middle.
    auto torpedo = frames(2, [](int f) {
        Canvas c(16, 8);
        c.ellipse(0, 1, 14, 6, pal::stone_lt);
        c.rect(12, 2, 4, 4, f ? pal::fire : pal::fire_lt);
        c.rect(3, 3, 6, 1, pal::stone);
        c.outline(pal::ink);
        return c;
    });
    add(a, ImageDef("kappa_torpedo_ani", torpedo).centre().disc(8, 4, 4));
    add(a, ImageDef("kappa_torpedo_frozen", frozen(torpedo[0])).centre().disc(8, 4, 4));
    // Scaled 33 x 20 over the view, its lower rows paint the sea's surface below the pier.
    Canvas water(16, 16);
    water.rect(0, 12, 16, 1, with_alpha(pal::cyan_lt, 255)).rect(0, 13, 16, 3, with_alpha(pal::blue, 255));
    add(a, ImageDef("kappa_water", water).none());
}

void register_yamajiji(rt::Assets& a)
{
    // A mountain hermit: a huge bearded head on a straw-caped stump of a body, one eye wide.
    constexpr int kW = 80, kH = 96;
    enum Pose { jump, stride, crouch, stand, shout };
    auto pose = [](int p) {
        Canvas c(kW, kH);
        const int lean = p == crouch ? 6 : p == jump ? -4 : 0;
        const int stride_dx = p == stride ? 8 : p == crouch ? -4 : 0;
        // Legs: stout, bare feet; in the air they tuck up.
        const int foot = p == jump ? 84 : 95;
        c.thick_line(30, 70, 30 - stride_dx, foot, 10, pal::wood_dk);
        c.thick_line(50, 70, 50 + stride_dx, foot, 10, pal::wood);
        c.rect(22 - stride_dx, foot - 4, 14, 5, pal::wood_dk)
            .rect(44 + stride_dx, foot - 4, 14, 5, pal::wood);
        // The straw cape.
        c.polygon({{8, 44 + lean}, {72, 44 + lean}, {78, 80}, {2, 80}}, pal::moss_dk);
        for (int x = 6; x < 76; x += 6) c.line(x, 48 + lean, x - 2, 79, pal::moss);
        // The head: grey hair, one great eye, the other shut.
        c.ellipse(10, 2 + lean, 60, 52, pal::grey);
        c.ellipse(16, 8 + lean, 48, 42, pal::paper);
        c.disc(30, 24 + lean, p == shout ? 8 : 6, pal::white).disc(30, 24 + lean, 3, pal::red);
        c.thick_line(44, 24 + lean, 54, 24 + lean, 2, pal::ink);
        c.thick_line(22, 14 + lean, 38, 18 + lean, 3, pal::ink);
        c.polygon({{18, 36 + lean}, {62, 36 + lean}, {40, 70 + lean}}, pal::grey_lt); // beard
        if (p == shout) c.ellipse(30, 34 + lean, 20, 14, pal::red_dk).rect(32, 35 + lean, 16, 2, pal::white);
        c.outline(pal::ink);
        return c;
    };
    const std::pair<const char*, int> poses[] = {{"yama_jump", jump},
                                                 {"yama_ani1", stride},
                                                 {"yama_ani2", crouch},
                                                 {"yama_stand", stand},
                                                 {"yama_shout", shout}};
    for (auto [name, p] : poses) add(a, ImageDef(name, pose(p)).box(10, 4, 70, 96));
    // His collision shape: the same in every pose, so he never sinks into the track or jerks.
    add(a, ImageDef("yamajiji", pose(stand)).box(10, 4, 70, 96));
    // The track: a long stone bed with rolling slats, as long as the walk and the leap back.
    constexpr int kTrackW = 416;
    add(a, ImageDef("yama_track_ani", frames(4,
                                             [](int f) {
                                                 Canvas c(kTrackW, 16, pal::stone_dk);
                                                 c.rect(0, 0, kTrackW, 2, pal::cream);
                                                 for (int x = (f * 4) % 16; x < kTrackW; x += 16)
                                                     c.rect(x, 4, 8, 8, pal::stone);
                                                 c.frame(0, 0, kTrackW, 16, pal::ink);
                                                 return c;
                                             }))
               .box());
    // The trapdoor left of the track, broken open at the halt.
    Canvas floor(112, 32, pal::wood_dk);
    floor.rect(0, 0, 112, 3, pal::cream).rect(0, 3, 112, 3, pal::wood);
    for (int x = 0; x < 112; x += 16) floor.rect(x, 6, 1, 26, pal::ink);
    floor.frame(0, 0, 112, 32, pal::ink);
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
    // Settled, the mask stands 112 above the arena's ground: the legs are drawn 30 below their
    // position so their feet reach it, the body 12 below so it rests on them, and the face 30
    // below, between the legs, where a standing robot's shots meet it.
    auto lowered = [](const Canvas& c, int by) {
        Canvas out(c.w(), c.h() + by);
        out.blit(c, 0, by);
        return out;
    };
    add(a, ImageDef("joro_mask", lowered(face(48, 56, pal::paper, pal::violet, pal::magenta, false, 1), 30))
               .box());
    add(a, ImageDef("joro_body", lowered(body(96, 72, pal::violet, pal::rose, pal::gold), 12)).box());
    add(a, ImageDef("joro_bleg_ani", frames(7, [&](int f) { return lowered(spider_legs(f, pal::dusk), 30); }))
               .none());
    add(a, ImageDef("joro_fleg_ani",
                    frames(7, [&](int f) { return lowered(spider_legs((f + 1) % 7, pal::violet), 30); }))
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
    // Three stone masks that wake into painted faces: red, blue, yellow, told apart at a glance.
    constexpr int kW = 48, kH = 56;
    struct Stone {
        const char* colour;
        const char* kind;
        Pixel main, dark;
        int mood;
    };
    const Stone stones[] = {{"red", "menreiki_r_mask", pal::red_lt, pal::red, 3},
                            {"blue", "menreiki_b_mask", pal::ice, pal::blue, 0},
                            {"yellow", "menreiki_y_mask", pal::coin, pal::coin_dk, 1}};
    for (const auto& s : stones) {
        // The stone: a grey slab whose carved face glows in its colour as it wakes.
        auto glow = frames(4, [&](int f) {
            Canvas c(kW, kH);
            c.polygon({{24, 0}, {46, 12}, {44, 50}, {24, 55}, {4, 50}, {2, 12}}, pal::stone_dk);
            c.polygon({{24, 3}, {42, 14}, {40, 48}, {24, 52}, {8, 48}, {6, 14}}, pal::stone);
            const Pixel carve = mix(pal::stone_dk, s.main, f / 3.0);
            c.rect(12, 22, 8, 4, carve).rect(28, 22, 8, 4, carve).rect(16, 38, 16, 3, carve);
            c.outline(pal::ink);
            return c;
        });
        // Stone and face share one box: the mask's shape never changes as it wakes.
        add(a, ImageDef(std::string("menreiki_") + s.colour + "_stone", glow).box(0, 0, kW, kH));
        add(a, ImageDef(s.kind, glow).box(0, 0, kW, kH));
        // The woken face, flickering its eyes while it flies.
        auto face_frames = frames(2, [&](int f) {
            Canvas c(kW, kH);
            c.blit(face(kW, kH, s.main, s.dark, f ? pal::white : pal::pale_yellow, false, s.mood), 0, 0);
            return c;
        });
        add(a, ImageDef(std::string("menreiki_") + s.colour + "_mask", face_frames).box(0, 0, kW, kH));
    }
    // The jet trails right of a mask flying left.
    add(a, ImageDef("menreiki_jet", frames(2,
                                           [](int f) {
                                               Canvas c = flame(16, 24, f, pal::white, pal::cyan_lt);
                                               return c.rotated90();
                                           }))
               .none());
    auto ice = [](bool flying) {
        Canvas c(40, 16);
        if (flying) {
            c.polygon({{0, 8}, {12, 1}, {39, 4}, {39, 12}, {12, 15}}, pal::ice);
            c.line(4, 8, 36, 8, pal::white).line(20, 5, 36, 5, pal::white);
            c.outline(pal::ice_dk);
        } else {
            c.polygon({{8, 8}, {20, 0}, {32, 8}, {20, 15}}, with_alpha(pal::ice, 200));
            c.disc(20, 8, 2, pal::white);
        }
        return c;
    };
    add(a, ImageDef("menreiki_blue_shot_a", ice(false)).box(8, 0, 32, 16));
    add(a, ImageDef("menreiki_blue_shot_b", ice(true)).box());
    add(a, ImageDef("menreiki_y_shot1", zap(16, 8, pal::coin).rotated90()).box());
    // Its line lies 56 above the arena's ground: drawn 48 below it, it runs along the floor.
    Canvas sweep(24, 56);
    sweep.ellipse(0, 48, 24, 8, pal::coin).ellipse(4, 50, 16, 4, pal::white);
    sweep.outline(pal::coin_dk);
    add(a, ImageDef("menreiki_y_shot2", sweep).box());
    add(a, ImageDef("menreiki_y_shot3", sweep).box());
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
