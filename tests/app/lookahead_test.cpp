// Whole live runs flown by the look-ahead pilot with GIGA, fitted as the equipment screen leaves
// it (its own legs; every hit at 1.5, or at 1 with a bought B.SHIELD): every enemy, hazard and
// boss alive, no continue bought. It records what each run came to. A won run is asserted with the
// clear screen's payout after it, so a change that makes the game unwinnable there fails.
#include "app/planner.hpp"
#include "screens/clear_screen.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

namespace {

struct Case {
    int difficulty;
    uint64_t seed;
    bool shield = false;
    bool won = true;
};

const char* name_of(int difficulty)
{
    static const char* const kNames[] = {"", "EASY", "MEDIUM", "HARD", "ENDLESS"};
    return kNames[difficulty];
}

void PrintTo(const Case& c, std::ostream* os)
{
    *os << name_of(c.difficulty) << " seed " << c.seed << (c.shield ? " with B.SHIELD" : "");
}

class WholeRun : public testing::TestWithParam<Case> {};

TEST_P(WholeRun, TheLookAheadPilotFliesItWithTheFirstRobot)
{
    const Case c = GetParam();
    pilot::Fit fit;
    if (c.shield) fit.body = state::Body::shield;
    pilot::Flight f(c.difficulty, c.seed, fit);
    const pilot::Outcome o = f.fly(c.difficulty == 4 ? 40000 : 60000);
    std::printf("%s%s, seed %llu: %s in %s at frame %lld, %d hits, %lld coins, %d times back; fights: %s\n",
                name_of(c.difficulty), c.shield ? " with B.SHIELD" : "",
                static_cast<unsigned long long>(c.seed), o.cleared ? "won" : "stopped", o.room.c_str(),
                static_cast<long long>(o.frames), o.hits, static_cast<long long>(o.coins), f.backtracks,
                o.fights_met().c_str());
    EXPECT_GT(o.frames, 1500) << "past the opening piece";
    // An ENDLESS run never ends: it is flown through its five boss slots and one lap of the loop,
    // whose three slots may bring any of nine bosses.
    if (c.difficulty == 4) {
        EXPECT_GE(o.fights.size(), 8u) << o.fights_met();
    }
    if (!c.won) return;
    ASSERT_TRUE(o.cleared);
    const size_t fights = c.difficulty == 1 ? 3 : 5;
    EXPECT_EQ(o.fights.size(), fights) << o.fights_met();

    // The clear screen pays the difficulty's bonus in its 30th frame.
    harness::Game& g = *f.g;
    ASSERT_TRUE(g.run_until([&] { return g.room() == "clear_room"; }, 120));
    auto& mc = state::mc();
    const int64_t before = mc.account_mon;
    const int bonus[] = {0, mc.bonus_easy, mc.bonus_med, mc.bonus_diff};
    g.run(40);
    EXPECT_EQ(mc.account_mon - before, bonus[c.difficulty]);
    rt::IniStore& ini = g.engine().ini;
    ini.open(harness::Game::kSaveFile);
    EXPECT_EQ(ini.read("account", "mon", -1), static_cast<double>(mc.account_mon)) << "and saved";
    ini.close();
}

// MEDIUM and HARD are won by GIGA alone on some seeds and HARD with B.SHIELD on others; on the rest
// the pilot is lost where spikes hang over a jump, in the spike corridors and in the nurikabe walls'
// maze with its life run low. Every boss draws from the run's one random source, so a change to a
// fight's length sends the pieces after it another way: the seeds are the ones it wins today.
INSTANTIATE_TEST_SUITE_P(Runs, WholeRun,
                         testing::Values(Case{1, 1}, Case{1, 2}, Case{1, 3}, Case{2, 1}, Case{2, 4},
                                         Case{2, 5}, Case{3, 7}, Case{3, 12}, Case{3, 1, true},
                                         Case{3, 2, true}, Case{3, 4, true}, Case{4, 23, false, false}),
                         [](const testing::TestParamInfo<Case>& i) {
                             return std::string(name_of(i.param.difficulty)) + "_seed" +
                                    std::to_string(i.param.seed) + (i.param.shield ? "_shield" : "");
                         });

} // namespace
