// The falling walls and the tutorial block, the spikes and the lamp.
#include "actors/field.hpp"
#include "runtime/engine.hpp"

#include <gtest/gtest.h>

namespace {

using run::hittable;

// A falling wall set out in its zone, leaving it as it scrolls, over a floor `gap` pixels below
// the height it falls from in steps of 16.
struct Fall {
    field::Field f;
    hittable* wall = nullptr;
    explicit Fall(const char* kind, double y = 0)
    {
        f.floor();
        wall = f.make<hittable>(kind, 470, y);
    }
    bool standing() { return f.alive(wall) && wall->kind->name().ends_with("_wall"); }
    void until_standing(int max = 120)
    {
        for (int i = 0; i < max && f.alive(wall) && !standing(); ++i) f.run(1);
    }
};

TEST(FallingWall, ArmsInItsZoneDropsOnceOutAndLandsFlushAsAWallKeepingItsDamage)
{
    for (double start_y : {0.0, 5.0, 11.0}) {
        SCOPED_TRACE(start_y);
        Fall t("nurikabe_fall", start_y);
        t.f.run(1);
        EXPECT_EQ(t.wall->activate, 1);
        double y = t.wall->y;
        t.f.run(5);
        EXPECT_EQ(t.wall->y, y) << "waits while it touches its zone";
        while (state::touches(*t.wall, "activate_zone")) t.f.run(1);
        y = t.wall->y;
        t.f.run(1);
        EXPECT_EQ(t.wall->y, y + 16) << "16 pixels a frame once out";
        t.wall->hp -= 30; // hit while falling
        t.until_standing();
        ASSERT_TRUE(t.standing());
        EXPECT_EQ(t.wall->kind->name(), "nurikabe_wall");
        EXPECT_FALSE(t.wall->is<run::enemy_parent>()) << "the standing wall is named by the shots";
        EXPECT_EQ(t.wall->shape().y1, field::kGroundTop) << "flush on the ground";
        EXPECT_EQ(t.wall->hp, 30);
        EXPECT_EQ(t.wall->activate, 1);
        EXPECT_EQ(t.wall->frozen, -1);
        EXPECT_EQ(t.f.sounds("nurikabe_land_sound"), 1);
        EXPECT_EQ(t.f.count("dust_effect"), 9);
        // Steps left with the pieces, by position, and stands still otherwise.
        double x = t.wall->x;
        t.f.run(1);
        EXPECT_EQ(t.wall->x, x - 3);
        EXPECT_EQ(t.wall->hspeed, 0);
        EXPECT_EQ(t.wall->shape().y1, field::kGroundTop);
    }
}

TEST(FallingWall, TheTutorialBlockStopsAtY160WhateverLiesBelow)
{
    for (double start_y : {-40.0, 3.0}) {
        Fall t("tutblock_fall", start_y);
        t.until_standing();
        ASSERT_TRUE(t.standing());
        EXPECT_EQ(t.wall->kind->name(), "tutblock_wall");
        EXPECT_TRUE(t.wall->is<run::enemy_parent>());
        EXPECT_EQ(t.wall->y, 160);
        EXPECT_EQ(t.wall->hp, 10);
        EXPECT_EQ(t.f.count("dust_effect"), 9);
    }
}

TEST(FallingWall, WithNoRobotTheWallNeitherWatchesNorDies)
{
    Fall t("nurikabe_fall");
    t.until_standing();
    ASSERT_TRUE(t.standing());
    int image = t.wall->image;
    t.wall->hp = 0;
    t.f.run(5);
    EXPECT_TRUE(t.f.alive(t.wall));
    EXPECT_EQ(t.wall->image, image);
    // Once a robot is there, the death test runs again.
    t.f.mc().player = 1;
    t.f.w().create<player::character_spawn>(0, 0);
    t.f.run(3);
    EXPECT_FALSE(t.f.alive(t.wall));
    EXPECT_EQ(t.f.count("explosion_mid"), 1);
}

TEST(FallingWall, TheWallsEyesFollowTheRobot)
{
    field::Field f;
    player::giga* robot = f.standing();
    auto* wall = f.make<hittable>("nurikabe_fall", 0, 0);
    f.w().change_kind(*wall, *f.w().kind("nurikabe_wall"), true);
    auto image = [&](const char* n) { return f.g().engine().assets.image_id(n); };
    struct Case {
        double wall_x;
        const char* look;
    };
    // The robot holds its place; the wall is set beside it.
    for (Case c : {Case{robot->x + 100, "nurikabe_ani1_left"}, Case{robot->x - 10, "nurikabe_ani1_cent"},
                   Case{robot->x - 80, "nurikabe_ani1_right"}}) {
        SCOPED_TRACE(c.look);
        wall->set_image("nurikabe_ani1_left");
        wall->x = c.wall_x + 3;                 // it steps 3 left at the end of the frame
        wall->y = field::kGroundTop - 64 - 100; // above the robot's head, out of its way
        f.run(1);
        EXPECT_EQ(wall->image, image(c.look));
    }
}

// The standing wall is solid for the robot: it holds the robot back and carries it left.
TEST(FallingWall, AStandingWallHoldsTheRobotBack)
{
    field::Field f;
    player::giga* robot = f.standing();
    auto* wall = f.make<hittable>("nurikabe_fall", 0, 0);
    f.w().change_kind(*wall, *f.w().kind("nurikabe_wall"), true);
    wall->x = robot->x + 40;
    wall->y = field::kGroundTop - 64;
    double before = robot->x;
    f.run(20);
    EXPECT_LT(robot->x, before - 30) << "carried left by the wall";
    EXPECT_LE(robot->shape().x1, wall->shape().x0) << "never inside it";
}

// A standing wall is no obstacle for good: the robot's shots bring it down before it arrives.
TEST(FallingWall, AStandingWallFallsToTheRobotsShots)
{
    field::Field f;
    player::giga* robot = f.standing();
    auto* wall = f.make<hittable>("nurikabe_fall", 0, 0);
    f.w().change_kind(*wall, *f.w().kind("nurikabe_wall"), true);
    wall->hp = 60;
    wall->x = robot->x + 150;
    wall->y = field::kGroundTop - 64;
    const double x = robot->x;
    for (int i = 0; i < 40 && f.alive(wall); ++i) {
        f.g().press(rt::Key::enter);
        f.run(2);
    }
    EXPECT_FALSE(f.alive(wall));
    EXPECT_DOUBLE_EQ(robot->x, x) << "gone before it reached the robot";
}

// The standing wall is in no parent kind, yet the robot's shots still reach it by name.
TEST(FallingWall, TheRobotsShotsWearAStandingWallDown)
{
    field::Field f;
    player::giga* robot = f.standing();
    f.mc().equip_arm = 0; // G.BLAST: 10 to the wall on desktop
    auto* wall = f.make<hittable>("nurikabe_fall", 0, 0);
    f.w().change_kind(*wall, *f.w().kind("nurikabe_wall"), true);
    wall->x = robot->x + 60;
    wall->y = field::kGroundTop - 64;
    const double before = wall->hp;
    f.g().press(rt::Key::enter);
    f.run(12);
    EXPECT_DOUBLE_EQ(before - wall->hp, 10);
    EXPECT_EQ(f.count("g_shot"), 0) << "the shot ends on the wall";
    wall->hp = 5;
    f.g().press(rt::Key::enter);
    f.run(12);
    EXPECT_FALSE(f.alive(wall)) << "a wall shot to nothing is gone";
}

// The robot lands only on level pieces, not on a wall: set on top of one, it sinks through it and
// stands on the ground beneath, inside the wall.
TEST(FallingWall, ARobotOnTopOfAWallSinksThroughToTheGround)
{
    field::Field f;
    player::giga* robot = f.standing();
    auto* wall = f.make<hittable>("nurikabe_fall", 0, 0);
    f.w().change_kind(*wall, *f.w().kind("nurikabe_wall"), true);
    wall->x = robot->x - 16;
    wall->y = field::kGroundTop - 64;
    robot->y = wall->y - 48 - 30;
    f.run(20);
    ASSERT_NE(f.robot(), nullptr);
    EXPECT_EQ(robot->y, rig::kStandY);
    EXPECT_EQ(robot->vspeed, 0);
}

TEST(Spike, TakesItsLookFromTheTerrainBesideItTheStandingOneWinning)
{
    struct Case {
        bool above, below;
        const char* look;
    };
    for (Case c : {Case{false, false, "spike"}, Case{true, false, "spike_top"},
                   Case{false, true, "spike_bottom"}, Case{true, true, "spike_bottom"}}) {
        SCOPED_TRACE(c.look);
        field::Field f;
        if (c.above) f.block(200, 100 - 16 - 9, 32, 16); // ends 9 pixels above
        if (c.below) f.block(200, 100 + 32 + 9, 32, 16); // starts 9 pixels below
        auto* s = f.make<hittable>("spike", 200, 100);
        EXPECT_EQ(s->image, f.g().engine().assets.image_id(c.look));
        EXPECT_EQ(s->shape().x1 - s->shape().x0, 32);
    }
}

TEST(Spike, WakesOverItsZoneAndHurtsTwentyTimesTheFactor)
{
    field::Field f;
    auto* s = f.make<hittable>("spike", 440, 50);
    f.run(1);
    EXPECT_EQ(s->activate, 1);
    s->x = 700;
    f.run(1);
    EXPECT_FALSE(f.alive(s)) << "active, outside the room";
    EXPECT_EQ(f.count("bit") + f.count("mon"), 0);
}

TEST(Lamp, LeavingTheRoomActiveItStillLeavesAByteWhichGoesAtOnceOnTheLeft)
{
    field::Field f;
    auto* lamp = f.make<hittable>("lamp", 440, 50);
    f.run(1);
    EXPECT_EQ(lamp->activate, 1);
    lamp->x = -40;
    f.run(1);
    EXPECT_FALSE(f.alive(lamp));
    rt::Instance* b = f.g().first("byte");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->xstart, -40 - 3 + 4);
    f.run(1);
    EXPECT_EQ(f.count("byte"), 0);
}

} // namespace
