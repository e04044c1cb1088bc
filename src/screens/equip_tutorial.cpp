// The equip screen's first-visit tutorial: GIGA and TERA are shown their starting weapon, then their
// starting leg part; confirming the second page records that the robot has seen it.
#include "screens/equip_tutorial.hpp"

#include "art/names.hpp"
#include "screens/equip_lists.hpp"
#include "state/codes.hpp"
#include "state/links.hpp"
#include "state/master_controller.hpp"

namespace screens {

namespace {
constexpr double kPageX = 264, kPageY = 140;
constexpr double kEquipDx = -44, kEquipDy = 32;
constexpr double kPictureDx = -96, kPictureDy = -52;
constexpr double kNameDx = -60, kNameDy = -48;
constexpr double kTextDx = -84, kTextDy = -28;

int page_of(const rt::Instance& i)
{
    return *i.kind->data_as<int>();
}

// What the page shows: page 1 the robot's first weapon, page 2 the leg part it starts with.
Slot page_slot(int page)
{
    return page == 1 ? Slot::arm : Slot::leg;
}
int page_choice(int page)
{
    if (page == 1) return 0;
    return state::mc().robot() == state::Robot::tera ? static_cast<int>(state::Leg::drift)
                                                     : static_cast<int>(state::Leg::boost);
}

// The seen flag of the robot, for GIGA and TERA; nullptr for the others.
int* seen_flag()
{
    state::master_controller& m = state::mc();
    if (m.robot() != state::Robot::giga && m.robot() != state::Robot::tera) return nullptr;
    return &m.loadout(m.robot()).ts;
}

// The tutorial lets go of the screen lock only when no list holds it: a list opened meanwhile
// keeps SELECT! and the other slots blocked until it closes itself.
bool list_open()
{
    return rt::world().exists<equip_list>();
}

const char* const kPages[] = {"", "equiptutorial_arm", "equiptutorial_leg"};
const char* const kTexts[] = {"", "equiptutorial_arm_txt", "equiptutorial_leg_txt"};
const char* const kButtons[] = {"", "equiptutorial_arm_equip_button", "equiptutorial_leg_equip_button"};
} // namespace

void tutorial_page::on_create()
{
    if (page_of(*this) == 1) {
        const int* seen = seen_flag();
        if (!seen || *seen == 1) {
            destroy();
            if (!list_open()) set_screen_lock(0);
            return;
        }
    }
    popup_panel::on_create();
}

void tutorial_page::block()
{
    lock_every<equip_button>();
}

void tutorial_page::make_pieces()
{
    const int page = page_of(*this);
    add_piece(kTexts[page], x, y);
    add_piece(kButtons[page], x + kEquipDx, y + kEquipDy);
}

void tutorial_page::release()
{
    if (!list_open()) popup_panel::release();
}

void tutorial_txt::on_draw()
{
    const int page = page_of(*this);
    const Slot slot = page_slot(page);
    const int choice = page_choice(page);
    const std::string picture = choice_picture(slot, choice);
    if (!picture.empty()) rt::draw().image(rt::assets().image_id(picture), 0, x + kPictureDx, y + kPictureDy);
    item_text(x + kNameDx, y + kNameDy, choice_name(slot, choice));
    body_text(x + kTextDx, y + kTextDy, choice_description(slot, choice), rt::Align::left, true, kItemCream);
    if (const rt::Instance* b = state::first_of(kButtons[page])) button_label(*b, state::mc().sequip_a);
}

void tutorial_equip::on_press()
{
    const int page = page_of(*this);
    if (page == 2) {
        if (int* seen = seen_flag()) {
            *seen = 1;
            const state::master_controller& m = state::mc();
            state::save_value("equipment", m.robot() == state::Robot::giga ? "gts" : "tts", 1);
        }
    }
    play_sound(kBackSound);
    // Page 1's lock goes and page 2's comes in this same handler, so the screen stays blocked.
    close_popup_of(*this);
    if (page == 1) state::create_named(kPages[2], kPageX, kPageY);
}

void register_equip_tutorial(rt::World& w)
{
    w.add<tutorial_page>({.name = "tutorial_page", .image = art::names::kPopupPanel});
    w.add<tutorial_txt>({.name = "tutorial_txt"});
    w.add<tutorial_equip>({.name = "tutorial_equip", .image = "select_blank"});
    static const int kPageNumbers[] = {1, 2};
    for (const int& page : kPageNumbers) {
        using namespace state::depth;
        w.add_data<tutorial_page>({.name = kPages[page], .parent = "tutorial_page", .depth = kPopup}, page);
        w.add_data<tutorial_txt>({.name = kTexts[page], .parent = "tutorial_txt", .depth = kPopupText}, page);
        w.add_data<tutorial_equip>({.name = kButtons[page], .parent = "tutorial_equip", .depth = kPopup},
                                   page);
    }
}

} // namespace screens
