// Room transitions: their colours, frame counts, frame rates and where they land.
#include "run_fixture.hpp"

#include <gtest/gtest.h>

using run_fixture::cover_alpha;
using run_fixture::RunRoom;

TEST(Transitions, EachLandsInItsRoomInItsFrameAtNormalSpeed)
{
    struct Case {
        const char* kind;
        const char* from;
        const char* to;
        int frames;
        int fps_after;             // created while a death has slowed the game to 10
        double first_alpha = 0.15; // of the black cover, after the first frame
    };
    const Case cases[] = {
        {"trans_play", "pause_room", "play", 8, 30},
        {"trans_select", "play", "select", 8, 30},
        {"trans_equip", "select", "get_equipped", 8, 30},
        {"trans_runner_lvl", "get_equipped", "runner_levels", 8, 30},
        {"trans_loading", "runner_levels", "loading_room", 8, 30},
        {"trans_game", "loading_room", "the_game", 8, 30},
        {"trans_passcode", "play", "passcode_room", 8, 30},
        {"trans_options", "play", "options_room", 8, 30},
        {"trans_shop", "play", "shop_room", 8, 30},
        {"trans_back", "select", "play", 8, 30},
        {"trans_back", "shop_room", "options_room", 8, 30},
        {"trans_title", "the_game", "title_room", 8, 30},
        {"trans_clear", "the_game", "clear_room", 8, 10},
        {"trans_continuescreen", "the_game", "continue_room", 55, 30, 0.02},
    };
    // Each case gets its own RunRoom, so no cover, room or frame rate left by one transition
    // reaches the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " from " + c.from);
        RunRoom r;
        r.w().goto_room(c.from);
        r.g().run(1);
        // The game is slowed before the transition is made, so a rate of 30 right after creation
        // can only come from the transition. trans_clear is the one row that expects the 10 to
        // stay.
        r.w().set_fps(10);
        r.make(c.kind);
        EXPECT_EQ(r.w().fps(), c.fps_after);
        r.g().run(1);
        EXPECT_NEAR(cover_alpha(r, rt::kBlack), c.first_alpha, 1e-12);
        r.make(c.kind); // pressed twice: the same room, nothing more
        // One frame has already run, so 8 in the table means 7 more here, and 55 means 54, which
        // fits under the limit of 80. A second instance that restarted or shortened the count
        // would change this number.
        EXPECT_EQ(r.frames_until_room(c.to, 80), c.frames - 1);
        // Three further frames catch a second room change set off by the duplicate.
        r.g().run(3);
        EXPECT_EQ(r.g().room(), c.to);
    }
}

TEST(Transitions, WayToTheMainMenuReleasesImagesAndEveryTransitionClearsParticles)
{
    RunRoom r;
    auto& particles = r.g().engine().particles;
    particles.create_system(0);
    const int flushes = r.g().engine().draw.flush_count();
    r.make("trans_play");
    r.g().run(8);
    EXPECT_EQ(r.g().room(), "play");
    EXPECT_TRUE(particles.systems().empty());
    EXPECT_GT(r.g().engine().draw.flush_count(), flushes);

    particles.create_system(0);
    // The first transition has raised the flush count, so a new base is read; trans_select must
    // leave it as it is.
    const int before = r.g().engine().draw.flush_count();
    r.make("trans_select");
    r.g().run(8);
    EXPECT_EQ(r.g().room(), "select");
    EXPECT_TRUE(particles.systems().empty());
    EXPECT_EQ(r.g().engine().draw.flush_count(), before);
}

TEST(Transitions, FadeInsStartOpaqueAndVanish)
{
    for (auto [kind, frames] : {std::pair{"trans_fadein", 7}, std::pair{"trans_slowfadein", 100}}) {
        RunRoom r;
        auto* fade = r.make(kind);
        double ani = 0;
        ASSERT_TRUE(rt::read_number(*fade, "ani", ani));
        EXPECT_EQ(ani, 100) << kind;
        r.g().run(1);
        // One frame takes 15 or 1 off the starting 100. At 15 a frame, six frames leave 10 and the
        // seventh ends the fade; at 1 a frame it takes 100.
        EXPECT_NEAR(cover_alpha(r, rt::kBlack), frames == 7 ? 0.85 : 0.99, 1e-12) << kind;
        EXPECT_TRUE(r.g().run_until([&] { return r.g().count(kind) == 0; }, 200)) << kind;
        EXPECT_EQ(r.w().frame() - 1, frames) << kind;
        EXPECT_EQ(r.g().room(), "the_game");
    }
}

TEST(Transitions, ContinueAfterDeathRunsTheRestoreWithAWhiteFadeInSixFrames)
{
    RunRoom r;
    r.make("giga", 200, 100);
    r.make("autosave");
    r.g().run(21);
    r.w().goto_room("continue_room");
    r.g().run(1);
    r.w().set_fps(10);
    r.make("trans_loadgame");
    EXPECT_EQ(r.w().fps(), 30);
    r.g().run(1);
    EXPECT_NEAR(cover_alpha(r, rt::kWhite), 0.2, 1e-12);
    // The frame run above plus these five make six.
    EXPECT_EQ(r.frames_until_room("the_game", 10), 5);
    EXPECT_NE(r.w().first<run_fixture::robot>(), nullptr);
}
