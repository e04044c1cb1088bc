// Brings the chosen robot into the run: its beam, its controls, the pause watcher, then the
// robot itself, once, in its first frame.
#pragma once

#include "player/links.hpp"

namespace player {

struct character_spawn : rt::Object<character_spawn, rt::Instance> {
    void on_step() override;
};

inline constexpr double kSpawnX = 140, kSpawnY = 120;

} // namespace player
