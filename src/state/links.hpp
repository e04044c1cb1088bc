// What the run-flow objects reach outside this folder: kinds of other subsystems by name (they
// may not be registered in every world), their fields by name, and the full-screen cover.
#pragma once

#include "runtime/engine.hpp"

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

// Removes every instance of a kind (derived kinds too), running their destroy handlers.
inline void destroy_every(std::string_view kind)
{
    if (const rt::Kind* k = kind_named(kind)) rt::world().destroy_all(*k);
}

inline rt::Instance* create_named(std::string_view kind, double x, double y)
{
    return rt::world().create_unless_pending(kind, x, y);
}

// Covers the screen in one colour at alpha ani / 100 (nothing at 0 or below).
void draw_cover(rt::Color color, double ani);

} // namespace state
