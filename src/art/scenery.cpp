// The run's scenery: panels behind the terrain, the lift car, lift and level-end backgrounds, the
// teleporter, the parallax town and clouds, and the developer's switches.
// Everything behind the terrain stays darker and lower in contrast than what can be touched.

#include "art/optimize.hpp" // first: it sets how the rest is compiled

#include "art/families.hpp"
#include "art/image.hpp"
#include "art/names.hpp"
#include "art/shapes.hpp"

#include <string>

namespace art {

namespace {

// Backdrops are pushed toward the night sky behind them: darker, greyer and flatter than the
// terrain, so what can be stood on, what hurts and what is shot stand out against them.
Canvas toward_sky(Canvas c)
{
    for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.w(); ++x) {
            Pixel p = c.get(x, y);
            if (!(p >> 24)) continue;
            int luma = (((p >> 16) & 255) * 299 + ((p >> 8) & 255) * 587 + (p & 255) * 114) / 1000;
            Pixel grey = hex(static_cast<uint32_t>(luma * 0x010101));
            c.set(x, y, mix(mix(p, grey, 0.5), pal::night, 0.55));
        }
    return c;
}

// Shoji wall: a dark wooden frame around dim paper squares.
Canvas pannel()
{
    Canvas c(96, 96, pal::wood_dk);
    const Pixel paper = mix(pal::paper, pal::far1, 0.55);
    c.rect(4, 4, 88, 88, paper);
    for (int i = 1; i < 4; ++i) {
        c.rect(4 + i * 22 - 1, 4, 2, 88, pal::wood_dk);
        c.rect(4, 4 + i * 22 - 1, 88, 2, pal::wood_dk);
    }
    c.rect(4, 4, 88, 1, mix(paper, pal::white, 0.2));
    c.frame(0, 0, 96, 96, pal::ink);
    return toward_sky(std::move(c));
}

// Lattice facade: diagonal slats over a dark gap.
Canvas pannel2()
{
    Canvas c(96, 96, mix(pal::wood_dk, pal::night, 0.5));
    for (int k = -96; k < 96; k += 12) {
        c.thick_line(k, 0, k + 96, 96, 2, pal::wood);
        c.thick_line(k + 96, 0, k, 96, 2, mix(pal::wood, pal::wood_dk, 0.5));
    }
    c.frame(0, 0, 96, 96, pal::wood_dk, 4);
    c.frame(0, 0, 96, 96, pal::ink);
    return toward_sky(std::move(c));
}

// The lift car: a walkable top with the cream edge of all terrain, a frame of girders and a running
// light that moves while it rides.
std::vector<Canvas> lift_car()
{
    return frames(4, [](int f) {
        Canvas c(96, 32, pal::stone);
        c.rect(0, 0, 96, 2, pal::cream);
        c.rect(0, 2, 96, 2, pal::stone_lt);
        c.rect(0, 28, 96, 4, pal::stone_dk);
        for (int x = 4; x < 96; x += 16) c.thick_line(x, 6, x + 10, 26, 2, pal::stone_dk);
        c.rect(6 + f * 22, 8, 6, 3, pal::eye);
        c.frame(0, 0, 96, 32, pal::ink);
        c.rect(0, 0, 96, 2, pal::cream);
        return c;
    });
}

// The lift pieces' shaft: stone courses and cables in a veil of the night sky, so the town shows
// through it and it sits behind everything instead of walling off the view.
constexpr int kShaftW = 960, kShaftH = 1296;
Canvas shaft(uint32_t seed)
{
    constexpr int kW = kShaftW, kH = kShaftH;
    Canvas c(kW, kH, hex(0x1E2038, 0xA0));
    Dice d(seed);
    for (int y = 0; y < kH; y += 32) {
        int off = (y / 32) % 2 ? 32 : 0;
        c.rect(0, y, kW, 1, hex(0x2A2D48, 0xB0));
        for (int x = off; x < kW; x += 64) c.rect(x, y, 1, 32, hex(0x2A2D48, 0xB0));
    }
    for (int i = 0; i < 60; ++i)
        c.rect(d.range(0, kW - 8), d.range(0, kH - 4), d.range(4, 12), 2, hex(0x2E3150, 0xB0));
    for (int x : {300, 340, 620, 660}) c.rect(x, 0, 2, kH, hex(0x3A3D5C, 0xC0));
    return c;
}

// Level end: a shrine gate standing on the ground line.
Canvas shrine_gate()
{
    Canvas c(176, 176);
    const Pixel red = pal::red, dark = pal::red_dk;
    c.rect(24, 40, 12, 136, red).rect(140, 40, 12, 136, red);
    c.rect(24, 40, 3, 136, pal::red_lt).rect(140, 40, 3, 136, pal::red_lt);
    c.polygon({{0, 14}, {176, 14}, {168, 28}, {8, 28}}, red);
    c.rect(0, 10, 176, 6, pal::ink);
    c.rect(12, 48, 152, 10, dark);
    c.rect(80, 28, 16, 20, dark);
    c.rect(20, 166, 20, 10, pal::stone_dk).rect(136, 166, 20, 10, pal::stone_dk);
    c.outline(pal::ink);
    return c;
}

std::vector<Canvas> teleporter()
{
    return frames(4, [](int f) {
        Canvas c(32, 32);
        c.ellipse(0, 24, 32, 8, pal::stone_dk);
        c.ellipse(2, 24, 28, 6, pal::stone);
        int a = 90 + 40 * (f % 2 ? 1 : 0) + 20 * f;
        c.rect(6, 0, 20, 26, with_alpha(pal::cyan, a));
        c.rect(12, 0, 8, 26, with_alpha(pal::white, a));
        c.ellipse(6, 22, 20, 6, pal::cyan_lt);
        return c;
    });
}

// One building of the far town. Houses, towers and pagodas, silhouetted, with a few lit windows.
Canvas building(int w, int h, int style, Pixel body, Pixel roof, Pixel lit, uint32_t seed)
{
    Canvas c(w, h);
    Dice d(seed);
    const int ground = h;
    auto roof_at = [&](int x0, int x1, int y, int overhang) {
        c.polygon({{x0 - overhang, y + 6}, {x1 + overhang, y + 6}, {x1 - 4, y}, {x0 + 4, y}}, roof);
    };
    // A ground strip so the layer reads as one street.
    c.rect(0, ground - 10, w, 10, body);
    int x = 0;
    while (x < w) {
        int bw = std::min(d.range(28, 64), w - x);
        if (bw < 20) {
            c.rect(x, ground - 24, w - x, 24, body);
            break;
        }
        int bh = d.range(h / 3, h - 10);
        int top = ground - bh;
        int kind = (style + d.range(0, 2)) % 3;
        if (kind == 0) { // house with a tiled roof
            c.rect(x + 4, top + 6, bw - 8, bh - 6, body);
            roof_at(x + 4, x + bw - 4, top, 3);
        } else if (kind == 1) { // pagoda tiers
            int tiers = std::max(2, bh / 28);
            for (int t = 0; t < tiers; ++t) {
                int ty = top + t * (bh / tiers);
                int inset = (tiers - 1 - t) * 3;
                c.rect(x + 6 + inset, ty + 6, bw - 12 - 2 * inset, bh / tiers, body);
                roof_at(x + 6 + inset, x + bw - 6 - inset, ty, 4);
            }
            c.rect(x + bw / 2 - 1, top - 8, 2, 8, roof);
        } else { // tall block with a water tower
            c.rect(x + 2, top, bw - 4, bh, body);
            c.rect(x + bw / 2 - 5, top - 10, 10, 8, roof);
            c.rect(x + bw / 2 - 4, top - 2, 2, 2, roof).rect(x + bw / 2 + 2, top - 2, 2, 2, roof);
        }
        for (int wy = top + 12; wy < ground - 14; wy += 12)
            for (int wx = x + 8; wx < x + bw - 10; wx += 10)
                if (d.range(0, 5) == 0) c.rect(wx, wy, 3, 4, lit);
        x += bw;
    }
    return c;
}

Canvas far_town()
{
    Canvas c(528, 200);
    // Mountains behind a castle keep.
    c.polygon({{0, 200},
               {0, 120},
               {60, 80},
               {130, 110},
               {210, 50},
               {300, 100},
               {380, 70},
               {470, 115},
               {528, 95},
               {528, 200}},
              mix(pal::dusk, pal::far1, 0.35));
    c.polygon({{0, 200},
               {0, 150},
               {90, 130},
               {170, 150},
               {260, 120},
               {350, 145},
               {440, 125},
               {528, 150},
               {528, 200}},
              mix(pal::dusk, pal::far1, 0.6));
    const Pixel keep = mix(pal::far1, pal::night, 0.2);
    c.rect(330, 110, 60, 90, keep);
    c.polygon({{318, 116}, {402, 116}, {390, 104}, {330, 104}}, keep);
    c.rect(340, 80, 40, 26, keep);
    c.polygon({{330, 86}, {390, 86}, {378, 72}, {342, 72}}, keep);
    c.rect(350, 58, 20, 16, keep);
    c.polygon({{342, 62}, {378, 62}, {368, 50}, {352, 50}}, keep);
    c.rect(356, 90, 3, 4, pal::glow).rect(364, 124, 3, 4, pal::glow);
    return c;
}

Canvas sky()
{
    Canvas c(528, 296);
    c.gradient_v(0, 0, 528, 180, pal::night, pal::dusk, 6);
    c.gradient_v(0, 180, 528, 116, pal::dusk, pal::glow, 5);
    Dice d(77);
    for (int i = 0; i < 40; ++i)
        c.set(d.range(0, 527), d.range(0, 120), mix(pal::night, pal::white, 0.4 + 0.4 * d.unit()));
    return c;
}

Canvas cloud(int w, int h, uint32_t seed)
{
    Canvas c(w, h);
    Dice d(seed);
    const Pixel body = with_alpha(mix(pal::dusk, pal::rose, 0.4), 200);
    for (int i = 0; i < 6; ++i) {
        int bw = d.range(w / 4, w / 2), bh = d.range(h / 2, h);
        c.ellipse(d.range(0, w - bw), h - bh, bw, bh, body);
    }
    c.rect(2, h - 3, w - 4, 3, body);
    return c;
}

void register_town(rt::Assets& a)
{
    struct Layer {
        char letter;
        int count, height;
        Pixel body, roof, lit;
    };
    // Nearest (a) to farthest (d): each further layer a little bluer and closer to the sky.
    const Layer layers[] = {
        {'a', 5, 120, hex(0x2A2F4E), hex(0x1E2240), hex(0xE8A06A)},
        {'b', 5, 140, hex(0x363D62), hex(0x2A3054), hex(0xC88E6A)},
        {'c', 4, 160, hex(0x454C76), hex(0x373E68), hex(0xA88470)},
        {'d', 2, 180, hex(0x575A88), hex(0x474C7A), hex(0x9A8080)},
    };
    for (const auto& l : layers)
        for (int i = 0; i < l.count; ++i) {
            int w = 96 + 32 * ((i * 3 + l.letter) % 6);
            std::string name = std::string("bg_") + l.letter + "0" + std::to_string(i);
            uint32_t seed = static_cast<uint32_t>(l.letter * 131 + i * 17);
            add(a, ImageDef(name, building(w, l.height, i, l.body, l.roof, l.lit, seed)).bottom_left().box());
        }
    add(a, ImageDef("city_e", far_town()).none());
    add(a, ImageDef(names::kRunSky, sky()).none());
    add(a, ImageDef(names::kCloud0, cloud(64, 24, 5)).centre().none());
    add(a, ImageDef(names::kCloud1, cloud(48, 20, 6)).centre().none());
}

void register_dev_tools(rt::Assets& a)
{
    // Light greys: the switches are tinted by multiplying.
    auto toggle = [](bool on) {
        Canvas c(32, 16, pal::ink);
        c.rect(1, 1, 30, 14, on ? pal::green : pal::grey);
        c.rect(on ? 17 : 2, 2, 13, 12, pal::white);
        c.rect(on ? 17 : 2, 13, 13, 1, pal::grey_lt);
        return c;
    };
    add(a, ImageDef("switch_on", toggle(true)).box());
    add(a, ImageDef("switch_off", toggle(false)).box());
    auto dev = [](bool on) {
        Canvas c(16, 16, pal::ink);
        c.rect(1, 1, 14, 14, pal::grey_lt);
        if (on) c.rect(4, 4, 8, 8, pal::white).frame(4, 4, 8, 8, pal::grey);
        return c;
    };
    add(a, ImageDef("dev_0", dev(false)).box());
    add(a, ImageDef("dev_1", dev(true)).box());
    {
        Canvas heart(32, 32);
        heart.disc(10, 11, 7, pal::pink).disc(21, 11, 7, pal::pink);
        heart.polygon({{3, 13}, {28, 13}, {16, 28}}, pal::pink);
        heart.rect(7, 7, 3, 3, pal::white);
        heart.outline(pal::ink);
        add(a, ImageDef("heart", heart).box());
        Canvas plus(32, 32, pal::ink);
        plus.rect(1, 1, 30, 30, pal::violet).rect(13, 6, 6, 20, pal::cream).rect(6, 13, 20, 6, pal::cream);
        add(a, ImageDef("plus_button", plus).box());
        Canvas minus(32, 32, pal::ink);
        minus.rect(1, 1, 30, 30, pal::violet).rect(6, 13, 20, 6, pal::cream);
        add(a, ImageDef("minus_button", minus).box());
    }
    auto pad = [](bool held, char label) {
        Canvas c(32, 32);
        c.disc(15, 15, 14, pal::ink);
        c.disc(15, held ? 16 : 14, 12, held ? pal::grey : pal::grey_lt);
        if (label == 'A')
            c.rect(12, 8, 8, 12, pal::white).rect(14, 10, 4, 3, pal::grey);
        else
            c.rect(12, 8, 8, 13, pal::white).rect(14, 10, 3, 3, pal::grey).rect(14, 15, 3, 3, pal::grey);
        return c;
    };
    add(a, ImageDef(names::kButtonTestReleased, pad(false, 'A')).none());
    add(a, ImageDef(names::kButtonTestHeld, pad(true, 'A')).none());
    add(a, ImageDef("b_button_test", pad(false, 'B')).none());
}

} // namespace

void register_scenery(rt::Assets& assets)
{
    add(assets, ImageDef("pannel", pannel()).box());
    add(assets, ImageDef("pannel2", pannel2()).box());
    add(assets, ImageDef("elev_ani", lift_car()).box());
    add_painted(assets, "lvl_y01_bg", kShaftW, kShaftH, [] { return shaft(1); });
    add_painted(assets, "lvl_y02_bg", kShaftW, kShaftH, [] { return shaft(2); });
    add(assets, ImageDef("lvl_x01_bg", shrine_gate()).box(0, 0, 176, 176));
    add(assets, ImageDef("teleporter", teleporter()).top_centre().none());
    register_town(assets);
    register_dev_tools(assets);
}

} // namespace art
