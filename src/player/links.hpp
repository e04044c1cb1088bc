// What the player's kinds reach outside their own folder: the global state object, the terrain
// kind, and the by-name links.
#pragma once

#include "run/level_piece.hpp"
#include "runtime/engine.hpp"
#include "state/links.hpp"
#include "state/master_controller.hpp"

#include <string_view>

namespace player {
using run::lvl_parent;
using state::Body;
using state::Jump;
using state::Leg;
using state::Robot;
} // namespace player

namespace player {

// The global state of this world (the player's kinds never run without one).
inline state::master_controller& mc()
{
    return state::mc();
}

// The by-name links of state/links.hpp, for the shots and weapons that still name their kinds.
using state::any_of;
using state::destroy_every;
using state::live;
inline rt::Instance* spawn(std::string_view kind, double x, double y)
{
    return state::create_named(kind, x, y);
}

} // namespace player
