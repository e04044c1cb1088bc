// The continue screen (room "continue_room"), after the robot is lost: YES buys a continue from
// the last checkpoint, TRY AGAIN restarts the level, NO gives the run up.
#pragma once

#include "screens/widgets.hpp"

#include <cstdint>

namespace screens {

// Draws the price, the labels and the heading, and keeps the visit's one payment.
struct continue_controller : rt::Object<continue_controller, rt::Instance> {
    int paid = 0; // 1 once YES or its field has taken the payment of this visit
    void on_draw() override;
    void fields(rt::Fields& f) override;
};

// 15 coins times the continues already bought in this run, fixed when the screen opens.
int64_t continue_price();

struct continue_yes : rt::Object<continue_yes, price_button> {
    int64_t cost = 0;
    continue_yes() { leading = true; }
    void on_create() override;
    int64_t price() const override { return cost; }
    bool accepts_click() override;
    void on_press() override;
    void fields(rt::Fields& f) override;
};

struct continue_retry : rt::Object<continue_retry, menu_button> {
    continue_retry() { leading = true; }
    void on_press() override;
};

struct continue_no : rt::Object<continue_no, menu_button> {
    continue_no() { leading = true; }
    void on_press() override;
};

// An invisible area that lights blue while the pointer's tip is over it, where lit() allows.
struct click_field : rt::Object<click_field, menu_button> {
    click_field() { leading = true; }
    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    virtual bool lit() const { return true; }
};

// Buys the continue as YES does, without the pressed look; lit only while affordable.
struct continue_field : rt::Object<continue_field, click_field> {
    int64_t cost = 0;
    void on_create() override;
    bool lit() const override;
    bool accepts_click() override;
    void on_press() override;
    void fields(rt::Fields& f) override;
};

// Gives the run up and goes straight back to the title.
struct endgame_field : rt::Object<endgame_field, click_field> {
    void on_press() override;
};

void register_continue_screen(rt::World& w);

} // namespace screens
