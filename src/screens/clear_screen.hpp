// The clear screen (room "clear_room"), after a finished EASY, MEDIUM or HARD run: the level and
// difficulty, the bonus paid in the 30th frame, OK back to the main menu.
#pragma once

#include "screens/widgets.hpp"

#include <string>

namespace screens {

struct clear_controller : rt::Object<clear_controller, rt::Instance> {
    int ani = 0;           // frames since the screen started
    std::string s_lvl;     // the level's name
    std::string s_dif;     // the difficulty's name
    int64_t dif_bonus = 0; // coins of the bonus
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void fields(rt::Fields& f) override;
};

// The heading's anchor: slides in from the right, then pops up once the bonus is paid.
struct clear_block : rt::Object<clear_block, rt::Instance> {
    int flag = 0;   // 1 once arrived
    int flag_2 = 0; // 1 once the bonus is paid
    double sp = 30; // its most pixels a frame
    int ani_b = 0;  // 0 to 2: how far the heading has popped
    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

struct clear_ok_button : rt::Object<clear_ok_button, menu_button> {
    clear_ok_button() { leading = true; }
    void on_press() override;
};

void register_clear_screen(rt::World& w);

} // namespace screens
