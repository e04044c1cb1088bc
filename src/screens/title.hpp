// The title screen (room "title_room"): a black opening, the cream fade with the title theme and
// the particle stream, the logo spinning into place, the "GIGA RUN" lettering, a white flash, then
// the version line and the blinking prompt that leads to the main menu.
#pragma once

#include "screens/widgets.hpp"

namespace screens {

// Stops the menu theme; Esc or Backspace ends the program at any moment of the sequence.
struct title_controller : rt::Object<title_controller, rt::Instance> {
    void on_create() override;
    void on_key_pressed() override;
};

// The title's own background, under the sequence's covers.
struct title_backdrop : rt::Object<title_backdrop, rt::Instance> {};

// Black for 60 frames; then the theme, the cream fade and the particles.
struct zov_blackout : rt::Object<zov_blackout, rt::Instance> {
    int ani = 0;
    void on_step() override;
    void on_draw() override;
    void fields(rt::Fields& f) override;
};

// The cream cover fading in over the black; once full it hands over to the logo.
struct title_fadein : rt::Object<title_fadein, rt::Instance> {
    double ani = 0; // alpha x 100
    enum class Phase { fading, full };
    int activate = 0;
    Phase phase() const { return static_cast<Phase>(activate); }
    void enter(Phase p) { activate = static_cast<int>(p); }
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void fields(rt::Fields& f) override;
};

// Blue and white motes streaming in from the left, behind everything.
struct title_particles : rt::Object<title_particles, menu_particles> {
    void on_create() override;
    void on_step() override;
};

// The logo: spins from upside down and shrinks into place, then calls the lettering and the flash.
struct title_obj : rt::Object<title_obj, rt::Instance> {
    int ani = 450, ani_b = 0;
    enum class Phase { spinning, landed, flash_made };
    int activate = 0;
    Phase phase() const { return static_cast<Phase>(activate); }
    void enter(Phase p) { activate = static_cast<int>(p); }
    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

// The lettering: fades in while shrinking from twice its size, then leaves the finished title.
struct title_text : rt::Object<title_text, rt::Instance> {
    int ani_a = 0, ani_b = 200; // alpha x 100, scale x 100
    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

// A white cover for two end-frames; then the version line and the prompt.
struct title_flash : rt::Object<title_flash, rt::Instance> {
    int ani = 0;
    void on_create() override;
    void on_end_step() override;
    void on_draw() override;
    void fields(rt::Fields& f) override;
};

// "v" + version in the overlay, 8 px from the left and 40 px above the bottom of the display.
struct copyright_block : rt::Object<copyright_block, rt::Instance> {
    int myheight = 0;
    void on_step() override;
    void on_draw() override {}
    void on_draw_overlay() override;
    void fields(rt::Fields& f) override;
};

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
