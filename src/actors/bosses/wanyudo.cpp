// Wanyudo: the face stops and turns at the halt and brings the wheel; the wheel rolls its loop,
// orders a flame every 100 frames (every 50 once the face is down to 200) and, once the face is
// beaten, darkens and fades before it lets the arena go.
#include "actors/bosses/wanyudo.hpp"

#include "player/shots.hpp"
#include "runtime/engine.hpp"
#include "runtime/math.hpp"
#include "state/links.hpp"
#include "state/run_flow.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace actors {

namespace {
// ---- the face
constexpr double kLife = 400;
constexpr double kUpright = 360; // the face's turn while it waits
constexpr Offset kCoins{8, 12}, kStar{8, 12};

// ---- the wheel
constexpr double kRouteSpeed = 0.25; // slow enough to read: a lap of the loop is about 45 s
constexpr int kFadeIn = 2;           // alph per frame, so 50 frames
constexpr int kTurnWraps = 359;      // ani runs 1 to 358, then 0 for a frame
constexpr double kFlameLife = 125;
constexpr int kWindowEvery = 100; // the launch counter's windows: above 100k, below 100k + 10
constexpr int kWindowOpen = 10;
constexpr int kLastWindow = 800; // above this, the first flame's turn
// Windows 1 to 7: which flame each orders; the first flame closes the lap.
constexpr int kLaunchOrder[] = {8, 4, 7, 3, 6, 2, 5};

// The loop: an ellipse through the face's halt point (room 433, 112), its centre kept well inside
// the view and low enough that a jumping robot's shots reach the face on the hub.
constexpr double kRouteRx = 70, kRouteRy = 30;
constexpr double kRouteStartAngle = 45; // where on the ellipse the halt point lies
constexpr int kRoutePoints = 36;

// ---- the wheel without a route
constexpr double kDriftSpeed = 0.1, kDriftStopsX = 200;
constexpr double kBobLine = on_arena(140), kBobPull = 0.002;

// ---- the flames
constexpr double kRingSpeed = 0.75; // steering back to its place, hovering about it
constexpr double kFlySpeed = 5;
constexpr double kAimDx = 8, kAimDy = 8; // at the robot's body
constexpr double kFlameDamage = 10;
constexpr Offset kFlameBurst{8, 12};
constexpr double kFlameAnim = 0.6;
constexpr int kFlames = 8;
// Ring places by position, counter-clockwise from the top.
constexpr Offset kRing[kFlames] = {{0, -46}, {-32, -32}, {-46, 0}, {-32, 32},
                                   {0, 46},  {32, 32},   {46, 0},  {32, -32}};

// ---- the sparks
constexpr int kSparkSpread = 80; // -40 to +40 about the hub
constexpr double kSparkRise = 2;
constexpr double kSparkStartAlpha = 60, kSparkFade = 2;
constexpr rt::Color kSparkOrange = rt::rgb(255, 128, 0), kSparkRed = rt::rgb(255, 0, 0);

constexpr double kDepthWheel = kDepthBoss + 1, kDepthFlame = kDepthBossShot;

std::string flame_kind(int n)
{
    return "wanyudo_flame" + std::to_string(n);
}

wanyudo_wheel* the_wheel()
{
    return rt::world().first<wanyudo_wheel>();
}

// The one face, or nothing when there is none or (never in play) more than one.
wanyudo_mask* the_mask()
{
    return rt::world().count<wanyudo_mask>() == 1 ? rt::world().first<wanyudo_mask>() : nullptr;
}

// The eight flames share one class: their kinds are kept as they are registered, by number.
const rt::Kind* flame_kinds[kFlames + 1] = {};

rt::Instance* first_flame(int n)
{
    return rt::world().first(*flame_kinds[n]);
}

// A flame not yet flying is ordered out.
void order_out(rt::Instance& f)
{
    auto& flame = static_cast<wanyudo_flame&>(f);
    if (flame.activate != static_cast<int>(wanyudo_flame::State::flying))
        flame.activate = static_cast<int>(wanyudo_flame::State::ordered);
}

// Orders the flames out by the launch counter; shared by both wheels.
void order_launches(int& flame)
{
    // Each test reads the counter as the tests before it left it: a gone flame's window costs
    // one frame, the counter jumping to just below the next.
    for (int k = 1; k <= 7; ++k) {
        if (flame <= kWindowEvery * k || flame >= kWindowEvery * k + kWindowOpen) continue;
        if (rt::Instance* f = first_flame(kLaunchOrder[k - 1]))
            order_out(*f);
        else
            flame = kWindowEvery * (k + 1);
    }
    if (flame <= kLastWindow) return;
    rt::Instance* f = first_flame(1);
    if (f) order_out(*f);
    flame = f ? 0 : kWindowEvery;
}

// The end of a wheel's frame: the turn wraps, the flames go out in order, and a wheel faded out
// goes and lets its arena go on.
template <class Wheel> void end_turn(Wheel& wheel)
{
    if (wheel.ani == kTurnWraps) wheel.ani = 0;
    order_launches(wheel.flame);
    if (wheel.alph < 0) {
        wheel.destroy();
        wheel.release_arena();
    }
}

// A wheel coming in: with a roar, unseen at first, its eight flames set out at its centre.
void light_up(rt::Instance& wheel)
{
    play("oni_flame_shot");
    wheel.blend = rt::kWhite;
    wheel.alpha = 0;
    for (int n = 1; n <= kFlames; ++n) rt::world().create(*flame_kinds[n], wheel.x, wheel.y);
}

struct FlameNumber {
    int n;
};
constexpr FlameNumber kNumbers[kFlames] = {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}};
} // namespace

// ---- the face

void wanyudo_mask::on_create()
{
    hp = kLife;
    aim_x = aim_y = 0;
    homing = run::Homing::wanyudo_mask;
    activate = 0;
    ani = kUpright;
    set_motion(180, kScrollSpeed); // keeps its place on the arena as it scrolls in
}

void wanyudo_mask::on_arena_halt()
{
    activate = 1;
    if (phase == Phase::riding_in) enter(Phase::turning);
}

void wanyudo_mask::enter(Phase p)
{
    phase = p;
    phase_frames = 0;
    switch (p) {
    case Phase::riding_in:
        break;
    case Phase::turning: // it stops where it halted
        hspeed = 0;
        break;
    }
}

void wanyudo_mask::on_step()
{
    ++phase_frames;
    switch (phase) {
    case Phase::riding_in:
        break;
    case Phase::turning:
        turn();
        break;
    }
    angle = ani; // the counter falls: it turns clockwise
    if (rt::eq(ani, 0)) ani = 359;
    // The wheel comes on the first frame the robot is not dying, with the intro.
    if (phase == Phase::turning && !the_wheel() && !death_fading()) {
        share_arena(*rt::world().create<wanyudo_wheel>(x, y));
        start_fight_intro();
    }
    if (hp <= 0) {
        destroy();
        rt::world().destroy_all<shot_parent>(); // the flames vanish with it, without a burst
    }
}

void wanyudo_mask::turn()
{
    ani -= 1;
    hspeed = 0; // held where it halted
}

void wanyudo_mask::on_end_step()
{
    // Rides the hub, taken after the wheel's move of this frame.
    if (rt::world().count<wanyudo_wheel>() != 1) return;
    const wanyudo_wheel* w = the_wheel();
    x = w->x;
    y = w->y;
}

void wanyudo_mask::on_destroy()
{
    pay_reward(*this, kCoins, kStar);
}

void wanyudo_mask::fields(rt::Fields& f)
{
    boss_parent::fields(f);
    f.field("phase_frames", phase_frames);
}

// ---- the wheel

void wanyudo_wheel::on_create()
{
    ani = 0;
    flame = 0;
    alph = 0;
    flamehp = kFlameLife;
    light_up(*this);
    start_path(rt::world().path("wanyudo_route"), kRouteSpeed);
}

void wanyudo_wheel::enter(Phase p)
{
    if (phase == p) return;
    phase = p;
    phase_frames = 0;
}

void wanyudo_wheel::on_burned()
{
    if (wanyudo_mask* m = rt::world().first<wanyudo_mask>())
        m->hp = std::min(m->hp, wanyudo_mask::kFastAtOrBelow);
}

int wanyudo_wheel::sector() const
{
    return ani > 0 ? (ani - 1) / 45 : -1;
}

void wanyudo_wheel::on_step()
{
    ++phase_frames;
    ani += 1;
    angle = ani;
    flame += 1;
    wanyudo_mask* m = the_mask();
    const bool fast = m && m->hp > 0 && m->hp <= wanyudo_mask::kFastAtOrBelow;
    if (fast) {
        flame += 1;
        rt::world().create<wanyudo_flame_effect>(x, y);
    }
    if (m) {
        blend = rt::kWhite;
        alpha = std::min(alph, 100) / 100.0;
        if (alph < 100) alph += kFadeIn;
        enter(alph < 100 ? Phase::fading_in : fast ? Phase::fast : Phase::rolling);
    } else {
        // The face is gone: it darkens and fades from whatever it had reached.
        blend = rt::kBlack;
        alpha = std::max(alph, 0) / 100.0;
        alph -= 1;
        enter(Phase::fading_out);
    }
    end_turn(*this);
}

void wanyudo_wheel::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("hp", hp);
    f.field("ani", ani);
    f.field("flame", flame);
    f.field("alph", alph);
    f.field("flamehp", flamehp);
    f.field("phase_frames", phase_frames);
}

// ---- the wheel without a route

void object174::on_create()
{
    ani = 0;
    flame = 0;
    alph = 0;
    light_up(*this);
    set_motion(180, kDriftSpeed);
    if (const wanyudo_mask* m = the_mask()) m->share_arena(*this); // the face's arena is its own
}

void object174::on_step()
{
    ani += 1;
    angle = ani;
    flame += 1;
    if (x <= kDriftStopsX) hspeed = 0;
    gravity = kBobPull;
    if (y < kBobLine) gravity_direction = 270;
    if (y > kBobLine) gravity_direction = 90;
    const wanyudo_mask* m = the_mask();
    if (m && m->hp <= kFastAtOrBelow) flame += 1; // no sparks off this one
    if (rt::world().exists<wanyudo_mask>()) {
        if (alph < 100) alph += kFadeIn;
    } else {
        alph -= 1;
    }
    // It never darkens: white, at the alpha of this frame's change.
    blend = rt::kWhite;
    alpha = std::clamp(alph, 0, 100) / 100.0;
    end_turn(*this);
}

void object174::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
    f.field("flame", flame);
    f.field("alph", alph);
}

// ---- the flames

int wanyudo_flame::number() const
{
    const auto* d = kind->data_as<FlameNumber>();
    return d ? d->n : 1;
}

int wanyudo_flame::ring_position(int sector, int number)
{
    const int p = (sector - number + 1) % kFlames;
    return p < 0 ? p + kFlames : p;
}

void wanyudo_flame::on_create()
{
    aim_x = aim_y = 0;
    set_image("wanyudo_flame_ani");
    frame = 0;
    image_speed = kFlameAnim;
    activate = static_cast<int>(State::ring);
    frozen = -1;
    hspd = vspd = 0;
    const wanyudo_wheel* w = the_wheel();
    hp = w ? w->flamehp : kFlameLife;
}

void wanyudo_flame::on_step()
{
    const wanyudo_wheel* w = the_wheel();
    if (activate == static_cast<int>(State::ring) && w && w->ani > 0) {
        const Offset o = kRing[ring_position(w->sector(), number())];
        move_toward(w->x + o.dx, w->y + o.dy, kRingSpeed);
    }
    if (activate == static_cast<int>(State::ordered))
        if (const rt::Instance* r = robot()) {
            // Aimed once: it flies straight and does not home.
            move_toward(r->x + kAimDx, r->y + kAimDy, kFlySpeed);
            play("oni_flame_shot");
            activate = static_cast<int>(State::flying);
        }
    if (hp <= 0 || !rt::world().exists<wanyudo_mask>()) {
        destroy();
        state::create_named("explosion_mid", x + kFlameBurst.dx, y + kFlameBurst.dy);
    }
}

// Frozen, it hangs where it is; the thaw gives back the phase the freezing shot lowered.
const Freeze& wanyudo_flame::freeze() const
{
    static constexpr Freeze kFreeze{.save_h = true,
                                    .save_v = true,
                                    .thaw_image = "wanyudo_flame_ani",
                                    .thaw_image_speed = kFlameAnim,
                                    .frozen_image = "wanyudo_flame_frozen",
                                    .holds = true,
                                    .frozen_image_speed = 1,
                                    .thaw_activate = run::kFreezeSlows};
    return kFreeze;
}

void wanyudo_flame::on_outside_room()
{
    // Back to the hub, from where it steers out to its place again.
    activate = static_cast<int>(State::ring);
    if (const wanyudo_wheel* w = the_wheel()) {
        x = w->x;
        y = w->y;
    }
}

void wanyudo_flame::on_robot(giga& robot)
{
    hurt_robot(robot, kFlameDamage); // it flies on
}

void wanyudo_flame::on_bullet(rt::Instance& bullet)
{
    // The bullet has dealt its hit in its own handler, earlier in the stage.
    bullet.destroy();
}

void wanyudo_flame::fields(rt::Fields& f)
{
    shot_parent::fields(f);
}

// ---- the sparks

void wanyudo_flame_effect::on_create()
{
    set_motion(90, kSparkRise);
    ani_alpha = kSparkStartAlpha;
    ani_color = rt::rng().irandom(1);
    spawn_x = rt::rng().irandom(kSparkSpread);
    spawn_y = rt::rng().irandom(kSparkSpread);
    x += spawn_x - kSparkSpread / 2;
    y += spawn_y - kSparkSpread / 2;
    if (!wanyudo_wheel::registered || !rt::world().instance_at(x, y, *wanyudo_wheel::registered)) {
        destroy();
        return;
    }
    blend = ani_color == 1 ? kSparkRed : kSparkOrange;
    alpha = 1;
}

void wanyudo_flame_effect::on_step()
{
    ani_alpha -= kSparkFade;
    alpha = std::max(0.0, ani_alpha) / 100;
    if (ani_alpha < 0) destroy();
}

void wanyudo_flame_effect::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani_alpha", ani_alpha);
    f.field("ani_color", ani_color);
    f.field("spawn_x", spawn_x);
    f.field("spawn_y", spawn_y);
}

void register_wanyudo(rt::World& w)
{
    rt::Path route;
    route.closed = true;
    const double a0 = kRouteStartAngle;
    const double x0 = kRouteRx * rt::dcos(a0), y0 = -kRouteRy * rt::dsin(a0);
    for (int i = 0; i < kRoutePoints; ++i) {
        const double a = a0 + 360.0 * i / kRoutePoints; // counter-clockwise, as the wheel turns
        route.points.emplace_back(kRouteRx * rt::dcos(a) - x0, -kRouteRy * rt::dsin(a) - y0);
    }
    w.add_path("wanyudo_route", std::move(route));

    w.add<wanyudo_mask>({.name = "wanyudo_mask", .image = "wanyudo_mask", .depth = kDepthBoss});
    w.add<wanyudo_wheel>({.name = "wanyudo_wheel", .image = "wanyudo_wheel", .depth = kDepthWheel});
    w.add<object174>({.name = "object174", .image = "wanyudo_wheel", .depth = kDepthWheel});
    // The flame weapon's touch on the wheel cuts the face down to its fast phase.
    player::shots_hit<wanyudo_wheel, player::Target::wanyudo_wheel>(w);
    w.add<wanyudo_flame>({.name = "wanyudo_flame", .visible = false});
    for (const FlameNumber& n : kNumbers) {
        auto k = w.add_data<wanyudo_flame>({.name = flame_kind(n.n),
                                            .image = "wanyudo_flame_ani",
                                            .parent = "wanyudo_flame",
                                            .depth = kDepthFlame},
                                           n);
        flame_kinds[n.n] = &k.kind();
        k.collides<giga>(&wanyudo_flame::on_robot);
        k.collides<rt::Instance>("z_shot", &wanyudo_flame::on_bullet);
    }
    w.add<wanyudo_flame_effect>(
        {.name = "wanyudo_flame_effect", .image = "wanyudo_flame_effect", .depth = kDepthFlame - 1});
}

} // namespace actors
