/*
 * Passes one world to thirteen registration functions in turn, the shared widgets first and the
 * screens after them. Those of the main menu, options, level menu and loading screen add their
 * kinds and then place them in their rooms.
 */
#include "app/subsystems.hpp"
#include "screens/clear_screen.hpp"
#include "screens/continue_screen.hpp"
#include "screens/equip.hpp"
#include "screens/level_menu.hpp"
#include "screens/loading.hpp"
#include "screens/main_menu.hpp"
#include "screens/options.hpp"
#include "screens/passcode.hpp"
#include "screens/pause_screen.hpp"
#include "screens/robot_select.hpp"
#include "screens/shop.hpp"
#include "screens/title.hpp"
#include "screens/widgets.hpp"

namespace screens {

void register_kinds(rt::World& w)
{
    register_widgets(w);
    register_title(w);
    register_main_menu(w);
    register_robot_select(w);
    register_options(w);
    register_passcode(w);
    register_shop(w);
    register_equip(w);
    register_level_menu(w);
    register_loading(w);
    register_continue_screen(w);
    register_clear_screen(w);
    register_pause_screen(w);
}

} // namespace screens
