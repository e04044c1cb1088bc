// The checkpoint, the paid continue and the pause.
#include "run_fixture.hpp"

#include <gtest/gtest.h>

using run_fixture::RunRoom;

namespace {

// A checkpoint that runs its 21 frames with the robot standing somewhere in the run.
void reach_checkpoint(RunRoom& r)
{
    // The helper returns void because ASSERT_EQ needs to return from its function; a failure here
    // leaves the helper but not the calling test.
    r.make("autosave");
    // Twenty frames up to and including the save, plus the one in which the checkpoint leaves.
    // With 20 the count below would still be 1.
    r.g().run(21);
    ASSERT_EQ(r.g().count("autosave"), 0);
}

// The robot lost, the continue screen reached, a continue bought, the checkpoint restored.
void continue_after_death(RunRoom& r)
{
    // The caller must hold the price beforehand: 15 coins at a count of 1, 30 at a count of 2.
    // With less, buy_continue() returns false and the helper stops before the run is back.
    r.make("death");
    ASSERT_GT(r.frames_until_room("continue_room"), 0);
    ASSERT_TRUE(state::buy_continue());
    // Returns on entry to the run, before a further frame. The callers run one more frame
    // themselves, and the restored checkpoint does its moving and healing by the end of it.
    ASSERT_EQ(r.frames_until_room("the_game", 10), 6);
}

} // namespace

TEST(Checkpoint, WritesTheAccountAndSavesTheRunInItsTwentiethFrame)
{
    RunRoom r;
    r.mc().account_mon = 50;
    r.make("autosave");
    int notices = 0;
    // Steps one frame at a time because the drawn texts are read after each step; one run(n) would
    // show just the texts of its final frame.
    auto frames = [&](int n) {
        for (int k = 0; k < n; ++k) {
            r.g().run(1);
            for (const auto& t : r.g().last_texts()) notices += t.text == "autosaving...";
        }
    };
    // Stops one frame short of the save, so a write that comes too early shows up here.
    frames(19);
    EXPECT_FALSE(r.g().save_exists());
    EXPECT_FALSE(r.w().has_snapshot(state::kCheckpointSnapshot));
    frames(1);
    EXPECT_EQ(r.g().saved("account", "mon"), 50);
    EXPECT_EQ(r.g().saved("account", "continues"), 1);
    EXPECT_TRUE(r.w().has_snapshot(state::kCheckpointSnapshot));
    EXPECT_EQ(r.g().count("autosave"), 1);
    // The 21st frame is the one the checkpoint leaves in. The balance is still the 50 that was
    // written.
    frames(1);
    EXPECT_EQ(r.g().count("autosave"), 0);
    EXPECT_EQ(r.mc().account_mon, 50);
    // 2 texts in 20 frames make 40. The 21st frame adds none, although frames() looked at it too.
    EXPECT_EQ(notices, 2 * 20); // shadow and text, in every frame it was drawn
}

TEST(Checkpoint, NoticeIsAGreyShadowUnderWhiteInTheTopLeftCorner)
{
    RunRoom r;
    r.make("autosave");
    r.g().run(1);
    // Kept in the order drawn, which the checks below rely on: the grey text at (8, 8) comes
    // first, so the white one at (7, 7) lies over it.
    std::vector<rt::DrawnText> notice;
    for (const auto& t : r.g().last_texts())
        if (t.text == "autosaving...") notice.push_back(t);
    // Must be ASSERT: the lines below index both entries, and a shorter vector would be read past
    // its end.
    ASSERT_EQ(notice.size(), 2u);
    const int font0 = r.g().engine().assets.font_id("font 0");
    EXPECT_EQ(notice[0].x, 8);
    EXPECT_EQ(notice[0].y, 8);
    EXPECT_EQ(notice[0].color, rt::rgb(128, 128, 128));
    EXPECT_EQ(notice[1].x, 7);
    EXPECT_EQ(notice[1].y, 7);
    EXPECT_EQ(notice[1].color, rt::kWhite);
    for (const auto& t : notice) {
        EXPECT_EQ(t.font, font0);
        EXPECT_FALSE(t.overlay);
    }
}

TEST(Checkpoint, NeverWritesWhileTheRobotIsLost)
{
    RunRoom r;
    // The loss has to exist before the checkpoint does, since this covers a robot already lost
    // when the checkpoint starts.
    r.make("death");
    r.make("autosave");
    r.g().run(1);
    EXPECT_EQ(r.g().count("autosave"), 0);
    // With the frame above this makes 31, well past the 20th, so a save that was merely delayed
    // would be caught as well.
    r.g().run(30);
    EXPECT_FALSE(r.g().save_exists());
    EXPECT_FALSE(r.w().has_snapshot(state::kCheckpointSnapshot));
}

TEST(Checkpoint, RobotFallingAwayKeepsThePreviousCheckpoint)
{
    RunRoom r;
    r.make("giga", 100, 150);
    // 10 goes to the file with the first checkpoint. The 99 set later marks the second one, so the
    // stored number tells which of them wrote.
    r.mc().account_mon = 10;
    reach_checkpoint(r);

    r.mc().account_mon = 99;
    r.make("autosave");
    // Nine whole frames, then the fall in the tenth: halfway through the second checkpoint's wait
    // and well before its save.
    r.g().run(9);
    r.bot()->y = 240; // falls below the line during the 10th frame's motion
    r.g().run(1);
    EXPECT_EQ(r.g().count("autosave"), 0);
    // 25 frames after the second checkpoint was made, so its 20th has passed. The file must still
    // hold 10, not 99.
    r.g().run(15);
    EXPECT_EQ(r.g().saved("account", "mon"), 10);

    // Restores the snapshot directly, without buying a continue, so no rescue moves the robot. A y
    // of 150 therefore comes from the first checkpoint's snapshot; the second would have brought a
    // robot near 240.
    r.w().restore_snapshot(state::kCheckpointSnapshot);
    r.g().run(1);
    ASSERT_NE(r.bot(), nullptr);
    EXPECT_EQ(r.bot()->y, 150);
}

// The robot drops below the line in the very frame the run is saved: the checkpoint leaves, but
// only after saving itself with the run, so a continue bought later still rescues the robot.
TEST(Checkpoint, RunSavedAsTheRobotFallsIsStillRescuedByAContinue)
{
    RunRoom r;
    auto* bot = static_cast<run_fixture::robot*>(r.make("giga", 300, 150));
    bot->hp = 30;
    // Exactly the price of the first continue, 15 times a count of 1, so continue_after_death()
    // can buy it.
    r.mc().account_mon = 15;
    r.make("autosave");
    // Leaves the 20th frame to run, so the drop to 240 on the next line falls in the same frame as
    // the save.
    r.g().run(19);
    bot->y = 240;
    r.g().run(1);
    EXPECT_EQ(r.g().count("autosave"), 0);
    // The pair matters: the count above shows the checkpoint gone, this shows that its save went
    // through first. Without a snapshot there would be nothing for the continue to restore.
    ASSERT_TRUE(r.w().has_snapshot(state::kCheckpointSnapshot));
    EXPECT_EQ(r.g().saved("account", "mon"), 15);

    continue_after_death(r);
    r.g().run(1);
    EXPECT_EQ(r.g().count("autosave"), 0);
    // The robot was saved at x 300, y about 240 and 30 hp. The new place and the 42 hp come from
    // the checkpoint that was restored with it; had it not been in the snapshot, the robot would
    // come back below the line.
    EXPECT_EQ(r.bot()->x, 152);
    EXPECT_EQ(r.bot()->y, 168);
    EXPECT_EQ(r.bot()->hp, 42);
}

TEST(Checkpoint, PaidContinuesMoveAndHealTheRobotEachTime)
{
    RunRoom r;
    auto* bot = static_cast<run_fixture::robot*>(r.make("giga", 300, 150));
    bot->hp = 30;
    static_cast<run_fixture::lifebar*>(r.make("lifebar"))->life = 100;
    r.mc().account_mon = 100;
    reach_checkpoint(r);
    // The price is taken from the current balance, not the one at the checkpoint: 100 + 7 - 15 =
    // 92. Falling back to the saved 100 would give 85.
    r.mc().account_mon += 7; // coins picked up after the checkpoint stay

    continue_after_death(r);
    EXPECT_EQ(r.g().saved("account", "mon"), 92);
    EXPECT_EQ(r.g().saved("account", "continues"), 2);
    ASSERT_EQ(r.g().count("autosave"), 1); // restored at its 20th frame
    // One frame lets the restored checkpoint finish. Position, hp and life are read after it, and
    // the balance must still be 92 and not the 100 of the snapshot.
    r.g().run(1);
    EXPECT_EQ(r.g().count("autosave"), 0);
    EXPECT_EQ(r.mc().account_mon, 92);
    EXPECT_EQ(r.mc().account_continues, 2);
    EXPECT_EQ(r.bot()->x, 152);
    EXPECT_EQ(r.bot()->y, 168);
    EXPECT_EQ(r.bot()->hp, 42);
    EXPECT_EQ(r.w().first<run_fixture::lifebar>()->life, 335);

    // The second continue costs twice as much; the same checkpoint moves and heals again.
    r.bot()->hp = 5;
    // The count is now 2, so this costs 30: 92 - 30 = 62, and the count doubles to 4. No new
    // checkpoint was made in between.
    continue_after_death(r);
    r.g().run(1);
    EXPECT_EQ(r.mc().account_mon, 62);
    EXPECT_EQ(r.mc().account_continues, 4);
    EXPECT_EQ(r.bot()->x, 152);
    EXPECT_EQ(r.bot()->hp, 42);
}

TEST(Checkpoint, ContinueKeepsALifeAboveFullButStillMovesTheRobot)
{
    RunRoom r;
    auto* bot = static_cast<run_fixture::robot*>(r.make("giga", 300, 150));
    // Above the 42 a continue heals to. The heal may raise hp, as from 30 or 5 in the test before,
    // but must not cut 60 down to 42.
    bot->hp = 60; // B.BATTERY
    r.mc().account_mon = 15;
    reach_checkpoint(r);
    continue_after_death(r);
    r.g().run(1);
    EXPECT_EQ(r.bot()->x, 152);
    EXPECT_EQ(r.bot()->hp, 60);
}

TEST(Checkpoint, ContinueThatIsNotAffordableChangesNothing)
{
    RunRoom r;
    // One coin below the first price of 15.
    r.mc().account_mon = 14;
    EXPECT_FALSE(state::buy_continue());
    r.g().run(10);
    EXPECT_EQ(r.mc().account_mon, 14);
    EXPECT_EQ(r.mc().account_continues, 1);
    EXPECT_FALSE(r.g().save_exists());
    // Ten frames have passed, enough for a wrongly started return to the run to appear; the
    // balance, the count and the file are untouched too.
    EXPECT_EQ(r.g().count("trans_loadgame"), 0);
}

TEST(Pause, PauseAndContinueRestoreTheRunExactly)
{
    RunRoom r;
    // Neither the full volume nor the 0.2 heard during the pause, so the gain after the return can
    // come from nothing but the option.
    r.mc().options_music = 0.6;
    r.make("pause_object");
    auto* bot = r.make("giga", 120, 100);
    // A moving robot makes a stray frame visible: one extra step would shift its x and break the
    // comparison of fields.
    bot->hspeed = 2;
    r.music()->boss = 0;
    r.g().run(5);
    ASSERT_TRUE(r.audio().playing(state::kLevelTheme));

    // Two lists in step: entry k of each belongs to the same instance. Persistent instances are
    // left out because they live on through the room changes instead of being restored.
    std::vector<std::map<std::string, state_test::Value>> before;
    std::vector<int64_t> ids;
    for (rt::Instance* i : r.w().all())
        if (!i->persistent) {
            before.push_back(state_test::fields_of(*i));
            ids.push_back(i->id);
        }

    r.g().press(rt::Key::escape);
    r.g().run(1);
    EXPECT_EQ(r.g().room(), "pause_room");
    EXPECT_EQ(r.plays("pause_sound"), 1);
    EXPECT_NEAR(r.audio().group_gain(state::audio_group::kRunMusic), 0.2, 1e-12); // at once
    r.g().run(30);
    EXPECT_TRUE(r.audio().playing(state::kLevelTheme)); // plays on, softly

    r.make("trans_unpause");
    EXPECT_EQ(r.frames_until_room("the_game", 10), 6);
    EXPECT_NEAR(r.audio().group_gain(state::audio_group::kRunMusic), 0.6, 1e-12);
    // Compared on arrival, before another frame runs. The order counts as well: instance k must
    // have the id and fields of the former instance k.
    std::vector<rt::Instance*> after;
    for (rt::Instance* i : r.w().all())
        if (!i->persistent) after.push_back(i);
    ASSERT_EQ(after.size(), before.size());
    for (size_t k = 0; k < after.size(); ++k) {
        EXPECT_EQ(after[k]->id, ids[k]);
        EXPECT_EQ(state_test::fields_of(*after[k]), before[k]) << after[k]->kind->name();
    }
    EXPECT_EQ(r.plays(state::kLevelTheme), 1); // never restarted
}

TEST(Pause, EachPlatformHasItsOwnPauseKey)
{
    struct Case {
        rt::Platform platform;
        rt::Key key;
        bool pauses;
    };
    const Case cases[] = {
        {rt::Platform::desktop, rt::Key::escape, true},
        {rt::Platform::desktop, rt::Key::backspace, false},
        {rt::Platform::mobile, rt::Key::escape, false},
        {rt::Platform::mobile, rt::Key::backspace, true},
    };
    for (const Case& c : cases) {
        // A new run for each case, as a pause from the case before would leave the game in the
        // pause room.
        RunRoom r(c.platform);
        r.make("pause_object");
        r.g().press(c.key);
        r.g().run(1);
        // Compares two bools, so the cases marked false also prove that the other platform's key
        // does nothing.
        EXPECT_EQ(r.g().room() == "pause_room", c.pauses)
            << (c.platform == rt::Platform::desktop ? "desktop " : "phone ") << static_cast<int>(c.key);
    }
}

TEST(Pause, StartHeldPausesAgainRightAfterContinue)
{
    RunRoom r;
    r.make("pause_object");
    // Held, not pressed: the button stays down through the pause and the return, which is what
    // triggers the second pause below.
    r.g().hold(rt::PadButton::start);
    r.g().run(1);
    EXPECT_EQ(r.g().room(), "pause_room");
    r.make("trans_unpause");
    ASSERT_EQ(r.frames_until_room("the_game", 10), 6);
    r.g().run(1);
    EXPECT_EQ(r.g().room(), "pause_room");
    // Let go before the next return, or the run would pause again at once.
    r.g().release(rt::PadButton::start);

    // Start and Select together pause twice in one frame, which lands in the same place.
    r.make("trans_unpause");
    ASSERT_EQ(r.frames_until_room("the_game", 10), 6);
    // Drops the sounds of the two earlier pauses, so the 2 expected below belong to this one
    // frame.
    r.g().clear_sounds();
    r.g().hold(rt::PadButton::start);
    r.g().hold(rt::PadButton::select);
    r.g().run(1);
    EXPECT_EQ(r.g().room(), "pause_room");
    EXPECT_EQ(r.plays("pause_sound"), 2);
    r.g().release(rt::PadButton::start);
    r.g().release(rt::PadButton::select);
    r.make("trans_unpause");
    EXPECT_EQ(r.frames_until_room("the_game", 10), 6);
    // With both buttons up the run must go on for some frames; a second pause left waiting would
    // show here.
    r.g().run(3);
    EXPECT_EQ(r.g().room(), "the_game");
}
