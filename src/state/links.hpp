// Reaching a kind by its name: the one way the game has, for the few places that cannot see the
// kind's class. What may come here:
// - names that are data: the pieces' contents, the scenarios, the rows that name a drop or a part;
// - links that run up a layer (the run flow asking for the robot or clearing the effects, the
//   robot asking for a screen's kind) or to a kind that is only a data row of a shared class
//   (an explosion size, a splinter of a death);
// - kinds that a test world may leave out or stand in for.
// Everything else reaches a kind by type: rt::World::create<T>, first<T>, each<T>, destroy_all<T>.
// Fields are written through a kind's own members, never from here by name.
#pragma once

#include "runtime/engine.hpp"
#include "runtime/fields.hpp"

#include <functional>
#include <initializer_list>
#include <string_view>

namespace state {

inline const rt::Kind* kind_named(std::string_view name)
{
    return rt::world().kind(name);
}

inline rt::Instance* first_of(std::string_view kind)
{
    const rt::Kind* k = kind_named(kind);
    return k ? rt::world().first(*k) : nullptr;
}

inline bool any_of(std::string_view kind)
{
    return first_of(kind) != nullptr;
}

// Live instances of a kind, derived kinds included; 0 for a kind not registered.
inline int live(std::string_view kind)
{
    const rt::Kind* k = kind_named(kind);
    return k ? rt::world().count(*k) : 0;
}

// Every live instance of a kind, derived kinds included; nothing for a kind not registered.
inline void each_of(std::string_view kind, const std::function<void(rt::Instance&)>& fn)
{
    if (const rt::Kind* k = kind_named(kind)) rt::world().each(*k, fn);
}

// Removes every instance of a kind (derived kinds too), running their destroy handlers.
inline void destroy_every(std::string_view kind)
{
    if (const rt::Kind* k = kind_named(kind)) rt::world().destroy_all(*k);
}

// Creates by name; a name no kind has is a fault.
inline rt::Instance* create_named(std::string_view kind, double x, double y)
{
    return rt::world().create(kind, x, y);
}

// Creates one at (0, 0) unless one lives already; nothing for a kind not registered.
inline void create_once(std::string_view kind)
{
    const rt::Kind* k = kind_named(kind);
    if (k && !rt::world().exists(*k)) rt::world().create(*k, 0, 0);
}

// Does the instance's shape at its position overlap an instance of the named kind?
inline bool touches(const rt::Instance& i, std::string_view kind)
{
    const rt::Kind* k = kind_named(kind);
    return k && i.meeting(i.x, i.y, *k) != nullptr;
}

// Covers the screen in one colour at alpha ani / 100 (nothing at 0 or below).
void draw_cover(rt::Color color, double ani);

} // namespace state
