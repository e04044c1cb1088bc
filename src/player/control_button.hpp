// What the jump and fire controls share: the sources they listen to (a key, a mouse button, gamepad
// buttons and touches on their area), where their area sits, and the icon a hold lights.
#pragma once

#include "player/links.hpp"
#include "runtime/input.hpp"

#include <vector>

namespace player {

// One control's sources and place; the area is mirrored by the "controls swapped" option.
struct ControlSources {
    rt::Key key;
    rt::MouseButton mouse;
    std::vector<rt::PadButton> pads;
    double standard_x = 0, mirrored_x = 0;
    const char* icon = ""; // the touch icon its hold lights
};

// Every source runs the control's actions by itself, so two sources down in one frame act twice;
// in the frame a source goes down its hold runs before its press, and a release comes last.
struct control_button : rt::Object<control_button, rt::Instance> {
    void on_create() override;
    void on_key_held() override;
    void on_key_pressed() override;
    void on_key_released() override;
    void on_mouse() override;
    void on_step() override;

    // The source is down.
    virtual void hold() {}
    // The source went down this frame.
    virtual void press() {}
    // The source went up this frame.
    virtual void release() {}

protected:
    // Set by each control's constructor to its row of sources (a static table, so snapshots copy it).
    const ControlSources* sources_ = nullptr;
    // Lights the control's touch icon, whether or not a robot plays.
    void light_icon() const;

private:
    bool touches(int point) const;
};

// The invisible image of the jump and fire controls; scaled by 3 it is their touch area (144 by 168).
inline constexpr const char* kButtonArea = "button_area";
inline constexpr int kButtonW = 48, kButtonH = 56;
inline constexpr double kButtonScale = 3;

} // namespace player
