// The developer's tools: the chunk tester's helpers (heart, step buttons, labels, readout), the
// developer switches and the gamepad button tests. No shipped room holds them; a developer run
// (master_controller.dev 1) or a scenario creates them.
#pragma once

#include "runtime/world.hpp"

#include <string_view>

namespace run {

// The piece the chunk tester places for a value: 0..81 the regular pieces, -1 and -2 the lifts,
// -3..-11 nine arenas; "" for every other value.
std::string_view tester_piece(int value);

// What the legacy tester places for its three draws ("" for arena value 0, which names no arena).
std::string_view legacy_arena(int boss);
std::string_view legacy_lift(int trans);
std::string_view legacy_regular(int lvl);

// The developer set-up of a run start: the tools, then the marker becomes the tester.
void create_dev_tools();

// Full life on every robot present, also when a body part lets it rise higher.
void heal_robots();

struct heart : rt::Object<heart, rt::Instance> {
    void on_pointer_held_over() override { heal_robots(); }
};

// Steps the tester's value by `step` on a release over it or on its key.
struct step_button : rt::Object<step_button, rt::Instance> {
    void on_click() override;
    void on_key_pressed() override;
};

struct draw_number : rt::Object<draw_number, rt::Instance> {
    void on_draw() override;
};

struct draw_lvl_number : rt::Object<draw_lvl_number, rt::Instance> {
    void on_draw() override;
};

// select_dev, select_jump1, select_jump2: one class, the field and value are the kind's data.
struct dev_switch : rt::Object<dev_switch, rt::Instance> {
    void on_create() override;
    void on_click() override;
    void on_step() override;
};

struct a_button_test : rt::Object<a_button_test, rt::Instance> {
    void on_create() override { blend = rt::rgb(0, 0, 255); }
    void on_step() override;
};

struct b_button_test : rt::Object<b_button_test, rt::Instance> {
    void on_create() override { blend = rt::rgb(0, 255, 0); }
    void on_step() override;
};

void register_dev_tools(rt::World& w);

} // namespace run
