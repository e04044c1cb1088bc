#include "art/optimize.hpp" // first: it sets how the rest is compiled

#include "app/subsystems.hpp"
#include "art/families.hpp"

#include <future>
#include <mutex>
#include <optional>

namespace art {

namespace {

// Every family is made on its own thread into its own registry, then they are joined in one order,
// so every image keeps its id however the threads ran.
rt::Assets generate()
{
    auto family = [](void (*make)(rt::Assets&)) {
        return std::async(std::launch::async, [make] {
            rt::Assets a;
            make(a);
            return a;
        });
    };
    auto sounds = std::async(std::launch::async, render_sounds);
    std::vector<std::future<rt::Assets>> parts;
    for (auto make : {register_basics, register_robots, register_player_fx, register_scenery,
                      register_enemies, register_bosses, register_menus})
        parts.push_back(family(make));
    rt::Assets all;
    for (auto& part : parts) all.merge(part.get());
    for (auto& s : sounds.get()) all.add_sound(std::move(s));
    return all;
}

// Generation is deterministic, so a program that makes many games (every test boots a fresh one)
// makes the art once and copies it into each.
std::mutex kept_lock;
std::optional<rt::Assets> kept;

void copy_kept(rt::Assets& assets)
{
    if (assets.images().empty() && assets.sounds().empty() && assets.fonts().empty()) {
        assets = *kept;
        return;
    }
    assets.merge(rt::Assets(*kept));
}

} // namespace

void register_all(rt::Assets& assets)
{
    std::lock_guard lock(kept_lock);
    if (!kept) kept = generate();
    copy_kept(assets);
}

void register_once(rt::Assets& assets)
{
    std::lock_guard lock(kept_lock);
    if (kept)
        copy_kept(assets);
    else
        assets.merge(generate());
}

} // namespace art
