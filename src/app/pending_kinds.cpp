#include "app/game.hpp"

namespace game {

// Kinds the arenas create by name that no subsystem registers yet.
// Creating one of these makes nothing; creating any other name that no kind has stops the game.
//
// Registering one of these kinds? Delete its line here in the same change: the playthrough test
// fails while a registered kind is still on the list, and the list is meant to end up empty.
const std::vector<std::string_view>& pending_kinds()
{
    // One name a line, so that landing kinds delete lines apart.
    // clang-format off
    static const std::vector<std::string_view> names = {
        // the bosses' parts the arenas set out
    };
    // clang-format on
    return names;
}

void declare_pending_kinds(rt::World& w)
{
    w.add_pending_kinds(pending_kinds());
}

} // namespace game
