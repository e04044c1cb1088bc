// A whole EASY run fought from the robot's place: the reactive fighting pilot alone, with a bought
// continue whenever it is lost. It records what each seed's run came to: frames, coins, hits
// taken, the fights met.
#include "actors/arenas/arena.hpp"
#include "app/pilot.hpp"
#include "state/master_controller.hpp"
#include "state/run_flow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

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
    }
}

} // namespace
