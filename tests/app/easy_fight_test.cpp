// A whole EASY run fought from the robot's place: the reactive fighting pilot alone, with a bought
// continue whenever it is lost. It prints what each seed's run came to (frames, coins, hits taken,
// the fights met) and holds it to the boss slots in their order and a reward for each fight it left.
#include "actors/arenas/arena.hpp"
#include "app/pilot.hpp"
#include "run/director.hpp"
#include "run/slots.hpp"
#include "state/master_controller.hpp"
#include "state/run_flow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The arenas EASY's boss slots may draw, slot by slot in the order the run meets them.
std::vector<std::vector<std::string>> easy_boss_pools()
{
    std::vector<std::vector<std::string>> pools;
    for (const std::string& slot : run::director_def("oc_easy").slots) {
        if (slot.rfind("oc_boss", 0) != 0) continue;
        for (const run::SlotTable& t : run::slot_tables())
            if (t.kind == slot) pools.push_back(t.pool.entries);
    }
    return pools;
}

TEST(EasyRun, TheFightingPilotFightsThroughTheBossSlotsAndRecordsHowItWent)
{
    for (uint64_t seed : {1u, 2u, 3u}) {
        harness::Game g(pilot::seeded(seed));
        pilot::choose_run(1);
        auto& mc = state::mc();
        pilot::Outcome out;
        int won = 0;
        g.on_created([&](rt::Instance& i) {
            if (i.is<actors::arena>()) out.fights.push_back(i.kind->name());
            if (i.kind->name() == "white_out") ++won; // every boss's reward brings the flash
        });
        g.world().create("trans_game", 0, 0);
        pilot::Pilot p{g};
        int continues = 0;
        const int64_t start = mc.account_mon;
        int64_t bought = 0; // coins given to pay for the continues
        for (int f = 0; f < 40000; ++f) {
            if (g.room() == "continue_room") {
                if (continues == 10) break;
                bool paid = false;
                bought += pilot::pay_for_continue(paid);
                continues += paid;
            }
            if (p.step()) {
                out.cleared = true;
                break;
            }
        }
        std::printf("EASY seed %llu: %s in %s at frame %lld, %d bosses paid, %d hits, %lld coins net of %d "
                    "continues; fights: %s\n",
                    static_cast<unsigned long long>(seed), out.cleared ? "cleared" : "stopped",
                    g.room().c_str(), static_cast<long long>(g.world().frame()), won, p.hits,
                    static_cast<long long>(mc.account_mon - start - bought), continues,
                    out.fights_met().c_str());
        EXPECT_GT(g.world().frame(), 1500) << "past the tutorial block";

        // A continue may bring a fight back from before its arena: one fight a slot, in order.
        std::vector<std::string> met;
        for (const std::string& f : out.fights)
            if (met.empty() || met.back() != f) met.push_back(f);
        const auto pools = easy_boss_pools();
        ASSERT_EQ(pools.size(), 3u);
        ASSERT_LE(met.size(), pools.size()) << out.fights_met();
        for (size_t n = 0; n < met.size(); ++n) {
            const auto& pool = pools[n];
            EXPECT_NE(std::find(pool.begin(), pool.end(), met[n]), pool.end())
                << "seed " << seed << ": boss slot " << n + 1 << " drew " << met[n];
        }
        // Every fight the run went past was paid once; the one it stopped in may still be open.
        if (out.cleared) {
            EXPECT_EQ(met.size(), pools.size()) << "a cleared run meets every boss slot";
            EXPECT_EQ(won, static_cast<int>(met.size())) << "seed " << seed;
        } else {
            EXPECT_LE(won, static_cast<int>(met.size())) << "seed " << seed;
            EXPECT_GE(won, static_cast<int>(met.size()) - 1) << "seed " << seed;
        }
    }
}

} // namespace
