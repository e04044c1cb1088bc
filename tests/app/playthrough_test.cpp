// Whole runs played by a simple jumper: the level data, the robot's physics and the director
// together must let a player who only jumps reach the end.
#include "harness/harness.hpp"
#include "state/master_controller.hpp"

#include <gtest/gtest.h>

namespace {

// Jumps when a wall stands close ahead or the ground ends just ahead; otherwise runs.
struct Jumper {
    harness::Game& g;
    int deaths = 0;
    bool step()
    {
        rt::Instance* r = g.first("giga");
        if (r && !r->free_at(r->x, r->y + 1)) {
            bool wall = !r->free_at(r->x + 24, r->y - 2);
            bool pit = r->free_at(r->x + 14, r->y + 24);
            if (wall || pit) g.press(rt::Key::space);
        }
        g.run(1);
        return g.count("game_clear") > 0;
    }
};

struct Outcome {
    bool cleared = false;
    int64_t frames = 0;
    std::string room;
};

Outcome play(int difficulty, uint64_t seed, int max_frames)
{
    harness::Options o;
    o.seed = seed;
    harness::Game g(o);
    auto& mc = state::mc();
    mc.runner_difficulty = difficulty;
    mc.runner_lvl = 1;
    mc.player = 1;
    g.world().create("trans_game", 0, 0);
    Jumper j{g};
    Outcome out;
    for (int f = 0; f < max_frames; ++f) {
        if (j.step()) {
            out.cleared = true;
            break;
        }
        if (g.room() == "continue_room") break;
    }
    out.frames = g.world().frame();
    out.room = g.room();
    return out;
}

} // namespace

TEST(Playthrough, EasyMediumAndHardRunsAreClearedWithThePlainJumpAlone)
{
    for (int difficulty : {1, 2, 3})
        for (uint64_t seed : {1u, 2u}) {
            Outcome o = play(difficulty, seed, 30000);
            EXPECT_TRUE(o.cleared) << "difficulty " << difficulty << ", seed " << seed << ": ended in "
                                   << o.room << " at frame " << o.frames;
        }
}

TEST(Playthrough, AnEndlessRunGoesOnPastItsLoopWithThePlainJumpAlone)
{
    // Eighty slots and a lap of the loop: every pool, lift and boss slot is met at least once.
    Outcome o = play(4, 3, 32000);
    EXPECT_FALSE(o.cleared);
    EXPECT_EQ(o.room, "the_game");
    EXPECT_EQ(o.frames, 32000);
}

TEST(Playthrough, PlacesFarBeyondTheIntRangeTouchNothingAndTheRunGoesOn)
{
    harness::Game g;
    state::mc().player = 1;
    g.world().create("trans_game", 0, 0);
    ASSERT_TRUE(g.run_until([&] { return g.first("lvl_a01") && g.first("giga"); }, 600));
    const int64_t far_robot = g.world().create("giga", 3000000000.0, 100)->id;
    for (rt::Instance* piece : g.all("lvl_a01")) piece->x = 2147483648.0;
    g.run(90); // under the sanitizers an overflow anywhere on the way ends the test
    if (rt::Instance* r = g.world().find(far_robot)) {
        EXPECT_TRUE(r->shape().empty());
        EXPECT_EQ(r->meeting_any(r->x, r->y), nullptr);
    }
    EXPECT_EQ(g.room(), "the_game");
}
