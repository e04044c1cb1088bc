// The robot's decorations: the hurt flash over the invulnerable frames, followers that go with
// the robot, and the fragments of a destroyed robot.
#include "player/effects.hpp"
#include "player/rig.hpp"

#include <gtest/gtest.h>

using player::giga;
using rig::Rig;

// The flash is created at 0,0 yet expected at the robot's offset, so creating it must place it.
// Each alpha is recorded before the frame runs, so alphas[0] is the value at creation and
// alphas[1] the one after the first frame.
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
    // The count is checked before the flash is read, so its pointer is not used once it has ended.
    // The bound of 40 stops a flash that never ends, and the 40 entries then fail the size check
    // below.
    for (int f = 0; f < 40 && r.g().count("crash") > 0; ++f) {
        alphas.push_back(flash->alpha);
        r.g().run(1);
    }
    // The creation was outside a frame, so the first end-frame comes with the first run.
    ASSERT_EQ(alphas.size(), 30u);
    // Starts at 1, leaving the creation value unchecked: entries 1, 3, 5 must be 0.1 and entries
    // 2, 4, 6 must be 0.9.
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
    // Saved before hp drops to 0, because the fragments are compared with where the robot stood
    // and its pointer is not read after that.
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

TEST(PlayerEffects, ExplosionsShrinkAsTheyDriftAndEndOnTime)
{
    struct Case {
        const char* kind;
        std::vector<double> scales; // at creation, then after each frame handler
        int lifetime;
    };
    const Case cases[] = {
        {"explosion_sml", {0.5, 0.4, 0.3, 0.2, 0.1, 0, -0.1}, 7},
        {"explosion_mid", {1, 0.85, 0.7, 0.55, 0.4, 0.25, 0.1}, 7},
        {"explosion_lrg", {1, 2.8, 2.6, 2.4, 2.2, 2, 1.8, 1.6, 1.4, 1.2}, 10},
        {"explosion_boss", {0, 0.15, 0.3}, 32},
    };
    Rig r;
    for (const Case& c : cases) {
        r.fresh();
        // Both coordinates lie halfway between whole pixels: ties to even gives 100 and 50, where
        // rounding halves up would give 101 and 51.
        rt::Instance* e = r.w().create(r.w().kind_or_throw(c.kind), 100.5, 50.5);
        if (std::string(c.kind) == "explosion_sml") {
            EXPECT_EQ(e->x, 100) << "placed on whole pixels, ties to even";
            EXPECT_EQ(e->y, 50);
        }
        int frames = 0;
        // The count in the condition makes frames the measured lifetime. The longest expected is
        // 32, so an explosion that never ends stops at 40 and fails.
        for (; frames < 40 && r.g().count(c.kind) == 1; ++frames) {
            if (frames < static_cast<int>(c.scales.size())) {
                EXPECT_NEAR(e->xscale, c.scales[frames], 1e-9) << c.kind;
            }
            r.g().run(1);
        }
        EXPECT_EQ(frames, c.lifetime) << c.kind;
    }
    r.fresh();
    r.g().clear_sounds();
    r.w().create(r.w().kind_or_throw("explosion_mid"), 0, 0);
    r.w().create(r.w().kind_or_throw("explosion_sml"), 0, 0);
    EXPECT_EQ(r.g().sounds_started(), std::vector<std::string>{"explosion_sound"});
}

TEST(PlayerEffects, SparklesOverTheRobotEndWithIt)
{
    Rig r;
    giga* robot = r.standing();
    auto* heal = r.w().create(r.w().kind_or_throw("heal_effect"), 0, 0);
    auto* coin = r.w().create(r.w().kind_or_throw("mon_effect"), 0, 0);
    r.g().run(1);
    EXPECT_EQ(heal->x, robot->x + 8);
    EXPECT_EQ(heal->y, robot->y + 20);
    EXPECT_EQ(coin->y, robot->y + 20);
    // With the single frame above this makes seven, and the three further on make ten. The heal
    // effect is checked at both points, so ending early fails too.
    r.g().run(6);
    EXPECT_EQ(r.g().count("mon_effect"), 0) << "seven frames";
    EXPECT_EQ(r.g().count("heal_effect"), 1);
    r.g().run(3);
    EXPECT_EQ(r.g().count("heal_effect"), 0) << "ten frames";

    r.w().create(r.w().kind_or_throw("heal_effect"), 0, 0);
    r.w().create(r.w().kind_or_throw("shot_flash"), 0, 0);
    robot->hp = 0;
    r.g().run(1);
    EXPECT_EQ(r.g().count("heal_effect") + r.g().count("shot_flash"), 0);
}
