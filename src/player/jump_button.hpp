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

struct giga;

// The jump actions, shared by the jump control and its legacy form.
inline constexpr double kJetBudget = 60;   // L.JET thrust frames per airtime
inline constexpr double kFloatBudget = 15; // L.FLOAT kicks per airtime
// A jump from the ground, or L.BOOST's second jump.
void jump_press();
// The hold: the budgets are set to full, then the leg part's steps run.
void jump_hold(double& jet_length, double& lfoat_length);
// The hold's steps one by one, each acting only with its leg part.
void drift_steps(giga& r);
void jet_steps(giga& r, double budget, double effect_dy);
void float_steps(giga& r, double budget);

} // namespace player
