// The robot on the terrain: spawn, the fall and landing, the walk to its place, walls, edges,
// body parts, hits and death.
#include "player/rig.hpp"
#include "runtime/math.hpp"

#include <gtest/gtest.h>

using player::giga;
using rig::kStandY;
using rig::Rig;

TEST(PlayerSpawn, MakesTheControlsThenTheChosenRobotAndRemovesItself)
{
    Rig r;
    for (int n = 1; n <= 8; ++n) {
        r.fresh();
        r.floor();
        r.w().create<player::object66>(300, 100);
        giga* robot = r.spawn(n);
        ASSERT_NE(robot, nullptr) << n;
        EXPECT_EQ(robot->kind->name(), player::kRobotKinds[n - 1]);
        EXPECT_TRUE(robot->is<giga>());
        EXPECT_EQ(r.w().count<giga>(), 1);
        EXPECT_EQ(robot->xstart, 140);
        EXPECT_EQ(robot->ystart, 120);
        EXPECT_EQ(robot->hp, 42);
        EXPECT_EQ(robot->gravity, 1);
        auto* button = r.button();
        ASSERT_NE(button, nullptr);
        EXPECT_LT(button->order, robot->order) << "the controls act before the robot in each frame";
        EXPECT_EQ(r.g().count("character_spawn"), 0);
        EXPECT_EQ(r.w().count<player::object66>(), 0);
    }
}

TEST(PlayerSpawn, NoRobotNumberMakesOnlyTheControls)
{
    Rig r;
    for (int n : {0, 9}) {
        r.fresh();
        r.w().create<player::object66>(300, 100);
        EXPECT_EQ(r.spawn(n), nullptr);
        EXPECT_NE(r.button(), nullptr);
        EXPECT_EQ(r.w().count<player::object66>(), 1) << "left alone when no robot comes";
    }
}

TEST(PlayerMotion, FallsLandsWithOneSoundAndWalksThirteenFramesToItsPlace)
{
    Rig r;
    r.floor();
    giga* robot = r.spawn();
    int landed_at = -1;
    std::vector<double> xs;
    for (int f = 0; f < 80; ++f) {
        r.g().run(1);
        xs.push_back(robot->x);
        if (landed_at < 0 && r.sounds("land_sound") == 1) landed_at = f;
    }
    ASSERT_GE(landed_at, 0);
    EXPECT_EQ(r.sounds("land_sound"), 1);
    EXPECT_EQ(robot->y, kStandY);
    // It does not advance in the air, then walks one pixel a frame from its landing frame on.
    EXPECT_EQ(xs[landed_at - 1], 140);
    EXPECT_EQ(xs[landed_at], 141);
    EXPECT_EQ(xs[landed_at + 12], 153);
    EXPECT_EQ(xs.back(), 153);
    EXPECT_EQ(robot->djump, state::Jump::ready);
    EXPECT_EQ(robot->air, 0);
}

TEST(PlayerMotion, RunsTheShortCycleWhileCatchingUpAndTheFullOneInPlace)
{
    Rig r;
    r.floor();
    giga* robot = r.spawn();
    r.g().run(11); // landed
    ASSERT_EQ(robot->y, kStandY);
    auto pose = [&] {
        for (int i = 0; i < 4; ++i)
            if (robot->image == r.image_id("giga_run" + std::to_string(i + 1))) return i + 1;
        return 0;
    };
    // Count how long each running image is shown, in place (x 153) after catching up.
    r.g().run(40);
    ASSERT_EQ(robot->x, 153);
    std::vector<int> seen;
    for (int f = 0; f < 40; ++f) {
        r.g().run(1);
        seen.push_back(pose());
    }
    for (int p : seen) EXPECT_NE(p, 0);
    int changes = 0;
    for (size_t i = 1; i < seen.size(); ++i) changes += seen[i] != seen[i - 1];
    EXPECT_EQ(changes, 8) << "four images of five frames each, twice over";

    // Held behind its place (a wall pushing it back), then free: a 14-frame cycle.
    Rig c;
    c.floor();
    giga* b = c.spawn();
    c.g().run(11);
    b->x = 60;
    std::vector<int> ani;
    for (int f = 0; f < 28; ++f) {
        c.g().run(1);
        ani.push_back(b->ani);
    }
    int wraps = 0;
    for (int a : ani) wraps += a == 0;
    EXPECT_EQ(wraps, 2);
    for (int a : ani) EXPECT_TRUE(a != 5 && a != 10 && a != 15) << a;
}

TEST(PlayerMotion, AWallAheadShowsTheStandingImageAndPushesTheRobotBack)
{
    Rig r;
    giga* robot = r.standing();
    ASSERT_EQ(robot->x, 153);
    // A wall scrolling at 3 pixels a frame, its face 3 pixels ahead of the robot's mask.
    auto* wall = r.ground(robot->x + 19, 100, 64, 124, 3);
    r.g().run(1);
    EXPECT_EQ(robot->image, r.image_id("giga_stand"));
    for (int f = 0; f < 10; ++f) {
        double before = robot->x;
        r.g().run(1);
        EXPECT_EQ(robot->x, before - 3);
        EXPECT_EQ(robot->image, r.image_id("giga_stand"));
        EXPECT_EQ(robot->y, kStandY);
    }
    // Deep in a wall it backs off no more than 4 pixels a frame.
    wall->scroll = 0;
    wall->x = robot->x + 8;
    double before = robot->x;
    r.g().run(1);
    EXPECT_EQ(robot->x, before - 4);
    // Once the wall is gone it walks back to its place.
    wall->destroy();
    r.g().run(60);
    EXPECT_EQ(robot->x, 153);
}

TEST(PlayerMotion, EverySolidCountsForTheFreeTestsButOnlyPiecesAreGround)
{
    Rig r;
    giga* robot = r.standing();
    r.hazard(robot->x + 19, 100, 64, 124);
    r.g().run(1);
    EXPECT_EQ(robot->x, 152) << "pushed back by a standing hazard wall";
    r.g().run(5);
    EXPECT_EQ(robot->x, 152);

    // A robot over a hazard wall alone is not held up by it.
    Rig h;
    h.hazard(100, rig::kGroundTop, 200, 72);
    giga* falling = h.spawn();
    h.g().run(20);
    EXPECT_GT(falling->y, kStandY);
}

TEST(PlayerMotion, RunningOffAnEdgeUsesTheGroundJump)
{
    for (int leg : {0, 1}) {
        Rig r;
        r.mc().equip_leg = leg;
        // Ground that scrolls away under the robot, ending just past it.
        r.ground(-200, rig::kGroundTop, 500, 72, 3);
        giga* robot = r.spawn();
        r.g().run(12);
        ASSERT_EQ(robot->y, kStandY);
        ASSERT_TRUE(r.g().run_until([&] { return !robot->ground_below(); }, 60));
        EXPECT_EQ(robot->djump, state::Jump::first_used);
        r.g().press(rt::Key::space);
        r.g().run(1);
        if (leg == 1) {
            EXPECT_EQ(robot->vspeed, -9) << "L.BOOST still boosts (-10, then gravity)";
            EXPECT_EQ(robot->djump, state::Jump::spent);
            EXPECT_EQ(r.sounds("j_boost_sound"), 1);
        } else {
            EXPECT_GT(robot->vspeed, 0) << "no ground jump in the air";
            EXPECT_EQ(robot->djump, state::Jump::first_used);
        }
    }
}

TEST(PlayerMotion, HittingACeilingEndsTheRiseAndLetsTheBoostRunAgain)
{
    Rig r;
    r.mc().equip_leg = 1;
    giga* robot = r.standing();
    r.ground(0, 100, 400, 20); // ceiling bottom at 120: 56 px of room above the robot's mask top at 180
    r.g().press(rt::Key::space);
    ASSERT_TRUE(r.g().run_until([&] { return robot->vspeed >= 0; }, 20));
    EXPECT_LT(robot->y + 4 - 120, 12) << "stopped under the ceiling";
    EXPECT_GE(robot->y + 4, 120);
    EXPECT_EQ(robot->djump, state::Jump::first_used);
    r.g().run(8); // well clear of the ceiling, else the boost meets it at once
    r.g().press(rt::Key::space);
    r.g().run(1);
    EXPECT_EQ(robot->djump, state::Jump::spent);
}

TEST(PlayerParts, BatteryHoldsExtraLifeAndDrainsItBackToFull)
{
    Rig r;
    r.mc().equip_body = 2;
    giga* robot = r.standing();
    robot->hp = 100;
    r.g().run(1);
    EXPECT_NEAR(robot->hp, 84, 1e-9) << "cut to twice the life at the end of the frame";
    r.g().run(100);
    EXPECT_NEAR(robot->hp, 83, 1e-6) << "0.01 a frame";
    r.g().run(4100);
    EXPECT_NEAR(robot->hp, 42, 1e-4);
    EXPECT_GT(robot->hp, 42 - 0.005) << "stops at full, not one step under it";
    double settled = robot->hp;
    r.g().run(50);
    EXPECT_EQ(robot->hp, settled);

    Rig plain;
    giga* p = plain.standing();
    p->hp = 60;
    plain.g().run(1);
    EXPECT_EQ(p->hp, 42) << "without the battery any excess goes at once";
}

TEST(PlayerParts, RegenRestoresLifeButNotFromZero)
{
    Rig r;
    r.mc().equip_body = 3;
    giga* robot = r.standing();
    robot->hp = 10;
    r.g().run(50);
    EXPECT_NEAR(robot->hp, 11, 1e-9);
    robot->hp = 41.99;
    r.g().run(5);
    EXPECT_EQ(robot->hp, 42);

    robot->hp = 0;
    r.g().run(1);
    EXPECT_EQ(r.robot(), nullptr) << "at exactly 0 it dies before it could heal";
}

TEST(PlayerHits, HitsWithinThirtyFramesOfTheLastCostNothing)
{
    Rig r;
    r.mc().damage_x = 1.5;
    giga* robot = r.standing();
    auto hit_at = [&](int frame_from_start, int& now) {
        r.g().run(frame_from_start - now);
        now = frame_from_start;
        auto* s = r.w().create<rig::spike>(robot->x + 4, robot->y + 10);
        r.g().run(1);
        ++now;
        s->destroy();
    };
    int now = 0;
    hit_at(0, now);
    EXPECT_DOUBLE_EQ(robot->hp, 42 - 6);
    hit_at(10, now);
    EXPECT_DOUBLE_EQ(robot->hp, 42 - 6) << "10 frames later: still invulnerable";
    hit_at(29, now);
    EXPECT_DOUBLE_EQ(robot->hp, 42 - 6);
    hit_at(30, now);
    EXPECT_DOUBLE_EQ(robot->hp, 42 - 12) << "30 frames after the first hit counts again";
}

TEST(PlayerDeath, NoLifeRemovesTheRobotWithItsShotsAndControls)
{
    Rig r;
    giga* robot = r.standing();
    r.w().create<rig::a_shot>(200, 100);
    r.w().create<rig::a_shot>(300, 100);
    robot->hp = -3; // damage may take it below 0; it dies at its next frame handler
    r.g().run(1);
    EXPECT_EQ(r.robot(), nullptr);
    EXPECT_EQ(r.w().count<player::shots_parent>(), 0);
    EXPECT_EQ(r.button(), nullptr);
    EXPECT_EQ(r.sounds("death_sound"), 1);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(r.g().count("d_splod" + std::to_string(i)), 1);
    EXPECT_EQ(r.made("death"), 1);
    r.g().run(5);
    EXPECT_EQ(r.sounds("death_sound"), 1) << "the destroy handler runs once";
}

TEST(PlayerDeath, LeavingAtTheLeftOrBottomKillsButNotAtTheTop)
{
    {
        Rig r;
        giga* robot = r.standing();
        robot->x = -18; // mask right edge at -1: wholly outside
        r.g().run(1);
        EXPECT_EQ(r.robot(), nullptr);
        EXPECT_EQ(r.made("death"), 1);
    }
    {
        Rig r;
        giga* robot = r.spawn(); // no ground at all
        ASSERT_TRUE(r.g().run_until([&] { return r.robot() == nullptr; }, 80));
        EXPECT_EQ(r.made("death"), 1);
        (void)robot;
    }
    {
        Rig r;
        giga* robot = r.standing();
        robot->vspeed = -25;
        robot->djump = state::Jump::spent;
        bool was_above = false;
        for (int f = 0; f < 120; ++f) {
            r.g().run(1);
            ASSERT_NE(r.robot(), nullptr);
            was_above = was_above || robot->y + 48 <= 0;
        }
        EXPECT_TRUE(was_above);
        EXPECT_EQ(robot->y, kStandY) << "fell back and landed";
    }
}

TEST(PlayerImages, AirborneAndShootingPosesPerRobot)
{
    for (int n : {1, 6}) {
        Rig r;
        giga* robot = r.standing(n);
        const std::string k = player::kRobotKinds[n - 1];
        robot->shoot = 1;
        robot->shoot_ani = 5;
        r.g().run(1);
        EXPECT_EQ(r.g().engine().assets.image(robot->image)->name.substr(0, k.size() + 4), k + "_run");
        EXPECT_EQ(r.g().engine().assets.image(robot->image)->name.back(), 's');
        r.g().press(rt::Key::space);
        r.g().run(2);
        EXPECT_EQ(robot->image, r.image_id(n == 6 ? "myria_jump_2" : k + "_jump_s"));
        r.g().run(5); // shoot_ani ran out
        EXPECT_EQ(robot->image, r.image_id(k + "_jump"));
    }
}

TEST(PlayerRobot, OnlyOneMaskWhateverTheImage)
{
    Rig r;
    giga* robot = r.standing(3);
    rt::Shape s = robot->shape();
    EXPECT_EQ(s.x0, robot->x + 2);
    EXPECT_EQ(s.x1, robot->x + 17);
    EXPECT_EQ(s.y0, robot->y + 4);
    EXPECT_EQ(s.y1, robot->y + 48);
}

TEST(PlayerMotion, HeldAtHalfAPixelAFrameItKeepsItsHeight)
{
    Rig r;
    giga* robot = r.standing();
    // The ride starts: the ground goes, the robot is pushed up by 12 and then held.
    for (auto* b : r.w().members_copy(*r.w().kind("rig_block"))) b->destroy();
    robot->vspeed -= 12;
    r.w().create<rig::slow_lift>(0, 0);
    r.g().run(20);
    const double held = robot->y;
    EXPECT_LT(held, kStandY);
    r.g().run(60);
    EXPECT_NEAR(robot->y, held, 1) << "ties round to even: +0.5 a frame never adds up";
}

TEST(PlayerImages, ASpentRobotIsGreyButOneMadeInvisibleStaysUnseen)
{
    Rig r;
    r.mc().equip_leg = 1;
    giga* robot = r.standing();
    r.g().press(rt::Key::space);
    r.g().run(3);
    r.g().press(rt::Key::space);
    r.g().run(1);
    ASSERT_EQ(robot->djump, state::Jump::spent);
    EXPECT_EQ(robot->blend, rt::rgb(192, 192, 192));
    // The level's end takes the robot: undrawn, no gravity, no speed.
    robot->alpha = 0;
    robot->gravity = 0;
    robot->vspeed = 0;
    robot->blend = rt::kWhite;
    const double y = robot->y;
    r.g().run(5);
    ASSERT_NE(r.robot(), nullptr);
    EXPECT_EQ(robot->djump, state::Jump::spent);
    EXPECT_EQ(robot->alpha, 0);
    EXPECT_EQ(robot->blend, rt::kWhite);
    EXPECT_EQ(robot->y, y) << "it stays where it is";
}

TEST(PlayerMotion, FromAnyHeightItLandsOnceAndFlushOnTheGround)
{
    // Put back up to 9 pixels above the ground, the landing's snaps must close the gap, else the
    // next frame finds it airborne again and it lands a second time.
    Rig r;
    giga* robot = r.standing();
    for (int drop = 1; drop <= 120; ++drop) {
        r.g().clear_sounds();
        robot->y = kStandY - drop;
        robot->vspeed = 0;
        r.g().run(30);
        EXPECT_EQ(robot->y, kStandY) << drop;
        EXPECT_EQ(r.sounds("land_sound"), 1) << drop;
    }
}

TEST(PlayerMotion, WithTheJetItClingsToACeilingJustOverhead)
{
    // A ceiling 2 pixels over the standing robot's mask: the jump is stopped at once, and only
    // the jet pulls the robot up against it.
    for (int leg : {1, 3}) {
        Rig r;
        r.mc().equip_leg = leg;
        giga* robot = r.standing();
        r.ground(0, 100, 400, 78); // bottom at 178, the mask's top at 180
        if (leg == 3)
            r.g().hold(rt::Key::space);
        else
            r.g().press(rt::Key::space);
        r.g().run(1);
        EXPECT_EQ(robot->y, leg == 3 ? kStandY - 2 : kStandY) << leg;
        EXPECT_EQ(robot->vspeed, 0) << leg;
    }
}

TEST(PlayerMotion, DeveloperJumpModeOneTakesTheGroundJumpAsSoonAsTheGroundGoes)
{
    // The ground goes between two frames: only mode 1 finds the robot airborne before the jump
    // control runs, so the press that follows makes no ground jump.
    for (int mode : {0, 1, 2}) {
        Rig r;
        r.mc().jump = mode;
        giga* robot = r.standing();
        for (auto* b : r.w().members_copy(*r.w().kind("rig_block"))) b->destroy();
        r.g().press(rt::Key::space);
        r.g().run(1);
        EXPECT_EQ(robot->vspeed < 0, mode != 1) << "mode " << mode;
        EXPECT_EQ(robot->djump, state::Jump::first_used) << "mode " << mode;
    }
}

TEST(PlayerImages, AHaltedRunShowsTheStandingImageOnlyOnceInPlace)
{
    Rig r;
    giga* robot = r.standing();
    robot->run = 0;
    r.g().run(1);
    EXPECT_EQ(robot->image, r.image_id("giga_stand")) << "halted at x 153";
    robot->shoot = 1;
    robot->shoot_ani = 5;
    r.g().run(1);
    EXPECT_EQ(robot->image, r.image_id("giga_stand_s"));
    robot->shoot = 0;
    robot->shoot_ani = 0;
    robot->x = 151; // still catching up: it runs to its place, halted or not
    r.g().run(1);
    EXPECT_EQ(robot->x, 152);
    EXPECT_NE(robot->image, r.image_id("giga_stand"));
    r.g().run(1);
    EXPECT_EQ(robot->x, 153);
    EXPECT_NE(robot->image, r.image_id("giga_stand")) << "at x 152 it still runs";
    r.g().run(1);
    EXPECT_EQ(robot->image, r.image_id("giga_stand"));
}
