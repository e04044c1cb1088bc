// The run's fire control: turns Enter, the left mouse button, the gamepad and touches on its
// area into hold, press and release actions that arm the robot's weapon.
#pragma once

#include "player/links.hpp"

namespace player {

struct shoot_button : rt::Object<shoot_button, rt::Instance> {
    void on_create() override;
    void on_key_held() override;
    void on_key_pressed() override;
    void on_key_released() override;
    void on_mouse() override;
    void on_step() override;
    void on_destroy() override;

    void hold();
    void press();
    void release();

private:
    bool touches(int point) const;
};

} // namespace player
