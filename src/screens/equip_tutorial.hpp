// The equip screen's first-visit tutorial: two popup pages, equiptutorial_arm and equiptutorial_leg,
// each with its text layer and EQUIP! button; the page number is the kinds' data.
#pragma once

#include "screens/equip.hpp"

namespace screens {

// Page 1 skips itself for a robot that has seen the tutorial and for PETA to YOTTA.
struct tutorial_page : rt::Object<tutorial_page, popup_panel> {
    using kind_data = int;
    void on_create() override;
    void block() override;
    void make_pieces() override;
    void release() override;
};
struct tutorial_txt : rt::Object<tutorial_txt, rt::Instance> {
    using kind_data = int;
    void on_draw() override;
};
// Page 1's opens page 2; page 2's records the robot's seen flag and frees the screen.
struct tutorial_equip : rt::Object<tutorial_equip, menu_button> {
    using kind_data = int;
    void on_press() override;
};

} // namespace screens
