// The pause screen in a real run: CONTINUE back into the paused run, END GAME out of it, and
// neither after the other has been taken.
#include "live_run.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using live_run::LiveRun;

TEST(PauseScreen, ContinueResumesThePausedRunWithoutTheClouds)
{
    LiveRun r;
    r.g().run(60);
    // Without clouds at this point, finding none after the pause would prove nothing.
    ASSERT_FALSE(r.g().engine().particles.systems().empty());
    // A run started over would put the robot elsewhere; the same x after CONTINUE shows that the
    // old run goes on.
    const double x = r.robot()->x;
    r.pause();
    EXPECT_TRUE(r.g().engine().particles.systems().empty()); // the run's clouds go
    r.click_on("pause_continue");
    EXPECT_EQ(r.sounds(), std::vector<std::string>{"select_sound"});
    EXPECT_EQ(r.first("pause_continue")->drawn_frame(), 1);
    EXPECT_EQ(r.g().count("trans_unpause"), 1);
    // The way back has at most 6 frames; the checks that follow need the_game's robot, so a miss
    // ends the test.
    ASSERT_TRUE(r.g().run_until([&] { return r.g().room() == "the_game"; }, 6));
    EXPECT_EQ(r.robot()->x, x);
    EXPECT_EQ(r.mc().runner_lvl, 1);
    EXPECT_EQ(r.mc().player, 1);
    // The theme is given two frames in the room before it is expected to play.
    r.g().run(2);
    EXPECT_TRUE(r.audio().playing(state::kLevelTheme));
}

TEST(PauseScreen, EndGameGivesTheRunUpSilencesItAndWritesNothing)
{
    LiveRun r(2, "[account]\nmon = 40\n");
    r.g().run(60);
    ASSERT_TRUE(r.any_run_tune());
    // Four continues, so that the 1 expected after END GAME is a reset and not a value that was
    // there all along.
    r.mc().account_continues = 4;
    // Taken before the pause, so that it can be compared with the save after the run has been
    // given up.
    const std::string save = r.g().save_text();
    r.pause();
    r.click_on("pause_endgame");
    EXPECT_EQ(r.sounds(), std::vector<std::string>{"click_sound"});
    EXPECT_EQ(r.first("pause_endgame")->drawn_frame(), 1);
    EXPECT_EQ(r.mc().runner_lvl, 0);
    // Level and player both go back to 0 with the click itself, before the room changes.
    EXPECT_EQ(r.mc().player, 0);
    EXPECT_EQ(r.mc().account_continues, 1);
    EXPECT_FALSE(r.any_run_tune()); // at once, not only in the menus
    EXPECT_EQ(r.g().count("lvl_marker"), 0);
    EXPECT_EQ(r.g().count("music_object"), 0);
    EXPECT_EQ(r.leads_to(), "play");
    // A whole stretch of frames is watched, because a tune started again later in the menu would
    // slip past a single check.
    for (int f = 0; f < 60; ++f) {
        r.g().run(1);
        ASSERT_FALSE(r.any_run_tune()) << f;
    }
    // The 40 coins from the save are neither lost nor added to by giving up.
    EXPECT_EQ(r.mc().account_mon, 40);
    EXPECT_EQ(r.g().save_text(), save);
    EXPECT_EQ(r.g().count("lvl_marker"), 0);
}

TEST(PauseScreen, OnceOneWayOutIsTakenTheOtherIgnoresClicks)
{
    {
        LiveRun r;
        r.g().run(30);
        r.pause();
        r.click_on("pause_continue");
        // Drops the sound of the first button, so the list shows only what the second click does.
        r.g().clear_sounds();
        r.click_on("pause_endgame");
        EXPECT_TRUE(r.sounds().empty());
        // END GAME would have set both of these to 0, so they show that the run is still there to
        // go back to.
        EXPECT_EQ(r.mc().runner_lvl, 1);
        EXPECT_EQ(r.mc().player, 1);
        EXPECT_EQ(r.g().count("trans_play"), 0);
        ASSERT_TRUE(r.g().run_until([&] { return r.g().room() == "the_game"; }, 6));
        r.g().run(2);
        EXPECT_TRUE(r.audio().playing(state::kLevelTheme));
    }
    {
        LiveRun r;
        r.g().run(30);
        r.pause();
        r.click_on("pause_endgame");
        r.g().clear_sounds();
        r.click_on("pause_continue");
        EXPECT_TRUE(r.sounds().empty());
        EXPECT_EQ(r.g().count("trans_unpause"), 0);
        // CONTINUE must not turn the fade around: the screen still goes to the menu.
        EXPECT_EQ(r.leads_to(), "play");
    }
}

TEST(PauseScreen, LabelsAndHeadingInEitherLanguage)
{
    struct Case {
        int language;
        const char* heading;
        const char* resume;
        const char* end;
    };
    for (const Case& c :
         {Case{1, "PAUSE", "CONTINUE", "END GAME"}, Case{2, "PAUSAR", "CONTINUAR", "FINALIZAR"}}) {
        // The pause room is opened directly with the plain menu fixture, since the labels do not
        // need a run behind them.
        menu_fixture::MenuSetup s;
        s.room = "pause_room";
        s.save = "[options]\nlanguage = " + std::to_string(c.language) + "\n";
        menu_fixture::Menu m(s);
        m.g().run(1);
        auto t = m.g().last_texts();
        auto at = [&](const char* text, double x, double y) {
            return std::any_of(t.begin(), t.end(), [&](const rt::DrawnText& d) {
                return d.text == text && d.x == x && d.y == y;
            });
        };
        // The heading is drawn twice, the second time 2 pixels right and down, and both copies
        // must be there.
        EXPECT_TRUE(at(c.heading, 264, 80));
        EXPECT_TRUE(at(c.heading, 266, 82));
        const rt::Instance* a = m.first("pause_continue");
        const rt::Instance* b = m.first("pause_endgame");
        EXPECT_TRUE(at(c.resume, a->x + 44, a->y + 8));
        EXPECT_TRUE(at(c.end, b->x + 44, b->y + 8));
    }
}
