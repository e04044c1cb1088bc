// The run music's state machine.
#include "run_fixture.hpp"

#include "art/sound_lengths.hpp"

#include <gtest/gtest.h>

#include <cmath>

using run_fixture::RunRoom;

namespace {

int frames_of(double seconds)
{
    return static_cast<int>(std::ceil(seconds * 30));
}

} // namespace

TEST(RunMusic, NothingPlaysBeforeTheRunSetsItsStateOrOutsideTheLevel)
{
    RunRoom r;
    r.g().run(30);
    EXPECT_EQ(r.music()->boss, -1);
    EXPECT_TRUE(r.g().sounds_started().empty());

    RunRoom other;
    other.mc().runner_lvl = 0;
    other.music()->boss = 0;
    other.music()->lullaby = 1;
    other.g().run(30);
    other.music()->boss = 1;
    other.music()->boss_flag = 1;
    other.g().run(30);
    EXPECT_TRUE(other.g().sounds_started().empty());
}

TEST(RunMusic, LevelThemeThenBossIntroThenBossThemeThenSilenceUntilTheOctet)
{
    RunRoom r;
    r.music()->boss = 0;
    r.g().run(200);
    EXPECT_EQ(r.plays(state::kLevelTheme), 1); // a loop, started once

    state::music_object::set(state::Music::boss_fight); // what bossintro does
    r.g().run(1);
    EXPECT_FALSE(r.audio().playing(state::kLevelTheme));
    EXPECT_TRUE(r.audio().playing(state::kBossIntro));
    EXPECT_EQ(r.plays(state::kBossTheme), 0);
    r.g().run(frames_of(art::sound_length::oldcity_boss_intro));
    EXPECT_FALSE(r.audio().playing(state::kBossIntro));
    EXPECT_TRUE(r.audio().playing(state::kBossTheme));
    r.g().run(300);
    EXPECT_EQ(r.plays(state::kBossTheme), 1);
    EXPECT_EQ(r.plays(state::kBossIntro), 1);

    state::music_object::set(state::Music::silent); // the boss is beaten
    r.g().run(1);
    EXPECT_FALSE(r.audio().playing(state::kBossTheme));
    r.g().run(200);
    EXPECT_TRUE(r.audio().voices().empty());

    state::music_object::set(state::Music::level); // the octet is taken
    r.g().run(1);
    EXPECT_TRUE(r.audio().playing(state::kLevelTheme));
    EXPECT_EQ(r.plays(state::kLevelTheme), 2);
}

TEST(RunMusic, BossBeatenDuringItsIntroNeverStartsTheBossTheme)
{
    RunRoom r;
    r.music()->boss = 1;
    r.music()->boss_flag = 1;
    r.g().run(20);
    ASSERT_TRUE(r.audio().playing(state::kBossIntro));
    r.music()->boss = 2;
    r.g().run(1);
    EXPECT_FALSE(r.audio().playing(state::kBossIntro));
    r.g().run(200);
    EXPECT_EQ(r.plays(state::kBossTheme), 0);
    EXPECT_TRUE(r.audio().voices().empty());
}

// The final arena: the lullaby replaces the level theme, plays once, and its end starts the fight.
// Also when the health pickup of the arena before was missed and the run is still silent.
TEST(RunMusic, LullabyPlaysOnceAndItsEndStartsTheFinalFight)
{
    for (int boss_before : {0, 2}) {
        SCOPED_TRACE("boss " + std::to_string(boss_before));
        RunRoom r;
        r.music()->boss = boss_before;
        r.g().run(10);
        r.make("chirizuka_text");
        r.g().run(1);
        EXPECT_TRUE(r.audio().playing(state::kLullaby));
        EXPECT_FALSE(r.audio().playing(state::kLevelTheme));
        EXPECT_EQ(r.music()->lullaby_flag, 0);

        const int length = frames_of(art::sound_length::oldcity_chirizuka_lullaby);
        r.g().run(length - 3);
        EXPECT_TRUE(r.audio().playing(state::kLullaby));
        EXPECT_EQ(r.g().count("chirizuka_text"), 1);
        ASSERT_TRUE(r.g().run_until([&] { return r.g().count("chirizuka_text") == 0; }, 10));
        // Removing the text started the fight inside the same pass: the intro, never the level theme.
        EXPECT_EQ(r.music()->lullaby, 0);
        EXPECT_EQ(r.music()->boss, 1);
        EXPECT_TRUE(r.audio().playing(state::kBossIntro));
        EXPECT_FALSE(r.audio().playing(state::kLevelTheme));
        r.g().run(600);
        EXPECT_EQ(r.plays(state::kLullaby), 1);
        EXPECT_EQ(r.plays(state::kLevelTheme), boss_before == 0 ? 1 : 0);
    }
}

TEST(RunMusic, RemovingItStopsEveryRunTune)
{
    RunRoom r;
    r.music()->boss = 1;
    r.music()->boss_flag = 1;
    r.g().run(2);
    r.audio().play(state::kLevelTheme, true);
    r.audio().play(state::kLullaby);
    r.music()->destroy();
    for (const char* t : {state::kLevelTheme, state::kBossIntro, state::kBossTheme, state::kLullaby})
        EXPECT_FALSE(r.audio().playing(t)) << t;
}

TEST(RunMusic, ARunEndedFromThePauseScreenLeavesNoRunMusicInTheMenus)
{
    RunRoom r;
    r.make("pause_object");
    r.music()->boss = 0;
    r.g().run(3);
    r.g().press(rt::Key::escape);
    r.g().run(1);
    ASSERT_EQ(r.g().room(), "pause_room");
    // END GAME: the run fields reset, then the way to the main menu.
    r.mc().reset_run();
    r.make("trans_play");
    EXPECT_EQ(r.frames_until_room("play", 10), 8);
    EXPECT_FALSE(r.audio().playing(state::kLevelTheme));

    // The next run's music object brings the run music back to full volume.
    r.w().goto_room("the_game");
    r.g().run(1);
    EXPECT_EQ(r.audio().group_gain(state::audio_group::kRunMusic), r.mc().options_music); // at once
    EXPECT_EQ(r.audio().group_gain(0), r.mc().options_music);
}
