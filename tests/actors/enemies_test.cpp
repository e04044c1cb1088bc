// The regular enemies and hazards as the pieces place them: start values, reward and contact
// damage for every kind, then each one's wake, motion and attack, frame by frame.
#include "actors/field.hpp"
#include "runtime/engine.hpp"
#include "runtime/math.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using run::hittable;

// Holds what one kind must show in the two contract tests: the first creates it, beats it and
// measures the explosion and the reward from where it stood, the second sets it on the robot and
// measures the life lost. Both walk the same table, so a kind added to it is covered by both.
struct Contract {
    const char* kind;
    double hp, aim_x, aim_y;
    double boom_x, boom_y; // explosion_mid when beaten
    const char* drop;      // "bit or mon", "bit", "byte" or nullptr
    double drop_x, drop_y;
    double contact; // robot hp lost on contact with damage_x 1.5
};

// Where each starts relative to where it is created.
struct Shift {
    const char* kind;
    double dx, dy;
};
// Kinds left out start exactly where they are created. A tengu made at x 100 stands at 288, and a
// karakasa made at y -100 stands at 220.
constexpr Shift kShifts[] = {{"tengu", 188, 0},
                             {"karakasa", 0, 320},
                             {"paracannon", 0, -8},
                             {"nurikabe_fall", -3, 0},
                             {"tutblock_fall", -3, 0}};

// contact divided by 1.5 gives the damage before the body factor: the spike's 30 is 20, the
// turret's 3 is 2. The shachi's 6 is not scaled.
const Contract kContracts[] = {
    {"wheelie_kozo", 21, 8, 8, 7, 10, "bit or mon", 0, 8, 6},
    {"neko", 11, 8, 8, 16, 8, "bit or mon", 8, 0, 9},
    {"bakezori", 5, 8, 16, 12, 12, "bit or mon", 0, 0, 9},
    {"shachi", 20, 8, 24, 12, 22, "bit or mon", 8, 8, 6}, // a flat bite
    {"burabura", 5, 8, 12, 8, 12, "bit or mon", 0, 0, 15},
    {"tengu", 21, 8, 8, 16, 8, "bit or mon", 12, 12, 6},
    {"karakasa", 12, 8, 12, 8, 8, "bit", 8, 8, 6},
    {"turret", 40, 4, 28, 8, 25, "bit or mon", 8, 24, 3},
    {"paracannon", 15, 16, 16, 16, 16, "bit or mon", 8, 8, 3},
    {"cauldron", 41, 24, 24, 32, 32, "bit or mon", 16, 16, 6},
    {"spike", 100, 16, 16, 8, 25, nullptr, 0, 0, 30},
    {"lamp", 60, 16, 16, 8, 25, "byte", 4, 8, 0},
    {"nurikabe_fall", 60, 32, 32, 32, 32, nullptr, 0, 0, 0},
    {"tutblock_fall", 10, 32, 32, 32, 32, nullptr, 0, 0, 0},
};

// Adds all three kinds up because many rows leave the choice between bit and mon open; a test that
// allows for either can still demand exactly one.
int rewards(field::Field& f)
{
    return f.count("bit") + f.count("mon") + f.count("byte");
}

TEST(EnemyContract, StartValuesExplosionAndRewardOfEveryKind)
{
    for (const Contract& c : kContracts) {
        SCOPED_TRACE(c.kind);
        field::Field f;
        double dx = 0, dy = 0;
        for (const Shift& s : kShifts)
            if (std::string_view(s.kind) == c.kind) dx = s.dx, dy = s.dy;
        // Well clear of every zone, so nothing wakes.
        auto* p = f.make<hittable>(c.kind, 100, -100);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->is<run::enemy_parent>());
        EXPECT_EQ(p->x, 100 + dx);
        EXPECT_EQ(p->y, -100 + dy);
        EXPECT_EQ(p->hp, c.hp);
        EXPECT_EQ(p->aim_x, c.aim_x);
        EXPECT_EQ(p->aim_y, c.aim_y);
        EXPECT_EQ(p->activate, 0);
        EXPECT_EQ(p->frozen, -1);
        f.run(1);
        p->hp = 0;
        // The place is noted and all motion stopped before the beating frame, so the offsets are
        // measured from where it was beaten.
        double x = p->x, y = p->y;
        p->hspeed = p->vspeed = p->gravity = 0;
        f.run(1);
        EXPECT_EQ(f.count(c.kind), 0);
        rt::Instance* boom = f.g().first("explosion_mid");
        ASSERT_NE(boom, nullptr);
        EXPECT_EQ(boom->xstart, x + c.boom_x);
        EXPECT_EQ(boom->ystart, y + c.boom_y);
        if (!c.drop) {
            EXPECT_EQ(rewards(f), 0);
            continue;
        }
        ASSERT_EQ(rewards(f), 1);
        std::string drop = c.drop;
        // For "bit or mon" this picks whichever is there. If a kind that must leave a bit left a
        // mon, the mon is picked and the name check below fails.
        rt::Instance* r = f.g().first(drop == "byte" ? "byte" : f.count("bit") ? "bit" : "mon");
        if (drop != "bit or mon") {
            EXPECT_EQ(r->kind->name(), drop);
        }
        EXPECT_NEAR(r->xstart, x + c.drop_x, 0.5);
        EXPECT_NEAR(r->ystart, y + c.drop_y, 0.5);
    }
}

TEST(EnemyContract, ContactCostsItsDamageTimesTheBodyFactor)
{
    for (double damage_x : {1.0, 1.5})
        for (const Contract& c : kContracts) {
            SCOPED_TRACE(std::string(c.kind) + " x" + std::to_string(damage_x));
            field::Field f;
            player::giga* robot = f.standing();
            f.mc().damage_x = damage_x;
            auto* p = f.make<hittable>(c.kind, 0, 0);
            // Placed by hand after creation, since the shift made on creation would put some kinds
            // well away from the robot.
            p->x = robot->x - 4;
            p->y = robot->y + 8;
            p->hspeed = p->vspeed = p->gravity = 0;
            double hp = robot->hp;
            f.run(1);
            // The neko's 9 becomes 6 at factor 1 and stays 9 at 1.5; the shachi costs 6 at both.
            double expected = std::string_view(c.kind) == "shachi" ? 6 : c.contact / 1.5 * damage_x;
            EXPECT_DOUBLE_EQ(hp - robot->hp, expected);
        }
}

// Frames from creation inside the zone to the first shot, and between the next shots.
TEST(EnemyAttack, GunsFireTheirFirstShotAndThenKeepTheirPeriod)
{
    struct Case {
        const char* kind;
        const char* shot;
        int first, period;
    };
    for (Case c : {Case{"turret", "enemy_shot", 30, 30}, Case{"paracannon", "enemy_shot", 1, 40},
                   Case{"cauldron", "cannon_shot", 10, 30}}) {
        SCOPED_TRACE(c.kind);
        field::Field f;
        auto* gun = f.make<hittable>(c.kind, 470, 40);
        std::vector<int> shots;
        int made = 0;
        for (int frame = 1; frame <= 120; ++frame) {
            gun->x = 470; // held in the zone
            f.run(1);
            if (frame == 1) {
                EXPECT_EQ(gun->activate, 1) << "wakes in the frame it touches its zone";
            }
            // Shots leave the room fast; count them by their sound.
            int sounds =
                f.sounds(c.shot == std::string("cannon_shot") ? "cauldron_shot" : "turret_shot_sound");
            if (sounds > made) {
                // The turret wakes in frame 1 and is heard in frame 31, which is recorded as 30.
                shots.push_back(frame - 1); // frames after the waking frame
                made = sounds;
            }
        }
        ASSERT_GE(shots.size(), 2u);
        EXPECT_EQ(shots[0], c.first);
        EXPECT_EQ(shots[1] - shots[0], c.period);
    }
}

TEST(EnemyAttack, ABeatenTurretStillFiresInItsFiringFrame)
{
    field::Field f;
    auto* gun = f.make<hittable>("turret", 470, 40);
    // The waking frame and 29 more, so the next frame is the one in which the first shot is due.
    f.run(30);
    EXPECT_EQ(f.sounds("turret_shot_sound"), 0);
    // Health is gone before the firing frame starts, yet that one frame both fires the shot and
    // removes the turret.
    gun->hp = 0;
    f.run(1);
    EXPECT_EQ(f.count("turret"), 0);
    EXPECT_EQ(f.sounds("turret_shot_sound"), 1);
    EXPECT_EQ(f.count("enemy_shot"), 1);
}

// Speeds once awake: the runners and the flyer speed up, the leaper climbs.
TEST(EnemyWake, EachSpeedsUpInItsOwnZone)
{
    struct Case {
        const char* kind;
        double x, y; // created here, touching its zone
        double hspeed, vspeed;
        const char* sound;
    };
    // The tengu moves itself 188 right when created, so 530 - 188 brings it to 530, just past the
    // left edge of activate_zone_b at 528. The bakezori is met further left, by the zone that
    // starts at 240, hence its 300.
    const Case cases[] = {
        {"wheelie_kozo", 440, 100, -4.5, 0, "kozo_rev"}, {"neko", 440, 100, -9, 0, "neko_rev"},
        {"tengu", 530 - 188, 100, -6, 0, nullptr},       {"shachi", 440, 100, -4.5, -2, nullptr},
        {"bakezori", 300, 100, -3, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        field::Field f;
        auto* p = f.make<hittable>(c.kind, c.x, c.y);
        // Gravity would add to vspeed within the same frame and hide the speed set on waking.
        p->gravity = 0;
        f.run(1);
        ASSERT_TRUE(f.alive(p));
        EXPECT_EQ(p->activate, 1);
        EXPECT_DOUBLE_EQ(p->hspeed, c.hspeed);
        EXPECT_DOUBLE_EQ(p->vspeed, c.vspeed);
        if (c.sound) {
            EXPECT_EQ(f.sounds(c.sound), 1);
        }
    }
}

TEST(EnemyWake, ARunningNekoRaisesOnePuffEverySixFramesAndADormantOneNone)
{
    field::Field f;
    f.floor();
    auto* dormant = f.make<hittable>("neko", 100, 200);
    f.run(30);
    EXPECT_EQ(f.count("dust_effect"), 0);
    auto* cat = f.make<hittable>("neko", 500, 200);
    std::vector<int> puffs;
    // A puff may last more than one frame and would then be met again; insert() reports true only
    // for an id not seen before, so each puff is noted once, in the first frame it is seen.
    std::set<int64_t> seen;
    for (int frame = 1; frame <= 40; ++frame) {
        // At 9 pixels a frame the cat would be 360 pixels further left after 40 frames, so it is
        // put back each time.
        cat->x = 500;
        f.run(1);
        for (rt::Instance* d : f.g().all("dust_effect"))
            if (seen.insert(d->id).second) puffs.push_back(frame);
    }
    ASSERT_GE(puffs.size(), 3u);
    EXPECT_EQ(puffs[1] - puffs[0], 6);
    EXPECT_EQ(puffs[2] - puffs[1], 6);
    EXPECT_EQ(dormant->activate, 0);
}

// Walkers stand on the scrolling ground: put back and moved again by their own speed, they keep
// their place on it.
TEST(EnemyWake, DormantWalkersRideTheScrollingGround)
{
    for (const char* kind : {"wheelie_kozo", "neko", "shachi"}) {
        SCOPED_TRACE(kind);
        field::Field f;
        f.floor(3);
        auto* p = f.make<hittable>(kind, 200, 150);
        // Time to fall from 150 and settle; the ten frames measured next are then plain scrolling,
        // 10 times 3 pixels.
        f.run(60);
        double x = p->x;
        double bottom = p->shape().y1;
        f.run(10);
        EXPECT_DOUBLE_EQ(p->x, x - 30);
        EXPECT_EQ(p->shape().y1, bottom);
        EXPECT_EQ(bottom, field::kGroundTop) << "stands on the ground";
    }
}

TEST(EnemyWake, TheBakezoriSlapsUpOnLeavingItsZoneAndFallsThroughTheGround)
{
    field::Field f;
    f.floor();
    // Made near the left edge of its zone, which is at 240, so it runs out of it within the 20
    // frames the loop allows.
    auto* z = f.make<hittable>("bakezori", 250, 200);
    f.run(1);
    ASSERT_TRUE(f.alive(z));
    EXPECT_EQ(z->activate, run::kActive);
    int frames = 0;
    while (f.alive(z) && z->activate == run::kActive && frames < 20) f.run(1), ++frames;
    ASSERT_TRUE(f.alive(z));
    EXPECT_EQ(z->activate, 2);
    EXPECT_LE(z->shape().x1, 240) << "out of its zone";
    EXPECT_DOUBLE_EQ(z->vspeed, -8 + 0.5) << "slapped up, gravity already in this frame";
    EXPECT_EQ(z->aim_y, 30);
    EXPECT_EQ(f.sounds("bakezori_slap"), 1);
    // Copied before each frame, since the instance can't be read once removed. After the loop they
    // hold the last place it was seen.
    double x = 0, y = 0;
    for (int i = 0; i < 200 && f.alive(z); ++i) {
        x = z->x;
        y = z->y;
        f.run(1);
    }
    EXPECT_FALSE(f.alive(z)) << "removed once out of the room below";
    EXPECT_GT(y, 296 - 40);
    ASSERT_EQ(rewards(f), 1);
    rt::Instance* r = f.g().first(f.count("bit") ? "bit" : "mon");
    // The reward appears 3 pixels left of that place: the bakezori still took its step left in the
    // frame that removed it.
    EXPECT_NEAR(r->xstart, x - 3, 0.5);
}

TEST(EnemyWake, AShachiThatLandedOutsideItsZoneIsNotRemovedOnTheLeft)
{
    field::Field f;
    f.floor(3);
    // In the air after a leap, coming down well left of its zone.
    auto* s = f.make<hittable>("shachi", 300, 160);
    // Sets the middle of a leap directly instead of waiting for one: active, moving left and
    // already falling.
    s->activate = run::kActive;
    s->hspeed = -4.5;
    s->vspeed = 2;
    f.run(20);
    EXPECT_EQ(s->activate, run::kDormant) << "landed";
    EXPECT_EQ(s->image, f.g().engine().assets.image_id("shachi_wake"));
    // 150 frames at 3 pixels carry it 450 further left, out of the room. Landing made it dormant,
    // and a dormant part is not removed for being outside.
    f.run(150);
    ASSERT_TRUE(f.alive(s));
    EXPECT_LT(s->x, -40);
    EXPECT_EQ(f.count("bit") + f.count("mon"), 0);
}

TEST(EnemyWake, AKarakasaWaitsBelowTheRoomLaunchesAtX320AndGoesOnlyLeftOfTheRoom)
{
    field::Field f;
    auto* k = f.make<hittable>("karakasa", 420, 0); // moves itself to y 320, below the room
    f.run(30);
    EXPECT_TRUE(f.alive(k));
    EXPECT_EQ(k->activate, 0);
    while (f.alive(k) && k->x > 320) f.run(1);
    // Gives the launch test a frame that starts with x at 320 or less.
    f.run(1);
    ASSERT_TRUE(f.alive(k));
    EXPECT_EQ(k->activate, 1);
    EXPECT_EQ(f.sounds("karakasa_launch_sound"), 1);
    // Each stage lasts only part of the flight, so the flags remember whether its image was seen
    // in any frame.
    bool apex = false, glide = false;
    for (int i = 0; i < 200 && f.alive(k); ++i) {
        f.run(1);
        if (!f.alive(k)) break;
        apex |= k->image == f.g().engine().assets.image_id("karakasa_ani2");
        if (k->image == f.g().engine().assets.image_id("karakasa_ani3")) {
            glide = true;
            EXPECT_DOUBLE_EQ(k->vspeed, 2);
        }
    }
    EXPECT_TRUE(apex);
    EXPECT_TRUE(glide);
    EXPECT_FALSE(f.alive(k));
    EXPECT_EQ(f.count("bit"), 1) << "always a bit";
}

TEST(EnemyWake, ABuraburaOnTheInvulnerableRobotStillBurstsAndDrops)
{
    field::Field f;
    player::giga* robot = f.standing();
    // Makes the robot invulnerable, so contact can't cost life and the burst must come from the
    // touch alone.
    robot->hurt = 20;
    double hp = robot->hp;
    auto* b = f.make<hittable>("burabura", robot->x, robot->y + 8);
    f.run(1);
    EXPECT_FALSE(f.alive(b));
    EXPECT_EQ(robot->hp, hp);
    EXPECT_EQ(f.count("explosion_mid"), 1);
    EXPECT_EQ(rewards(f), 1);
}

TEST(EnemyShots, ABulletBurstsOnABuraburaThatTakesNoHarm)
{
    field::Field f;
    auto* b = f.make<hittable>("burabura", 200, 100);
    auto* shot = f.make<hittable>("enemy_shot", 224, 104);
    f.run(3);
    EXPECT_FALSE(f.alive(shot));
    EXPECT_EQ(f.sounds("shot_hit_sound"), 1);
    EXPECT_EQ(f.count("explosion_sml"), 1);
    ASSERT_TRUE(f.alive(b));
    EXPECT_EQ(b->hp, 5);
}

TEST(EnemyShots, ShotsBurstOnTheInvulnerableRobotAndKeepTheirTint)
{
    for (const char* kind : {"enemy_shot", "cannon_shot"}) {
        SCOPED_TRACE(kind);
        field::Field f;
        player::giga* robot = f.standing();
        robot->hurt = 10;
        double hp = robot->hp;
        auto* shot = f.make<hittable>(kind, 300, 100);
        shot->blend = run::kHitTint;
        f.run(1);
        ASSERT_TRUE(f.alive(shot));
        EXPECT_EQ(shot->blend, run::kHitTint) << "no tint reset";
        shot->x = robot->x;
        shot->y = robot->y + 10;
        // A bullet at a standstill is removed without a burst, so a small speed remains; 0.1
        // hardly shifts it off the robot.
        shot->hspeed = 0.1; // still moving
        shot->vspeed = shot->gravity = 0;
        f.run(1);
        EXPECT_FALSE(f.alive(shot));
        EXPECT_EQ(robot->hp, hp);
        EXPECT_EQ(f.sounds("shot_hit_sound"), 1);
    }
}

TEST(EnemyShots, ABulletIsGoneOnceStoppedShotDownOrOutOfTheRoom)
{
    struct Case {
        double hspeed, hp, x;
    };
    // One condition per case with the other two in order: no speed, no health, and x left of the
    // room.
    for (Case c : {Case{0, 1, 300}, Case{-14, 0, 300}, Case{-14, 1, -20}}) {
        field::Field f;
        auto* shot = f.make<hittable>("enemy_shot", c.x, 100);
        shot->hspeed = c.hspeed;
        shot->hp = c.hp;
        f.run(1);
        EXPECT_FALSE(f.alive(shot));
        EXPECT_EQ(f.count("explosion_sml"), 0) << "no burst";
    }
}

// The bullet is in no parent kind: only the beam and the slash, which name it, act on it.
TEST(EnemyShots, TheBeamShootsABulletDownAndTheSlashSendsItAway)
{
    // Each weapon's shot is met by a bullet set just inside it, the frame after it is made.
    struct Case {
        int robot, arm;
        const char* shot;
        bool survives;
    };
    for (Case c : {Case{4, 1, "z_shot_2", false}, Case{6, 0, "m_shot", true}}) {
        SCOPED_TRACE(c.shot);
        field::Field f;
        player::giga* robot = f.standing(c.robot);
        f.mc().equip_arm = c.arm;
        f.g().press(rt::Key::enter);
        ASSERT_TRUE(f.g().run_until([&] { return f.count(c.shot) > 0; }, 10));
        const rt::Instance* shot = f.g().first(c.shot);
        // 20 pixels in from the shot's left edge and halfway up, so the two overlap at once
        // instead of having to meet in flight.
        auto* bullet =
            f.make<hittable>("enemy_shot", shot->shape().x0 + 20, (shot->shape().y0 + shot->shape().y1) / 2);
        f.run(2); // hurt in one frame's collisions, gone in the next frame's step
        EXPECT_DOUBLE_EQ(robot->hp, state::kFullLife) << "it never reached the robot";
        ASSERT_EQ(f.alive(bullet), c.survives);
        // The shot-down bullet no longer exists; reading its direction or state would touch a
        // removed instance.
        if (!c.survives) continue;
        EXPECT_NEAR(bullet->direction(), 45, 1e-6);
        EXPECT_EQ(bullet->activate, -1);
    }
}

// A part that never meets its zone and never leaves the room while active is never removed.
TEST(EnemyLifetime, ADormantPartOutsideTheRoomStaysForGood)
{
    field::Field f;
    auto* p = f.make<hittable>("turret", 100, 400); // below the room, below every zone
    f.run(200);
    EXPECT_TRUE(f.alive(p));
    EXPECT_EQ(p->activate, 0);
    // From x 100 this means over 500 pixels of scrolling: the part is carried along although
    // dormant, and is still kept.
    EXPECT_LT(p->x, -400);
}

} // namespace
