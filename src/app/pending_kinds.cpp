#include "app/game.hpp"

namespace game {

// Kinds the pieces, the slots and the robots create by name that no subsystem registers yet.
// Creating one of these makes nothing; creating any other name that no kind has stops the game.
//
// Registering one of these kinds? Delete its line here in the same change: the playthrough test
// fails while a registered kind is still on the list, and the list is meant to end up empty.
const std::vector<std::string_view>& pending_kinds()
{
    static const std::vector<std::string_view> names = {
        // boss arenas the slots draw
        "lvl_z_chirizuka",   "lvl_z_jorogumo", "lvl_z_kappa",  "lvl_z_kirin",   "lvl_z_menreiki",
        "lvl_z_mokumokuren", "lvl_z_oni_tank", "lvl_z_tanuki", "lvl_z_wanyudo", "lvl_z_yamajiji",
    };
    return names;
}

void declare_pending_kinds(rt::World& w)
{
    w.add_pending_kinds(pending_kinds());
}

} // namespace game
