// The robot's HUD, shots and effects. Player shots are cyan, white or the robot's hue with a white
// core and always point right; effects have no mask.

#include "art/optimize.hpp" // first: it sets how the rest is compiled

#include "art/families.hpp"
#include "art/image.hpp"
#include "art/shapes.hpp"

#include <cmath>
#include <string>

namespace art {

namespace {

struct Hue {
    const char* kind;
    Pixel light, main, dark;
};
// The robots' own colours, in robot order (1 GIGA ... 8 YOTTA).
const Hue kHues[] = {
    {"giga", hex(0xE4F0FF), hex(0x9CC4FF), hex(0x4A6FD0)},
    {"tera", hex(0xE6FFE0), hex(0x9BE39B), hex(0x3F9A55)},
    {"peta", hex(0xFFE8D8), hex(0xFFA27C), hex(0xC8503A)},
    {"zetta", hex(0xF2E8FF), hex(0xC9A6FF), hex(0x7650C0)},
    {"deca", hex(0xFFF8D8), hex(0xE6D77A), hex(0x9A8A32)},
    {"myria", hex(0xFFFFFF), hex(0xD8DCE8), hex(0x7C8498)},
    {"exa", hex(0xFFE8F8), hex(0xFF9AD8), hex(0xB8408E)},
    {"yatto", hex(0xE8FFFC), hex(0x9AF0E6), hex(0x1C9A8F)},
};

void register_hud(rt::Assets& a)
{
    int n = 1;
    for (const auto& h : kHues) {
        const std::string k = h.kind;
        // Spawn beam: stretched 40 tall and thinned by the effect; bright core, robot-coloured edges.
        Canvas beam(16, 8);
        beam.rect(0, 0, 16, 8, with_alpha(h.main, 140));
        beam.rect(3, 0, 10, 8, h.light);
        beam.rect(6, 0, 4, 8, pal::white);
        add(a, ImageDef(k + "_spawn", beam).top_centre().none());

        // Frame behind the life bar (the bar itself is 336 x 15 at +8,+4): robot-coloured, with a
        // running glint so it reads as live.
        auto bar_frame = [&](int f) {
            Canvas c(352, 23);
            c.rect(0, 0, 352, 23, pal::ink);
            c.frame(1, 1, 350, 21, h.dark);
            c.frame(2, 2, 348, 19, h.main);
            c.rect(3, 3, 346, 1, h.light);
            c.rect(8, 4, 336, 15, pal::black);
            int gx = 12 + f * 85;
            c.rect(gx, 2, 12, 1, pal::white);
            c.rect(gx + 2, 20, 8, 1, h.light);
            return c;
        };
        char name[16];
        std::snprintf(name, sizeof name, "bar_%02d", n++);
        add(a, ImageDef(name, frames(4, bar_frame)).none());
    }

    // Touch icons: an up arrow and a burst, 8 px from the screen's sides.
    Canvas jump(72, 72);
    jump.ellipse(0, 0, 72, 72, with_alpha(pal::purple, 150));
    jump.ellipse_ring(0, 0, 72, 72, pal::cream, 2);
    jump.polygon({{36, 14}, {58, 38}, {45, 38}, {45, 58}, {27, 58}, {27, 38}, {14, 38}}, pal::cream);
    add(a, ImageDef("show_jump_button", jump).none());
    Canvas fire(72, 72);
    fire.ellipse(0, 0, 72, 72, with_alpha(pal::purple, 150));
    fire.ellipse_ring(0, 0, 72, 72, pal::cream, 2);
    fire.blit(burst(40, 8, pal::cream, pal::gold, pal::white, 7), 16, 16);
    add(a, ImageDef("show_shoot_button", fire).none());

    // The buttons' touch areas: 48 x 56, drawn three times larger; the objects are invisible.
    for (const char* k : {"jump_button", "shoot_button", "old_jump_button", "old_shoot_button"}) {
        Canvas area(48, 56, with_alpha(pal::white, 24));
        area.frame(0, 0, 48, 56, with_alpha(pal::white, 64));
        add(a, ImageDef(k, area).box());
    }
}

void register_shots(rt::Assets& a)
{
    // GIGA: blaster bolts and the charge shot in three sizes.
    add(a, ImageDef("g_shot", bolt(14, 6, pal::cyan)).box());
    add(a, ImageDef("g_shot_2a", bolt(8, 6, pal::cyan)).origin(0, 3).box());
    add(a, ImageDef("g_shot_2b", bolt(16, 12, pal::cyan)).origin(0, 6).box());
    {
        Canvas big(64, 32);
        big.ellipse(0, 0, 64, 32, with_alpha(pal::blue, 180));
        big.ellipse(6, 4, 56, 24, pal::cyan);
        big.ellipse(20, 9, 40, 14, pal::cyan_lt);
        big.ellipse(36, 11, 24, 10, pal::white);
        add(a, ImageDef("g_shot_2c", big).origin(0, 16).box());
    }
    {
        // The charge glow sits on the robot; its box also catches the sparkles.
        Canvas glow(52, 56);
        glow.ellipse(0, 0, 52, 56, with_alpha(pal::cyan, 70));
        glow.ellipse_ring(0, 0, 52, 56, with_alpha(pal::cyan_lt, 200), 2);
        glow.ellipse_ring(8, 8, 36, 40, with_alpha(pal::white, 120), 1);
        add(a, ImageDef("g_shot_2", glow).box());
        add(a, ImageDef("g_shot_2_effect", sparkle(4, pal::cyan_lt)).box());
    }
    // TERA: a thin green-white beam segment and salvo bolts.
    {
        Canvas beam(14, 6);
        beam.rect(0, 0, 14, 6, with_alpha(hex(0x9BE39B), 200));
        beam.rect(0, 1, 14, 4, hex(0xC8FFB8));
        beam.rect(0, 2, 14, 2, pal::white);
        add(a, ImageDef("t_shot", beam).box());
    }
    add(a, ImageDef("t_shot_2a", bolt(14, 6, hex(0x9BE39B))).box());
    add(a, ImageDef("t_shot_2b", bolt(14, 6, pal::white, hex(0xC8FFB8))).box());
    // PETA: flame blobs, and one flame of the ring drawn 18 px right of the centre.
    {
        Canvas flame(16, 16);
        flame.ellipse(0, 0, 16, 16, with_alpha(pal::fire, 200));
        flame.ellipse(3, 3, 11, 10, pal::fire_lt);
        flame.ellipse(6, 6, 6, 5, pal::white);
        add(a, ImageDef("p_shot", flame).centre().disc(8, 8, 7));
        Canvas ring(48, 48);
        ring.blit(flame, 24 + 18 - 8, 24 - 8);
        for (char s = 'a'; s <= 'h'; ++s)
            add(a, ImageDef(std::string("p_shot_2") + s, ring).centre().disc(42, 24, 7));
    }
    // ZETTA: a short crack shot and the sniper beam that reaches past the screen's edge.
    add(a, ImageDef("z_shot", bolt(14, 4, hex(0xC9A6FF))).box());
    {
        Canvas beam(400, 8);
        beam.rect(0, 0, 400, 8, with_alpha(hex(0x7650C0), 160));
        beam.rect(0, 1, 400, 6, hex(0xC9A6FF));
        beam.rect(0, 3, 400, 2, pal::white);
        for (int x = 0; x < 400; x += 24) beam.rect(x, 2, 8, 4, hex(0xF2E8FF));
        add(a, ImageDef("z_shot_2", beam).box());
    }
    // DECA: torpedo and the homing missile (round mask: it turns).
    {
        Canvas t(16, 6);
        t.rect(2, 1, 11, 4, hex(0xE6D77A));
        t.ellipse(10, 0, 6, 6, hex(0xE6D77A));
        t.rect(0, 0, 3, 6, hex(0x9A8A32));
        t.rect(4, 2, 8, 1, pal::white);
        t.rect(14, 2, 1, 2, pal::white);
        add(a, ImageDef("d_shot", t).box());
        // Square, so the turned missile keeps its round shape about the centre.
        Canvas m(12, 12);
        m.rect(2, 4, 8, 4, hex(0xFFF8D8));
        m.polygon({{9, 3}, {12, 6}, {9, 9}}, pal::white);
        m.rect(0, 3, 2, 6, pal::fire);
        add(a, ImageDef("d_shot_2", m).centre().disc(6, 6, 4));
    }
    // KILO: the ground slash (an arc in front), the air slash (a ring), their fading second images
    // with the same reach, and the thrown crescent.
    {
        auto slash = [](int alpha) {
            Canvas c(64, 56);
            c.ellipse_ring(0, 0, 64, 56, with_alpha(pal::white, alpha), 6);
            c.ellipse_ring(3, 3, 58, 50, with_alpha(pal::cyan_lt, alpha), 2);
            c.rect(0, 0, 24, 56, kClear); // only the part in front of the robot
            return c;
        };
        auto ring = [](int alpha) {
            Canvas c(64, 64);
            c.ellipse_ring(0, 0, 64, 64, with_alpha(pal::white, alpha), 6);
            c.ellipse_ring(3, 3, 58, 58, with_alpha(pal::cyan_lt, alpha), 2);
            return c;
        };
        add(a, ImageDef("m_shot", slash(255)).box());
        add(a, ImageDef("myria_shot_a2", slash(120)).box(24, 0, 64, 56));
        add(a, ImageDef("myria_shot_b", ring(255)).box());
        add(a, ImageDef("myria_shot_b2", ring(120)).box(0, 0, 64, 64));
        add(a, ImageDef("blank_sprite", Canvas(1, 1)).none());
        Canvas cut(24, 32);
        cut.ellipse(0, 0, 24, 32, pal::white);
        cut.ellipse(-6, 2, 22, 28, kClear);
        cut.ellipse(2, 4, 16, 24, kClear);
        cut.ellipse_ring(0, 0, 24, 32, pal::cyan_lt, 1);
        cut.ellipse(-6, 2, 22, 28, kClear);
        add(a, ImageDef("m_shot_2", cut).box());
    }
    // EXA: crystal shards, the mine and its fragments.
    {
        Canvas shard(10, 6);
        shard.polygon({{0, 3}, {4, 0}, {10, 3}, {4, 6}}, hex(0xFF9AD8));
        shard.line(2, 3, 8, 3, pal::white);
        for (char s = 'a'; s <= 'e'; ++s) add(a, ImageDef(std::string("e_shot_") + s, shard).box());
        auto mine = [](int f) {
            Canvas c(12, 12);
            c.polygon({{6, 0}, {12, 6}, {6, 12}, {0, 6}}, hex(0xB8408E));
            c.polygon({{6, 2}, {10, 6}, {6, 10}, {2, 6}}, f ? pal::white : hex(0xFF9AD8));
            return c;
        };
        add(a, ImageDef("e_shot_2", frames(2, mine)).box());
        Canvas frag(6, 6);
        frag.polygon({{3, 0}, {6, 3}, {3, 6}, {0, 3}}, hex(0xFFE8F8));
        frag.set(3, 3, pal::white);
        for (char s = 'a'; s <= 'h'; ++s) add(a, ImageDef(std::string("e_shot_2") + s, frag).box());
    }
    // YOTTA: ice shot, the shield pieces and the lance in four growing reaches.
    {
        add(a, ImageDef("y_shot", bolt(14, 6, pal::ice, pal::white)).box());
        Canvas piece(12, 12);
        piece.polygon({{6, 0}, {11, 3}, {11, 9}, {6, 12}, {1, 9}, {1, 3}}, with_alpha(pal::ice, 220));
        piece.polygon({{6, 2}, {9, 4}, {6, 6}, {3, 4}}, pal::white);
        piece.line(6, 6, 6, 10, pal::ice_dk);
        for (char s = 'a'; s <= 'e'; ++s) add(a, ImageDef(std::string("y_shot_") + s, piece).box());
        auto lance = [](int w, int h) {
            Canvas c(w, h);
            c.rect(0, h / 2 - 1, w - 4, 2, pal::ice_dk);
            c.polygon({{0, h / 2}, {w - 5, 0}, {w, h / 2}, {w - 5, h}}, pal::ice);
            c.line(2, h / 2, w - 2, h / 2, pal::white);
            return c;
        };
        add(a, ImageDef("y_shot_2", lance(16, 6)).box());
        add(a, ImageDef("yatto_shot_2a", lance(24, 6)).box());
        add(a, ImageDef("yatto_shot_2b", lance(48, 8)).box());
        add(a, ImageDef("yatto_shot_2c", lance(96, 8)).box());
    }
}

void register_effects(rt::Assets& a)
{
    add(a, ImageDef("explosion_sml", burst(32, 7, pal::fire, pal::fire_lt, pal::white, 11)).centre().none());
    add(a, ImageDef("explosion_mid", burst(32, 8, pal::fire, pal::fire_lt, pal::white, 12)).centre().none());
    add(a, ImageDef("explosion_lrg", burst(32, 9, pal::red, pal::fire, pal::fire_lt, 13)).centre().none());
    add(a,
        ImageDef("explosion_boss", burst(64, 6, pal::white, pal::fire_lt, pal::white, 14)).centre().none());
    add(a, ImageDef("shot_flash", burst(32, 6, pal::cyan_lt, pal::white, pal::white, 15)).centre().none());
    {
        // The hurt flash: a white body-sized outline.
        Canvas c(48, 56);
        c.ellipse_ring(4, 0, 40, 56, pal::white, 3);
        c.ellipse_ring(10, 6, 28, 44, with_alpha(pal::white, 140), 2);
        add(a, ImageDef("crash", c).none());
    }
    {
        Canvas dust(16, 16);
        dust.ellipse(1, 5, 9, 9, pal::grey_lt);
        dust.ellipse(6, 2, 9, 10, pal::cream);
        dust.ellipse(4, 8, 11, 7, pal::grey);
        add(a, ImageDef("dust_effect", dust).centre().none());
    }
    {
        Canvas heal(32, 32);
        heal.ellipse_ring(0, 0, 32, 32, with_alpha(pal::green, 200), 2);
        heal.rect(13, 6, 6, 20, pal::pink);
        heal.rect(6, 13, 20, 6, pal::pink);
        heal.rect(14, 7, 4, 18, pal::white);
        heal.rect(7, 14, 18, 4, pal::white);
        add(a, ImageDef("heal_effect", heal).centre().none());
    }
    add(a, ImageDef("mon_effect", sparkle(16, pal::coin)).centre().none());
    add(a, ImageDef("teleporter_effect", sparkle(8, pal::cyan_lt)).none());
    {
        auto exhaust = [](Pixel a_col, Pixel b_col) {
            return frames(4, [=](int f) {
                Canvas c(24, 16);
                int len = 8 + (f % 2) * 4 + f;
                c.polygon({{4, 0}, {20, 0}, {12, std::min(len, 15)}}, a_col);
                c.polygon({{8, 0}, {16, 0}, {12, std::min(len - 4, 15)}}, b_col);
                return c;
            });
        };
        add(a, ImageDef("j_boost_ani", exhaust(pal::cyan, pal::white)).none());
        add(a, ImageDef("f_drift_ani", exhaust(pal::ice, pal::white)).none());
    }
    add(a, ImageDef("boost_effect",
                    [] {
                        Canvas c(48, 48);
                        c.ellipse_ring(0, 0, 48, 48, pal::cyan_lt, 3);
                        c.ellipse_ring(6, 6, 36, 36, with_alpha(pal::white, 120), 1);
                        return c;
                    }())
               .centre()
               .none());
    {
        Canvas drift(16, 6);
        drift.rect(0, 2, 16, 2, with_alpha(pal::ice, 200));
        drift.rect(4, 1, 12, 1, with_alpha(pal::white, 160));
        drift.rect(8, 4, 8, 1, with_alpha(pal::white, 160));
        add(a, ImageDef("drift_effect", drift).box());
        Canvas bubble(12, 8);
        bubble.ellipse_ring(0, 0, 12, 8, pal::ice, 1);
        bubble.set(3, 2, pal::white);
        add(a, ImageDef("float_effect", bubble).box());
        Canvas puff(16, 16);
        puff.ellipse(0, 2, 16, 14, with_alpha(pal::fire, 180));
        puff.ellipse(4, 4, 8, 8, pal::fire_lt);
        add(a, ImageDef("jet_effect", puff).centre().none());
    }
    // Death fragments: head, torso, two arms, two legs, two gears, in a neutral steel that reads on
    // any robot's colours.
    {
        const Pixel m = pal::grey_lt, d = pal::grey;
        Canvas parts[8] = {Canvas(12, 12), Canvas(12, 10), Canvas(8, 6), Canvas(8, 6),
                           Canvas(6, 10),  Canvas(6, 10),  Canvas(8, 8), Canvas(8, 8)};
        parts[0].ellipse(0, 0, 12, 12, m).rect(6, 4, 5, 3, pal::ink);
        parts[1].rect(0, 0, 12, 10, m).rect(3, 2, 5, 4, d);
        parts[2].rect(0, 1, 8, 4, d);
        parts[3].rect(0, 1, 8, 4, m);
        parts[4].rect(1, 0, 4, 8, m).rect(0, 7, 6, 3, d);
        parts[5].rect(1, 0, 4, 8, d).rect(0, 7, 6, 3, m);
        for (int g = 6; g < 8; ++g) {
            parts[g].disc(4, 4, 3, m);
            parts[g].rect(3, 0, 2, 8, d).rect(0, 3, 8, 2, d);
            parts[g].set(4, 4, pal::ink);
        }
        for (int i = 0; i < 8; ++i) {
            parts[i].outline(pal::ink);
            add(a, ImageDef("d_splod" + std::to_string(i + 1), parts[i]).centre().none());
        }
    }
}

} // namespace

void register_player_fx(rt::Assets& assets)
{
    register_hud(assets);
    register_shots(assets);
    register_effects(assets);
}

} // namespace art
