// Every sound the game plays is clean: no clipping, no offset, tunes whose tracks fill their length
// in whole passes, loops that meet where their wave crosses zero, noise that is noise from its start.
#include "app/subsystems.hpp"
#include "art/families.hpp"
#include "art/synth.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numeric>

namespace {

// Registered once, on the first call, and shared by both the loop and the counts below.
const rt::Assets& assets()
{
    static const rt::Assets a = [] {
        rt::Assets out;
        art::register_all(out);
        return out;
    }();
    return a;
}

// Gives the mean as a share of full scale: an average sample of 328 comes out at about 0.01. Empty
// input gives 0 and avoids the division.
double mean_of(const std::vector<int16_t>& pcm)
{
    double sum = std::accumulate(pcm.begin(), pcm.end(), 0.0);
    return pcm.empty() ? 0 : sum / static_cast<double>(pcm.size()) / 32768.0;
}

// The subtraction is done in int, so a jump from -32768 to 32767 counts as 65535 without overflow.
// Fewer than two samples give 0.
int largest_step(const std::vector<int16_t>& pcm)
{
    int most = 0;
    for (size_t i = 1; i < pcm.size(); ++i) most = std::max(most, std::abs(pcm[i] - pcm[i - 1]));
    return most;
}

TEST(ArtSounds, EverySoundIsCentredUnclippedAndEveryTuneFitsItsLength)
{
    std::map<std::string, art::SoundRecipe> recipes;
    // emplace keeps the first recipe of a repeated name, so the size checked next counts distinct
    // names.
    for (auto& r : art::sound_recipes()) recipes.emplace(r.name, r);
    ASSERT_EQ(recipes.size(), assets().sounds().size());
    int loops = 0, tunes = 0;
    for (const rt::Sound& s : assets().sounds()) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(recipes.count(s.name));
        const art::SoundRecipe& r = recipes.at(s.name);
        ASSERT_FALSE(s.pcm.empty());
        int peak = 0;
        for (int16_t v : s.pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
        // 0.9 of full scale is 29490 once truncated; the 1 added leaves room for rounding.
        EXPECT_LE(peak, static_cast<int>(0.9 * 32767) + 1);
        EXPECT_LT(std::fabs(mean_of(s.pcm)), 0.01) << "offset from zero";
        if (r.song) {
            ++tunes;
            EXPECT_NEAR(r.song->seconds(), s.seconds, 1e-9);
            for (size_t t = 0; t < r.song->tracks.size(); ++t) {
                int steps = art::track_steps(r.song->tracks[t]);
                // Stops the test before a track without steps becomes the divisor below.
                ASSERT_GT(steps, 0) << "track " << t;
                // In a tune of 64 steps, a track of 32 fits twice, while one of 24 would be cut
                // off 16 steps into its third pass.
                EXPECT_EQ(r.song->steps % steps, 0)
                    << "track " << t << " takes " << steps << " steps in a tune of " << r.song->steps;
            }
        }
        if (r.loop) {
            ++loops;
            int last = s.pcm.back(), first = s.pcm.front();
            EXPECT_TRUE((last <= 0 && first >= 0) || (last >= 0 && first <= 0))
                << "the loop's end " << last << " and start " << first << " are on one side of zero";
            // The jump from last sample to first is held to the steepest step already inside the
            // sound, so a harsh wave is allowed more than a smooth one.
            EXPECT_LE(std::abs(first - last), largest_step(s.pcm)) << "a click where the loop meets";
        }
    }
    // Exact counts keep the branches above from passing unvisited; adding a tune or loop means
    // changing them.
    EXPECT_EQ(tunes, 7);
    EXPECT_EQ(loops, 5); // three looping tunes, the two charge hums
}

TEST(ArtSounds, NoiseStartsAsNoiseDiffersPerToneAndRendersTheSameEveryTime)
{
    art::Tone burst;
    burst.wave = art::Wave::noise;
    burst.freq = 9000;
    burst.seconds = 0.1;
    burst.env = {0, 0, 1, 0};
    art::Tone later = burst;
    // Starts just as the first burst ends, so the two differ in nothing but their start.
    later.start = 0.1;
    auto pcm = art::render(0.2, {burst, later});
    // A register started from one fixed state gives a long run of one level first: a thump.
    auto sign_changes = [&](size_t from, size_t n) {
        int changes = 0;
        for (size_t i = from + 1; i < from + n; ++i) changes += (pcm[i] < 0) != (pcm[i - 1] < 0);
        return changes;
    };
    const size_t two_ms = art::kSampleRate / 500, tenth = art::kSampleRate / 10;
    EXPECT_GE(sign_changes(0, two_ms), 10);
    EXPECT_GE(sign_changes(tenth, two_ms), 10);
    // Compares 300 samples taken at the same offset into each burst.
    EXPECT_FALSE(std::equal(pcm.begin() + 100, pcm.begin() + 400, pcm.begin() + tenth + 100))
        << "two bursts of one sound repeat each other";
    // Noise must come out the same from the same tones, so nothing may carry over from one render
    // to the next.
    EXPECT_EQ(art::render(0.2, {burst, later}), pcm);
}

} // namespace
