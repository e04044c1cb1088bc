// The earlier form of the run's jump and fire controls: Space, Enter and touches only, with the
// per-robot fire rules written out per touch. Nothing creates them; their touch tests look at the
// current controls' areas, so they double those controls and do nothing without them.
#pragma once

#include "runtime/world.hpp"

namespace player {

struct old_jump_button : rt::Object<old_jump_button, rt::Instance> {
    double jet_length = 0;    // full from the first held touch or held Space on
    double float_length = 15; // the touch path's float budget
    double lfoat_length = 15; // the Space path's

    void on_create() override;
    void on_key_held() override;
    void on_key_pressed() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

struct old_shoot_button : rt::Object<old_shoot_button, rt::Instance> {
    void on_create() override;
    void on_key_held() override;
    void on_key_pressed() override;
    void on_key_released() override;
    void on_step() override;
    void on_destroy() override;
};

} // namespace player
