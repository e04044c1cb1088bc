// The equip screen's frame: the working copy of the loadout, the slot buttons that open the lists,
// the decorations, and SELECT!, which saves every robot's loadout and fades to the level menu.
#include "screens/equip.hpp"

#include "state/links.hpp"
#include "state/master_controller.hpp"

namespace screens {

namespace {
constexpr int kTutorialFrame = 10; // the tutorial decides in the controller's 10th frame
// Close to the popups' own spot: equip_lists.cpp opens its popups at the same 264, 140.
constexpr double kTutorialX = 264, kTutorialY = 140;
constexpr double kListX = 352, kListY = 156;
constexpr double kNameDx = 36, kNameDy = 4; // a name beside a slot's or entry's icon cell
constexpr double kTitleDx = 66, kTitleDy = 8;
constexpr int kLinesDim = 2, kLinesCycle = 4; // 2 frames at 0.75, then 3 at 1
constexpr double kLinesDimAlpha = 0.75;
constexpr double kArrowSpeed = 0.1;
constexpr double kShieldDamage = 1, kDamage = 1.5; // B.SHIELD takes a third off every hit

constexpr rt::Color kEmptyName = rt::rgb(227, 183, 125);

// Where the screen's placed objects stand.
constexpr double kTitleX = 198, kTitleY = 12;
constexpr double kRobotX = 28, kRobotY = 76;
constexpr double kArrowX = 100, kArrowY = 118;
// The three buttons stand at y 84, 124 and 164, in the order body, leg, arm.
constexpr double kSlotX = 120, kSlotY = 84, kSlotPitch = 40;
constexpr double kLinesX = 116, kLinesY = 76;
constexpr double kSelectX = 220, kSelectY = 248;

// By robot 1 to 8: the kind name its pictures carry and its two weapons' images without "sel_".
struct RobotRow {
    const char* kind;
    const char* weapons[2];
};
// Indexed by player - 1. robot_row() checks the player against state::kRobots and not against this
// table's length, so the table needs a row for each robot number up to kRobots.
constexpr RobotRow kRobotRows[] = {
    {"giga", {"g_blast", "g_charge"}},   {"tera", {"t_beam", "t_salvo"}},
    {"peta", {"p_flame", "p_inferno"}},  {"zetta", {"z_shot", "z_snipe"}},
    {"deca", {"d_missle", "d_torpedo"}}, {"myria", {"k_slash", "k_cut"}},
    {"exa", {"e_burst", "e_mine"}},      {"yatto", {"y_freeze", "y_lance"}},
};
// Body and leg items 1 to 4 without "sel_" and "_sprite"; choice 0 is "empty" in both.
constexpr const char* kBodyItems[] = {"b_shield", "b_magnet", "b_regen", "b_bolster"};
constexpr const char* kLegItems[] = {"l_boost", "l_drift", "l_jet", "l_float"};

// Looks the row up afresh on each call, so pictures and weapons follow the current player. Any
// number outside 1 to kRobots gives nullptr, which callers must test before reading the row.
const RobotRow* robot_row()
{
    const int r = state::mc().player;
    return r >= 1 && r <= state::kRobots ? &kRobotRows[r - 1] : nullptr;
}

// The item's stem ("b_shield", "empty", "g_blast"), or nullptr where the code names nothing.
const char* stem(Slot slot, int choice)
{
    // The arm has no "empty" choice: 0 is already the first weapon. For robot 1, choice 0 gives
    // "g_blast" and choice 1 "g_charge"; an unknown robot or another number gives nullptr.
    if (slot == Slot::arm) {
        const RobotRow* r = robot_row();
        return r && (choice == 0 || choice == 1) ? r->weapons[choice] : nullptr;
    }
    if (choice == 0) return "empty";
    if (choice < 1 || choice > 4) return nullptr;
    // Items count from 1 and the arrays from 0, so leg choice 3 reads index 2, "l_jet". The check
    // above keeps the index within 0 to 3.
    return (slot == Slot::body ? kBodyItems : kLegItems)[choice - 1];
}

// Builds each kind name from the letter or the word. With 'b' and "body" the slot button is
// "b_equip_select", the panel "equipmenu_body", its close button "equipmenu_body_close" and the
// purchase button "equiplocked_body_unlock_button". Registration and creation both read these
// fields, so a name changed here changes for both at once.
ListFamily make_family(Slot slot, char letter, const char* name, int entries, rt::Color description,
                       rt::Color fourth_name)
{
    const std::string n = name;
    ListFamily f;
    f.slot = slot;
    f.letter = letter;
    f.entries = entries;
    f.description = description;
    f.fourth_name = fourth_name;
    // The letter has to become a string first: a char plus a literal would be pointer arithmetic,
    // not joined text.
    f.slot_button = std::string(1, letter) + "_equip_select";
    f.panel = "equipmenu_" + n;
    f.close = f.panel + "_close";
    f.details = "equipselect_" + n;
    f.details_txt = f.details + "_txt";
    f.details_equip = f.details + "_equip_button";
    f.details_cancel = f.details + "_cancel_button";
    f.locked = "equiplocked_" + n;
    f.locked_txt = f.locked + "_txt";
    f.locked_unlock = f.locked + "_unlock_button";
    f.locked_cancel = f.locked + "_cancel_button";
    return f;
}
} // namespace

// ---------------------------------------------------------------- the three families

const ListFamily& family(Slot slot)
{
    // Built on the first call and kept until the program ends, so the returned references stay
    // valid. The rows must stand in the order of the Slot enumerators, because the cast below uses
    // the enumerator as the index. The counts include choice 0: empty plus four items for body and
    // leg, two weapons for the arm.
    static const ListFamily kFamilies[] = {
        make_family(Slot::body, 'b', "body", 5, rt::kWhite, rt::kWhite),
        make_family(Slot::leg, 'l', "leg", 5, rt::kWhite, kItemCream),
        make_family(Slot::arm, 'a', "arm", 2, kItemCream, kItemCream),
    };
    return kFamilies[static_cast<int>(slot)];
}

// One price holds for a whole list, whichever item is bought. The locked popup draws this value
// and its button charges it, so the two agree.
int64_t price_of(Slot slot)
{
    const state::master_controller& m = state::mc();
    switch (slot) {
    case Slot::body:
        return m.cost_unlockequipbody1;
    case Slot::leg:
        return m.cost_unlockequipleg1;
    default:
        return m.cost_unlockequiparm1;
    }
}

// Returns a reference into the master controller, so assigning to the result changes the working
// copy directly. The saved loadout stays as it was until equip_button::on_press() copies the three
// values over.
int& worn(Slot slot)
{
    state::master_controller& m = state::mc();
    switch (slot) {
    case Slot::body:
        return m.equip_body;
    case Slot::leg:
        return m.equip_leg;
    default:
        return m.equip_arm;
    }
}

// Choice 0 is answered before any lookup, so it needs no flag. For other choices the key is the
// slot's letter and the number, such as "b2", looked up for the current player; a missing flag
// counts as not owned.
bool owns(Slot slot, int choice)
{
    if (choice == 0) return true;
    const char letter = family(slot).letter;
    std::string key(1, letter); // built in place: GCC 12 warns falsely on "x" + std::string
    key += std::to_string(choice);
    const int* flag = state::equip_field(state::mc().player, key);
    return flag && *flag == 1;
}

// Only body and leg items carry the "_sprite" ending: body choice 1 gives "sel_b_shield_sprite",
// choice 0 "sel_empty", and robot 1's arm choice 1 "sel_g_charge". An empty result means there is
// no such choice, and callers test for it before setting an image.
std::string slot_image(Slot slot, int choice)
{
    const char* s = stem(slot, choice);
    if (!s) return {};
    if (slot == Slot::arm) return std::string("sel_") + s;
    return choice == 0 ? "sel_empty" : std::string("sel_") + s + "_sprite";
}

const std::string& choice_name(Slot slot, int choice)
{
    switch (slot) {
    case Slot::body:
        return state::body_name(choice);
    case Slot::leg:
        return state::leg_name(choice);
    default:
        return state::weapon_name(state::mc().player, choice);
    }
}

const std::string& choice_description(Slot slot, int choice)
{
    switch (slot) {
    case Slot::body:
        return state::body_description(choice);
    case Slot::leg:
        return state::leg_description(choice);
    default:
        return state::weapon_description(state::mc().player, choice);
    }
}

// Empty has a picture name too, "pic_empty", for body and leg. The result is an empty string only
// where stem() knows no item.
std::string choice_picture(Slot slot, int choice)
{
    const char* s = stem(slot, choice);
    return s ? std::string("pic_") + s : std::string();
}

void draw_choice_name(double x, double y, Slot slot, int choice)
{
    const std::string& name = choice_name(slot, choice);
    if (name.empty()) return;
    // Arm choice 0 is a real weapon, so it keeps the item colour.
    const bool empty = slot != Slot::arm && choice == 0;
    item_text(x + kNameDx, y + kNameDy, name, rt::Align::left, empty ? kEmptyName : kItemCream);
}

// Reads the first SELECT! button, while set_screen_lock() writes to every one, so all copies hold
// the same value after a set.
int screen_lock()
{
    const equip_button* b = rt::world().first<equip_button>();
    return b ? b->locked : 0;
}

void set_screen_lock(int value)
{
    rt::world().each<equip_button>([value](equip_button& b) { b.locked = value; });
}

// Finds the button by the slot in its kind's data. The result is nullptr when no such button
// exists, for example outside this screen's room, so callers must check it.
equip_slot* slot_button(Slot slot)
{
    equip_slot* found = nullptr;
    rt::world().each<equip_slot>([&](equip_slot& s) {
        if (!found && s.slot() == slot) found = &s;
    });
    return found;
}

// ---------------------------------------------------------------- controller

void equip_menu_controller::on_create()
{
    tutorial_timer = 0;
    // Every visit starts from the robot's saved selection; only SELECT! writes it back.
    state::master_controller& m = state::mc();
    // Without a valid robot there is no loadout to read, and the working copy keeps the values it
    // had.
    if (m.player < 1 || m.player > state::kRobots) return;
    const state::Loadout& saved = m.loadout(m.robot());
    m.equip_body = saved.bs;
    m.equip_leg = saved.ls;
    m.equip_arm = saved.as;
}

void equip_menu_controller::on_step()
{
    // The test is for equality, so the tutorial is created once although the counter keeps
    // running. Counting starts at 0 and rises before the test, so the tenth step creates it.
    if (++tutorial_timer == kTutorialFrame) state::create_named("equiptutorial_arm", kTutorialX, kTutorialY);
}

void equip_menu_controller::on_draw()
{
    const state::master_controller& m = state::mc();
    // The title and the SELECT! button may each be missing; their text is then left out and the
    // rest is still drawn.
    if (const rt::Instance* t = rt::world().first<equip_title>())
        label_text(t->x + kTitleDx, t->y + kTitleDy, m.sget_equipped, rt::Align::center);
    if (const equip_button* b = rt::world().first<equip_button>()) button_label(*b, m.smisc_a);
    rt::world().each<equip_slot>([](equip_slot& s) { draw_choice_name(s.x, s.y, s.slot(), worn(s.slot())); });
}

void equip_menu_controller::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("tutorial_timer", tutorial_timer);
}

// Uses >= where on_step() uses ==, so the answer stays true for the rest of the visit.
bool equip_menu_controller::tutorial_decided() const
{
    return tutorial_timer >= kTutorialFrame;
}

// ---------------------------------------------------------------- slot buttons

void equip_slot::on_create()
{
    menu_button::on_create();
    // Nothing has been clicked in a list yet. list_entry::on_press() sets this to 0 for an item
    // the robot lacks.
    unlocked = 1;
}

void equip_slot::on_step()
{
    // The slot follows the working copy at once, before anything is confirmed.
    const std::string name = slot_image(slot(), worn(slot()));
    // The fallback covers an arm slot with no valid robot, where slot_image() returns an empty
    // string.
    set_image(name.empty() ? "sel_empty" : name);
    frame = 0;
}

bool equip_slot::accepts_click()
{
    // Before the tutorial has decided, a list would be left open under its lock (or with the lock
    // cleared by a skip), so the slots wait for it.
    const equip_menu_controller* c = rt::world().first<equip_menu_controller>();
    // A missing controller does not block the slots; only the screen lock then decides.
    if (c && !c->tutorial_decided()) return false;
    return screen_lock() != 1;
}

void equip_slot::on_press()
{
    play_sound(kClickSound);
    // The new panel's block() sets the lock on equip_button, which makes accepts_click() refuse
    // further slot clicks while the list is open.
    state::create_named(family(slot()).panel, kListX, kListY);
}

void equip_slot::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("unlocked", unlocked);
}

// ---------------------------------------------------------------- SELECT!

void equip_button::on_create()
{
    menu_button::on_create();
    locked = 0;
}

void equip_button::on_press()
{
    state::master_controller& m = state::mc();
    // The factor is fixed at this press: 1 with the shield, 1.5 with any other body choice.
    // Changing the body in a list before that does not touch it.
    m.damage_x = m.body() == state::Body::shield ? kShieldDamage : kDamage;
    show_pressed();
    play_sound(kClickSound);
    state::create_named("trans_runner_lvl", 0, 0);
    // The copy must come before save_loadouts(), or the new selection would miss the save. With no
    // valid robot nothing is copied, and the save still runs.
    if (m.player >= 1 && m.player <= state::kRobots) {
        state::Loadout& saved = m.loadout(m.robot());
        saved.bs = m.equip_body;
        saved.ls = m.equip_leg;
        saved.as = m.equip_arm;
    }
    state::save_loadouts(); // all 24 keys, every robot, in one opening
}

// ---------------------------------------------------------------- decorations

void equip_body_image::on_create()
{
    // Sets the robot's picture at creation, so the registered default is not shown until the first
    // step.
    on_step();
}

void equip_body_image::on_step()
{
    // Robot 2 gives "body_tera_block". With no valid robot the current image stays.
    if (const RobotRow* r = robot_row()) set_image(std::string("body_") + r->kind + "_block");
    frame = 0;
    image_speed = 1;
}

void equip_lines::on_create()
{
    ani = 0;
    blend = rt::kWhite;
}

void equip_lines::on_step()
{
    ++ani;
    if (ani == kLinesDim) alpha = kLinesDimAlpha;
    if (ani == kLinesCycle) {
        alpha = 1;
        // Restarting at -1 makes the cycle five steps long. From creation, steps 2 and 3 are dim,
        // step 4 restores full alpha and sets -1, steps 5 and 6 count 0 and 1, and step 7 dims
        // again. Restarting at 0 would drop one bright frame.
        ani = -1;
    }
}

void equip_lines::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
}

void equpi_arrow::on_create()
{
    set_image("arrow_ani");
    frame = 0;
    image_speed = kArrowSpeed;
}

// ---------------------------------------------------------------- registration

void register_equip(rt::World& w)
{
    w.add<equip_menu_controller>({.name = "equip_menu_controller", .depth = state::depth::kMenuLabels});
    w.add<equip_title>({.name = "equip_title", .visible = false});
    // The parent kind comes before the three slot kinds that name it as their parent.
    w.add<equip_slot>({.name = "equip_slot", .image = "sel_empty"});
    // Static, so the values outlive this call: equip_slot::slot() reads its slot back through the
    // kind for as long as the screen is used.
    static constexpr Slot kSlots[] = {Slot::body, Slot::leg, Slot::arm};
    for (const Slot& s : kSlots)
        w.add_data<equip_slot>({.name = family(s).slot_button, .image = "sel_empty", .parent = "equip_slot"},
                               s);
    w.add<equip_button>({.name = "equip_button", .image = "select_blank"});
    w.add<equip_body_image>({.name = "equip_body_image", .image = "body_giga_block"});
    w.add<equip_lines>({.name = "equip_lines", .image = "equip_lines", .depth = state::depth::kMenuSparks});
    w.add<equpi_arrow>({.name = "equpi_arrow", .image = "arrow_ani"});
    register_equip_lists(w);
    register_equip_tutorial(w);
    // If the room does not exist the kinds are still registered, and only the placing is skipped.
    if (rt::Room* r = w.room("get_equipped")) {
        r->place("equip_menu_controller", 0, 0);
        r->place("equip_title", kTitleX, kTitleY);
        r->place("equip_lines", kLinesX, kLinesY);
        r->place("equip_body_image", kRobotX, kRobotY);
        r->place("equpi_arrow", kArrowX, kArrowY);
        // Uses the same family names as the registration above, so a button placed here is the
        // kind that carries the matching slot.
        for (int i = 0; i < 3; ++i) r->place(family(kSlots[i]).slot_button, kSlotX, kSlotY + i * kSlotPitch);
        r->place("equip_button", kSelectX, kSelectY);
    }
}

} // namespace screens
