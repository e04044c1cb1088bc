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
        // enemies, hazards and pickups the pieces place
        "bakezori",
        "bit",
        "burabura",
        "byte",
        "cauldron",
        "karakasa",
        "lamp",
        "neko",
        "nurikabe_fall",
        "paracannon",
        "shachi",
        "spike",
        "tengu",
        "terrain",
        "turret",
        "tutblock_fall",
        "wheelie_kozo",
        // boss arenas the slots draw
        "lvl_z_chirizuka",
        "lvl_z_jorogumo",
        "lvl_z_kappa",
        "lvl_z_kirin",
        "lvl_z_menreiki",
        "lvl_z_mokumokuren",
        "lvl_z_oni_tank",
        "lvl_z_tanuki",
        "lvl_z_wanyudo",
        "lvl_z_yamajiji",
        // the robots' shots
        "d_shot",
        "d_shot_2",
        "e_shot_2",
        "e_shot_2a",
        "e_shot_a",
        "e_shot_b",
        "e_shot_c",
        "e_shot_d",
        "e_shot_e",
        "g_shot",
        "g_shot_2",
        "g_shot_2a",
        "g_shot_2b",
        "g_shot_2c",
        "m_shot",
        "m_shot_2",
        "p_shot",
        "p_shot_2a",
        "p_shot_2b",
        "p_shot_2c",
        "p_shot_2d",
        "p_shot_2e",
        "p_shot_2f",
        "p_shot_2g",
        "p_shot_2h",
        "t_shot",
        "t_shot_2a",
        "t_shot_2b",
        "y_shot_2",
        "y_shot_a",
        "y_shot_b",
        "y_shot_c",
        "y_shot_d",
        "y_shot_e",
        "z_shot",
        "z_shot_2",
    };
    return names;
}

void declare_pending_kinds(rt::World& w)
{
    w.add_pending_kinds(pending_kinds());
}

} // namespace game
