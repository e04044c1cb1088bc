// What the sound device is given: the model's voices summed at their gains, with room to spare,
// and a limiter that keeps the busiest moment of a run below full scale.
#include "actors/bosses/boss_run.hpp"
#include "runtime/assets.hpp"
#include "runtime/mixdown.hpp"
#include "state/master_controller.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kRate = 44100;

double peak_of(const std::vector<float>& s)
{
    double p = 0;
    for (float v : s) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}

double rms_of(const std::vector<float>& s, size_t from = 0, size_t n = SIZE_MAX)
{
    n = std::min(n, s.size() - from);
    double sum = 0;
    for (size_t i = from; i < from + n; ++i) sum += static_cast<double>(s[i]) * s[i];
    return n ? std::sqrt(sum / static_cast<double>(n)) : 0;
}

// A few steady sounds of our own, made to the level the art makes them at.
struct Bench {
    rt::Assets assets;
    rt::Audio audio{assets};
    Bench()
    {
        auto add = [&](const char* name, int group, double level, double seconds) {
            rt::Sound s;
            s.name = name;
            s.group = group;
            s.seconds = seconds;
            const size_t n = static_cast<size_t>(seconds * kRate);
            for (size_t i = 0; i < n; ++i)
                s.pcm.push_back(static_cast<int16_t>(level * 32767 * ((i / 50) % 2 ? 1 : -1)));
            assets.add_sound(std::move(s));
        };
        add("tune", 2, 0.9, 1.0);
        add("beep", 1, 0.9, 0.5);
        add("thud", 1, 0.6, 0.1);
    }
    // One frame of the model's time, then that frame's samples.
    std::vector<float> frame(rt::Mixdown& mix, int n = kRate / 30)
    {
        std::vector<float> out(static_cast<size_t>(n));
        mix.follow(audio, assets);
        mix.render(out.data(), out.size());
        audio.advance(1.0 / 30, 0);
        return out;
    }
};

TEST(Mix, VoicesKeepTheirGainsAndLevelsRelativeToEachOther)
{
    Bench b;
    b.audio.set_group_gain(2, 0.4);
    b.audio.play("tune", true);
    b.audio.play("thud");
    rt::Mixdown mix(kRate);
    std::vector<float> out = b.frame(mix, 6000);
    const size_t d = static_cast<size_t>(mix.latency());
    // Both sound together first, the thud's 0.6 over the tune's 0.9 at 0.4; after 0.1 s the tune alone.
    EXPECT_NEAR(std::fabs(out[d + 10]), rt::Mixdown::kLevel * (0.6 + 0.9 * 0.4), 1e-3);
    EXPECT_NEAR(std::fabs(out[d + 4500]), rt::Mixdown::kLevel * 0.9 * 0.4, 1e-3);
    EXPECT_NEAR(std::fabs(out[d + 10]) / std::fabs(out[d + 4500]), (0.6 + 0.36) / 0.36, 1e-3)
        << "the limiter touched a mix that fits";
}

TEST(Mix, TheLimiterHoldsPeaksBelowFullScaleAndLetsGoAfter)
{
    // Seven loud voices at once: the plain sum is over six times full scale.
    Bench b;
    for (int i = 0; i < 6; ++i) b.audio.play("beep");
    b.audio.play("tune", true);
    rt::Mixdown mix(kRate);
    std::vector<float> loud = b.frame(mix);
    EXPECT_LE(peak_of(loud), rt::Mixdown::kCeiling + 1e-6);
    EXPECT_GT(peak_of(loud), 0.8) << "limited, not silenced";
    // The gain moves smoothly: within a half wave no step is bigger than a small part of the wave.
    float most = 0;
    for (size_t i = 1; i < loud.size(); ++i)
        if (loud[i] * loud[i - 1] > 0) most = std::max(most, std::fabs(loud[i] - loud[i - 1]));
    EXPECT_LT(most, 0.05);
    // The beeps end at 0.5 s: the tune alone fits and is back at its own level.
    std::vector<float> later;
    for (int f = 0; f < 29; ++f) later = b.frame(mix);
    EXPECT_NEAR(peak_of(later), 0.9 * rt::Mixdown::kLevel, 0.002);
}

TEST(Mix, AStoppedVoiceFadesOutAndAVoiceWithNoRoomStaysSilent)
{
    Bench b;
    b.audio.play("tune", true);
    rt::Mixdown mix(kRate);
    b.frame(mix);
    b.audio.stop("tune");
    std::vector<float> after = b.frame(mix);
    const size_t d = static_cast<size_t>(mix.latency() + 1);
    EXPECT_GT(std::fabs(after[d]), 0.2f) << "cut before the fade";
    EXPECT_LT(std::fabs(after[d + 60]), 0.05f);
    EXPECT_EQ(peak_of({after.begin() + static_cast<long>(d) + 64, after.end()}), 0);

    // A full house: the voice after the last that fits is not heard, even once others end.
    Bench full;
    for (int i = 0; i < rt::Mixdown::kVoices; ++i) full.audio.play("thud");
    full.audio.play("beep");
    rt::Mixdown house(kRate);
    std::vector<float> rest;
    for (int f = 0; f < 5; ++f) rest = full.frame(house); // the thuds are over after three
    EXPECT_EQ(peak_of({rest.begin() + static_cast<long>(mix.latency()), rest.end()}), 0);
}

// The busiest moment a run has: a boss fight with the music on and GIGA firing both its
// weapons, G.BLAST on every press and G.CHARGE held to its full shot, for half a minute. Mixed
// twice: as the device is given it, and as a plain sum at full level, as it was once played.
struct BusiestMoment {
    std::vector<float> plain, game;
    std::vector<std::string> sounds;
    int latency = 0;
    explicit BusiestMoment(const char* arena)
    {
        boss_run::ArenaFight f(arena, false);
        player::mc().equip_arm = 1;
        harness::Game& g = f.r.g;
        g.clear_sounds();
        rt::Mixdown plain_sum(kRate, {.level = 1, .limit = false}), mix(kRate);
        latency = mix.latency();
        for (int frame = 0; frame < 900; ++frame) {
            const int beat = frame % 72;
            if (beat < 64)
                g.hold(rt::Key::enter);
            else if (beat % 2 == 1)
                g.press(rt::Key::enter);
            else
                g.release(rt::Key::enter);
            if (auto* r = f.r.robot()) r->hp = 42; // the fight runs its course
            g.run(1);
            for (auto [m, out] : {std::pair{&plain_sum, &plain}, std::pair{&mix, &game}}) {
                m->follow(g.engine().audio, g.engine().assets);
                const size_t at = out->size();
                out->resize(at + kRate / 30);
                m->render(out->data() + at, kRate / 30);
            }
        }
        sounds = g.sounds_started();
    }
    int plays(const char* name) const
    {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
};

TEST(Mix, TheBusiestMomentOfARunNeverReachesFullScale)
{
    for (const char* arena : {"lvl_z_kirin", "lvl_z_menreiki"}) {
        SCOPED_TRACE(arena);
        BusiestMoment m(arena);
        EXPECT_GT(m.plays("g_shot_sound"), 20);
        EXPECT_GT(m.plays("g_shot_2c_sound"), 5);
        EXPECT_GT(m.plays("shot_hit_sound"), 20);
        EXPECT_EQ(m.plays("oldcity_boss_theme"), 1);
        // Without headroom the same moment goes past full scale in many tenths of a second.
        const size_t tenth = kRate / 10;
        size_t tenths = 0, clipped = 0;
        for (size_t at = 0; at + tenth <= m.plain.size(); at += tenth, ++tenths)
            clipped += std::any_of(m.plain.begin() + static_cast<long>(at),
                                   m.plain.begin() + static_cast<long>(at + tenth),
                                   [](float v) { return std::fabs(v) >= 1; });
        EXPECT_GT(clipped, tenths / 20);
        // The game's mix: nothing at full scale in the device's 16-bit form.
        long loudest = 0;
        for (float v : m.game) loudest = std::max(loudest, std::abs(std::lround(v * 32767)));
        EXPECT_LT(loudest, 32767);
        EXPECT_LE(peak_of(m.game), rt::Mixdown::kCeiling + 1e-6);
        // The headroom does the work: the limiter touches only the rare peak, and everywhere
        // else every sound plays at its own level.
        size_t touched = 0;
        const size_t d = static_cast<size_t>(m.latency);
        for (size_t i = 0; i + d < m.game.size(); ++i)
            touched += std::fabs(m.game[i + d]) < 0.99 * rt::Mixdown::kLevel * std::fabs(m.plain[i]) - 1e-4;
        EXPECT_LT(touched, m.game.size() / 20);

        double plain_loud = 0, game_loud = 0;
        for (size_t at = 0; at + tenth <= m.game.size(); at += tenth) {
            plain_loud = std::max(plain_loud, rms_of(m.plain, at, tenth));
            game_loud = std::max(game_loud, rms_of(m.game, at, tenth));
        }
        std::printf("%s, %zu s: plain sum peak %.3f, RMS %.3f (loudest tenth %.3f), %zu of %zu tenths "
                    "clip; the game's mix peak %.3f, RMS %.3f (loudest tenth %.3f), limiter on %.2f %% "
                    "of samples\n",
                    arena, m.game.size() / kRate, peak_of(m.plain), rms_of(m.plain), plain_loud, clipped,
                    tenths, peak_of(m.game), rms_of(m.game), game_loud, 100.0 * touched / m.game.size());
    }
}

} // namespace
