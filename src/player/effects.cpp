/*
 * Animates short-lived effects by turning counters into scale, alpha or a lifetime. Effects tied
 * to the robot keep an offset in ox and oy and call follow(), which copies the robot's position or
 * removes the effect when there is no robot. Explosions and fragments read their size or direction
 * from the data attached to their kind, so those kinds have to be added with add_data, as
 * register_effects() does. The spawn beam also reaches outside itself: its end switches the life
 * bar to live values.
 */
#include "player/effects.hpp"

#include "player/hud.hpp"
#include "player/robot.hpp"
#include "run/props.hpp"
#include "runtime/math.hpp"

#include <string>

namespace player {

namespace {
struct SplodDirection {
    double degrees;
};

// The three explosion sizes.
struct Burst {
    const char* name;
    const char* sound;
    bool rounded; // placed on whole pixels
    // Holds only until the first step, which replaces it with size / 100: the large burst goes
    // from 1 to 2.8.
    double first_scale;
    // Sizes are hundredths of the image scale. The fade is only a lifetime and never reaches
    // alpha: at 10 a step, the large burst lasts ten steps.
    int size_start, size_step, fade_step;
};

constexpr double kDrift = 1.5; // explosions drift left
constexpr double kBeamHeight = 40;
constexpr int kBeamStart = 100, kBeamStep = 20;
} // namespace

void character_spawn_effect::on_create()
{
    const int n = mc().player;
    // Without a valid robot number no image is set, but the countdown still runs, so ended() still
    // releases the life bar.
    if (n >= 1 && n <= state::kRobotCount) set_image(std::string(kRobotKinds[n - 1]) + "_spawn");
    counter = kBeamStart;
    xscale = 1;
    yscale = kBeamHeight;
    rt::audio().play("spawn_sound");
}

void character_spawn_effect::on_step()
{
    counter -= kBeamStep;
    xscale = counter / 100.0;
    if (counter > 0) return;
    destroy();
    ended();
}

// The life bar stops showing full and follows the robot once the beam is gone.
void character_spawn_effect::ended()
{
    rt::world().each<lifebar>([](lifebar& b) { b.activate = 1; });
}

void character_spawn_effect::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("counter", counter);
}

// ---------------------------------------------------------------- followers

bool follower::follow()
{
    giga* r = rt::world().first<giga>();
    if (!r) {
        destroy();
        return false;
    }
    x = r->x + ox;
    y = r->y + oy;
    return true;
}

void follower::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("counter", counter);
    f.field("ticks", ticks);
}

void j_boost_effect::on_create()
{
    ox = 0;
    oy = 40;
    image_speed = 0.5;
    alpha = 0.7;
    follow();
}

void j_boost_effect::on_end_step()
{
    // The first end-frame runs in the creation frame: drawn in three frames.
    if (++ticks >= 4) {
        destroy();
        return;
    }
    follow();
}

void boost_effect::on_create()
{
    ox = 6;
    oy = 46;
    counter = 0;
    ticks = 200; // alpha counter, drawn at a fiftieth: opaque for its first frames
    xscale = yscale = 0;
    follow();
}

// Lasts ten steps. Alpha is 3.6 after the first and drops below 1 on the eighth (40 / 50 = 0.8).
// The width grows five times as fast as the height, which keeps the ring flat.
void boost_effect::on_step()
{
    counter += 35;
    xscale = counter / 200.0;
    yscale = counter / 1000.0;
    ticks -= 20;
    alpha = ticks / 50.0;
    if (ticks <= 0) destroy();
}

void boost_effect::on_end_step()
{
    follow();
}

void f_drift_effect::on_create()
{
    ox = 0;
    oy = 40;
    image_speed = 0.5;
    alpha = 0.7;
    follow();
}

void f_drift_effect::on_end_step()
{
    // Looks the robot up itself because vspeed decides how long the trail lives. Rising keeps it
    // too: -6 passes the test below, while 0 or anything above 3 ends it.
    giga* r = rt::world().first<giga>();
    // Gone once the robot falls fast or stops: the hold action makes a new one when needed.
    if (!r || r->vspeed > 3 || rt::eq(r->vspeed, 0)) {
        destroy();
        return;
    }
    follow();
}

void drift_effect::on_create()
{
    ox = 0;
    oy = 40;
    counter = 100;
    // The position has to be set first, because the overlap test below uses x and y.
    if (!follow()) return;
    if (meeting(x, y, *kind)) destroy();
}

void drift_effect::on_step()
{
    // Lives at most 15 steps: 14 of them leave the counter at 2 and the next takes it to -5.
    // Touching a level piece ends it sooner.
    ticks += 1;
    oy = 40 + 2 * ticks;
    if (!follow()) return;
    counter -= 7;
    alpha = counter / 100.0;
    if (counter < 0 || meeting<lvl_parent>(x, y)) destroy();
}

void float_effect::on_create()
{
    ox = rt::rng().irandom(15);
    oy = 40;
    counter = 100;
    // From 10 to 19, so bubbles differ in lifetime: at 19 the sixth step takes the counter below
    // 0, at 10 the eleventh does, since exactly 0 does not end it.
    shrink = 10 + rt::rng().irandom(9);
    alpha = 1 - rt::rng().irandom(3) / 10.0;
    follow();
}

void float_effect::on_step()
{
    ticks += 1;
    oy = 40 + 8 * ticks;
    if (!follow()) return;
    counter -= shrink;
    yscale = counter / 100.0;
    if (counter < 0 || meeting<lvl_parent>(x, y)) destroy();
}

void jet_effect::on_create()
{
    if (rt::rng().irandom(2) != 0) {
        destroy();
        return;
    }
    grow = 50;
    fade = 200;
    xscale = yscale = 0;
}

// Twenty steps: alpha stays at 1 or more for the first ten, then falls to 0, while the scale goes
// from 0.57 to 1.9.
void jet_effect::on_step()
{
    x -= 1;
    y += 1;
    grow += 7;
    xscale = yscale = grow / 100.0;
    fade -= 10;
    alpha = fade / 100.0;
    if (fade <= 0) destroy();
}

void crash::on_create()
{
    ox = -16;
    oy = -4;
    counter = 30;
    follow();
    rt::audio().play("hurt_sound");
}

void crash::on_end_step()
{
    if (!follow()) return;
    // The counter's parity makes the flicker: 29 gives alpha 0.1, 28 gives 0.9, down to 0 on the
    // thirtieth call.
    counter -= 1;
    alpha = counter % 2 == 1 ? 0.1 : 0.9;
    if (counter <= 0) destroy();
}

void splod::on_create()
{
    const double dir = kind->data_as<SplodDirection>()->degrees;
    set_motion(dir, 5);
}

// ---------------------------------------------------------------- explosions

void explosion::on_create()
{
    const auto& b = *kind->data_as<Burst>();
    if (b.rounded) {
        x = rt::round_whole(x);
        y = rt::round_whole(y);
    }
    set_motion(180, kDrift);
    size = b.size_start;
    fade = 100;
    xscale = yscale = b.first_scale;
    if (b.sound) rt::audio().play(b.sound);
}

void explosion::on_step()
{
    const auto& b = *kind->data_as<Burst>();
    size -= b.size_step;
    xscale = yscale = size / 100.0;
    fade -= b.fade_step;
    if (fade <= 0) destroy();
}

void explosion::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("size", size);
    f.field("fade", fade);
}

void explosion_boss::on_create()
{
    size = 0;
    fade = 250;
    xscale = yscale = 0;
    rt::audio().play("boss_explosion_sound");
}

void explosion_boss::on_step()
{
    size += 1.5;
    xscale = yscale = size / 10;
    angle += 4;
    // Transparency starts on the nineteenth step (250 - 152 = 98). The 32nd takes this to -6 and
    // removes the star at scale 4.8.
    fade -= 8;
    alpha = fade / 100.0; // drawn opaque while above 1
    if (fade <= 0) destroy();
}

// ---------------------------------------------------------------- small sparkles

void shot_flash::on_create()
{
    ox = 27;
    oy = 19;
    xscale = yscale = 0.25;
    alpha = 0.7;
    follow();
}

void dust_effect::on_create()
{
    grow = 0;
    fade = 200;
    xscale = yscale = 0;
}

void dust_effect::on_step()
{
    x -= 3;
    y -= 1;
    grow += 7;
    xscale = yscale = grow / 100.0;
    fade -= 10;
    alpha = fade / 100.0;
    if (fade <= 0) destroy();
}

void heal_effect::on_create()
{
    ox = 8;
    oy = 20;
    counter = 0;
    xscale = yscale = 0;
    follow();
}

void heal_effect::on_step()
{
    // The offset of 15 serves only this step's follow(). Putting 20 back before returning matters
    // because on_end_step() follows again with whatever oy holds.
    ox = 8;
    oy = 15;
    if (!follow()) return;
    oy = 20;
    counter += 35;
    xscale = counter / 125.0;
    yscale = counter / 200.0;
    alpha -= 0.1;
    if (++ticks >= 10) destroy();
}

void mon_effect::on_create()
{
    ox = 8;
    oy = 20;
    counter = 125;
    xscale = yscale = 0;
    alpha = 0.7;
    follow();
}

void mon_effect::on_step()
{
    if (!follow()) return;
    counter -= 10;
    xscale = counter / 80.0;
    yscale = counter / 50.0;
    alpha -= 0.1;
    // The lifetime goes by ticks because repeatedly subtracting 0.1 from 0.7 need not land exactly
    // on 0 in floating point.
    if (++ticks >= 7) destroy();
}

void teleporter_effect::on_step()
{
    // If the teleporter is gone the effect keeps its last x and goes on rising, 100 pixels over
    // its 50 steps.
    if (const run::teleporter* t = rt::world().first<run::teleporter>()) x = t->x;
    y -= 2;
    alpha -= 0.02;
    if (++ticks >= 50) destroy();
}

// ---------------------------------------------------------------- registration

void register_effects(rt::World& w)
{
    w.add<character_spawn_effect>({.name = "character_spawn_effect", .depth = state::depth::kEffect});
    w.add<character_teleport_effect>({.name = "character_teleport_effect", .depth = state::depth::kEffect});
    w.add<j_boost_effect>({.name = "j_boost_effect", .image = "j_boost_ani", .depth = state::depth::kEffect});
    w.add<boost_effect>({.name = "boost_effect", .image = "boost_effect", .depth = state::depth::kEffect});
    w.add<f_drift_effect>({.name = "f_drift_effect", .image = "f_drift_ani", .depth = state::depth::kEffect});
    w.add<drift_effect>({.name = "drift_effect", .image = "drift_effect", .depth = state::depth::kEffect});
    w.add<float_effect>({.name = "float_effect", .image = "float_effect", .depth = state::depth::kEffect});
    w.add<jet_effect>({.name = "jet_effect", .image = "jet_effect", .depth = state::depth::kEffect});
    w.add<crash>({.name = "crash", .image = "crash", .depth = state::depth::kEffect});
    static const Burst bursts[3] = {{"explosion_sml", nullptr, true, 0.5, 50, 10, 15},
                                    {"explosion_mid", "explosion_sound", false, 1, 100, 15, 15},
                                    {"explosion_lrg", "boss_explosion_sound", false, 1, 300, 20, 10}};
    for (const Burst& b : bursts)
        w.add_data<explosion>({.name = b.name, .image = b.name, .depth = state::depth::kEffect}, b);
    w.add<explosion_boss>(
        {.name = "explosion_boss", .image = "explosion_boss", .depth = state::depth::kEffect});
    w.add<shot_flash>({.name = "shot_flash", .image = "shot_flash", .depth = state::depth::kEffect});
    w.add<dust_effect>({.name = "dust_effect", .image = "dust_effect", .depth = state::depth::kEffect});
    w.add<heal_effect>({.name = "heal_effect", .image = "heal_effect", .depth = state::depth::kEffect});
    w.add<mon_effect>({.name = "mon_effect", .image = "mon_effect", .depth = state::depth::kEffect});
    w.add<teleporter_effect>(
        {.name = "teleporter_effect", .image = "teleporter_effect", .depth = state::depth::kEffect});
    static const SplodDirection dirs[8] = {{90}, {45}, {0}, {315}, {270}, {225}, {180}, {135}};
    for (int i = 0; i < 8; ++i) {
        // Numbers start at 1 while the table starts at 0: i = 3 makes d_splod4, which flies at 315
        // degrees.
        const std::string name = "d_splod" + std::to_string(i + 1);
        w.add_data<splod>({.name = name, .image = name, .depth = state::depth::kEffect}, dirs[i]);
    }
}

} // namespace player
