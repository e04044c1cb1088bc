// The options screen (room "options_room"): music and sound levels, language, control layout.
#pragma once

#include "screens/widgets.hpp"

namespace screens {

// Draws the seven labels, each ending 8 px left of its control.
struct options_parent : rt::Object<options_parent, rt::Instance> {
    void on_draw() override;
};

// options_music_switch, options_sound_switch: one class, the row is the kind's data.
// On for any level above 0; a click at 0 sets 1, at any other level 0.
struct options_level_switch : rt::Object<options_level_switch, menu_button> {
    void on_step() override;
    void on_press() override;
};

// options_music1 ... options_sound6: one class; the row and the step are the kind's data.
// Only the step equal to the level is lit; a click sets its level unless it is lit already.
struct options_step : rt::Object<options_step, menu_button> {
    double vol = 0;
    void on_create() override;
    void on_step() override;
    bool accepts_click() override;
    void on_press() override;
    void fields(rt::Fields& f) override;
};

// The language and control-layout switches: one class, what each shows and sets is data.
struct options_choice : rt::Object<options_choice, menu_button> {
    void on_step() override;
    bool accepts_click() override;
    void on_press() override;
};

void register_options(rt::World& w);

} // namespace screens
