// The audio model: voices end after their length in game frames; gains ramp in model time.
#include "harness/fixtures.hpp"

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

namespace {
// Plays a sound and writes a line in every frame, as a busy run does.
struct chatter : rt::Object<chatter> {
    void on_step() override { rt::audio().play("blip"); }
    void on_draw() override { rt::draw().text(0, 0, "line", {.font = 0}); }
};
} // namespace

TEST(Audio, AGameThatNeverLooksKeepsOneFramesLogOfAudioAndText)
{
    rt::Engine e;
    rt::Headless platform(e);
    e.assets.add_sound({.name = "blip", .group = 1, .seconds = 0.1});
    e.world.add_room("r");
    e.world.add<chatter>({.name = "chatter"});
    e.world.start();
    e.world.create<chatter>(0, 0);
    e.world.create<chatter>(0, 0);
    for (int n = 0; n < 3000; ++n) platform.run(1);
    EXPECT_EQ(e.audio.log().size(), 2u) << "the last frame's two plays, nothing older";
    ASSERT_EQ(platform.last_texts().size(), 2u);
    EXPECT_EQ(platform.last_texts().front().frame, e.world.frame());

    // The test harness keeps its own record, complete since the start or its last clear.
    auto g = with_sounds();
    g.start();
    g.engine().audio.play("blip"); // between frames
    g.run(40);
    g.engine().audio.play("tune");
    g.run(1);
    g.engine().audio.play("blip");
    EXPECT_EQ(g.sounds_started(), (std::vector<std::string>{"blip", "tune", "blip"}));
    g.clear_sounds();
    EXPECT_TRUE(g.sounds_started().empty());
}
