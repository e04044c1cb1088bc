// The robot select screen (room "select"): eight portraits, SELECT!, and the unlock popup that
// buys robots 3 to 8.
#pragma once

#include "screens/widgets.hpp"

namespace screens {

// Draws the robots' names under their portraits and the SELECT! label once a robot is chosen.
struct select_menu_controller : rt::Object<select_menu_controller, rt::Instance> {
    void on_draw() override;
};

// select_giga ... select_yatto: one class; the robot's number is the kind's data.
struct select_portrait : rt::Object<select_portrait, menu_button> {
    select_portrait() { choosing = true; }
    int robot() const;
    void on_step() override;
    bool accepts_click() override;
    void on_press() override;
};

// Blinks over the chosen portrait: shown 6 frames, hidden 5.
struct select_highlight : rt::Object<select_highlight, rt::Instance> {
    int ani = 0;
    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
    void move_to(const rt::Instance& portrait);
};

// SELECT!: on to the equip screen with an owned robot, else the unlock popup.
struct select_chr_button : rt::Object<select_chr_button, confirm_button> {
    void on_create() override;
    void on_step() override;
    void on_press() override;
};

struct locked_message : rt::Object<locked_message, popup_panel> {
    void block() override;
    void make_pieces() override;
};
struct locked_message_txt : rt::Object<locked_message_txt, rt::Instance> {
    void on_draw() override;
};
struct select_unlock_button : rt::Object<select_unlock_button, price_button> {
    int64_t price() const override;
    void on_press() override;
};
struct select_cancel_button : rt::Object<select_cancel_button, menu_button> {
    void on_press() override;
};

// The burst of sparks behind the portraits.
struct select_particles : rt::Object<select_particles, menu_particles> {
    void on_create() override;
    void on_step() override;
};

// The developer's toggle: everything owned and rich, then nothing. Lives only in developer mode.
struct select_unlock : rt::Object<select_unlock, menu_button> {
    int flag = 1;
    void on_create() override;
    void on_step() override;
    void on_press() override;
    void fields(rt::Fields& f) override;
};

// Whether robot 1 to 8 is owned; GIGA and TERA always are, numbers outside 1 to 8 never.
bool robot_owned(int robot);

void register_robot_select(rt::World& w);

} // namespace screens
