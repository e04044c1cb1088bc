// The run's fire control: turns Enter, the left mouse button, the gamepad and touches on its
// area into hold, press and release actions that arm the robot's weapon.
#pragma once

#include "player/control_button.hpp"

namespace player {

struct shoot_button : rt::Object<shoot_button, control_button> {
    shoot_button();
    void on_destroy() override;

    void hold() override;
    void press() override;
    void release() override;
};

struct giga;

// The fire actions, shared by the fire control and its legacy form.
void fire_hold();
void fire_press();
void fire_release();
// Removing a fire control silences the charge glow.
void stop_fire_sounds();

} // namespace player
