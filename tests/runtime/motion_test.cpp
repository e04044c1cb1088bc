// Motion: speeds, gravity before the move, friction, paths.
#include "harness/fixtures.hpp"
#include "runtime/math.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {
struct mover : rt::Object<mover> {};

harness::Game world_with_mover()
{
    return fixtures::bare([](rt::Engine& e) {
        e.world.add_room("r");
        fixtures::add_box(e.assets, "dot", 1, 1);
        e.world.add<mover>({.name = "mover", .image = "dot"});
    });
}
} // namespace

TEST(Motion, GravityIsAddedBeforeTheMoveSoAFallOf280EndsInFrame33)
{
    auto g = world_with_mover();
    g.start();
    auto* m = g.world().create<mover>(0, -200);
    m->gravity = 0.5;
    int frames = 0;
    while (m->y < 80 && frames < 100) {
        g.run(1);
        ++frames;
    }
    EXPECT_EQ(frames, 33);
    EXPECT_DOUBLE_EQ(m->yprevious, -200 + 0.5 * 32 * 33 / 2);
}

TEST(Motion, DirectionAndSpeedAreDerivedAndSetTogether)
{
    auto g = world_with_mover();
    g.start();
    auto* m = g.world().create<mover>(0, 0);
    m->set_motion(90, 4); // straight up: no stray horizontal speed
    EXPECT_EQ(m->hspeed, 0);
    EXPECT_EQ(m->vspeed, -4);
    m->set_motion(180, 3); // a horizontal motion also clears the vertical speed
    EXPECT_EQ(m->vspeed, 0);
    EXPECT_EQ(m->hspeed, -3);
    m->set_speed(0);
    EXPECT_DOUBLE_EQ(m->direction(), 180); // a stopped instance keeps its heading
    m->set_speed(2);
    EXPECT_DOUBLE_EQ(m->hspeed, -2);
    m->vspeed = 2; // one component alone keeps the other
    EXPECT_DOUBLE_EQ(m->direction(), 225);
    EXPECT_NEAR(m->speed(), std::sqrt(8.0), 1e-12);
}

TEST(Motion, FrictionSlowsTheSpeedButNotBelowZero)
{
    auto g = world_with_mover();
    g.start();
    auto* m = g.world().create<mover>(0, 0);
    m->set_motion(0, 4);
    m->friction = 1.6;
    g.run(1);
    EXPECT_NEAR(m->x, 2.4, 1e-9);
    g.run(2);
    EXPECT_NEAR(m->x, 2.4 + 0.8, 1e-9);
    EXPECT_EQ(m->speed(), 0);
}

TEST(Motion, PathIsFollowedAtItsSpeedAndCarriesOnFromItsEnd)
{
    auto g = world_with_mover();
    g.start();
    const rt::Path* p = g.world().add_path("step", {{{0, 0}, {10, 0}}, false});
    auto* m = g.world().create<mover>(100, 50);
    m->start_path(p, 4);
    g.run(2);
    EXPECT_DOUBLE_EQ(m->x, 108);
    g.run(1); // 12 along a 10-long route: 2 into its next lap, which starts where the last one ended
    EXPECT_DOUBLE_EQ(m->x, 112);
    EXPECT_DOUBLE_EQ(m->y, 50);
}

TEST(Math, TolerantComparisonsAndExactQuarterTurns)
{
    double v = 1;
    for (int i = 0; i < 5; ++i) v -= 0.2;
    EXPECT_NE(v, 0.0); // the reason the helpers exist
    EXPECT_TRUE(rt::eq(v, 0));
    EXPECT_FALSE(rt::gt(v, 0));
    EXPECT_TRUE(rt::le(v, 0));
    EXPECT_EQ(rt::lengthdir_x(6, 90), 0.0);
    EXPECT_EQ(rt::lengthdir_x(6, 270), 0.0);
    EXPECT_EQ(rt::lengthdir_y(6, 180), 0.0);
    EXPECT_EQ(rt::dsin(-90), -1.0);
    EXPECT_DOUBLE_EQ(rt::point_direction(0, 0, 0, -5), 90);
}

TEST(Math, AngleDifferenceAndSteering)
{
    struct Case {
        double course, target, rate, expected;
    };
    const Case cases[] = {
        {0, 90, 1, 1},      // turns toward the target by the rate
        {0, 270, 2, 358},   // the short way round
        {10, 10.5, 1, 11},  // never settles: steps across the target
        {0, 180, 1, 0},     // exactly away: holds
        {0, 179.5, 1, 0.5}, // within the rate of straight away: only what is left
        {350, 10, 0.5, 350.5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(rt::steer(c.course, c.target, c.rate), c.expected, 1e-9)
            << c.course << " -> " << c.target;
    EXPECT_DOUBLE_EQ(rt::angle_difference(10, 350), 20);
    EXPECT_DOUBLE_EQ(rt::angle_difference(0, 180), -180);
    EXPECT_EQ(rt::round_whole(2.5), 2);
    EXPECT_EQ(rt::round_whole(3.5), 4);
    EXPECT_EQ(rt::round_whole(-0.5), 0);
    EXPECT_EQ(rt::round_whole(176.4), 176);
}

TEST(Random, SameSeedSameDrawsAndInclusiveRange)
{
    rt::Random a(42), b(42);
    bool saw_top = false, saw_zero = false;
    for (int i = 0; i < 2000; ++i) {
        int x = a.irandom(3);
        EXPECT_EQ(x, b.irandom(3));
        ASSERT_GE(x, 0);
        ASSERT_LE(x, 3);
        saw_top |= x == 3;
        saw_zero |= x == 0;
        double r = a.random(10);
        b.random(10);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 10);
    }
    EXPECT_TRUE(saw_top && saw_zero);
}
