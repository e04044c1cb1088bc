// The run flow inside the whole game: the run room's music, its first checkpoint and a pause.
#include "state_fixture.hpp"

#include "state/run_flow.hpp"

#include <gtest/gtest.h>

using namespace state_test;

TEST(RunFlowInGame, RunStartsItsMusicSavesACheckpointAndPausesAndResumes)
{
    SaveDir dir;
    harness::Game g(options(dir));
    auto& m = state::mc();
    m.player = 1;
    m.runner_lvl = 1;
    m.runner_difficulty = 1;
    g.world().goto_room("the_game");
    g.run(1);
    ASSERT_EQ(g.count("music_object"), 1);

    // The snapshot is what a continue relies on, so it must exist soon after the room starts,
    // before the robot can be lost.
    ASSERT_TRUE(g.run_until([&] { return g.world().has_snapshot(state::kCheckpointSnapshot); }, 60));
    EXPECT_EQ(g.saved("account", "continues"), 1);
    ASSERT_TRUE(g.run_until([&] { return g.engine().audio.playing(state::kLevelTheme); }, 600));
    g.run(2); // the spawn brings the robot and its pause object a frame later
    ASSERT_EQ(g.count("pause_object"), 1);
    ASSERT_EQ(g.count("giga"), 1);

    g.run(5);
    g.press(rt::Key::escape);
    g.run(1);
    ASSERT_EQ(g.room(), "pause_room");
    // Stands in for the pause screen's resume control by making the transition directly.
    g.world().create("trans_unpause", 0, 0);
    g.run(6);
    EXPECT_EQ(g.room(), "the_game");
    // Coming back must restore the run without doubling what lives in it: a second music object or
    // controller would show up as a count of 2.
    EXPECT_EQ(g.count("music_object"), 1);
    EXPECT_EQ(g.count("master_controller"), 1);
    EXPECT_TRUE(g.engine().audio.playing(state::kLevelTheme));
}

TEST(RunFlowInGame, LostRobotLeadsToTheContinueScreenAndAPaidContinueResumesTheRun)
{
    SaveDir dir;
    harness::Game g(options(dir));
    auto& m = state::mc();
    m.player = 1;
    m.runner_lvl = 1;
    m.runner_difficulty = 1;
    // Enough for one continue: the purchase below takes 15 and leaves 85.
    m.account_mon = 100;
    g.world().goto_room("the_game");
    // Nobody jumps: the robot is lost soon enough.
    ASSERT_TRUE(g.run_until([&] { return g.count("death") == 1; }, 3000));
    EXPECT_EQ(g.world().fps(), 10);
    EXPECT_FALSE(g.engine().audio.playing(state::kLevelTheme));
    // 120 frames leave room for both fades, 55 of white and 55 of black, 110 in all.
    ASSERT_TRUE(g.run_until([&] { return g.room() == "continue_room"; }, 120));
    EXPECT_EQ(g.world().fps(), 30);

    ASSERT_TRUE(state::buy_continue());
    ASSERT_TRUE(g.run_until([&] { return g.room() == "the_game"; }, 6));
    g.run(1);
    EXPECT_EQ(m.account_mon, 85);
    // The count starts at 1 with the run's first checkpoint, as the test above reads from the
    // save, and the paid continue raises it to 2.
    EXPECT_EQ(m.account_continues, 2);
    // The resumed room must not bring the death fade back, or it would lead straight to the
    // continue screen again.
    EXPECT_EQ(g.count("death"), 0);
    EXPECT_TRUE(g.run_until([&] { return g.count("giga") == 1; }, 600));
    EXPECT_TRUE(g.run_until([&] { return g.engine().audio.playing(state::kLevelTheme); }, 600));
}
