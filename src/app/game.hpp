// The game as one unit: every asset, kind and room, registered in order, then started.
#pragma once

#include "runtime/engine.hpp"

namespace game {

// How many games the program makes. Tests make hundreds, so the art is made once and copied into
// each; the real game makes one and keeps no spare copy of it.
enum class Games { many, one };

// Registers art, kinds and rooms. The kind table's order is the collision stage's order.
void register_all(rt::Engine& e, Games games = Games::many);
// Creates the persistent state and enters the first room.
void start(rt::Engine& e);

inline constexpr const char* kTitle = "gigarun";

} // namespace game
