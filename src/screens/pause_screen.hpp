// The pause screen (room "pause_room"): CONTINUE resumes the run where it stopped, END GAME gives
// it up for the main menu.
#pragma once

#include "screens/widgets.hpp"

namespace screens {

// Clears the run's particles (its clouds) and draws the labels and the heading.
struct pause_controller : rt::Object<pause_controller, rt::Instance> {
    void on_create() override;
    void on_draw() override;
};

struct pause_continue : rt::Object<pause_continue, menu_button> {
    pause_continue() { leading = true; }
    void on_press() override;
};

struct pause_endgame : rt::Object<pause_endgame, menu_button> {
    pause_endgame() { leading = true; }
    void on_press() override;
};

void register_pause_screen(rt::World& w);

} // namespace screens
