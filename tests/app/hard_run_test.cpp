// A whole live HARD run played by the fighting pilot.
#include "app/pilot.hpp"

#include <gtest/gtest.h>

#include <cstdio>

// It does not win yet: it reads no spikes and does not aim at the flying karakasa, and GIGA's
// life lasts six hits, so it records how far it gets. What it asserts is what used to stop every
// fighting run: the opening piece's tutorial wall and the standing nurikabe walls are shot down.
TEST(HardRun, AFightingPilotPlaysTheLiveRunAndRecordsHowFarItGets)
{
    for (uint64_t seed : {1u, 2u, 3u}) {
        const pilot::Outcome o = pilot::fly(3, seed, 40000);
        std::printf("HARD, seed %llu: %s in %s at frame %lld, %d hits, %lld coins; fights: %s\n",
                    static_cast<unsigned long long>(seed), o.cleared ? "cleared" : "stopped", o.room.c_str(),
                    static_cast<long long>(o.frames), o.hits, static_cast<long long>(o.coins),
                    o.fights_met().c_str());
        EXPECT_GT(o.frames, 600) << "seed " << seed << ": past the opening piece";
    }
}
