// One running game: the world and every service its handlers reach.
#pragma once

#include "runtime/assets.hpp"
#include "runtime/audio.hpp"
#include "runtime/draw.hpp"
#include "runtime/ini.hpp"
#include "runtime/input.hpp"
#include "runtime/particles.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <string>

namespace rt {

enum class Platform { desktop = 1, mobile = 2 };

// What the game may ask of the system; the platform fills it, a test sets it.
struct System {
    Platform platform = Platform::desktop;
    std::string language = "en"; // two-letter code
    int display_height = 296;
    bool fullscreen = false;
    // A varying value (the clock) the game seeds its random source from, once, at start; the real
    // platform fills it; 0 keeps the seed already set, so tests stay reproducible.
    uint64_t time_seed = 0;
};

inline constexpr int kScreenW = 528;
inline constexpr int kScreenH = 296;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Assets assets;
    Input input;
    Audio audio{assets};
    Draw draw;
    Particles particles;
    Random random;
    IniStore ini;
    System system;
    World world{*this};

    // One frame: a fresh audio log, input edges, the world's frame, the audio clock.
    void step();
    void toggle_fullscreen() { system.fullscreen = !system.fullscreen; }
    int disc_image() const { return disc_image_; }

    static Engine* current() { return current_; }

private:
    inline static Engine* current_ = nullptr;
    int disc_image_ = -1;
};

inline Engine& engine()
{
    return *Engine::current();
}
inline World& world()
{
    return Engine::current()->world;
}
inline Input& input()
{
    return Engine::current()->input;
}
inline Audio& audio()
{
    return Engine::current()->audio;
}
inline Draw& draw()
{
    return Engine::current()->draw;
}
inline Particles& particles()
{
    return Engine::current()->particles;
}
inline Random& rng()
{
    return Engine::current()->random;
}
inline IniStore& ini()
{
    return Engine::current()->ini;
}
inline System& sys()
{
    return Engine::current()->system;
}
inline Assets& assets()
{
    return Engine::current()->assets;
}

} // namespace rt
