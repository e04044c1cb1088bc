// The equip screen's lists, one family per slot (body, leg, weapon), all driven by the family
// table of equip.cpp: the list panel with its entries and close button (all of kind sel_parent),
// the details popup with EQUIP! and CANCEL, and the locked popup that buys an item.
#pragma once

#include "screens/equip.hpp"

namespace screens {

// What every kind of a list knows of itself: its slot and, for an entry, its choice.
struct ListPiece {
    Slot slot;
    int choice = -1;
};

// The kind every piece of an open list belongs to: destroying all of it closes the list.
struct sel_parent : rt::Object<sel_parent, rt::Instance> {};

// equipmenu_body, equipmenu_leg, equipmenu_arm.
struct equip_list : rt::Object<equip_list, popup_panel> {
    using kind_data = ListPiece;
    int locked = 0; // 1 while its details or locked popup is open: its entries and close ignore clicks

    Slot slot() const { return kind->data_as<ListPiece>()->slot; }
    void on_create() override;
    void on_destroy() override;
    void fields(rt::Fields& f) override;
    void block() override;
    void make_pieces() override;
};

// sel_b0 ... sel_b4, sel_l0 ... sel_l4, sel_a0, sel_a1.
struct list_entry : rt::Object<list_entry, menu_button> {
    using kind_data = ListPiece;
    int locked = 0; // 1 when the robot does not own the entry's item; set at creation

    list_entry() { choosing = true; }
    const ListPiece& piece() const { return *kind->data_as<ListPiece>(); }
    void on_create() override;
    bool accepts_click() override;
    void on_press() override;
    void fields(rt::Fields& f) override;
};

// equipmenu_body_close ...: puts back the choice worn when the list opened.
struct list_close : rt::Object<list_close, menu_button> {
    using kind_data = ListPiece;
    int equip = 0;

    Slot slot() const { return kind->data_as<ListPiece>()->slot; }
    void on_create() override;
    bool accepts_click() override;
    void on_press() override;
    void fields(rt::Fields& f) override;
};

// equipselect_body ...: the choice's picture, name and description, EQUIP! and CANCEL.
struct details_popup : rt::Object<details_popup, popup_panel> {
    using kind_data = ListPiece;
    Slot slot() const { return kind->data_as<ListPiece>()->slot; }
    void block() override;
    void make_pieces() override;
    void release() override;
};
struct details_txt : rt::Object<details_txt, rt::Instance> {
    using kind_data = ListPiece;
    void on_draw() override;
};
struct details_equip : rt::Object<details_equip, menu_button> {
    using kind_data = ListPiece;
    void on_press() override;
};
struct details_cancel : rt::Object<details_cancel, menu_button> {
    using kind_data = ListPiece;
    void on_press() override;
};

// equiplocked_body ...: the price, UNLOCK! and CANCEL.
struct locked_popup : rt::Object<locked_popup, popup_panel> {
    using kind_data = ListPiece;
    Slot slot() const { return kind->data_as<ListPiece>()->slot; }
    void block() override;
    void make_pieces() override;
    void release() override;
};
struct locked_txt : rt::Object<locked_txt, rt::Instance> {
    using kind_data = ListPiece;
    void on_draw() override;
};
struct locked_unlock : rt::Object<locked_unlock, price_button> {
    using kind_data = ListPiece;
    int64_t price() const override;
    void on_press() override;
};
struct locked_cancel : rt::Object<locked_cancel, menu_button> {
    using kind_data = ListPiece;
    void on_press() override;
};

// Draws the labels of the open list's entries, each while exactly one instance of it exists.
struct equipmenu_txt : rt::Object<equipmenu_txt, rt::Instance> {
    void on_draw() override;
};

} // namespace screens
