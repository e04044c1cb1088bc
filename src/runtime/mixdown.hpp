// What the speakers get: the audio model's voices summed at their gains into one stream, below
// full scale. Every sound is made near full scale on its own, so the sum is taken at a fixed
// level that leaves room for a busy moment, and a look-ahead limiter lowers the rare peak that
// would still pass the ceiling before it arrives. One level for every voice: the sounds keep
// their places relative to each other and to the group gains the game sets.
#pragma once

#include "runtime/audio.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace rt {

class Mixdown {
public:
    static constexpr double kLevel = 0.5;    // the sum's level: a sound alone peaks at half scale
    static constexpr double kCeiling = 0.89; // about -1 dB: nothing the limiter lets out goes past
    static constexpr int kVoices = 48;       // room for bursts of short effects over the music

    struct Settings {
        double level = kLevel;
        bool limit = true; // false: the plain sum, for measuring what the limiter saves
    };

    explicit Mixdown(int rate) : Mixdown(rate, Settings{}) {}
    Mixdown(int rate, Settings settings);

    // Starts the model's new voices, lets go of those it ended, takes every voice's gain. The
    // game's thread calls it once a frame, while the device's thread renders.
    void follow(const Audio& audio, const Assets& assets);

    // The next samples of the stream, mono; full scale is 1.
    void render(float* out, size_t n);
    void render(int16_t* out, size_t n);

    // How many samples late the stream comes out: the limiter's look-ahead.
    int latency() const { return look_ - 1; }

private:
    struct Playing {
        int64_t id = 0;               // the model's voice
        const int16_t* pcm = nullptr; // null: silent (no samples, or no room when it started)
        size_t size = 0;
        double pos = 0, step = 1; // in the sound's samples
        bool loop = false;
        float gain = 0, target = 0;
        int fade = -1;        // samples left of the fade after the model stopped it; -1 while it plays
        bool stopped = false; // gone from the model
    };
    void mix(float* out, size_t n);
    float limit(float x);

    const int rate_;
    const Settings settings_;
    std::mutex lock_;
    std::vector<Playing> voices_; // in the order they started, so the sum is the same every time
    std::vector<float> sum_;

    // The limiter: the signal waits look_ samples while the gain it needs is worked out; that
    // gain is the lowest any sample in the window asks for, smoothed by an average over the same
    // window, so it is reached by the time the peak leaves the delay.
    const int look_;
    std::vector<float> delay_;
    std::vector<double> needed_; // the trailing lows, for the average
    std::deque<std::pair<size_t, double>> lows_;
    size_t at_ = 0;
    double low_sum_ = 0, released_ = 1, release_ = 0;
};

} // namespace rt
