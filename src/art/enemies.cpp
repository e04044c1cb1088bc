// Regular enemies, their shots, hazards and pickups. Enemies are warm and earthy with a light face
// or belly (the orange hit tint multiplies) and bright eyes; each has its own silhouette.

#include "art/optimize.hpp" // first: it sets how the rest is compiled

#include "art/families.hpp"
#include "art/image.hpp"
#include "art/shapes.hpp"

#include <string>

namespace art {

// The ice filter shared with the bosses: the shape kept, its shading remapped to ice with a frost rim.
Canvas frozen(const Canvas& src)
{
    Canvas c(src.w(), src.h());
    for (int y = 0; y < src.h(); ++y)
        for (int x = 0; x < src.w(); ++x) {
            Pixel p = src.get(x, y);
            if (!(p >> 24)) continue;
            double l = (0.3 * ((p >> 16) & 255) + 0.59 * ((p >> 8) & 255) + 0.11 * (p & 255)) / 255;
            Pixel ice = l < 0.25 ? pal::ice_dk : l < 0.6 ? pal::ice : mix(pal::ice, pal::white, 0.7);
            c.set(x, y, with_alpha(ice, static_cast<int>(p >> 24)));
        }
    for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.w(); ++x)
            if (c.opaque(x, y) && !c.opaque(x, y - 1)) c.set(x, y, pal::white);
    c.outline(pal::ice_dk);
    return c;
}

namespace {

const Pixel kEye = pal::eye;

void eye(Canvas& c, int x, int y, int size = 3, Pixel pupil = pal::ink)
{
    c.rect(x, y, size, size, kEye);
    c.rect(x + size - 1, y + size / 2, 1, 1, pupil);
}

// Wheel boy: a flaming cartwheel with a face in the hub.
Canvas kozo(int f)
{
    Canvas c(32, 32);
    c.ellipse(1, 1, 30, 30, pal::wood_dk);
    c.ellipse(4, 4, 24, 24, pal::wood);
    for (int i = 0; i < 4; ++i) {
        int o = (i + f) % 4;
        Point a[4] = {{16, 4}, {28, 16}, {16, 28}, {4, 16}};
        c.thick_line(16, 16, a[o].x, a[o].y, 2, pal::wood_dk);
    }
    c.ellipse(9, 9, 14, 14, pal::paper);
    eye(c, 11, 13);
    eye(c, 17, 13);
    c.rect(13, 19, 6, 2, pal::red);
    // Flames trail behind (to the right: it rolls left).
    c.polygon({{26, 4}, {32, 0}, {30, 10}}, f ? pal::fire_lt : pal::fire);
    c.polygon({{28, 12}, {32, 8}, {32, 18}}, f ? pal::fire : pal::fire_lt);
    c.outline(pal::ink);
    return c;
}

// A low cat on the run, meant to be jumped.
Canvas neko(int f)
{
    Canvas c(32, 20);
    c.ellipse(6, 5, 22, 10, pal::grey_lt);
    c.ellipse(1, 2, 12, 11, pal::grey_lt);
    c.polygon({{2, 4}, {3, 0}, {6, 3}}, pal::grey_lt);
    c.polygon({{8, 3}, {11, 0}, {12, 4}}, pal::grey_lt);
    eye(c, 3, 5, 2);
    eye(c, 7, 5, 2);
    c.rect(14, 7, 10, 3, pal::gold); // back stripe
    c.thick_line(27, 8, 31, f ? 2 : 5, 2, pal::grey_lt);
    int s = f ? 3 : 0;
    c.rect(7 + s, 14, 3, 5, pal::grey).rect(21 - s, 14, 3, 5, pal::grey);
    c.rect(11 - s, 14, 3, 5, pal::grey_lt).rect(25 + s - 3, 14, 3, 5, pal::grey_lt);
    c.outline(pal::ink);
    return c;
}

// A straw sandal spirit: one big eye and a tongue; the slap pose leans up.
Canvas bakezori(int pose)
{
    Canvas c(24, 32);
    c.ellipse(2, 2, 20, 28, pal::gold);
    c.ellipse(5, 5, 14, 22, pal::paper);
    for (int y = 7; y < 27; y += 4) c.rect(5, y, 14, 1, pal::gold);
    c.thick_line(12, 2, 6, 12, 2, pal::red).thick_line(12, 2, 18, 12, 2, pal::red);
    c.rect(7, 12, 10, 8, kEye).rect(11, 14, 4, 4, pal::ink);
    if (pose >= 1) c.rect(9, 22, 6, pose == 2 ? 9 : 5, pal::red_lt);
    c.outline(pal::ink);
    return pose == 2 ? shifted(c, 0, -1) : c;
}

// A leaping orca-fish; the wake pose rides the ground.
Canvas shachi(int pose)
{
    Canvas c(32, 32);
    const Pixel body = pal::stone, belly = pal::paper;
    if (pose == 0) {
        c.ellipse(2, 14, 28, 14, body).ellipse(6, 20, 20, 7, belly);
        c.polygon({{26, 20}, {32, 12}, {32, 28}}, body);
        c.polygon({{12, 15}, {16, 6}, {20, 15}}, body);
        eye(c, 6, 18, 2);
    } else {
        int lift = pose == 1 ? 0 : 4;
        c.ellipse(4, 4 + lift, 20, 26 - lift, body).ellipse(8, 8 + lift, 10, 18 - lift, belly);
        c.polygon({{10, 26}, {4, 32}, {22, 32}, {16, 26}}, body);
        c.polygon({{20, 12 + lift}, {30, 8 + lift}, {22, 20}}, body);
        eye(c, 8, 8 + lift, 2);
        c.rect(5, 13 + lift, 4, 1, pal::ink);
    }
    c.outline(pal::ink);
    return c;
}

// A hanging paper-lantern flame; it flares when woken.
Canvas burabura(int pose)
{
    Canvas c(24, 32);
    const Pixel outer = pose == 3 ? pal::white : pal::fire;
    c.polygon({{12, 0}, {22, 16}, {20, 28}, {4, 28}, {2, 16}}, outer);
    c.polygon({{12, 6}, {18, 17}, {16, 26}, {8, 26}, {6, 17}}, pal::fire_lt);
    int wob = pose == 2 ? 1 : 0;
    eye(c, 7 + wob, 15, 3, pal::red_dk);
    eye(c, 14 + wob, 15, 3, pal::red_dk);
    c.rect(9, 22, 6, 2, pal::red_dk);
    if (pose == 0) c.fade(170);
    c.outline(pal::red_dk);
    return c;
}

// A winged long-nosed goblin, wings beating over four frames.
Canvas tengu(int f)
{
    Canvas c(32, 32);
    int lift = (f == 1 || f == 2) ? -6 : 4;
    c.polygon({{14, 14}, {30, 8 + lift}, {28, 20}}, pal::stone_dk);
    c.ellipse(8, 8, 14, 14, pal::red);
    c.ellipse(10, 10, 10, 9, pal::red_lt);
    c.polygon({{9, 14}, {0, 16}, {9, 18}}, pal::red); // nose, pointing at the robot
    eye(c, 10, 12, 2);
    eye(c, 15, 12, 2);
    c.rect(9, 6, 14, 3, pal::ink); // cap
    c.rect(10, 22, 12, 8, pal::moss);
    c.rect(12, 22, 8, 3, pal::paper);
    c.polygon({{16, 16}, {32, 12 + lift}, {24, 24}}, pal::stone);
    c.outline(pal::ink);
    return c;
}

// A one-eyed umbrella on one leg: closed rising, open at the top, gliding down.
Canvas karakasa(int pose)
{
    Canvas c(32, 40);
    if (pose == 0) {
        c.polygon({{16, 0}, {24, 28}, {8, 28}}, pal::magenta);
        c.polygon({{16, 4}, {20, 26}, {14, 26}}, pal::rose);
    } else {
        int drop = pose == 2 ? 2 : 0;
        c.polygon({{0, 18 + drop}, {16, 2}, {32, 18 + drop}}, pal::magenta);
        c.rect(0, 18 + drop, 32, 4, pal::rose);
        for (int x = 4; x < 32; x += 8) c.line(16, 2, x, 18 + drop, pal::red_dk);
    }
    c.rect(15, 20, 2, 12, pal::wood_lt);
    c.rect(12, 32, 8, 4, pal::paper).rect(11, 36, 10, 3, pal::wood);
    c.rect(11, 8, 8, 7, kEye);
    c.rect(13, 10, 3, 3, pal::ink);
    c.rect(12, 17, 8, 2, pal::red_lt);
    c.outline(pal::ink);
    return c;
}

// A stone turret; its barrel faces the robot and glows before it fires.
Canvas turret(bool charging)
{
    Canvas c(32, 32);
    c.rect(4, 20, 26, 12, pal::stone_dk);
    c.rect(6, 22, 22, 4, pal::stone_lt);
    c.ellipse(8, 6, 20, 20, pal::stone);
    c.ellipse(11, 9, 14, 12, pal::stone_lt);
    c.rect(0, 22, 12, 6, pal::stone_dk); // barrel at the muzzle height of its shots
    c.rect(0, 23, 3, 4, charging ? pal::fire_lt : pal::ink);
    eye(c, 14, 13, 4, charging ? pal::red : pal::ink);
    c.outline(pal::ink);
    return c;
}

// A cannon hanging under a paper parasol.
Canvas paracannon(int f)
{
    Canvas c(32, 32);
    c.polygon({{0, 12}, {16, 0}, {32, 12}}, pal::paper);
    c.rect(0, 11, 32, 2, pal::gold);
    c.line(f ? 4 : 6, 12, 12, 20, pal::wood_dk).line(f ? 28 : 26, 12, 20, 20, pal::wood_dk);
    c.ellipse(8, 18, 16, 12, pal::stone);
    c.rect(0, 22, 10, 5, pal::stone_dk);
    eye(c, 14, 21, 3);
    c.outline(pal::ink);
    return c;
}

// An iron cauldron on legs that lobs shells; it steams when it fires.
Canvas cauldron(bool firing)
{
    Canvas c(32, 32);
    c.rect(6, 26, 3, 6, pal::stone_dk).rect(23, 26, 3, 6, pal::stone_dk);
    c.ellipse(2, 8, 28, 22, pal::stone_dk);
    c.ellipse(5, 11, 22, 14, pal::stone);
    c.rect(2, 8, 28, 4, pal::stone_lt);
    c.rect(3, 9, 26, 2, firing ? pal::fire_lt : pal::red);
    eye(c, 9, 16, 3);
    eye(c, 19, 16, 3);
    if (firing) c.ellipse(10, 0, 12, 8, with_alpha(pal::white, 200));
    c.outline(pal::ink);
    return c;
}

// A hanging paper lantern, flickering.
Canvas lamp(int f)
{
    Canvas c = from_template(
        {
            "....kkkk....",
            ".....kk.....",
            "..kkkkkkkk..",
            ".kppppppppk.",
            "kpplpppppppk",
            "kpplpprppppk",
            "kpplpprppppk",
            "kpppprrrpppk",
            "kpppprrrpppk",
            "kpplpprppppk",
            "kpplpppppppk",
            ".kppppppppk.",
            "..kkkkkkkk..",
            ".....rr.....",
            "......r.....",
        },
        {{'k', pal::ink}, {'p', f % 2 ? pal::fire_lt : pal::paper}, {'l', pal::white}, {'r', pal::red}});
    // Drawn at half size and doubled: chunky pixels read better on a small hanging thing.
    return c.scaled(2);
}

// A mud-wall spirit, 64 x 64, with the big eyes that warn where it looks.
Canvas nurikabe(int look)
{
    Canvas c(64, 64, pal::stone);
    Dice d(99);
    for (int i = 0; i < 40; ++i) c.rect(d.range(2, 58), d.range(2, 58), d.range(2, 5), 2, pal::stone_lt);
    c.rect(0, 0, 64, 3, pal::cream);
    c.frame(0, 0, 64, 64, pal::ink);
    if (look < 0) { // closed
        c.rect(12, 24, 14, 3, pal::ink).rect(38, 24, 14, 3, pal::ink);
    } else {
        c.ellipse(10, 16, 18, 18, pal::white).ellipse(36, 16, 18, 18, pal::white);
        int px = look == 0 ? 0 : look == 1 ? 5 : 10;
        c.disc(14 + px, 25, 3, pal::ink).disc(40 + px, 25, 3, pal::ink);
    }
    c.rect(22, 44, 20, 4, pal::stone_dk);
    return c;
}

// A row of four teeth on a base plate, 32 across: the cell pair the pieces leave for it.
Canvas spike(bool hanging)
{
    Canvas c(32, 32);
    c.rect(0, 27, 32, 5, pal::stone);
    for (int x = 0; x < 32; x += 8) {
        c.polygon({{x, 28}, {x + 4, 2}, {x + 8, 28}}, pal::stone_lt);
        c.polygon({{x + 3, 9}, {x + 4, 2}, {x + 5, 9}}, pal::white);
    }
    c.outline(pal::ink);
    return hanging ? c.flipped() : c;
}

// Not yet told which way it faces: teeth both ways from a middle bar.
Canvas spike_plain()
{
    Canvas c(32, 32);
    for (int x = 0; x < 32; x += 8) {
        c.polygon({{x, 16}, {x + 4, 2}, {x + 8, 16}}, pal::stone_lt);
        c.polygon({{x, 16}, {x + 4, 30}, {x + 8, 16}}, pal::stone_lt);
    }
    c.rect(0, 13, 32, 6, pal::stone);
    c.outline(pal::ink);
    return c;
}

void register_regular(rt::Assets& a)
{
    auto both = [&](const std::string& name, const Canvas& img) { add(a, ImageDef(name, img).box()); };
    both("kozo_ani1", kozo(0));
    both("kozo_ani2", kozo(1));
    both("kozo_frozen", frozen(kozo(0)));
    both("wheelie_kozo", kozo(0));
    both("neko_ani1", neko(0));
    both("neko_ani2", neko(1));
    both("neko_frozen", frozen(neko(0)));
    both("neko", neko(0));
    both("bakezori", bakezori(0));
    both("bakezori_ani2", bakezori(1));
    both("bakezori_ani3", bakezori(2));
    both("bakezori_frozen", frozen(bakezori(0)));
    both("shachi_wake", shachi(0));
    both("shachi_ani1", shachi(1));
    both("shachi_ani2", shachi(2));
    both("shachi_frozen", frozen(shachi(1)));
    both("shachi", shachi(0));
    both("burabura", burabura(0));
    both("bura_ani1", burabura(1));
    both("bura_ani2", burabura(2));
    both("bura_wake2", burabura(3));
    both("bura_frozen", frozen(burabura(1)));
    add(a, ImageDef("tengu_ani", frames(4, tengu)).box(2, 4, 30, 30));
    both("tengu_frozen", frozen(tengu(0)));
    both("karakasa_ani1", karakasa(0));
    both("karakasa_ani2", karakasa(1));
    both("karakasa_ani3", karakasa(2));
    both("karakasa_frozen", frozen(karakasa(1)));
    both("turret_ani1", turret(false));
    both("turret_ani2", turret(true));
    both("turret_frozen", frozen(turret(false)));
    add(a, ImageDef("paracannon_ani1", frames(2, paracannon)).box(0, 0, 32, 32));
    both("paracannon_frozen", frozen(paracannon(0)));
    both("cauldron_ani1", cauldron(false));
    both("cauldron_ani2", cauldron(true));
    both("cauldron_frozen", frozen(cauldron(false)));

    // Hostile shots: red and magenta with a dark rim, never the player's colours.
    Canvas shot(8, 8);
    shot.disc(4, 4, 3, pal::magenta).disc(3, 3, 1, pal::white);
    shot.ellipse_ring(0, 0, 8, 8, pal::red_dk);
    add(a, ImageDef("enemy_shot", shot).box());
    Canvas shell(10, 10);
    shell.disc(5, 5, 4, pal::red).disc(4, 4, 2, pal::red_lt).set(3, 3, pal::white);
    shell.outline(pal::ink);
    add(a, ImageDef("cannon_shot", shell).box());
}

void register_hazards(rt::Assets& a)
{
    const char* names[] = {"nurikabe_ani1_left", "nurikabe_ani1_cent", "nurikabe_ani1_right"};
    for (int i = 0; i < 3; ++i) add(a, ImageDef(names[i], nurikabe(i)).box(0, 0, 64, 64));
    add(a, ImageDef("nurikabe_an1_closed", nurikabe(-1)).box(0, 0, 64, 64));
    add(a, ImageDef("nurikabe_frozen", frozen(nurikabe(0))).box(0, 0, 64, 64));
    // Hanging, standing and not yet decided share one box: the teeth are what hurts.
    add(a, ImageDef("spike", spike_plain()).box(0, 0, 32, 32));
    add(a, ImageDef("spike_top", spike(true)).box(0, 0, 32, 32));
    add(a, ImageDef("spike_bottom", spike(false)).box(0, 0, 32, 32));
    add(a, ImageDef("lamp_ani", frames(4, lamp)).box());
    add(a, ImageDef("lamp_frozen", frozen(lamp(0))).box());
}

// Health pickups pulse pink and green with a cross, bigger for more health; coins spin.
Canvas health(int size, int f)
{
    Canvas c(size, size);
    int inset = f == 1 || f == 2 ? 0 : 1;
    c.ellipse(inset, inset, size - 2 * inset, size - 2 * inset, f % 2 ? pal::green : pal::pink);
    int arm = size / 5, len = size - 2 * (size / 5) - 2 * inset;
    c.rect(size / 2 - arm / 2 - 1, (size - len) / 2, arm + 1, len, pal::white);
    c.rect((size - len) / 2, size / 2 - arm / 2 - 1, len, arm + 1, pal::white);
    c.ellipse_ring(inset, inset, size - 2 * inset, size - 2 * inset, pal::ink);
    return c;
}

Canvas coin(int size, int f)
{
    Canvas c(size, size);
    const int widths[4] = {size, size * 2 / 3, 2, size * 2 / 3};
    int w = std::max(widths[f], 2);
    c.ellipse((size - w) / 2, 0, w, size, pal::coin_dk);
    if (w > 4) c.ellipse((size - w) / 2 + 1, 1, w - 3, size - 3, pal::coin);
    if (w > 6) c.rect(size / 2 - 1, 3, 2, size - 6, pal::coin_dk);
    c.set(size / 2 - w / 4, 2, pal::white);
    return c;
}

void register_pickups(rt::Assets& a)
{
    add(a, ImageDef("bit_ani", frames(4, [](int f) { return health(12, f); })).box());
    add(a, ImageDef("byte_ani", frames(4, [](int f) { return health(16, f); })).box());
    add(a, ImageDef("octet_ani", frames(4, [](int f) { return health(20, f); })).box());
    add(a, ImageDef("mon_ani2", frames(4, [](int f) { return coin(12, f); })).box(0, 0, 12, 12));
    add(a, ImageDef("monx_ani", frames(4, [](int f) { return coin(16, f); })).box(0, 0, 16, 16));
    // The counter's and the prices' coin keeps 2 clear pixels at its left, so the "x" of a number
    // that ends at its place never touches it.
    add(a, ImageDef("mon_icon", frames(4,
                                       [](int f) {
                                           Canvas c(14, 12);
                                           c.blit(coin(12, f), 2, 0);
                                           return c;
                                       }))
               .none());
}

} // namespace

void register_enemies(rt::Assets& assets)
{
    register_regular(assets);
    register_hazards(assets);
    register_pickups(assets);
}

} // namespace art
