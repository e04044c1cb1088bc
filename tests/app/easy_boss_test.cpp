// An EASY run played by the fighting pilot reaches the first boss slot and wins its fight: the
// arena halts, the boss falls to the pilot's shots, and the run goes on past the arena. The pilot
// reads none of the regular enemies, so it buys a continue whenever it is lost on the way.
#include "actors/arenas/arena.hpp"
#include "app/pilot.hpp"
#include "state/master_controller.hpp"
#include "state/run_flow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(EasyRun, TheFightingPilotReachesAndWinsTheFirstBossSlot)
{
    harness::Game g(pilot::seeded(1));
    pilot::choose_run(1);
    int64_t arena_id = 0;
    std::string kind;
    g.on_created([&](rt::Instance& i) {
        // A continue sets the arena out again: the last one created is the one fought.
        if (i.is<actors::arena>()) {
            arena_id = i.id;
            kind = i.kind->name();
        }
    });
    g.world().create("trans_game", 0, 0);
    pilot::Pilot p{g};
    auto arena = [&] { return g.world().find_as<actors::arena>(arena_id); };
    int most = -1, continues = 0;
    for (int f = 0; f < 30000; ++f) {
        if (g.room() == "continue_room") {
            if (continues == 10) break;
            bool paid = false;
            pilot::pay_for_continue(paid);
            continues += paid;
        }
        if (p.step()) break;
        if (actors::arena* a = arena())
            most = a->activate == 0 ? std::max(most, 0) : std::max(most, a->activate);
        if (most == 2 && !arena()) break; // won and scrolled away
    }
    ASSERT_NE(arena_id, 0) << "no boss slot reached; ended in " << g.room();
    EXPECT_TRUE(kind == "lvl_z_jorogumo" || kind == "lvl_z_kirin") << kind;
    EXPECT_EQ(most, 2) << kind << ": never won; ended in " << g.room() << " after " << continues
                       << " continues";
    EXPECT_EQ(g.room(), "the_game");
    EXPECT_NE(g.world().first<player::giga>(), nullptr);
}

} // namespace
