// The death, game-over and clear fades.
#include "run_fixture.hpp"

#include <gtest/gtest.h>

using run_fixture::cover_alpha;
using run_fixture::RunRoom;

namespace {

// Gives a fade one instance of each kind it may have to clear. The kLeftovers kinds and a_shot
// share leftover's on_destroy, which adds to the tally removed() reads; autosave is no leftover,
// so the tests check it with count().
void place_leftovers(RunRoom& r)
{
    for (const char* k : run_fixture::kLeftovers) r.make(k);
    r.make("autosave");
    r.make("a_shot");
}

} // namespace

TEST(RunEnd, DeathSlowsTheRoomFadesToWhiteAndLeadsToTheContinueScreen)
{
    RunRoom r;
    place_leftovers(r);
    r.music()->boss = 0;
    // The music object needs frames to act on boss = 0; without them the theme would not be
    // playing and its stop would prove nothing.
    r.g().run(2);
    ASSERT_TRUE(r.audio().playing(state::kLevelTheme));

    auto* d = r.make("death", 40, 50);
    EXPECT_EQ(r.w().fps(), 10);
    EXPECT_FALSE(r.audio().playing(state::kLevelTheme)); // the music stops at once
    EXPECT_EQ(r.g().count("music_object"), 0);
    EXPECT_EQ(r.g().count("autosave"), 0);
    for (const char* k : {"jump_button", "crash", "heal_effect", "mon_effect"})
        EXPECT_EQ(r.removed(k), 1) << k;
    // Death spares dust and shots but clears heal_effect; the clear fade does the opposite.
    EXPECT_EQ(r.removed("dust_effect"), 0);
    EXPECT_EQ(r.removed("a_shot"), 0);

    r.g().run(1);
    EXPECT_EQ(d->x, 0);
    EXPECT_EQ(d->y, 0);
    EXPECT_NEAR(cover_alpha(r, rt::kWhite), 0.02, 1e-12);
    // 1 + 53 = 54 frames: the last one before the white fade hands over.
    r.g().run(53);
    EXPECT_EQ(r.g().count("trans_continuescreen"), 0);
    r.g().run(1); // the 55th frame
    EXPECT_EQ(r.g().count("trans_continuescreen"), 1);
    EXPECT_EQ(r.w().fps(), 30);
    r.g().run(20);
    EXPECT_EQ(r.g().count("trans_continuescreen"), 1); // made exactly once
    EXPECT_EQ(cover_alpha(r, rt::kWhite), 1);          // the white stays under the black
    // The black fade also takes 55 frames, and 20 have already run since it was made, so 35
    // remain.
    EXPECT_EQ(r.frames_until_room("continue_room"), 55 - 20);
    EXPECT_EQ(r.removed("object269"), 1);
    EXPECT_EQ(r.removed("b_button_test"), 1);
    EXPECT_EQ(r.w().fps(), 30);
}

TEST(RunEnd, ClearFadeRemovesShotsKeepsTheMusicAndReachesTheClearScreen)
{
    RunRoom r;
    place_leftovers(r);
    r.music()->boss = 0;
    r.g().run(2);

    r.make("game_clear");
    EXPECT_EQ(r.g().count("autosave"), 0);
    EXPECT_EQ(r.removed("a_shot"), 1);
    for (const char* k : {"jump_button", "crash", "dust_effect", "mon_effect"})
        EXPECT_EQ(r.removed(k), 1) << k;
    EXPECT_EQ(r.removed("heal_effect"), 0);
    EXPECT_EQ(r.w().fps(), 30);

    std::vector<double> alphas;
    int frames = 0;
    // The cap of 100 turns a fade that never leaves the room into a failed count instead of a
    // hang.
    while (r.g().room() == "the_game" && frames < 100) {
        r.g().run(1);
        ++frames;
        if (r.g().room() == "the_game") alphas.push_back(cover_alpha(r, rt::kBlack));
        if (frames < 40) {
            EXPECT_TRUE(r.audio().playing(state::kLevelTheme)) << frames;
        }
    }
    EXPECT_EQ(frames, 40);
    EXPECT_EQ(r.g().room(), "clear_room");
    ASSERT_EQ(alphas.size(), 39u);
    // alphas[f - 1] belongs to frame f, and -1 means no cover was drawn. Black is first seen on
    // frame 13, is still partial on frame 37 and full on frame 38; frame 40 changes the room and
    // records no alpha, hence 39 entries.
    for (int f = 1; f <= 12; ++f) EXPECT_EQ(alphas[f - 1], -1) << "frame " << f;
    EXPECT_GT(alphas[12], 0);
    EXPECT_LT(alphas[36], 1);
    EXPECT_EQ(alphas[37], 1);
}

// Unlike death, the music object survives here, so the silence has to come from stopping the tune
// itself.
TEST(RunEnd, GameOverStopsTheThemesButLeavesTheMusicObject)
{
    RunRoom r;
    r.music()->boss = 0;
    r.g().run(2);
    r.make("game_over");
    EXPECT_FALSE(r.audio().playing(state::kLevelTheme));
    EXPECT_EQ(r.g().count("music_object"), 1);
    EXPECT_EQ(r.w().fps(), 10);
    r.g().run(55);
    EXPECT_EQ(r.g().count("trans_title"), 1);
    EXPECT_EQ(r.frames_until_room("title_room"), 8);
}
