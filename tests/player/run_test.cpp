// The robot in the real run room: spawned by the opening piece, standing on it, dying into the
// death sequence.
#include "player/robot.hpp"

#include "harness/harness.hpp"

#include <gtest/gtest.h>

using player::giga;

namespace {

// Boots the whole game and enters the run room with a chosen robot and difficulty. The robot does
// not exist yet when the constructor returns, so each test first waits for robot() to become
// non-null.
struct RunRoom {
    harness::Game g;
    explicit RunRoom(int robot, int difficulty = 1)
    {
        // Both choices are set before the room is entered, so they are in place when the opening
        // piece spawns the robot.
        player::mc().player = robot;
        player::mc().runner_difficulty = difficulty;
        g.world().goto_room("the_game");
        g.run(1);
    }
    giga* robot() { return g.world().first<giga>(); }
    // Counts starts since boot: nothing here clears the list, so the landing after the spawn is
    // part of every total.
    int sounds(const std::string& name)
    {
        int n = 0;
        for (const auto& s : g.sounds_started()) n += s == name;
        return n;
    }
};

} // namespace

TEST(PlayerInTheRun, TheOpeningPieceSpawnsTheRobotWhichLandsAndWalksToItsPlace)
{
    for (int robot : {1, 8}) {
        RunRoom r(robot);
        ASSERT_TRUE(r.g.run_until([&] { return r.robot() != nullptr; }, 400)) << robot;
        giga* g = r.robot();
        EXPECT_EQ(g->kind->name(), player::kRobotKinds[robot - 1]);
        EXPECT_EQ(r.g.count("jump_button"), 1);
        r.g.run(30); // landed and caught up, before the piece's step comes by
        EXPECT_EQ(g->x, 153);
        EXPECT_EQ(g->y + 48, 224) << "feet on the standard ground line";
        EXPECT_EQ(r.sounds("land_sound"), 1);
    }
}

TEST(PlayerInTheRun, TheOpeningStepPushesTheRobotBackUntilItJumpsOntoIt)
{
    RunRoom r(1);
    ASSERT_TRUE(r.g.run_until([&] { return r.robot() != nullptr; }, 400));
    giga* g = r.robot();
    // The spawn puts the robot at x 140, so reaching 153 means it has landed and walked its 13
    // pixels.
    ASSERT_TRUE(r.g.run_until([&] { return g->x == 153; }, 40));
    ASSERT_TRUE(r.g.run_until([&] { return g->x < 153; }, 120)) << "the step arrives and pushes";
    for (int f = 0; f < 3; ++f) {
        double before = g->x;
        r.g.run(1);
        EXPECT_EQ(g->x, before - 3) << "held at the step's face as it scrolls";
    }
    // Jumping from the step's face: up past it, onto its top, off its end and back to its place.
    r.g.press(rt::Key::space);
    ASSERT_TRUE(r.g.run_until([&] { return g->djump == state::Jump::ready; }, 40));
    // The feet are 48 below y, so standing on the step means y = 192 - 48 = 144.
    EXPECT_EQ(g->y + 48, 224 - 32) << "on top of the 32-pixel step";
    r.g.run(60);
    EXPECT_EQ(g->y + 48, 224);
    EXPECT_EQ(g->x, 153);
    // One landing each for the spawn, the top of the step and the ground beyond it.
    EXPECT_EQ(r.sounds("land_sound"), 3);
}

TEST(PlayerInTheRun, JumpingOnTheOpeningPieceComesBackDownToTheSameGround)
{
    RunRoom r(1);
    ASSERT_TRUE(r.g.run_until([&] { return r.robot() != nullptr; }, 400));
    giga* g = r.robot();
    // The fall from y 120 to 176 takes about 11 frames, so the height read next is the standing
    // one.
    r.g.run(20);
    const double stand = g->y;
    r.g.press(rt::Key::space);
    r.g.run(1);
    // Already off the ground here, so the wait below ends with a real landing.
    EXPECT_LT(g->y, stand);
    ASSERT_TRUE(r.g.run_until([&] { return g->djump == state::Jump::ready; }, 40));
    EXPECT_EQ(g->y, stand);
    EXPECT_EQ(r.sounds("land_sound"), 2);
}

TEST(PlayerInTheRun, NoLifeStartsTheDeathSequence)
{
    RunRoom r(2);
    ASSERT_TRUE(r.g.run_until([&] { return r.robot() != nullptr; }, 400));
    r.g.run(20);
    // Exactly 0 is enough to die, and it takes effect in the next frame.
    r.robot()->hp = 0;
    r.g.run(1);
    // Looked up afresh, since a pointer kept from before the death would no longer be valid.
    EXPECT_EQ(r.robot(), nullptr);
    EXPECT_EQ(r.g.count("death"), 1);
    EXPECT_EQ(r.g.count("jump_button"), 0);
    EXPECT_EQ(r.sounds("death_sound"), 1);
}
