// The run's jump control: turns Space, the right mouse button, the gamepad and touches on its
// area into press and hold actions on the robot, by the leg part worn.
#pragma once

#include "player/links.hpp"

namespace player {

struct jump_button : rt::Object<jump_button, rt::Instance> {
    double jet_length = 0;    // L.JET thrust frames per airtime
    double lfoat_length = 15; // L.FLOAT kicks per airtime

    void on_create() override;
    void on_key_held() override;
    void on_key_pressed() override;
    void on_mouse() override;
    void on_step() override;
    void fields(rt::Fields& f) override;

    // The source went down this frame.
    void press();
    // The source is down.
    void hold();

private:
    bool touches(int point) const;
};

// The invisible image of the jump and fire controls; scaled by 3 it is their touch area (144 by 168).
inline constexpr const char* kButtonArea = "button_area";
inline constexpr int kButtonW = 48, kButtonH = 56;
inline constexpr double kButtonScale = 3;

} // namespace player
