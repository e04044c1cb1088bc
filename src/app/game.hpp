// The game as one unit: every asset, kind and room, registered in order, then started.
#pragma once

#include "runtime/engine.hpp"

namespace game {

// Registers art, kinds and rooms. The kind table's order is the collision stage's order.
void register_all(rt::Engine& e);
// Creates the persistent state and enters the first room.
void start(rt::Engine& e);

inline constexpr const char* kTitle = "gigarun";

} // namespace game
