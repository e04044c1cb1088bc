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

// The cycle, by `ani`: a pose holds from its first value until the next pose's.
struct Pose {
    int from;
    const char* image;
    Offset head;
};
constexpr Pose kPoses[] = {
    {-1, "kirin_body_stand", {2, -129}}, // standing, breathing fire
    {95, "kirin_body_ani", {-5, -114}},  // sitting down
    {100, "kirin_body_sit", {-12, -98}}, // seated, the gun up: the head comes within the robot's aim
    {195, "kirin_body_ani", {-5, -114}}, // getting up
};
constexpr int kFlameAt = 10;
constexpr Offset kFlameAt_{15, -73};
constexpr int kGunAt = 100;
constexpr Offset kGunFrom{37, -33};
constexpr int kCycle = 199;

constexpr int kGunRises = 22; // up 1 px a frame while below
constexpr int kGunCharges = 30;
constexpr int kGunSinks = 60; // down 1 px a frame while above
constexpr int kGunGone = 80;
constexpr double kChargeDy = 9;
constexpr int kChargeGrows = 10; // percent of its size a frame
constexpr int kChargeFires = 50;

constexpr double kBoltSpeed = 14, kBoltDamage = 6;
constexpr double kFlameSpeed = 2, kFlameDamage = 8;
constexpr int kFlameFades = 1, kFlameGrows = 3; // percent a frame
constexpr double kFlameAnimSpeed = 0.4;
} // namespace

// ---- the body

void kirin_body::on_create()
{
    activate = static_cast<int>(Phase::waiting);
    ani = 0;
    alph = 100;
    if (rt::Instance* head = create_named("kirin_head", x, y)) head_id = head->id;
}

void kirin_body::on_step()
{
    // A head beaten before the halt stays beaten: the halt cannot wake the fight again.
    if (!rt::world().find(head_id)) activate = static_cast<int>(Phase::beaten);
    switch (phase()) {
    case Phase::waiting:
        break;
    case Phase::fighting:
        ++ani;
        break;
    case Phase::beaten:
        if (fade()) {
            destroy();
            release_arena("lvl_z_kirin");
        }
        break;
    }
}

void kirin_body::on_end_step()
{
    if (rt::Instance* arena = first_named("lvl_z_kirin")) {
        x = arena->x + kAtArenaDx;
        y = arena->y + kAtArenaDy;
    }
    if (phase() != Phase::beaten) strike_pose();
}

void kirin_body::strike_pose()
{
    const Pose* pose = &kPoses[0];
    for (const Pose& p : kPoses)
        if (ani >= p.from) pose = &p;
    set_image(pose->image);
    frame = 0;
    image_speed = 1;
    rt::Instance* head = rt::world().find(head_id);
    if (head) {
        head->x = x + pose->head.dx;
        head->y = y + pose->head.dy;
    }
    if (ani == kFlameAt) create_named("kirin_flame", x + kFlameAt_.dx, y + kFlameAt_.dy);
    if (ani == kGunAt) create_named("kirin_gun", x + kGunFrom.dx, y + kGunFrom.dy);
    if (ani >= kCycle) ani = 0;
}

void kirin_body::fields(rt::Fields& f)
{
    boss_piece::fields(f);
    f.field("activate", activate);
    f.field("ani", ani);
    f.field("head_id", head_id);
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
    pay_reward(*this, kCoins, kStar);
    set_on_every("kirin_body", "activate", static_cast<int>(kirin_body::Phase::beaten));
    rt::world().destroy_all<kirin_gun>();
}

// ---- the gun and its bolt

void kirin_gun::on_step()
{
    ++ani;
    if (ani < kGunRises) y -= 1;
    if (ani == kGunCharges) create_named("kirin_charge", x, y + kChargeDy);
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
    create_named("kirin_shot", x, y);
    destroy();
}

void kirin_charge::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
}

void kirin_attack::strike(giga& g)
{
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
    activate = 0;
    hp = 1;
    alph = 100;
    sz = 100;
    damage = kFlameDamage;
    hspeed = -kFlameSpeed;
    set_image("kirin_flame_sprite");
    frame = 0;
    image_speed = kFlameAnimSpeed;
    play("kirin_flame_sound");
}

void kirin_flame::on_step()
{
    alph -= kFlameFades;
    sz += kFlameGrows;
    blend = rt::kWhite;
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
    auto bolt = w.add<kirin_shot>({.name = "kirin_shot", .image = "kirin_shot", .depth = kDepthBossShot});
    bolt.collides(&kirin_shot::on_robot).collides(&kirin_shot::on_terrain);
    if (w.kind("burabura")) bolt.collides("burabura", &kirin_shot::on_burabura);
}

} // namespace actors
