// The equip lists: a slot's choices, the details popup that wears one, and the locked popup that
// buys it. One family of kinds per slot, every family built from its row of the family table.
#include "screens/equip_lists.hpp"

#include "art/names.hpp"
#include "state/codes.hpp"
#include "state/links.hpp"
#include "state/master_controller.hpp"
#include "state/robots.hpp"

#include <string>
#include <vector>

namespace screens {

namespace {
constexpr double kPopupX = 264, kPopupY = 140;
// Measured from the panel's centre. With five entries the offsets run -68, -44, -20, 4 and 28; for
// a panel at y 156 that is 88 to 184.
constexpr double kEntryDx = -64, kEntryDy = -68, kEntryPitch = 24;
constexpr double kCloseDx = 64, kCloseDy = -84;
constexpr double kNotOwnedAlpha = 0.3;
// Inside a popup, from its centre.
constexpr double kPictureDx = -96, kPictureDy = -52;
// Measured from a popup's centre, unlike the constants of the same names in equip.cpp, which are
// measured from an icon cell. Both sets are local to their file.
constexpr double kNameDx = -60, kNameDy = -48;
constexpr double kTextDx = -84, kTextDy = -28;
constexpr double kLeftButtonDx = -100, kRightButtonDx = 12;
constexpr double kDetailsButtonsDy = 32, kLockedButtonsDy = 16;
constexpr double kPriceDx = 76, kPriceDy = 32; // the price's right end, from UNLOCK!

// Lists over the screen, their labels over their entries, the popups over the lists.
constexpr double kListDepth = state::depth::kLockedOverlay - 10;
// A smaller depth lies further in front, so entries sit one below the panel and their labels one
// below the entries.
constexpr double kEntryDepth = kListDepth - 1;
constexpr double kListTextDepth = kListDepth - 2;

constexpr rt::Color kEmptyName = rt::rgb(227, 183, 125);

// Gives nullptr when the slot's list is not open. The helpers below then do nothing, and entries
// and close buttons refuse clicks.
equip_list* list_of(Slot slot)
{
    equip_list* found = nullptr;
    rt::world().each<equip_list>([&](equip_list& l) {
        if (!found && l.slot() == slot) found = &l;
    });
    return found;
}

// Records on the slot button whether the entry just clicked is owned. The value outlives the
// popups, which is how list_entry::on_press() passes it on to details_equip::on_press().
void set_unlocked(Slot slot, int value)
{
    if (equip_slot* s = slot_button(slot)) s->unlocked = value;
}

int unlocked(Slot slot)
{
    const equip_slot* s = slot_button(slot);
    // With no slot button the item counts as owned, so the details popup closes the list and
    // offers no purchase.
    return s ? s->unlocked : 1;
}

// The list's way out: its popups' closing buttons have already gone with their popup.
void close_list(Slot slot)
{
    if (equip_list* l = list_of(slot)) l->close();
}

// A popup of a list holds the list's entries and its close button while it is open.
void hold_list(Slot slot, int held)
{
    if (equip_list* l = list_of(slot)) l->locked = held;
}

// Works only for kinds registered with a ListPiece as their data. The plain parent kinds, such as
// "details_txt", are registered without one, so their instances must not be passed here.
Slot slot_of(const rt::Instance& i)
{
    return i.kind->data_as<ListPiece>()->slot;
}

// The picture, and the name in its popup colour: gold for empty, else cream, but the body list's
// fourth item white.
void draw_heading(const rt::Instance& popup, Slot slot, int choice)
{
    const std::string picture = choice_picture(slot, choice);
    // An unknown choice has no picture name, and the image lookup is skipped for it.
    if (!picture.empty())
        rt::draw().image(rt::assets().image_id(picture), 0, popup.x + kPictureDx, popup.y + kPictureDy);
    rt::Color color = kItemCream;
    if (slot != Slot::arm && choice == 0) color = kEmptyName;
    // Tested last so that it overrides the cream default: white for body item 4, cream for leg
    // item 4. The arm list ends at choice 1 and does not get here with 4.
    if (choice == 4) color = family(slot).fourth_name;
    item_text(popup.x + kNameDx, popup.y + kNameDy, choice_name(slot, choice), rt::Align::left, color);
}

// The popup's text piece draws the labels of the buttons beside it. A button that does not exist
// gets no label, so the order in which the pieces come and go does not matter.
void label_first(const std::string& kind, const std::string& text)
{
    if (const rt::Instance* b = state::first_of(kind)) button_label(*b, text);
}
} // namespace

// ---------------------------------------------------------------- the list panel

void equip_list::on_create()
{
    popup_panel::on_create();
    locked = 0;
    // One label object serves the whole list and draws the names of all its entries.
    rt::world().create<equipmenu_txt>(0, 0);
}

void equip_list::on_destroy()
{
    // The labels go with the list they name.
    rt::world().destroy_all<equipmenu_txt>();
}

void equip_list::fields(rt::Fields& f)
{
    popup_panel::fields(f);
    f.field("locked", locked);
}

void equip_list::block()
{
    // This is the screen lock that screen_lock() reads. It is separate from this list's own locked
    // field, which marks an open popup.
    lock_every<equip_button>();
}

void equip_list::make_pieces()
{
    const ListFamily& f = family(slot());
    // For the body list this adds "sel_b0" to "sel_b4" from top to bottom, each 24 below the one
    // before.
    for (int n = 0; n < f.entries; ++n) add_piece(f.entry(n), x + kEntryDx, y + kEntryDy + n * kEntryPitch);
    add_piece(f.close, x + kCloseDx, y + kCloseDy);
}

// ---------------------------------------------------------------- entries

void list_entry::on_create()
{
    menu_button::on_create();
    const ListPiece& p = piece();
    // Weapon entries show the robot's own weapons; the body and leg entries have images of their own.
    if (p.slot == Slot::arm) {
        const std::string image = slot_image(p.slot, p.choice);
        // With no valid robot the name is empty, and the entry keeps the "sel_empty" image it was
        // registered with.
        if (!image.empty()) set_image(image);
        image_speed = 1;
    }
    // Ownership is read once, at creation. That is enough because a purchase closes the list, and
    // the next opening makes new entries.
    locked = owns(p.slot, p.choice) ? 0 : 1;
    if (locked == 1) alpha = kNotOwnedAlpha;
}

bool list_entry::accepts_click()
{
    // A popup of the list may lie over the entry; the click is its button's.
    const equip_list* l = list_of(piece().slot);
    // Without its list an entry refuses clicks as well.
    return l && l->locked == 0;
}

void list_entry::on_press()
{
    const ListPiece& p = piece();
    // Stored before the popup opens, because the popup's equip button decides by it. An unowned
    // entry still takes the click: it is shown in the details first and offered for sale after
    // that.
    set_unlocked(p.slot, locked == 1 ? 0 : 1);
    play_sound(kClickSound);
    // The choice goes into the working copy even when it is not owned, since both popups read
    // worn() to know what to show. The list's close button puts the earlier value back.
    worn(p.slot) = p.choice;
    state::create_named(family(p.slot).details, kPopupX, kPopupY);
}

void list_entry::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("locked", locked);
}

// ---------------------------------------------------------------- close button

void list_close::on_create()
{
    menu_button::on_create();
    // Remembers what was worn when the list opened. The button is created with the list, before an
    // entry can be clicked, so this is the value from before any browsing.
    equip = worn(slot());
}

bool list_close::accepts_click()
{
    const equip_list* l = list_of(slot());
    return l && l->locked == 0;
}

void list_close::on_press()
{
    // Undoes every choice tried since the list opened. If body 1 was worn and entries 3 and 4 were
    // looked at, the slot returns to 1.
    worn(slot()) = equip;
    play_sound(kBackSound);
    close_popup_of(*this);
}

void list_close::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("equip", equip);
}

// ---------------------------------------------------------------- details popup

void details_popup::block()
{
    // While the hold is 1, the entries and the close button beneath refuse clicks; release() sets
    // it back to 0.
    hold_list(slot(), 1);
}

void details_popup::make_pieces()
{
    const ListFamily& f = family(slot());
    add_piece(f.details_txt, x, y);
    // With the popup at 264, 140 the equip button stands at 164, 172 and the cancel button at 276,
    // 172.
    add_piece(f.details_equip, x + kLeftButtonDx, y + kDetailsButtonsDy);
    add_piece(f.details_cancel, x + kRightButtonDx, y + kDetailsButtonsDy);
}

void details_popup::release()
{
    hold_list(slot(), 0);
}

void details_txt::on_draw()
{
    const Slot slot = slot_of(*this);
    const ListFamily& f = family(slot);
    // Read from the working copy on each draw; the popup keeps no choice of its own.
    const int choice = worn(slot);
    draw_heading(*this, slot, choice);
    body_text(x + kTextDx, y + kTextDy, choice_description(slot, choice), rt::Align::left, true,
              f.description);
    label_first(f.details_equip, state::mc().sequip_a);
    label_first(f.details_cancel, state::mc().smisc_f);
}

void details_equip::on_press()
{
    // Taken before the popup closes, so the steps after the closing do not depend on this button.
    const Slot slot = slot_of(*this);
    play_sound(kBackSound);
    // The details popup closes before the locked one opens. Its release() clears the list's hold,
    // and the locked popup's block() then takes it again; the other way round, the hold could be
    // cleared under the new popup.
    close_popup_of(*this);
    // An owned item is already in the working copy, so wearing it only means closing the list
    // without the close button's undo.
    if (unlocked(slot) == 1) {
        close_list(slot);
        return;
    }
    state::create_named(family(slot).locked, kPopupX, kPopupY);
}

void details_cancel::on_press()
{
    play_sound(kBackSound);
    // Only the popup goes. The list stays open with the tried choice still in the working copy,
    // for another entry or the close button to replace.
    close_popup_of(*this);
}

// ---------------------------------------------------------------- locked popup

void locked_popup::block()
{
    // details_equip::on_press() has already acted on the 0, so the flag returns to its resting
    // value. The next entry click sets it anew.
    set_unlocked(slot(), 1);
    hold_list(slot(), 1);
}

void locked_popup::make_pieces()
{
    const ListFamily& f = family(slot());
    add_piece(f.locked_unlock, x + kLeftButtonDx, y + kLockedButtonsDy);
    add_piece(f.locked_cancel, x + kRightButtonDx, y + kLockedButtonsDy);
    add_piece(f.locked_txt, x, y);
}

void locked_popup::release()
{
    hold_list(slot(), 0);
}

void locked_txt::on_draw()
{
    const Slot slot = slot_of(*this);
    const ListFamily& f = family(slot);
    const state::master_controller& m = state::mc();
    const int choice = worn(slot);
    draw_heading(*this, slot, choice);
    body_text(x + kTextDx, y + kTextDy, m.schar_locked, rt::Align::left, true);
    label_first(f.locked_unlock, m.smisc_e);
    label_first(f.locked_cancel, m.smisc_f);
    // The price hangs on the button's position and is left out when the button is gone. With the
    // button at 164, 156 its right end is at 240, 188.
    if (const rt::Instance* unlock = state::first_of(f.locked_unlock))
        price_text(unlock->x + kPriceDx, unlock->y + kPriceDy, price_of(slot));
}

int64_t locked_unlock::price() const
{
    // The same source as the price drawn by locked_txt, so what is shown is what on_press() passes
    // to buy().
    return price_of(slot_of(*this));
}

void locked_unlock::on_press()
{
    const Slot slot = slot_of(*this);
    state::master_controller& m = state::mc();
    const int choice = worn(slot);
    const state::RobotFacts* robot = state::robot_facts(m.player);
    // Choice 0 is not for sale, and the upper bound follows the family: 1 to 4 for body and leg,
    // only 1 for the arm.
    if (!robot || choice < 1 || choice >= family(slot).entries) return;
    // "gb2": the robot's letter, the slot's, the item.
    const std::string key = std::string(1, robot->letter) + family(slot).letter + std::to_string(choice);
    int* flag = state::equip_field(key);
    // If the flag is unknown or the purchase fails, the handler stops here: no sound, and the
    // popup and list stay open for another try or a cancel.
    if (!flag || !buy(price(), {{"equipment", key.c_str(), flag}})) return;
    play_sound(kMoneySound);
    close_popup_of(*this);
    // The bought item stays in the working copy and is therefore worn at once, but it reaches the
    // saved loadout only with SELECT!.
    close_list(slot);
}

void locked_cancel::on_press()
{
    close_popup_of(*this);
    play_sound(kBackSound);
}

// ---------------------------------------------------------------- the entries' labels

void equipmenu_txt::on_draw()
{
    rt::World& w = rt::world();
    w.each<list_entry>([&](list_entry& e) {
        // Names are drawn only for kinds with exactly one instance. If two copies of an entry
        // exist at the same moment, neither is labelled.
        if (w.count(*e.kind) != 1) return;
        draw_choice_name(e.x, e.y, e.piece().slot, e.piece().choice);
    });
}

// ---------------------------------------------------------------- registration

void register_equip_lists(rt::World& w)
{
    // The shared parents are registered first; the slot kinds in the loops below name them as
    // their parents.
    w.add<sel_parent>({.name = "sel_parent", .visible = false});
    w.add<equip_list>({.name = "equip_list", .image = art::names::kListPanel, .parent = "sel_parent"});
    w.add<list_entry>({.name = "list_entry", .parent = "sel_parent"});
    w.add<list_close>({.name = "list_close", .image = art::names::kCloseButton, .parent = "sel_parent"});
    w.add<details_popup>({.name = "details_popup", .image = art::names::kPopupPanel});
    w.add<details_txt>({.name = "details_txt"});
    w.add<details_equip>({.name = "details_equip", .image = "select_blank"});
    w.add<details_cancel>({.name = "details_cancel", .image = "select_blank"});
    w.add<locked_popup>({.name = "locked_popup", .image = art::names::kPopupPanel});
    w.add<locked_txt>({.name = "locked_txt"});
    w.add<locked_unlock>({.name = "locked_unlock", .image = "select_blank"});
    w.add<locked_cancel>({.name = "locked_cancel", .image = "select_blank"});
    w.add<equipmenu_txt>({.name = "equipmenu_txt", .depth = kListTextDepth});

    // The kinds' data: one row per slot, one per entry; kept for the world's life.
    static const ListPiece kSlots[] = {{Slot::body}, {Slot::leg}, {Slot::arm}};
    // Holds 5 + 5 + 2 = 12 rows. The vector is filled completely inside the lambda and is const
    // afterwards, so its elements do not move once they have been given to the kinds.
    static const std::vector<ListPiece> kEntries = [] {
        std::vector<ListPiece> out;
        for (const ListPiece& s : kSlots)
            for (int n = 0; n < family(s.slot).entries; ++n) out.push_back({s.slot, n});
        return out;
    }();
    using namespace state::depth;
    // Each pass registers one slot's complete family, with the slot's row as the data that
    // slot_of() reads. Popup kinds use the popup depths and the panel and its close button the
    // list depths.
    for (const ListPiece& s : kSlots) {
        const ListFamily& f = family(s.slot);
        w.add_data<equip_list>({.name = f.panel, .parent = "equip_list", .depth = kListDepth}, s);
        w.add_data<list_close>({.name = f.close, .parent = "list_close", .depth = kEntryDepth}, s);
        w.add_data<details_popup>({.name = f.details, .parent = "details_popup", .depth = kPopup}, s);
        w.add_data<details_txt>({.name = f.details_txt, .parent = "details_txt", .depth = kPopupText}, s);
        w.add_data<details_equip>({.name = f.details_equip, .parent = "details_equip", .depth = kPopup}, s);
        w.add_data<details_cancel>({.name = f.details_cancel, .parent = "details_cancel", .depth = kPopup},
                                   s);
        w.add_data<locked_popup>({.name = f.locked, .parent = "locked_popup", .depth = kPopup}, s);
        w.add_data<locked_txt>({.name = f.locked_txt, .parent = "locked_txt", .depth = kPopupText}, s);
        w.add_data<locked_unlock>({.name = f.locked_unlock, .parent = "locked_unlock", .depth = kPopup}, s);
        w.add_data<locked_cancel>({.name = f.locked_cancel, .parent = "locked_cancel", .depth = kPopup}, s);
    }
    for (const ListPiece& e : kEntries) {
        // Built by the same entry() call as in equip_list::make_pieces(), such as "sel_l3", so the
        // panel finds the kinds registered here.
        const std::string name = family(e.slot).entry(e.choice);
        // Body and leg entries show their own image; the weapon entries take the robot's at creation.
        w.add_data<list_entry>({.name = name,
                                .image = e.slot == Slot::arm ? "sel_empty" : name,
                                .parent = "list_entry",
                                .depth = kEntryDepth},
                               e);
    }
}

} // namespace screens
