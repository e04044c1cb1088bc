#include "runtime/sdl/mixer.hpp"

#include "runtime/assets.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

namespace rt::sdl {

namespace {
constexpr int kChannels = 48; // room for bursts of short effects over the music

int volume(const Audio& audio, int sound)
{
    return static_cast<int>(std::lround(std::clamp(audio.gain_of(sound), 0.0, 1.0) * MIX_MAX_VOLUME));
}
} // namespace

bool Mixer::open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Mono, like every sound the game makes: SDL spreads it over the speakers, and the chunks
    // play straight from the sounds' own samples.
    // A failed open leaves the subsystem up: taking it down waits on the driver's own thread for
    // up to a tenth of a second, and the start would wait with it. SDL_Quit ends it at exit.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) return false;
    int channels = 0;
    Mix_QuerySpec(&rate_, &format_, &channels);
    channels_ = channels;
    Mix_AllocateChannels(kChannels);
    owner_.assign(kChannels, 0);
    sound_on_.assign(kChannels, -1);
    open_ = true;
    return true;
}

Mixer::~Mixer()
{
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [id, c] : chunks_)
        if (c->chunk) Mix_FreeChunk(c->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::chunk(const Assets& assets, int sound)
{
    auto it = chunks_.find(sound);
    if (it != chunks_.end()) return it->second->chunk;
    auto c = std::make_unique<Chunk>();
    const Sound* s = assets.sound(sound);
    if (s && !s->pcm.empty() && s->sample_rate == rate_ && format_ == AUDIO_S16SYS && channels_ == 1) {
        // The registry's samples live as long as the engine, longer than the mixer.
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(s->pcm.data()));
        c->chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(s->pcm.size() * sizeof(int16_t)));
    } else if (s && !s->pcm.empty()) {
        // Another rate: converted once to the device's.
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, s->sample_rate, format_, static_cast<Uint8>(channels_),
                              rate_) >= 0) {
            size_t bytes = s->pcm.size() * sizeof(int16_t);
            c->data.resize(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
            std::memcpy(c->data.data(), s->pcm.data(), bytes);
            cvt.buf = c->data.data();
            cvt.len = static_cast<int>(bytes);
            if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
                c->data.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes);
                c->chunk = Mix_QuickLoad_RAW(c->data.data(), static_cast<Uint32>(c->data.size()));
            }
        }
    }
    Mix_Chunk* out = c->chunk;
    chunks_.emplace(sound, std::move(c));
    return out;
}

void Mixer::sync(const Audio& audio, const Assets& assets)
{
    if (!open_) return;
    std::unordered_set<int64_t> live;
    for (const Voice& v : audio.voices()) {
        live.insert(v.id);
        if (channel_of_.count(v.id)) continue;
        int ch = -1;
        if (Mix_Chunk* c = chunk(assets, v.sound)) {
            // The gain is set before the first sample can be mixed.
            ch = Mix_GroupAvailable(-1);
            if (ch >= 0) {
                Mix_Volume(ch, volume(audio, v.sound));
                ch = Mix_PlayChannel(ch, c, v.loop ? -1 : 0);
            }
        }
        // A voice that could not start stays silent rather than starting late.
        channel_of_[v.id] = ch;
        if (ch < 0 || ch >= kChannels) continue;
        // The channel was free, so whoever held it before has finished on the device.
        if (owner_[ch] != 0) channel_of_.erase(owner_[ch]);
        owner_[ch] = v.id;
        sound_on_[ch] = v.sound;
    }
    for (auto it = channel_of_.begin(); it != channel_of_.end();) {
        if (live.count(it->first)) {
            ++it;
            continue;
        }
        int ch = it->second;
        if (ch >= 0 && ch < kChannels && owner_[ch] == it->first) {
            Mix_HaltChannel(ch);
            owner_[ch] = 0;
            sound_on_[ch] = -1;
        }
        it = channel_of_.erase(it);
    }
    for (int ch = 0; ch < kChannels; ++ch) {
        if (owner_[ch] == 0) continue;
        Mix_Volume(ch, volume(audio, sound_on_[ch]));
    }
}

} // namespace rt::sdl
