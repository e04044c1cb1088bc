/*
 * Fills an engine with art, rooms and kinds in a fixed order, then starts its world through the
 * state startup; registration has to be finished before the start.
 */
#include "app/game.hpp"

#include "app/subsystems.hpp"

namespace game {

namespace {
// The room order matters: "back" goes to the room before the current one.
constexpr const char* kRooms[] = {
    "title_room", "play",          "select",     "get_equipped",  "runner_levels", "loading_room", "the_game",
    "pause_room", "continue_room", "clear_room", "passcode_room", "options_room",  "shop_room",
};
} // namespace

void register_all(rt::Engine& e, Games games)
{
    if (games == Games::one)
        art::register_once(e.assets);
    else
        art::register_all(e.assets);
    for (const char* name : kRooms) e.world.add_room(name);
    state::register_kinds(e.world);
    player::register_kinds(e.world);
    run::register_kinds(e.world);
    pieces::register_kinds(e.world);
    actors::register_kinds(e.world);
    screens::register_kinds(e.world);
    // Comes last because it throws if a piece sets out an unregistered kind, so all kinds must be
    // in by now.
    pieces::check_contents(e.world);
}

void start(rt::Engine& e)
{
    e.world.start([](rt::World& w) { state::startup(w); });
}

} // namespace game
