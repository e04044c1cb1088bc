// The equip screen (room "get_equipped"): the chosen robot's three slots, the lists that change
// them (equip_lists.cpp), the first-visit tutorial (equip_tutorial.cpp) and SELECT!, which saves
// the loadout and goes on to the level menu.
//
// Three kinds carry a field "locked", each with its own meaning:
//   equip_button (confirm_button::locked) - the screen lock: a list, popup or tutorial page is open;
//                                           the slots and SELECT! ignore clicks;
//   equip_list::locked                    - a popup of that list is open;
//   list_entry::locked                    - the robot does not own the entry's item.
#pragma once

#include "screens/widgets.hpp"

#include <string>

namespace screens {

// Which slot a slot button, a list or a piece of a list stands for.
enum class Slot { body, leg, arm };

// One list family: the names of its kinds and where its state lives, built from its row.
struct ListFamily {
    Slot slot = Slot::body;
    char letter = 'b'; // b, l, a: the slot in kind names ("sel_b0") and in owned keys ("gb1")
    int entries = 0;   // choices 0 .. entries - 1
    rt::Color description = rt::kWhite;
    rt::Color fourth_name = rt::kWhite; // item 4's name in the details popup
    std::string slot_button, panel, close, details, details_txt, details_equip, details_cancel, locked,
        locked_txt, locked_unlock, locked_cancel;
    std::string entry(int choice) const { return std::string("sel_") + letter + std::to_string(choice); }
};
const ListFamily& family(Slot slot);
int64_t price_of(Slot slot); // of any item of the list

// The working copy the lists change and the run reads: equip_body, equip_leg or equip_arm.
int& worn(Slot slot);
// Whether the chosen robot owns choice n of the slot: choice 0 always, unknown robots nothing else.
bool owns(Slot slot, int choice);
// The slot image and name of choice n for the chosen robot; empty where the code names nothing.
std::string slot_image(Slot slot, int choice);
const std::string& choice_name(Slot slot, int choice);
// The description of choice n, and its popup picture.
const std::string& choice_description(Slot slot, int choice);
std::string choice_picture(Slot slot, int choice);
// A name in the slots' and lists' style: "empty" in gold, items in cream.
void draw_choice_name(double x, double y, Slot slot, int choice);

// The screen's working copy, its tutorial's start and its texts.
struct equip_menu_controller : rt::Object<equip_menu_controller, rt::Instance> {
    int tutorial_timer = 0; // frames since the screen started

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void fields(rt::Fields& f) override;
    // The tutorial has been created (and has opened or skipped): from the 10th frame on.
    bool tutorial_decided() const;
};

// b_equip_select, l_equip_select, a_equip_select: one class, the slot is the kind's data.
struct equip_slot : rt::Object<equip_slot, menu_button> {
    using kind_data = Slot;
    int unlocked = 1; // 1: the choice last clicked in this slot's list may be worn; 0: buy it first

    equip_slot() { choosing = true; }
    Slot slot() const { return *kind->data_as<Slot>(); }
    void on_create() override;
    void on_step() override;
    bool accepts_click() override;
    void on_press() override;
    void fields(rt::Fields& f) override;
};

// SELECT!: sets the damage factor, saves every robot's loadout and goes on to the level menu.
struct equip_button : rt::Object<equip_button, confirm_button> {
    void on_create() override;
    void on_press() override;
};

// The chosen robot, large.
struct equip_body_image : rt::Object<equip_body_image, rt::Instance> {
    void on_create() override;
    void on_step() override;
};

// Blinks in a 5-frame cycle: 2 frames at alpha 0.75, 3 at 1.
struct equip_lines : rt::Object<equip_lines, rt::Instance> {
    int ani = 0;
    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

struct equpi_arrow : rt::Object<equpi_arrow, rt::Instance> {
    void on_create() override;
};

// Only an anchor: the title is drawn from its position.
struct equip_title : rt::Object<equip_title, rt::Instance> {};

// The screen lock (locked of equip_button); 0 when the button is missing.
int screen_lock();
void set_screen_lock(int value);
equip_slot* slot_button(Slot slot);

void register_equip(rt::World& w);
void register_equip_lists(rt::World& w);
void register_equip_tutorial(rt::World& w);

} // namespace screens
