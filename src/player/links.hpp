// What the player's kinds reach outside their own folder: the global state object, the terrain
// kind, and kinds of other subsystems that are named but may not be registered in every build.
#pragma once

#include "run/level_piece.hpp"
#include "runtime/engine.hpp"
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

// Creates an instance of a kind another subsystem owns; nothing for a kind still to come.
inline rt::Instance* spawn(std::string_view kind, double x, double y)
{
    return rt::world().create_unless_pending(kind, x, y);
}

inline bool any_of(std::string_view kind)
{
    const rt::Kind* k = rt::world().kind(kind);
    return k && rt::world().exists(*k);
}

// Live instances of a kind, derived kinds included; 0 for a kind not registered.
inline int live(std::string_view kind)
{
    const rt::Kind* k = rt::world().kind(kind);
    return k ? rt::world().count(*k) : 0;
}

// Writes a number field by name on every instance of a kind (shots whose class this code does not see).
inline void set_on_every(std::string_view kind, std::string_view field, double value)
{
    if (const rt::Kind* k = rt::world().kind(kind))
        rt::world().each(*k, [&](rt::Instance& i) { rt::write_number(i, field, value); });
}

inline void destroy_every(std::string_view kind)
{
    if (const rt::Kind* k = rt::world().kind(kind)) rt::world().destroy_all(*k);
}

} // namespace player
