// Kirin: a 199-frame cycle of flame, seat, gun and bolt, until the head is shot down.
#include "actors/bosses/kirin.hpp"

#include "runtime/engine.hpp"
#include "state/run_flow.hpp"

#include <algorithm>

namespace actors {

namespace {
constexpr double kAtArenaDx = 464, kAtArenaDy = 256; // its feet on the arena's ground
constexpr double kHeadLife = 700;
constexpr double kHeadAimX = 16, kHeadAimY = 52;
constexpr Offset kCoins{56, 56}, kStar{56, 42};

// The cycle, by `ani`: each pose holds from its first value until the next pose's.
using Phase = kirin_body::Phase;
struct Pose {
    Phase phase;
    int from;
    const char* image;
    Offset head;
};
// The rows must stay in ascending order of `from`, because pose_at keeps the last one that
// matches. With ani running from 1 to 199, the body stands for 94 frames, takes 5 to sit down,
// stays seated for 95 and takes 5 to get up.
constexpr Pose kPoses[] = {
    {Phase::standing, -1, "kirin_body_stand", {2, -129}}, // breathing fire
    {Phase::sitting_down, 95, "kirin_body_ani", {-5, -114}},
    {Phase::seated, 100, "kirin_body_sit", {-12, -98}}, // the gun up: the head comes within the robot's aim
    {Phase::getting_up, 195, "kirin_body_ani", {-5, -114}},
};
constexpr int kFlameAt = 10;
constexpr Offset kFlameFrom{15, -73};
constexpr Offset kGunFrom{37, -33};
// Has to stay above the last pose's `from` (195), or the body would never get up before the count
// wraps.
constexpr int kCycle = 199;

// What a phase writes in `activate`, as the scenarios read it.
int fight_code(Phase p)
{
    // 0 before the fight, 1 through the four poses of the cycle, 2 once beaten.
    return p == Phase::waiting ? 0 : p == Phase::beaten ? 2 : 1;
}

// Walks the whole table and keeps the last row already reached: at ani 97 the rows from -1 and 95
// match and the one from 100 does not, so it is sitting_down.
const Pose& pose_at(int ani)
{
    const Pose* pose = &kPoses[0];
    for (const Pose& p : kPoses)
        if (ani >= p.from) pose = &p;
    return *pose;
}

const Pose& pose_of(Phase p)
{
    for (const Pose& pose : kPoses)
        if (pose.phase == p) return pose;
    return kPoses[0]; // waiting, it stands
}

constexpr int kGunRises = 22; // up 1 px a frame while below
constexpr int kGunCharges = 30;
constexpr int kGunSinks = 60; // down 1 px a frame while above
// Counting up from 0, the gun rises on 1 to 21 and sinks on 61 to 81, 21 px each way, so it goes
// where it came up. Those 81 frames fit within the 95 that the body stays seated.
constexpr int kGunGone = 80;
constexpr double kChargeDy = 9;
constexpr int kChargeGrows = 10; // percent of its size a frame
// Must be a multiple of kChargeGrows, since the charge tests for exactly this value: 10, 20, 30,
// 40, 50 fires on the fifth step.
constexpr int kChargeFires = 50;

constexpr double kBoltSpeed = 14, kBoltDamage = 6;
constexpr double kFlameSpeed = 2, kFlameDamage = 8;
constexpr int kFlameFades = 1, kFlameGrows = 3; // percent a frame
constexpr double kFlameAnimSpeed = 0.4;
} // namespace

// ---- the body

void kirin_body::on_create()
{
    activate = fight_code(Phase::waiting);
    ani = 0;
    alph = 100;
    // The id is kept rather than the pointer, and hold_pose looks the head up anew each time, so a
    // head that is gone is simply skipped.
    if (rt::Instance* head = rt::world().create<kirin_head>(x, y)) head_id = head->id;
}

void kirin_body::on_arena_halt()
{
    // Only a waiting body starts the cycle; a halt reported at any other time must not restart the
    // fight or revive a beaten boss.
    if (phase == Phase::waiting) enter(Phase::standing);
}

void kirin_body::enter(Phase p)
{
    phase = p;
    phase_frames = 0;
    activate = fight_code(p);
    switch (p) {
    case Phase::waiting:
    case Phase::standing:
    case Phase::sitting_down:
    case Phase::getting_up:
        break;
    case Phase::seated:
        // on_end_step calls enter only when the phase changes, so each sitting brings up one gun.
        rt::world().create<kirin_gun>(x + kGunFrom.dx, y + kGunFrom.dy);
        break;
    case Phase::beaten:
        rt::world().destroy_all<kirin_gun>();
        break;
    }
}

void kirin_body::on_step()
{
    ++phase_frames;
    switch (phase) {
    case Phase::waiting:
        break;
    case Phase::standing:
    case Phase::sitting_down:
    case Phase::seated:
    case Phase::getting_up:
        // Stands still while waiting, so the first cycle starts from 0 and the flame comes at its
        // usual count.
        ++ani;
        break;
    case Phase::beaten:
        fade_away();
        break;
    }
}

void kirin_body::fade_away()
{
    // Called every step once beaten; the arena stays held until fade() reports that the body is
    // gone.
    if (!fade()) return;
    destroy();
    release_arena();
}

// The pose follows the cycle after the move, so the head is where the body is drawn.
void kirin_body::on_end_step()
{
    if (rt::Instance* a = arena()) {
        x = a->x + kAtArenaDx;
        y = a->y + kAtArenaDy;
    }
    // Without this return, pose_at would put a fighting phase back over `beaten` and the fade
    // would stop.
    if (phase == Phase::beaten) return;
    if (phase != Phase::waiting)
        if (const Phase p = pose_at(ani).phase; p != phase) enter(p);
    hold_pose();
    if (phase == Phase::standing) stand();
    // Wrapped last, so 199 is still shown as getting_up; the next step makes it 1 and the body
    // stands again.
    if (ani >= kCycle) ani = 0;
}

void kirin_body::hold_pose()
{
    // Also runs while waiting, when pose_of falls back to the standing row, so the head is in
    // place before the fight.
    const Pose& pose = pose_of(phase);
    set_image(pose.image);
    frame = 0;
    image_speed = 1;
    if (rt::Instance* head = rt::world().find(head_id)) {
        head->x = x + pose.head.dx;
        head->y = y + pose.head.dy;
    }
}

void kirin_body::stand()
{
    // ani moves by one a frame, so the exact match comes once a cycle. The body has already been
    // moved to the arena, so the flame starts from its current place.
    if (ani == kFlameAt) rt::world().create<kirin_flame>(x + kFlameFrom.dx, y + kFlameFrom.dy);
}

void kirin_body::fields(rt::Fields& f)
{
    boss_piece::fields(f);
    f.field("activate", activate);
    f.field("ani", ani);
    f.field("head_id", head_id);
    f.field("phase_frames", phase_frames);
}

// ---- the head

void kirin_head::on_create()
{
    aim_x = kHeadAimX;
    aim_y = kHeadAimY;
    frozen = -1;
    hp = kHeadLife;
}

void kirin_head::on_step()
{
    if (hp <= 0) destroy();
}

void kirin_head::on_destroy()
{
    // The reward and the word to the body hang on the head's destruction, not on the hp test in
    // on_step, so any other way of destroying it would end the fight too.
    pay_reward(*this, kCoins, kStar);
    rt::world().each<kirin_body>([](kirin_body& b) { b.head_beaten(); });
}

// ---- the gun and its bolt

void kirin_gun::on_step()
{
    ++ani;
    if (ani < kGunRises) y -= 1;
    if (ani == kGunCharges) rt::world().create<kirin_charge>(x, y + kChargeDy);
    if (ani > kGunSinks) y += 1;
    if (ani > kGunGone) destroy();
}

void kirin_gun::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
}

void kirin_charge::on_create()
{
    ani = 0;
    xscale = yscale = 0.5;
}

void kirin_charge::on_step()
{
    ani += kChargeGrows;
    xscale = yscale = ani / 100.0;
    if (ani != kChargeFires) return;
    play("kirin_laser_sound");
    rt::world().create<kirin_shot>(x, y);
    destroy();
}

void kirin_charge::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
}

void kirin_attack::strike(giga& g)
{
    // The attack is spent on contact whatever hurt_robot makes of the hit. `damage` is read after
    // the burst, so the instance must outlive that call.
    burst(*this);
    hurt_robot(g, damage);
}

void kirin_shot::on_create()
{
    hspeed = -kBoltSpeed;
    hp = 1;
    damage = kBoltDamage;
}

void kirin_shot::on_step()
{
    if (hp <= 0) destroy();
}

void kirin_flame::on_create()
{
    aim_x = aim_y = 0;
    // Still under the boss's title: never seen, but the breath is heard.
    if (rt::world().exists<bossintro_txt>()) destroy();
    frozen = -1;
    activate = run::kDormant;
    hp = 1;
    alph = 100;
    sz = 100;
    damage = kFlameDamage;
    hspeed = -kFlameSpeed;
    set_image("kirin_flame_sprite");
    frame = 0;
    image_speed = kFlameAnimSpeed;
    // Nothing returns after the destroy above, which is why the sound plays for an unseen flame as
    // well.
    play("kirin_flame_sound");
}

void kirin_flame::on_step()
{
    alph -= kFlameFades;
    sz += kFlameGrows;
    blend = rt::kWhite;
    // alph reaches 0 after 100 steps, with the flame at four times its size, and then goes
    // negative; the clamp keeps alpha at 0.
    alpha = std::max(0, alph) / 100.0;
    xscale = yscale = sz / 100.0;
    if (hp <= 0) destroy();
}

void kirin_flame::fields(rt::Fields& f)
{
    kirin_attack::fields(f);
    f.field("alph", alph);
    f.field("sz", sz);
}

void register_kirin(rt::World& w)
{
    w.add<kirin_body>({.name = "kirin_body", .image = "kirin_body_stand", .depth = kDepthBoss + 1});
    w.add<kirin_head>({.name = "kirin_head", .image = "kirin_head", .depth = kDepthBoss});
    w.add<kirin_gun>({.name = "kirin_gun", .image = "kirin_gun", .depth = kDepthBoss + 2});
    w.add<kirin_charge>({.name = "kirin_charge", .image = "kirin_charge", .depth = kDepthBossShot});
    w.add<kirin_attack>({.name = "kirin_attack", .visible = false});
    w.add<kirin_flame>({.name = "kirin_flame", .image = "kirin_flame_sprite", .depth = kDepthBossShot})
        .collides(&kirin_flame::on_robot);
    // Unlike the flame, the bolt is also given handlers here for terrain and burabura.
    auto bolt = w.add<kirin_shot>({.name = "kirin_shot", .image = "kirin_shot", .depth = kDepthBossShot});
    bolt.collides(&kirin_shot::on_robot).collides(&kirin_shot::on_terrain).collides(&kirin_shot::on_burabura);
}

} // namespace actors
