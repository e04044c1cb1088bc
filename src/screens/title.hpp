// The title screen's prompt (room "title_room").
#pragma once

#include "runtime/world.hpp"

namespace screens {

// Blinks "PRESS SPACE" (desktop) or "TAP SCREEN" (phones); Space, a click or tap anywhere, or
// gamepad Start leads to the main menu.
struct intro_thingy : rt::Object<intro_thingy, rt::Instance> {
    int ani = 0; // 0 to 39: shown for 30 frames, hidden for 10

    void on_create() override;
    void on_key_pressed() override;
    void on_mouse() override;
    void on_step() override;
    void on_draw() override;
    void fields(rt::Fields& f) override;

    void start_game();
};

void register_title(rt::World& w);

} // namespace screens
