// The shots of GIGA, TERA and PETA that are more than the template: the charge glow and its
// sparkles, the flame and the fire ring.
#include "player/shots.hpp"

#include "runtime/math.hpp"
#include "state/links.hpp"

#include <algorithm>

namespace player {

namespace {
constexpr double kFlameWaver = 0.2; // gravity about the muzzle line
constexpr double kFlameLine = 16;   // below the robot's y
constexpr double kRingHoldX = 8, kRingHoldY = 20;
constexpr double kRingTurn = 8, kRingSpeed = 6;
constexpr double kRingFade = 15; // alpha x 100 per frame
constexpr double kGlowX = -17, kGlowY = -4;
constexpr double kGlowMax = 50; // the glow's alpha x 100 stops growing here
constexpr double kGlowFlicker = 25;
constexpr double kGlowHumFrom = 5;
constexpr double kSparklesFrom = 60; // the full charge
constexpr int kSparkleJump = 40;

giga* robot()
{
    return rt::world().first<giga>();
}
} // namespace

// ---------------------------------------------------------------- P.FLAME

void flame::on_create()
{
    set_motion(0, 6 + rt::rng().irandom(3));
    xscale = yscale = 0.5;
    blend = rt::kWhite;
    alpha = 0.1;
    rt::audio().play("p_shot_sound");
    ani = 0;
    scl = 50;
    alph = 20;
    gravity = kFlameWaver;
    gravity_direction = rt::rng().irandom(1) == 0 ? 270 : 90;
}

void flame::on_step()
{
    ani += 1;
    xscale = yscale = scl / 100;
    alpha = alph / 100;
    scl += 6;
    alph += 15;
    // The reach is the robot's as it is now: a flame made long ago dies as the range shrinks.
    const peta* p = rt::world().first<peta>();
    if (ani >= (p ? p->fire_range : 13)) destroy();
    if (rt::eq(hspeed, 0)) destroy();
    if (giga* g = robot()) gravity_direction = y <= g->y + kFlameLine ? 270 : 90;
}

void flame::strike(Target role, Struck& t)
{
    if (role != Target::wanyudo_wheel) {
        bolt::strike(role, t);
        return;
    }
    // The wheel answers fire by itself; the flame burns on through.
    if (t.burned) t.burned(t.who);
}

void flame::fields(rt::Fields& f)
{
    bolt::fields(f);
    f.field("scl", scl);
}

// ---------------------------------------------------------------- P.INFERNO

void ring_piece::on_create()
{
    blend = rt::kWhite;
    alpha = 0;
    flag = 0;
    ani = row().start_angle;
    alph = row().start_alph;
}

void ring_piece::on_step()
{
    ani += kRingTurn;
    angle = ani; // the mask turns with the image
    alpha = alph / 100;
    alph += kRingFade;
    if (rt::eq(alph, kRingFade)) rt::audio().play("p_shot_sound");
    if (flag == 0) {
        if (giga* g = robot()) {
            x = g->x + kRingHoldX;
            y = g->y + kRingHoldY;
        }
    } else if (flag == 1) {
        if (!rt::audio().playing("p_shot_sound")) rt::audio().play("p_shot_sound");
        set_motion(0, kRingSpeed);
        flag = 2;
    }
}

void ring_piece::strike(Target role, Struck& t)
{
    if (role != Target::enemy && role != Target::wall) return;
    rt::audio().play("shot_hit_sound");
    step_to_contact(5);
    tint(t.who);
    t.hp -= 10;
    destroy();
}

// A held ring stays with the robot wherever it is.
void ring_piece::on_outside_room()
{
    if (flag != 0) destroy();
}

// ---------------------------------------------------------------- G.CHARGE glow

void charge_glow::on_create()
{
    blend = rt::kWhite;
    alpha = 0;
    alph = 0;
    flicker = 0;
}

void charge_glow::on_step()
{
    if (!robot()) destroy();
}

void charge_glow::on_end_step()
{
    giga* g = robot();
    if (!g) {
        destroy();
        return;
    }
    rt::Audio& au = rt::audio();
    alph = 0;
    const double charge = g->charge;
    if (charge < kGlowHumFrom) {
        au.stop("g_shot_2_sound");
        au.stop("g_shot_2a_sound");
    }
    if (charge <= kGlowMax) {
        alph = charge;
        if (charge > kGlowHumFrom && !au.playing("g_shot_2_sound")) au.play("g_shot_2_sound", true);
    } else {
        alph = kGlowMax;
        if (!au.playing("g_shot_2a_sound")) {
            au.stop("g_shot_2_sound");
            au.play("g_shot_2a_sound", true);
        }
    }
    alpha = std::max(0.0, (alph - flicker) / 100);
    x = g->x + kGlowX;
    y = g->y + kGlowY;
    if (charge >= kSparklesFrom) spawn("g_shot_2_effect", x, y);
    flicker = flicker == 0 ? kGlowFlicker : 0;
}

void charge_glow::fields(rt::Fields& f)
{
    shot::fields(f);
    f.field("flicker", flicker);
}

void charge_sparkle::on_create()
{
    set_motion(90, 6);
    ani_alpha = 200;
    spawn_x = rt::rng().irandom(kSparkleJump);
    spawn_y = rt::rng().irandom(kSparkleJump);
    x += spawn_x;
    y += spawn_y;
    const rt::Kind* glow = rt::world().kind("g_shot_2");
    if (!glow || !meeting(x, y, *glow)) destroy();
    alpha = 0;
}

void charge_sparkle::on_step()
{
    ani_alpha -= 40;
    alpha = ani_alpha / 100;
    if (ani_alpha < 0) destroy();
}

void charge_sparkle::fields(rt::Fields& f)
{
    shot::fields(f);
    f.field("ani_alpha", ani_alpha);
    f.field("spawn_x", spawn_x);
    f.field("spawn_y", spawn_y);
}

} // namespace player
