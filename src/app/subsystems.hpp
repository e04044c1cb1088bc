// Each subsystem registers its own kinds (and places them in rooms); the order of these calls
// is the order of the kind table.
#pragma once

#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace art {
void register_all(rt::Assets& assets);
// The same for a program that makes one game: the art is made straight into it, no copy kept.
void register_once(rt::Assets& assets);
} // namespace art
namespace state {
void register_kinds(rt::World& w);
// Creates the persistent instances before the first room's.
void startup(rt::World& w);
} // namespace state
namespace player {
void register_kinds(rt::World& w);
}
namespace run {
void register_kinds(rt::World& w);
}
namespace pieces {
void register_kinds(rt::World& w);
// Throws, naming each one, if a piece sets out a kind that is not registered.
void check_contents(const rt::World& w);
} // namespace pieces
namespace actors {
void register_kinds(rt::World& w);
}
namespace screens {
void register_kinds(rt::World& w);
}
