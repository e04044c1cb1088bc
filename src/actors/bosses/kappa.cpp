// Kappa: the bob, the fade in and patrol, the platform waves, the attack scheduler, the head's
// defeat and the body's fade.
#include "actors/bosses/kappa.hpp"

#include "runtime/engine.hpp"
#include "runtime/math.hpp"

#include <cmath>

namespace actors {

namespace {

// The body bobs about a line 40 below the arena's top; the patrol keeps to fixed columns of the
// room, and the platforms set out at fixed places over the water.
constexpr double kBobAboutY = on_arena(40), kBobGravity = 0.01;
constexpr int kFadeInStep = 2;
constexpr double kPatrolSpeed = 0.35, kPatrolRight = 496, kPatrolLeft = 288;

constexpr int kFewestPlatforms = 4; // below this a new wave comes
constexpr Offset kWave[] = {{528, on_arena(208)},  {624, on_arena(176)},  {720, on_arena(128)},
                            {848, on_arena(160)},  {976, on_arena(144)},  {1088, on_arena(112)},
                            {1200, on_arena(176)}, {1264, on_arena(144)}, {1392, on_arena(176)},
                            {1456, on_arena(144)}, {1520, on_arena(96)}};

// The scheduler: the first type is drawn 200 frames into the fight, each attack comes 200 to
// 260 frames after its draw.
constexpr int kFireStart = -200;
constexpr int kOpenAt = 200, kFireballsAt = 240, kCycleEnd = 260;
constexpr int kTorpedoesAt[] = {200, 230, 260};
constexpr Offset kFireballMouth{26, 112}, kTorpedoMouth{56, 12};

constexpr double kHeadLife = 600, kHeadAimX = 64, kHeadAimY = 64;
constexpr Offset kHeadOnBody{-112, -16};
constexpr double kIntroLeftOfX = 550;
constexpr Offset kCoins{8, 12}, kStar{72, 56};

constexpr double kJetDy = 104, kJetMirrorDx = -16;
constexpr double kWaterAcross = 33, kWaterDown = 20, kWaterShare = 300; // alpha = body alph / 300

constexpr double kPlatformLife = 31;
constexpr double kPlatformLead = 10; // its contact test looks this far ahead of its left side
constexpr double kPlatformDamage = 4;
constexpr double kPlatformGoneDx = 176; // from the arena
constexpr Offset kPlatformBoom{24, 8};

constexpr double kFireballSpeed = 2, kFireballDamage = 8, kFireballAnimSpeed = 0.4;
constexpr double kTorpedoTurn = 0.5, kTorpedoDamage = 6;
const double kTorpedoSpeed = std::sqrt(2.0);

constexpr double kDepthBody = kDepthBoss + 1, kDepthJets = kDepthBoss + 2, kDepthWater = kDepthBoss - 2;

struct Jet {
    double dx; // from the body while it moves left
};
struct Fireball {
    double direction;
};
constexpr const char* kJets[] = {"kappa_jet1", "kappa_jet2", "kappa_jet3"};
constexpr Jet kJetRows[] = {{112}, {176}, {240}};
constexpr const char* kFireballs[] = {"kappa_fireball1", "kappa_fireball2", "kappa_fireball3"};
// The jets share one class, the fireballs another: their kinds are kept as they are registered.
const rt::Kind* jet_kinds[3] = {};
const rt::Kind* fireball_kinds[3] = {};
constexpr Fireball kCourses[] = {{185}, {225}, {265}};
} // namespace

// ---- the body

void kappa_body::on_create()
{
    hspeed = -kScrollSpeed; // keeps pace with the arena
    alph = 0;
    blend = rt::kWhite;
    alpha = 0;
    set(Stage::carried_in);
    fire = kFireStart;
    firetype = -1;
    rt::world().create<kappa_head>(x + kHeadOnBody.dx, y + kHeadOnBody.dy);
    for (const rt::Kind* jet : jet_kinds) rt::world().create(*jet, x, y);
}

kappa_body::Phase kappa_body::due() const
{
    if (!rt::world().exists<kappa_head>()) return Phase::fading;
    if (stage() == Stage::carried_in) return Phase::carried_in;
    return alph < 100 ? Phase::arriving : Phase::fighting;
}

void kappa_body::enter(Phase p)
{
    phase = p;
    phase_frames = 0;
}

void kappa_body::on_begin_step()
{
    if (stage() != Stage::fight || rt::world().count<kappa_platform>() >= kFewestPlatforms) return;
    for (const Offset& at : kWave) share_arena(*rt::world().create<kappa_platform>(at.dx, at.dy));
}

void kappa_body::on_step()
{
    if (const Phase p = due(); p != phase) enter(p);
    ++phase_frames;
    bob();
    if (phase == Phase::fading) {
        if (fade(-1)) {
            rt::world().destroy_all<kappa_water>();
            destroy();
            release_arena();
        }
        return;
    }
    if (stage() == Stage::fight) {
        if (alph < 100) alph += kFadeInStep;
        patrol();
    }
    alpha = alph / 100.0;
    attack();
}

void kappa_body::bob()
{
    gravity = kBobGravity;
    if (y < kBobAboutY) gravity_direction = 270;
    if (y > kBobAboutY) gravity_direction = 90;
}

void kappa_body::patrol()
{
    if (x > kPatrolRight) hspeed = -kPatrolSpeed;
    if (x < kPatrolLeft) hspeed = kPatrolSpeed;
}

void kappa_body::attack()
{
    if (fire == 0) firetype = rt::rng().irandom(1);
    kappa_head* head = rt::world().first<kappa_head>();
    if (stage() != Stage::fight || !head) return;
    ++fire;
    if (firetype == 0) {
        if (fire == kOpenAt) head->frame = 1;
        if (fire == kFireballsAt) {
            for (const rt::Kind* f : fireball_kinds)
                rt::world().create(*f, head->x + kFireballMouth.dx, head->y + kFireballMouth.dy);
            play("kappa_flame_sound");
        }
        if (fire == kCycleEnd) head->frame = 0;
    } else {
        for (int at : kTorpedoesAt)
            if (fire == at)
                rt::world().create<kappa_torpedo>(head->x + kTorpedoMouth.dx, head->y + kTorpedoMouth.dy);
    }
    if (fire == kCycleEnd) fire = 0;
}

void kappa_body::fields(rt::Fields& f)
{
    boss_piece::fields(f);
    f.field("activate", activate);
    f.field("fire", fire);
    f.field("firetype", firetype);
    f.field("phase_frames", phase_frames);
}

// ---- the head

void kappa_head::on_create()
{
    hp = kHeadLife;
    aim_x = kHeadAimX;
    aim_y = kHeadAimY;
    homing = run::Homing::kappa_head;
    mus = 0;
    frame = 0;
    image_speed = 0;
}

void kappa_head::on_step()
{
    if (hp <= 0) {
        rt::world().each<kappa_body>([](kappa_body& b) { b.set(kappa_body::Stage::head_beaten); });
        destroy();
        rt::world().destroy_all<kappa_platform>();
        for (const rt::Kind* jet : jet_kinds) rt::world().destroy_all(*jet);
        rt::world().destroy_all<kappa_torpedo>();
        rt::world().destroy_all<shot_parent>();
        return;
    }
    if (mus == 0 && x < kIntroLeftOfX && !death_fading()) {
        rt::world().create<bossintro>(0, 0);
        mus = 1;
    }
}

void kappa_head::on_end_step()
{
    if (const kappa_body* b = rt::world().first<kappa_body>()) {
        x = b->x + kHeadOnBody.dx;
        y = b->y + kHeadOnBody.dy;
    }
}

void kappa_head::on_destroy()
{
    pay_reward(*this, kCoins, kStar);
    rt::world().destroy_all<kappa_water>();
}

void kappa_head::fields(rt::Fields& f)
{
    boss_parent::fields(f);
    f.field("mus", mus);
}

// ---- jets and water

void kappa_jet::on_step()
{
    const kappa_body* b = rt::world().first<kappa_body>();
    if (!b || rt::eq(b->hspeed, 0)) return; // at a standstill it stays where it is
    const bool right = b->hspeed > 0;
    x = b->x + kind->data_as<Jet>()->dx + (right ? kJetMirrorDx : 0);
    y = b->y + kJetDy;
    xscale = right ? -1 : 1;
}

void kappa_water::on_create()
{
    xscale = kWaterAcross;
    yscale = kWaterDown;
    blend = rt::kWhite;
    alpha = 0;
}

void kappa_water::on_step()
{
    const kappa_body* b = rt::world().first<kappa_body>();
    alpha = b ? b->alph / kWaterShare : 0;
}

// ---- the platforms

void kappa_platform::on_create()
{
    set_motion(180, kScrollSpeed);
    hp = kPlatformLife;
    frozen = -1;
    enter(run::Arena::scrolling_in);
}

// In place of the level pieces' checkpoint rule: a platform never makes one.
void kappa_platform::on_begin_step()
{
    blend = rt::kWhite;
    alpha = 1;
}

void kappa_platform::on_step()
{
    if (giga* g = meeting<giga>(x - kPlatformLead, y)) {
        hurt_robot(*g, kPlatformDamage);
        burst(*this); // whether the hit counted or not
        return;
    }
    --frozen;
    if (hp <= 0) {
        destroy();
        state::create_named("explosion_mid", x + kPlatformBoom.dx, y + kPlatformBoom.dy);
        play("explosion_sound");
        return;
    }
    if (const rt::Instance* a = arena(); a && x < a->x + kPlatformGoneDx) {
        destroy();
        return;
    }
    // Riding it, the robot runs; back on the pier the arena stands it again.
    if (giga* g = meeting<giga>(x, y - 1)) g->run = 1;
}

// Frozen, it stops where it is; the thaw lets it move on.
void kappa_platform::on_end_step()
{
    static constexpr Freeze kFreeze{.save_h = true,
                                    .thaw_image = "kappa_platform_ani",
                                    .thaw_image_speed = 1,
                                    .frozen_image = "kappa_platform_frozen",
                                    .holds = true};
    run::apply_freeze(*this, kFreeze);
}

void kappa_platform::fields(rt::Fields& f)
{
    lvl_parent::fields(f);
    f.field("hp", hp);
    f.field("aim_x", aim_x);
    f.field("aim_y", aim_y);
    f.field("frozen", frozen);
    f.field("hspd", hspd);
}

// ---- fireballs and torpedoes

void kappa_fireball::on_create()
{
    hp = 1;
    frozen = -1;
    activate = run::kDormant;
    set_motion(kind->data_as<Fireball>()->direction, kFireballSpeed);
    image_speed = kFireballAnimSpeed;
}

double kappa_fireball::damage() const
{
    return kFireballDamage;
}

void kappa_torpedo::on_create()
{
    hp = 1;
    frozen = -1;
    activate = run::kDormant;
    set_motion(180, kTorpedoSpeed);
    angle = 0;
    play("kappa_torpedo_sound");
}

void kappa_torpedo::on_step()
{
    // It steers until something makes it active.
    if (const giga* g = rt::world().first<giga>(); g && activate == run::kDormant) {
        const double course = rt::steer(direction(), rt::point_direction(x, y, g->x, g->y), kTorpedoTurn);
        set_motion(course, kTorpedoSpeed);
        angle = course - 180; // the image faces left
    }
    if (hp <= 0) {
        state::create_named("explosion_mid", x, y);
        play("explosion_sound");
        destroy();
        return;
    }
    if (rt::eq(hspeed, 0)) destroy(); // straight up or down: given up
}

// Frozen, it drifts with the ground; thawed, it falls as it steers.
const Freeze& kappa_torpedo::freeze() const
{
    static constexpr Freeze kFreeze{.save_h = true,
                                    .save_v = true,
                                    .thaw_gravity = 1,
                                    .thaw_image = "kappa_torpedo_ani",
                                    .thaw_image_speed = 1,
                                    .drifts = true,
                                    .frozen_image = "kappa_torpedo_frozen"};
    return kFreeze;
}

void kappa_torpedo::on_terrain(run::lvl_parent&)
{
    blow_up(*this, "explosion_sound");
}

void kappa_torpedo::on_robot(giga& robot)
{
    hurt_robot(robot, kTorpedoDamage);
    blow_up(*this, "shot_hit_sound");
}

void register_kappa(rt::World& w)
{
    w.add<kappa_body>({.name = "kappa_body", .image = "kappa_body", .depth = kDepthBody});
    w.add<kappa_head>({.name = "kappa_head", .image = "kappa_head_ani", .depth = kDepthBoss});
    for (int i = 0; i < 3; ++i)
        jet_kinds[i] =
            &w.add_data<kappa_jet>({.name = kJets[i], .image = kJets[i], .depth = kDepthJets}, kJetRows[i])
                 .kind();
    w.add<kappa_water>({.name = "kappa_water", .image = "kappa_water", .depth = kDepthWater});
    w.add<kappa_platform>(
        {.name = "kappa_platform", .image = "kappa_platform_ani", .depth = kDepthBoss + 3, .solid = true});
    for (int i = 0; i < 3; ++i)
        fireball_kinds[i] =
            &w.add_data<kappa_fireball>(
                  {.name = kFireballs[i], .image = "kappa_fireball_ani", .depth = kDepthBossShot},
                  kCourses[i])
                 .collides<giga>(&kappa_fireball::on_robot)
                 .kind();
    w.add<kappa_torpedo>({.name = "kappa_torpedo", .image = "kappa_torpedo_ani", .depth = kDepthBossShot})
        .collides<run::lvl_parent>(&kappa_torpedo::on_terrain)
        .collides<giga>(&kappa_torpedo::on_robot);
}

} // namespace actors
