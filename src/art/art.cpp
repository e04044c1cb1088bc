#include "art/optimize.hpp" // first: it sets how the rest is compiled

#include "app/subsystems.hpp"
#include "art/families.hpp"

#include <future>

namespace art {

namespace {

// Generation is deterministic, so it runs once per program and later registries (every test boots a
// fresh game) copy the finished result.
const rt::Assets& generated()
{
    static const rt::Assets kAll = [] {
        // The synthesizer runs beside the image generators; neither touches the other's data.
        auto sounds = std::async(std::launch::async, render_sounds);
        rt::Assets a;
        register_basics(a);
        register_robots(a);
        register_player_fx(a);
        register_scenery(a);
        register_enemies(a);
        register_bosses(a);
        register_menus(a);
        for (auto& s : sounds.get()) a.add_sound(std::move(s));
        return a;
    }();
    return kAll;
}

} // namespace

void register_all(rt::Assets& assets)
{
    const rt::Assets& all = generated();
    if (assets.images().empty() && assets.sounds().empty() && assets.fonts().empty()) {
        assets = all;
        return;
    }
    for (const auto& f : all.fonts()) assets.add_font(f);
    for (const auto& s : all.sounds()) assets.add_sound(s);
    for (const auto& i : all.images()) assets.add_image(i);
}

} // namespace art
