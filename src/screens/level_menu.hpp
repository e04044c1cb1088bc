// The level menu (room "runner_levels"): the old city's tile, then one of four difficulties,
// on to the loading screen.
#pragma once

#include "screens/robot_select.hpp"
#include "screens/widgets.hpp"

namespace screens {

// Draws the level's name under its tile, and the difficulty labels once the level is chosen.
struct level_menu_controller : rt::Object<level_menu_controller, rt::Instance> {
    void on_draw() override;
};

// The old city's tile: every click chooses the level and puts the highlight on it.
struct select_oldcity : rt::Object<select_oldcity, menu_button> {
    void on_press() override;
};

// Blinks over the chosen tile exactly as the robot select's highlight does over its portrait.
struct level_highlight : rt::Object<level_highlight, select_highlight> {};

// select_lvl_easy ... select_lvl_endless: one class, the difficulty is the kind's data. Hidden and
// deaf until the level is chosen; the first one taken locks the others.
struct select_lvl_button : rt::Object<select_lvl_button, menu_button> {
    select_lvl_button() { leading = true; }
    int difficulty() const;
    void on_create() override;
    void on_step() override;
    bool accepts_click() override;
    void on_press() override;
};

// A white veil at alpha 0.5 over the levels still to come.
struct level_locked : rt::Object<level_locked, rt::Instance> {
    void on_create() override;
};

void register_level_menu(rt::World& w);

} // namespace screens
