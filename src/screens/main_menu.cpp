// The main menu: PLAY, SHOP, PASSCODE and OPTIONS, each fading to its screen, over the menu theme.
#include "screens/main_menu.hpp"

#include "state/codes.hpp"
#include "state/master_controller.hpp"

#include <memory>

namespace screens {

namespace {
constexpr const char* kTheme = "menu_theme";
constexpr double kColumnX = 220, kFirstY = 120, kPitch = 32;

// Ties a button's kind to the transition it starts and the label it wears. Registration,
// placement, drawing and the press all go by these rows, so a further entry needs one row here and
// no new class.
struct Link {
    const char* button;
    const char* transition;
    std::string state::master_controller::*label;
};
const Link kLinks[] = {
    {"play_button", "trans_select", &state::master_controller::splay_a},
    {"shop_button", "trans_shop", &state::master_controller::splay_b},
    {"passcode_button", "trans_passcode", &state::master_controller::splay_c},
    {"options_button", "trans_options", &state::master_controller::splay_d},
};
} // namespace

void menu_link_button::on_press()
{
    if (const Link* l = kind->data_as<Link>()) leave_to(l->transition);
}

void play_menu_controller::on_create()
{
    // Coming back from another menu screen, the theme plays on.
    if (!rt::audio().playing(kTheme)) rt::audio().play(kTheme, true);
}

void play_menu_controller::on_draw()
{
    const state::master_controller& m = state::mc();
    // Each button is looked up by name at every draw, and its label is placed from the instance
    // found. A button whose kind or instance is absent simply gets no label.
    for (const Link& l : kLinks)
        if (const rt::Kind* k = rt::world().kind(l.button))
            if (rt::Instance* b = rt::world().first(*k)) button_label(*b, m.*l.label);
}

void register_main_menu(rt::World& w)
{
    w.add<play_menu_controller>({.name = "play_menu_controller", .depth = state::depth::kMenuLabels});
    for (const Link& l : kLinks) w.add_data<menu_link_button>({.name = l.button, .image = "select_blank"}, l);
    if (rt::Room* r = w.room("play")) {
        r->place("play_menu_controller", 0, 0);
        // Rows stack downwards in table order, 32 px apart: 120, 152, 184 and 216.
        double y = kFirstY;
        for (const Link& l : kLinks) {
            r->place(l.button, kColumnX, y);
            y += kPitch;
        }
    }
}

} // namespace screens
