// Plays the audio model's voices on the sound device opened through SDL2_mixer. The model decides
// what plays and how loud; our own mixdown sums it, so the device only takes the stream and the
// game never depends on it. Without a device everything is silent.
#pragma once

#include "runtime/audio.hpp"
#include "runtime/mixdown.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace rt::sdl {

class Mixer {
public:
    // Opens the sound device; false (and silence) when there is none.
    bool open();
    ~Mixer();
    bool active() const { return open_; }

    // Starts new voices, lets go of voices gone from the model, takes every voice's gain.
    void sync(const Audio& audio, const Assets& assets);

private:
    // The device's callback: the mixdown's next samples in the device's format.
    static void fill(void* self, uint8_t* stream, int len);

    bool open_ = false;
    int rate_ = 44100, channels_ = 2;
    uint16_t format_ = 0;
    std::unique_ptr<Mixdown> mix_;
    std::vector<int16_t> mono_; // the device thread's own
    std::vector<float> mono_f_;
};

} // namespace rt::sdl
