// The generators, one per family of images or sounds; art.cpp runs them in order.
#pragma once

#include "art/synth.hpp"
#include "runtime/assets.hpp"

#include <optional>
#include <string>

#include <vector>

namespace art {

void register_basics(rt::Assets& assets); // cover, test pattern, fonts
void register_robots(rt::Assets& assets);
// Every effect and tune, rendered; safe to run on its own thread.
std::vector<rt::Sound> render_sounds();
// What each sound is made of, for checking: whether it loops, and a tune's song.
struct SoundRecipe {
    std::string name;
    bool loop = false;
    std::optional<Song> song;
};
std::vector<SoundRecipe> sound_recipes();
void register_player_fx(rt::Assets& assets); // HUD, shots, effects
void register_scenery(rt::Assets& assets);
void register_enemies(rt::Assets& assets); // enemies, hazards, pickups
void register_bosses(rt::Assets& assets);
void register_menus(rt::Assets& assets);

// The ice filter for frozen enemies and boss parts.
class Canvas;
Canvas frozen(const Canvas& src);
// A robot (1 GIGA ... 8 YOTTA) standing, 32 x 48, for portraits and pictures.
Canvas robot_picture(int robot, bool shooting = false);

} // namespace art
