// The player robot: holds its place on the screen while the terrain scrolls past, walks up to
// that place, falls, lands, and dies at no life or off the left or bottom of the room.
#include "player/robot.hpp"

#include "player/jump_button.hpp"
#include "player/shoot_button.hpp"
#include "runtime/math.hpp"

#include <cmath>

namespace player {

namespace {
constexpr double kFullHp = state::kFullLife;
constexpr double kBatteryHp = 2 * kFullHp; // B.BATTERY lets pickups fill the robot to twice its life
constexpr double kRegenPerFrame = 0.02;
constexpr double kBatteryDecay = 0.01;
constexpr double kPlace = 152;    // the robot walks forward while x is at or left of this
constexpr int kPushBackSteps = 4; // faster than the 3-pixel scroll, so a wall never swallows it
constexpr int kSnapMax = 15;
constexpr int kAnimCycle = 20;
constexpr rt::Color kSpentGrey = rt::rgb(192, 192, 192);
} // namespace

RobotLook RobotLook::of(const std::string& k)
{
    const rt::Assets& a = rt::assets();
    RobotLook l;
    for (int i = 0; i < 4; ++i) {
        l.run[i] = a.image_id(k + "_run" + std::to_string(i + 1));
        l.run_s[i] = a.image_id(k + "_run" + std::to_string(i + 1) + "_s");
    }
    l.stand = a.image_id(k + "_stand");
    l.stand_s = a.image_id(k + "_stand_s");
    l.jump = a.image_id(k + "_jump");
    // KILO swings its blade in the air with an image of its own.
    l.jump_s = a.image_id(k == "myria" ? "myria_jump_2" : k + "_jump_s");
    return l;
}

// ---------------------------------------------------------------- creation

void giga::start_robot()
{
    hp = kFullHp;
    hurt = 0;
    djump = Jump::ready;
    air = 0;
    run = 1;
    ani = 0;
    shoot = 0;
    shoot_ani = 1;
    fallspeed = 8;
    hspeed = vspeed = 0;
    gravity = 1;
    gravity_direction = 270;
    look = RobotLook::of(kind->name());
}

void giga::on_create()
{
    if (mc().equip_arm == 1) spawn("g_shot_2", x, y);
    start_robot();
    charge = 0;
}

// ---------------------------------------------------------------- begin frame

void giga::on_begin_step()
{
    const auto& m = mc();
    if (m.body() == Body::regen && rt::gt(hp, 0)) hp += kRegenPerFrame;
    // The tolerance keeps the decay from 84 stopping at 42 rather than one step under it.
    if (m.body() == Body::battery && rt::gt(hp, kFullHp)) hp -= kBatteryDecay;
    if (m.jump == 1 && djump == Jump::ready && !ground_below()) djump = Jump::first_used;
}

// ---------------------------------------------------------------- frame

void giga::on_step()
{
    robot_frame();
}

void giga::robot_frame()
{
    ani += 1;
    hurt -= 1;
    count_down_weapons();
    reset_shoot();
    weapon_block();
    weapon_countdown();
    if (vspeed >= fallspeed) vspeed = fallspeed;

    const bool grounded = ground_below();
    if (!grounded) air = 1;
    // Catching up, the cycle skips a frame per image: 14 frames instead of 20.
    if (x <= kPlace && (ani == 5 || ani == 10 || ani == 15)) ani += 2;

    const bool s = shoot == 1;
    if (grounded && ani > 0) {
        int frame = ani > 15 ? 3 : ani > 10 ? 2 : ani > 5 ? 1 : 0;
        set_image(s ? look.run_s[frame] : look.run[frame]);
    }
    if (ani == kAnimCycle) ani = 0;
    if ((run == 0 && x > kPlace) || wall_ahead()) set_image(s ? look.stand_s : look.stand);
    if (!grounded) set_image(s ? look.jump_s : look.jump);

    if (rt::le(hp, 0)) die();
}

void giga::die()
{
    destroy_every("g_shot_2");
    destroy();
}

void peta::die()
{
    destroy();
    destroy_every("p_shot");
}

void deca::die()
{
    destroy();
    destroy_every("d_shot");
}

void myria::die()
{
    destroy();
    destroy_every("m_shot");
}

// ---------------------------------------------------------------- landing

// The runtime has already put the robot back where it stood before this frame's motion.
void giga::on_land(lvl_parent&)
{
    auto& m = mc();
    for (int reach : {7, 15})
        if (!free_at(x, y + reach)) {
            move_contact_solid(270, kSnapMax);
            m.float_time = 0;
        }
    if (m.leg() == Leg::jet && !free_at(x, y - 3)) move_contact_solid(90, kSnapMax);
    blend = rt::kWhite;
    alpha = 1;
    vspeed = 0;
    djump = Jump::ready;
    if (air == 1) {
        rt::audio().play("land_sound");
        air = 0;
    }
}

// ---------------------------------------------------------------- outside the room

void giga::on_outside_room()
{
    // Thrown above the top the robot survives: gravity brings it back.
    if (y > 0) destroy();
}

// ---------------------------------------------------------------- end frame

void giga::on_end_step()
{
    auto& m = mc();
    // A robot made invisible (taken by the teleporter, or after the final win) stays unseen.
    if (djump == Jump::spent && alpha > 0) {
        blend = kSpentGrey;
        alpha = 1;
    }
    const double cap = m.body() == Body::battery ? kBatteryHp : kFullHp;
    if (hp > cap) hp = cap;

    if (x <= kPlace && !wall_ahead() && ground_below()) x += 1;
    for (int i = 0; i < kPushBackSteps; ++i)
        if (wall_ahead()) x -= 1;
    if (djump == Jump::ready && !ground_below()) djump = Jump::first_used;

    if (m.leg() == Leg::jet && meeting<lvl_parent>(x, y - 8)) {
        if (auto* button = rt::world().first<jump_button>()) {
            m.float_time = static_cast<int>(button->jet_length);
            djump = Jump::spent;
        }
    }
    y = rt::round_whole(y);
}

// ---------------------------------------------------------------- destroy

void giga::on_destroy()
{
    rt::world().destroy_all<shots_parent>();
    rt::world().destroy_all<jump_button>();
    rt::world().destroy_all<shoot_button>();
    rt::audio().play("death_sound");
    for (int i = 1; i <= 8; ++i) state::create_named("d_splod" + std::to_string(i), x + 8, y + 16);
    state::create_named("death", 0, 0);
}

void RobotState::describe(rt::Fields& f)
{
    f.field("hp", hp);
    f.field("hurt", hurt);
    f.field("djump", djump);
    f.field("air", air);
    f.field("run", run);
    f.field("ani", ani);
    f.field("shoot", shoot);
    f.field("shoot_ani", shoot_ani);
    f.field("fallspeed", fallspeed);
}

void giga::fields(rt::Fields& f)
{
    Instance::fields(f);
    describe(f);
    f.field("charge", charge);
}

// ---------------------------------------------------------------- object66

void object66::on_create()
{
    ani = 0;
    shoot = 0;
    shoot_ani = 1;
    hp = kFullHp;
    hurt = 0;
    run = 1;
    air = 0;
    djump = Jump::ready;
    fallspeed = 8;
    burn = 0;
    hspeed = vspeed = 0;
    gravity = 0;
}

void object66::fields(rt::Fields& f)
{
    Instance::fields(f);
    describe(f);
    f.field("burn", burn);
}

} // namespace player
