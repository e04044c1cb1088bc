// Whole runs: the level data, the robot's physics and the director together must let a player
// who only jumps reach the end, and a player who also fires get through the live enemies.
#include "app/game.hpp"
#include "app/pilot.hpp"
#include "app/subsystems.hpp"
#include "harness/fixtures.hpp"
#include "harness/harness.hpp"
#include "player/robot.hpp"
#include "run/targets.hpp"
#include "state/master_controller.hpp"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Jumps when a wall stands close ahead or the ground ends just ahead; otherwise runs. The pieces'
// enemies and hazards are taken away as they come and every boss is beaten as soon as it stands
// (its life taken: its own defeat lets the arena go), so only the ground decides: what the level
// data and the robot's physics promise on their own.
struct Jumper {
    harness::Game& g;
    int hits = 0;
    bool step()
    {
        // A fight's parts stand on its arena; what is left of them is the pieces' before it.
        const rt::Instance* arena = g.first("arena");
        for (rt::Instance* e : g.all("enemy_parent"))
            if (!arena || e->x < arena->x) e->destroy();
        g.world().each<run::boss_parent>([](run::boss_parent& b) { b.hp = 0; });
        // The paper screen is no boss part: its life is its own.
        for (rt::Instance* s : g.all("moku_screen")) rt::write_number(*s, "hp", 0);
        for (const char* k : {"nurikabe_wall", "enemy_shot"})
            if (const rt::Kind* kind = g.world().kind(k)) g.world().destroy_all(*kind);
        auto* r = g.world().first<player::giga>();
        if (r) {
            bool grounded = !r->free_at(r->x, r->y + 1);
            bool wall = !r->free_at(r->x + 24, r->y - 2);
            bool pit = r->free_at(r->x + 14, r->y + 24);
            if (grounded && (wall || pit)) g.press(rt::Key::space);
        }
        const int64_t id = r ? r->id : 0;
        g.run(1);
        if (auto* after = g.world().find_as<player::giga>(id); after && after->hurt == 30) ++hits;
        return g.count("game_clear") > 0;
    }
};

struct Outcome {
    bool cleared = false;
    int64_t frames = 0;
    std::string room;
    int hits = 0;
    int64_t coins = 0;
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
    const int64_t coins = mc.account_mon;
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
    out.hits = j.hits;
    out.coins = state::mc().account_mon - coins;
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

TEST(Playthrough, CreatingANameNoKindHasIsAFault)
{
    harness::Game g;
    EXPECT_THROW(g.world().create("no_such_kind", 0, 0), std::logic_error);
}

struct panel : rt::Object<panel> {};

TEST(Playthrough, APieceThatSetsOutAKindNobodyRegistersStopsTheStart)
{
    // Only the panels exist: every enemy, hazard and pickup of the pieces is unknown.
    auto g = fixtures::bare([](rt::Engine& e) {
        e.world.add_room("r");
        e.world.add<panel>({.name = "pannel"});
        e.world.add<panel>({.name = "pannel2"});
    });
    try {
        pieces::check_contents(g.world());
        ADD_FAILURE() << "accepted";
    } catch (const std::logic_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("lvl_b09: turret"), std::string::npos) << what;
        EXPECT_EQ(what.find("pannel"), std::string::npos) << "a registered kind is not named";
    }
}
