// Plays the audio model's voices on SDL2_mixer. The model decides what plays and how loud; the
// device only follows, so the game never depends on it. Without a device everything is silent.
#pragma once

#include "runtime/audio.hpp"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace rt::sdl {

class Mixer {
public:
    // Opens the sound device; false (and silence) when there is none.
    bool open();
    ~Mixer();
    bool active() const { return open_; }

    // Starts new voices, halts voices gone from the model, sets every channel's gain.
    void sync(const Audio& audio, const Assets& assets);

private:
    Mix_Chunk* chunk(const Assets& assets, int sound);
    struct Chunk {
        std::vector<uint8_t> data; // in the device's format
        Mix_Chunk* chunk = nullptr;
    };
    bool open_ = false;
    int rate_ = 44100, channels_ = 2;
    uint16_t format_ = 0;
    std::unordered_map<int, std::unique_ptr<Chunk>> chunks_;
    std::unordered_map<int64_t, int> channel_of_; // voice id -> channel (-1: could not start)
    std::vector<int64_t> owner_;                  // channel -> voice id
    std::vector<int> sound_on_;                   // channel -> sound
};

} // namespace rt::sdl
