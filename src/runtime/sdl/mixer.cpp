#include "runtime/sdl/mixer.hpp"

#include "runtime/assets.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rt::sdl {

bool Mixer::open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Mono, like every sound the game makes: SDL spreads it over the speakers.
    // A failed open leaves the subsystem up: taking it down waits on the driver's own thread for
    // up to a tenth of a second, and the start would wait with it. SDL_Quit ends it at exit.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) return false;
    int channels = 0;
    Mix_QuerySpec(&rate_, &format_, &channels);
    channels_ = channels;
    open_ = true;
    return true;
}

Mixer::~Mixer()
{
    if (!open_) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {
// One mono sample for each of the device's channels.
template <class Sample>
void spread(Mixdown& mix, std::vector<Sample>& mono, uint8_t* stream, int len, int channels)
{
    const size_t frames = static_cast<size_t>(len) / (sizeof(Sample) * static_cast<size_t>(channels));
    mono.resize(frames);
    mix.render(mono.data(), frames);
    auto* out = reinterpret_cast<Sample*>(stream);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) *out++ = mono[i];
}
} // namespace

void Mixer::fill(void* self, uint8_t* stream, int len)
{
    auto& m = *static_cast<Mixer*>(self);
    const int channels = std::max(1, m.channels_);
    if (m.format_ == AUDIO_S16SYS)
        spread(*m.mix_, m.mono_, stream, len, channels);
    else if (m.format_ == AUDIO_F32SYS)
        spread(*m.mix_, m.mono_f_, stream, len, channels);
    else
        // A device that took neither form stays silent rather than playing noise.
        std::memset(stream, 0, static_cast<size_t>(len));
}

void Mixer::sync(const Audio& audio, const Assets& assets)
{
    if (!open_) return;
    if (!mix_) {
        mix_ = std::make_unique<Mixdown>(rate_);
        // Room for the device's usual buffer, so its thread does not allocate while it plays.
        mono_.reserve(8192);
        mono_f_.reserve(8192);
        Mix_HookMusic(&Mixer::fill, this);
    }
    mix_->follow(audio, assets);
}

} // namespace rt::sdl
