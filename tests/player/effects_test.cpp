// The robot's decorations: the hurt flash over the invulnerable frames, followers that go with
// the robot, and the fragments of a destroyed robot.
#include "player/effects.hpp"
#include "player/rig.hpp"

#include <gtest/gtest.h>

using player::giga;
using rig::Rig;

TEST(PlayerEffects, TheHurtFlashBlinksOverTheThirtyFramesOfInvulnerability)
{
    Rig r;
    giga* robot = r.standing();
    r.g().clear_sounds();
    rt::Instance* flash = r.w().create(r.w().kind_or_throw("crash"), 0, 0);
    EXPECT_EQ(flash->x, robot->x - 16);
    EXPECT_EQ(flash->y, robot->y - 4);
    EXPECT_EQ(r.sounds("hurt_sound"), 1);
    std::vector<double> alphas;
    for (int f = 0; f < 40 && r.g().count("crash") > 0; ++f) {
        alphas.push_back(flash->alpha);
        r.g().run(1);
    }
    // The creation was outside a frame, so the first end-frame comes with the first run.
    ASSERT_EQ(alphas.size(), 30u);
    for (size_t i = 1; i < alphas.size(); ++i) EXPECT_EQ(alphas[i], i % 2 == 1 ? 0.1 : 0.9) << i;
}

TEST(PlayerEffects, FollowersGoWithTheRobotAndFragmentsFlyApart)
{
    Rig r;
    r.mc().equip_leg = 2;
    giga* robot = r.standing();
    for (const char* k : {"f_drift_effect", "boost_effect", "crash"})
        r.w().create(r.w().kind_or_throw(k), 0, 0);
    robot->vspeed = 2; // keeps the glow alive
    const double x = robot->x, y = robot->y;
    robot->hp = 0;
    r.g().run(1);
    for (const char* k : {"f_drift_effect", "boost_effect", "crash"}) EXPECT_EQ(r.g().count(k), 0) << k;
    r.g().run(2);
    auto* up = r.g().first("d_splod1");
    auto* right = r.g().first("d_splod3");
    auto* down_left = r.g().first("d_splod6");
    ASSERT_TRUE(up && right && down_left);
    EXPECT_EQ(up->xstart, x + 8);
    EXPECT_EQ(up->ystart, y + 16);
    EXPECT_LT(up->y, up->ystart);
    EXPECT_EQ(up->x, up->xstart);
    EXPECT_GT(right->x, right->xstart);
    EXPECT_LT(down_left->x, down_left->xstart);
    EXPECT_GT(down_left->y, down_left->ystart);
}
