// Oni tank: the creep to the wall, the mask's fire cycle, the cannon's, the defeat and the fade.
#include "actors/bosses/oni_tank.hpp"

#include "runtime/engine.hpp"
#include "runtime/math.hpp"

namespace actors {

namespace {
constexpr double kCreepWithMask = 0.3, kCreepWithCannon = 0.2;
constexpr double kWheelsAnimSpeed = 0.3, kWheelsSlowAnimSpeed = 0.15;
constexpr int kCycleEnd = 65; // past it the counter starts again

constexpr rt::Color kZapColour = rt::rgb(255, 255, 0), kFlameColour = rt::rgb(64, 0, 0);

// The fire cycle: which part fires what at which count of `fire`, by phase and type. Every row is
// tested in the same frame, in order.
enum class From { mask, cannon };
enum Shots { kZap, kFlameHigh, kFlameMid, kFlameLow, kShotKinds };
constexpr int kNoShot = -1;
struct Volley {
    int activate, type, at; // the tank's phase, the shot type and the count
    From from;
    Offset muzzle;
    int shots[3];
    int firing_after; // -1 leaves `firing` as it is
    bool restart;     // `fire` back to 0
};
constexpr Volley kVolleys[] = {
    {1, 0, 50, From::mask, {6, 36}, {kZap, kNoShot, kNoShot}, 1, false},
    {1, 0, 53, From::mask, {6, 36}, {kZap, kNoShot, kNoShot}, -1, false},
    {1, 0, 56, From::mask, {6, 36}, {kZap, kNoShot, kNoShot}, -1, false},
    {1, 0, 59, From::mask, {6, 36}, {kZap, kNoShot, kNoShot}, -1, false},
    {1, 0, 62, From::mask, {6, 36}, {kZap, kNoShot, kNoShot}, 0, true},
    {1, 1, 50, From::mask, {17, 54}, {kFlameHigh, kFlameMid, kFlameLow}, -1, true},
    {2, 0, 53, From::cannon, {3, 11}, {kZap, kNoShot, kNoShot}, 1, false},
    {2, 0, 56, From::cannon, {3, 11}, {kZap, kNoShot, kNoShot}, -1, false},
    {2, 0, 59, From::cannon, {3, 11}, {kZap, kNoShot, kNoShot}, 0, true},
    {2, 1, 51, From::cannon, {18, 27}, {kFlameLow, kNoShot, kNoShot}, -1, true},
};

// The mask and the cannon.
struct PartRow {
    double life;
    double aim_x, aim_y;
    Offset at;
    double bob_dy; // the mask's face drops this much for 3 frames of every 5
    bool walled;   // held at full life while the wall stands, or else while the mask does
    bool reward;   // the last part: its removal wins the fight
};
constexpr PartRow kMask{300, 16, 42, {9, -56}, 1, true, false};
constexpr PartRow kCannon{75, 24, 16, {8, -31}, 0, false, true};
constexpr int kBobUpFrames = 3, kBobCycle = 5;
constexpr Offset kMaskBoom{24, 40};
constexpr Offset kCoins{8, 12}, kStar{32, 24};

constexpr Offset kWallBooms[] = {{8, 8}, {8, 40}, {8, 72}, {8, 104}};

struct ShotRow {
    double hp, aim, speed, gravity, damage;
    bool clears_tint; // a hit leaves no mark on the flames
};

struct Shot {
    const char* name;
    const char* image;
    ShotRow row;
};
constexpr Shot kShots[kShotKinds] = {
    {"tank_shot1", "tank_shot1", {1, 0, 14, 0, 4, false}},
    {"tank_shot2a", "tank_shot2a", {11, 5, 9.5, 0.05, 6, true}},
    {"tank_shot2b", "tank_shot2b", {11, 5, 9, 0.05, 6, true}},
    {"tank_shot2c", "tank_shot2c", {11, 5, 8.5, 0.05, 6, true}},
};

constexpr double kDepthChassis = kDepthBoss + 1, kDepthCannon = kDepthBoss + 0.5;

// The mask and the cannon share one class, the four shots another: their kinds are kept as they
// are registered, a row each.
const rt::Kind* mask_kind = nullptr;
const rt::Kind* cannon_kind = nullptr;
const rt::Kind* shot_kinds[kShotKinds] = {};

// The mask and the cannon are two kinds of one class: reached through the boss parts.
template <class Fn> void each_part(Fn fn)
{
    rt::world().each<boss_parent>([&](boss_parent& b) {
        if (auto* p = dynamic_cast<tank_part*>(&b)) fn(*p);
    });
}

int count_parts(bool masks)
{
    int n = 0;
    each_part([&](const tank_part& p) { n += p.is_mask() == masks ? 1 : 0; });
    return n;
}

tank_part* first_part(bool mask)
{
    tank_part* found = nullptr;
    each_part([&](tank_part& p) {
        if (!found && p.is_mask() == mask) found = &p;
    });
    return found;
}
} // namespace

// ---- the chassis

void tank_wheels::on_create()
{
    hspeed = -kScrollSpeed; // keeps pace with the arena
    image_speed = kWheelsAnimSpeed;
    fire = firing = firetype = 0;
    activate = 0;
    alph = 100;
    rt::world().create(*mask_kind, x + kMask.at.dx, y + kMask.at.dy);
    rt::world().create(*cannon_kind, x + kCannon.at.dx, y + kCannon.at.dy);
}

bool tank_wheels::parts_stand() const
{
    return count_parts(true) == 1 && count_parts(false) == 1;
}

void tank_wheels::on_arena_halt()
{
    activate = 1;
    if (phase == Phase::scrolling_in) enter(rt::world().exists<tank_wall>() ? Phase::at_wall : Phase::mask);
}

void tank_wheels::enter(Phase p)
{
    phase = p;
    phase_frames = 0;
    switch (p) {
    case Phase::scrolling_in:
        break;
    case Phase::at_wall: // the creep from the halt
        set_motion(180, kCreepWithMask);
        break;
    case Phase::mask:
        set_motion(180, kCreepWithMask);
        // Broken through: the fight's intro with the wall's bursts.
        if (tank_wall* wall = rt::world().first<tank_wall>()) {
            for (const Offset& o : kWallBooms)
                state::create_named("explosion_mid", wall->x + o.dx, wall->y + o.dy);
            start_fight_intro();
            wall->destroy();
        }
        break;
    case Phase::cannon: // the mask is down: slower, and the cannon fights
        activate = 2;
        set_motion(180, kCreepWithCannon);
        image_speed = kWheelsSlowAnimSpeed;
        break;
    case Phase::fading:
        break;
    }
}

void tank_wheels::on_step()
{
    ++phase_frames;
    // Its phases begin where their events happen (the halt, the wall, the mask's fall); only the
    // end of both parts is looked for here.
    if (phase == Phase::cannon && count_parts(true) == 0 && count_parts(false) == 0) enter(Phase::fading);
    if (phase == Phase::fading && fade()) {
        destroy();
        release_arena();
        return;
    }
    // The fire cycle runs on through every phase, its type drawn even while nothing can fire: the
    // volleys' rows say which phase fires what.
    if (activate >= 1 && !rt::world().exists<tank_wall>()) ++fire;
    if (firing == 0) firetype = rt::rng().irandom(1);
    fire_cycle();
    if (fire > kCycleEnd) fire = 0;
}

void tank_wheels::wall_reached()
{
    enter(Phase::mask);
}

void tank_wheels::mask_down()
{
    enter(Phase::cannon);
}

void tank_wheels::fire_cycle()
{
    for (const Volley& v : kVolleys) {
        if (v.activate != activate || v.type != firetype || v.at != fire) continue;
        if (v.from == From::cannon && count_parts(false) != 1) continue;
        tank_part* part = first_part(v.from == From::mask);
        if (!part) continue;
        for (int shot : v.shots)
            if (shot != kNoShot)
                rt::world().create(*shot_kinds[shot], part->x + v.muzzle.dx, part->y + v.muzzle.dy);
        const bool zap = v.type == 0;
        play(zap ? "oni_zap_short" : "oni_flame_shot");
        part->blend = zap ? kZapColour : kFlameColour;
        if (v.firing_after >= 0) firing = v.firing_after;
        if (v.restart) fire = 0;
    }
}

void tank_wheels::fields(rt::Fields& f)
{
    boss_piece::fields(f);
    f.field("activate", activate);
    f.field("fire", fire);
    f.field("firing", firing);
    f.field("firetype", firetype);
    f.field("frozen", frozen);
    f.field("phase_frames", phase_frames);
}

// ---- mask and cannon

void tank_part::on_create()
{
    const PartRow& r = *kind->data_as<PartRow>();
    hp = r.life;
    aim_x = r.aim_x;
    aim_y = r.aim_y;
    if (&r == &kMask) homing = run::Homing::tank_mask; // not the cannon behind it
    activate = 0;
    ani = 0;
    hspeed = -kScrollSpeed;
}

void tank_part::on_step()
{
    const PartRow& r = *kind->data_as<PartRow>();
    if ((r.walled ? rt::world().count<tank_wall>() : count_parts(true)) == 1) hp = r.life;
    if (hp > 0) {
        crush_if_passed();
        return;
    }
    if (is_mask()) rt::world().each<tank_wheels>([](tank_wheels& c) { c.mask_down(); });
    destroy();
}

void tank_part::on_end_step()
{
    const PartRow& r = *kind->data_as<PartRow>();
    const tank_wheels* c = rt::world().first<tank_wheels>();
    if (!c) return;
    ani += 1;
    x = c->x + r.at.dx;
    y = c->y + r.at.dy + (ani < kBobUpFrames ? 0 : r.bob_dy);
    if (ani >= kBobCycle) ani = 0;
}

void tank_part::on_destroy()
{
    if (!is_mask()) {
        pay_reward(*this, kCoins, kStar);
        return;
    }
    state::create_named("explosion_lrg", x + kMaskBoom.dx, y + kMaskBoom.dy);
}

bool tank_part::is_mask() const
{
    return !kind->data_as<PartRow>()->reward;
}

// Whatever the robot's invulnerability: the tank crushes it.
void tank_part::on_robot(giga& robot)
{
    robot.hp = 0;
}

// A robot that got over the tank (a double jump clears it) must not leave it creeping off the
// screen with the fight never ending: the tank reaches the robot all the same.
void tank_part::crush_if_passed()
{
    giga* robot = rt::world().first<giga>();
    if (!robot) return;
    const rt::Shape me = shape(), it = robot->shape();
    if (!me.empty() && !it.empty() && me.x1 <= it.x0) robot->hp = 0;
}

// ---- the wall

void tank_wall::on_wheels(tank_wheels& chassis)
{
    chassis.wall_reached();
}

// ---- the shots

void tank_shot::on_create()
{
    const ShotRow& r = *kind->data_as<ShotRow>();
    hp = r.hp;
    aim_x = aim_y = r.aim;
    frozen = -1;
    activate = 0;
    set_motion(180, r.speed);
    gravity = r.gravity;
    gravity_direction = 270;
}

void tank_shot::on_end_step()
{
    if (kind->data_as<ShotRow>()->clears_tint) reset_tint();
}

double tank_shot::damage() const
{
    return kind->data_as<ShotRow>()->damage;
}

void register_oni_tank(rt::World& w)
{
    w.add<tank_wheels>({.name = "tank_wheels", .image = "tank_wheels_ani", .depth = kDepthChassis});
    mask_kind =
        &w.add_data<tank_part>({.name = "tank_mask", .image = "tank_mask", .depth = kDepthBoss}, kMask)
             .collides<giga>(&tank_part::on_robot)
             .kind();
    cannon_kind = &w.add_data<tank_part>(
                        {.name = "tank_cannon", .image = "tank_cannon", .depth = kDepthCannon}, kCannon)
                       .collides<giga>(&tank_part::on_robot)
                       .kind();
    w.add<tank_wall>({.name = "tank_wall", .image = "tank_wall", .depth = kDepthBoss})
        .collides<tank_wheels>(&tank_wall::on_wheels);
    for (int i = 0; i < kShotKinds; ++i) {
        const Shot& s = kShots[i];
        shot_kinds[i] =
            &w.add_data<tank_shot>({.name = s.name, .image = s.image, .depth = kDepthBossShot}, s.row)
                 .collides<run::lvl_parent>(&tank_shot::on_terrain)
                 .collides<burabura>(&tank_shot::on_burabura)
                 .collides<giga>(&tank_shot::on_robot)
                 .kind();
    }
}

} // namespace actors
