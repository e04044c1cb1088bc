// The run's jump control: turns Space, the right mouse button, the gamepad and touches on its
// area into press and hold actions on the robot, by the leg part worn.
#pragma once

#include "player/control_button.hpp"

namespace player {

struct jump_button : rt::Object<jump_button, control_button> {
    double jet_length = 0;    // L.JET thrust frames per airtime
    double lfoat_length = 15; // L.FLOAT kicks per airtime

    jump_button();
    void on_create() override;
    void fields(rt::Fields& f) override;

    void press() override;
    void hold() override;
};

} // namespace player
