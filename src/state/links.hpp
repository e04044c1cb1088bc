// What the run-flow objects reach outside this folder: kinds of other subsystems by name (they
// may not be registered in every world), their fields by name, and the full-screen cover.
#pragma once

#include "runtime/engine.hpp"
#include "runtime/fields.hpp"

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

// Writes a number field by name on every instance of a kind (kinds whose class the caller does not see).
inline void set_on_every(std::string_view kind, std::string_view field, double value)
{
    if (const rt::Kind* k = kind_named(kind))
        rt::world().each(*k, [&](rt::Instance& i) { rt::write_number(i, field, value); });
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

// Covers the screen in one colour at alpha ani / 100 (nothing at 0 or below).
void draw_cover(rt::Color color, double ani);

} // namespace state
