// The main menu (room "play").
#pragma once

#include "screens/widgets.hpp"

namespace screens {

// play_button, shop_button, passcode_button, options_button: one class, the transition is data.
struct menu_link_button : rt::Object<menu_link_button, menu_button> {
    void on_press() override;
};

// Starts the menu theme unless it already plays, and draws the four labels.
struct play_menu_controller : rt::Object<play_menu_controller, rt::Instance> {
    void on_create() override;
    void on_draw() override;
};

void register_main_menu(rt::World& w);

} // namespace screens
