// The audio model: voices end after their length in game frames; gains ramp in model time.
#include "runtime/fixtures.hpp"

#include <gtest/gtest.h>

namespace {
harness::Game with_sounds()
{
    return fixtures::bare([](rt::Engine& e) {
        e.world.add_room("r");
        e.assets.add_sound({.name = "blip", .group = 1, .seconds = 0.5});
        e.assets.add_sound({.name = "tune", .group = 2, .seconds = 0.2});
    });
}
} // namespace

TEST(Audio, IsPlayingTurnsFalseAfterTheSoundsLengthAtTheFrameRate)
{
    auto g = with_sounds();
    g.start();
    auto& a = g.engine().audio;
    a.play("blip");
    g.run(14);
    EXPECT_TRUE(a.playing("blip"));
    g.run(1); // 15 frames at 30 per second: half a second
    EXPECT_FALSE(a.playing("blip"));
    g.world().set_fps(10); // a slowed game hears the same seconds in fewer frames
    a.play("blip");
    g.run(5);
    EXPECT_FALSE(a.playing("blip"));
}

TEST(Audio, LoopsPlayOnAndStopEndsEveryVoiceOfASound)
{
    auto g = with_sounds();
    g.start();
    auto& a = g.engine().audio;
    a.play("tune", true);
    a.play("tune");
    g.run(30);
    EXPECT_TRUE(a.playing("tune"));
    EXPECT_EQ(a.voices().size(), 1u);
    a.stop("tune");
    EXPECT_FALSE(a.playing("tune"));
    a.play("missing"); // unknown names are logged and ignored
    EXPECT_FALSE(a.playing("missing"));
    EXPECT_EQ(g.sounds_started(), (std::vector<std::string>{"tune", "tune", "missing"}));
}

TEST(Audio, GroupGainsRampOverMillisecondsAndTimesTheMaster)
{
    auto g = with_sounds();
    g.start();
    auto& a = g.engine().audio;
    a.set_group_gain(2, 0, 0);
    a.set_group_gain(2, 1, 500);
    g.run(6); // 200 ms
    EXPECT_NEAR(a.group_gain(2), 0.4, 1e-9);
    g.run(9);
    EXPECT_NEAR(a.group_gain(2), 1, 1e-9);
    a.set_master(0.5);
    EXPECT_NEAR(a.gain_of(g.engine().assets.sound_id("tune")), 0.5, 1e-9);
}
