// The passcode screen (room "passcode_room"): a 6 x 6 grid of balls, two colour choosers, ENTER
// and CLEAR, and the popup that tells the outcome. One code grants its coins once per save file.
#pragma once

#include "screens/widgets.hpp"

#include <string>

namespace screens {

// The screen's controller: the colour in use and the code the grid spells, rebuilt every frame.
struct passcode_parent : rt::Object<passcode_parent, rt::Instance> {
    int ball_select = 1; // 1 blue, 2 orange
    std::string code_imput;
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void fields(rt::Fields& f) override;
};

// passcode_a1 ... passcode_f6: one class; row and column are the kind's data.
struct passcode_ball_parent : rt::Object<passcode_ball_parent, menu_button> {
    int flag = 0; // 0 empty, 1 blue, 2 orange
    void on_create() override;
    void on_step() override;
    bool accepts_click() override;
    void on_press() override;
    void fields(rt::Fields& f) override;
};

// passcode_blue, passcode_orange: set the colour in use; never blocked.
struct passcode_chooser : rt::Object<passcode_chooser, menu_button> {
    void on_step() override;
    void on_press() override;
};

struct passcode_enter : rt::Object<passcode_enter, staying_button> {
    void on_press() override;
};
struct passcode_clear : rt::Object<passcode_clear, staying_button> {
    void on_press() override;
};

struct passcode_message : rt::Object<passcode_message, popup_panel> {
    void block() override;
    void make_pieces() override;
};
// Decides the outcome once, at its creation, and draws it. Its field `code` reads 0 (invalid), 1
// (already used) or, on a success, the accepted code's text.
struct passcode_message_txt : rt::Object<passcode_message_txt, rt::Instance> {
    enum class Outcome { invalid = 0, used = 1, granted };
    Outcome code = Outcome::invalid;
    void on_create() override;
    void on_draw() override;
    void fields(rt::Fields& f) override;
};
struct passcode_message_ok_button : rt::Object<passcode_message_ok_button, menu_button> {
    void on_press() override;
};

void register_passcode(rt::World& w);

} // namespace screens
