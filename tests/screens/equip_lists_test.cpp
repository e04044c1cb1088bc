// The equip lists: entries, the details and locked popups, purchases, for the body, leg and
// weapon families.
#include "equip_fixture.hpp"

#include "harness/scenario.hpp"
#include "screens/equip_lists.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

using equip_fixture::Equip;
using equip_fixture::kSeen;
using equip_fixture::with_coins;
using screens::Slot;

namespace {
constexpr rt::Color kCream = rt::rgb(242, 232, 198);
constexpr rt::Color kGold = rt::rgb(227, 183, 125);

screens::equip_list* list(Equip& e)
{
    return e.g().first<screens::equip_list>();
}

// GIGA owns B.BATTERY (worn) and B.BOLSTER; B.REGEN (3) is for sale.
std::string giga_bodies(int64_t coins)
{
    // In the keys, gb and a number is GIGA's owned flag for that body item, and gbs holds the
    // number of the item worn.
    return with_coins(coins, kSeen + "gb2 = 1\ngb4 = 1\ngbs = 2\n");
}
} // namespace

// Each row opens its own game and replays the steps from a closed list, then compares the state
// after the last step. A new row therefore has to spell out the full path to the state it checks,
// including the grow step that lets the entries appear.
TEST(EquipLists, EveryRowOfTheBodyListsStateTable)
{
    enum Step { open_slot, grow, entry0, entry4, entry3, equip, cancel, unlock, locked_cancel, close };
    struct Row {
        const char* what;
        int64_t coins;
        std::vector<Step> steps;
        // Viewing an entry already puts the item on, so this can name an item the robot does not
        // own: entry3 gives 3 with no coins spent.
        int worn;
        // 0 after an item that is not owned is viewed. Pressing EQUIP! on it brings it back to 1,
        // even when the locked popup opens and nothing is bought.
        int unlocked;
        // The list's own lock, 1 while a popup is open over it; lock below is the screen's and
        // stays 1 until the list is gone.
        int locked; // -1: no list
        int lock;
        const char* popup; // the popup open after the last step, or nullptr
    };
    // The last row shows the restore: body 2 is worn, viewing 3 and then 0 changes the item each
    // time, and closing puts 2 back. With 500 coins UNLOCK! buys item 3; with 499 it leaves the
    // popup as it was.
    const Row rows[] = {
        {"closed, slot click: opening", 0, {open_slot}, 2, 1, 0, 1, nullptr},
        {"opening, fifth frame: browsing", 0, {open_slot, grow}, 2, 1, 0, 1, nullptr},
        {"browsing, entry 0", 0, {open_slot, grow, entry0}, 0, 1, 1, 1, "equipselect_body"},
        {"browsing, owned entry", 0, {open_slot, grow, entry4}, 4, 1, 1, 1, "equipselect_body"},
        {"browsing, locked entry", 0, {open_slot, grow, entry3}, 3, 0, 1, 1, "equipselect_body"},
        {"details, EQUIP! may be worn", 0, {open_slot, grow, entry4, equip}, 4, 1, -1, 0, nullptr},
        {"details, EQUIP! must be bought",
         0,
         {open_slot, grow, entry3, equip},
         3,
         1,
         1,
         1,
         "equiplocked_body"},
        {"details, CANCEL", 0, {open_slot, grow, entry3, cancel}, 3, 0, 0, 1, nullptr},
        {"locked, UNLOCK! affordable", 500, {open_slot, grow, entry3, equip, unlock}, 3, 1, -1, 0, nullptr},
        {"locked, UNLOCK! too dear",
         499,
         {open_slot, grow, entry3, equip, unlock},
         3,
         1,
         1,
         1,
         "equiplocked_body"},
        {"locked, CANCEL", 0, {open_slot, grow, entry3, equip, locked_cancel}, 3, 1, 0, 1, nullptr},
        {"browsing, close",
         0,
         {open_slot, grow, entry3, cancel, entry0, cancel, close},
         2,
         1,
         -1,
         0,
         nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Equip e(1, giga_bodies(r.coins));
        e.settle();
        for (Step s : r.steps) {
            switch (s) {
            case open_slot:
                e.click_on("b_equip_select");
                break;
            case grow:
                e.g().run(5);
                break;
            case entry0:
                e.view(Slot::body, 0);
                break;
            case entry4:
                e.view(Slot::body, 4);
                break;
            case entry3:
                e.view(Slot::body, 3);
                break;
            case equip:
                // Six frames cover the click and the five in which the locked popup grows, so the
                // next step finds its buttons.
                e.click_on("equipselect_body_equip_button", 6);
                break;
            case cancel:
                e.click_on("equipselect_body_cancel_button");
                break;
            case unlock:
                e.click_on("equiplocked_body_unlock_button");
                break;
            case locked_cancel:
                e.click_on("equiplocked_body_cancel_button");
                break;
            case close:
                e.click_on("equipmenu_body_close");
                break;
            }
        }
        EXPECT_EQ(e.mc().equip_body, r.worn);
        EXPECT_EQ(e.g().first<screens::equip_slot>()->unlocked, r.unlocked);
        if (r.locked < 0) {
            EXPECT_EQ(e.count("sel_parent"), 0);
            EXPECT_EQ(e.count("equipmenu_txt"), 0);
        } else {
            ASSERT_NE(list(e), nullptr);
            EXPECT_EQ(list(e)->locked, r.locked);
        }
        EXPECT_EQ(e.lock(), r.lock);
        for (const char* p : {"equipselect_body", "equiplocked_body"})
            EXPECT_EQ(e.count(p), r.popup && std::string(r.popup) == p ? 1 : 0) << p;
        // The entries and the close button come with the list's fifth frame handler.
        if (r.locked >= 0 && r.steps.size() > 1) {
            EXPECT_EQ(e.count("list_entry"), 5);
            EXPECT_EQ(e.first("equipmenu_body_close")->x, 416);
        }
    }
}

TEST(EquipLists, PurchasesCheckThePriceAtTheClickAndSaveTheItemThenTheCoins)
{
    struct Case {
        const char* what;
        int robot;
        Slot slot;
        int choice;
        int64_t coins;
        const char* key; // the owned flag's key
        bool bought;
        int64_t left;
    };
    // The pairs pin the prices: 500 for body 3, 200 for leg 4 (1000 - 200 = 800) and 5000 for
    // weapon 1. Holding the price or more buys; one coin less does not.
    const Case cases[] = {
        {"body, exactly enough", 1, Slot::body, 3, 500, "gb3", true, 0},
        {"body, one short", 1, Slot::body, 3, 499, "gb3", false, 499},
        {"leg, plenty", 3, Slot::leg, 4, 1000, "pl4", true, 800},
        {"leg, one short", 3, Slot::leg, 4, 199, "pl4", false, 199},
        {"weapon, exactly enough", 2, Slot::arm, 1, 5000, "ta1", true, 0},
        {"weapon, too few", 8, Slot::arm, 1, 4999, "ya1", false, 4999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Equip e(c.robot, with_coins(c.coins, kSeen));
        const screens::ListFamily& f = screens::family(c.slot);
        e.settle();
        e.open_list(c.slot);
        e.view(c.slot, c.choice);
        e.click_on(f.details_equip, 6);
        rt::Instance* unlock = e.first(f.locked_unlock);
        ASSERT_NE(unlock, nullptr);
        // UNLOCK! is dimmed to 0.5 when the coins fall short, yet it is still clicked below to
        // show that it refuses.
        EXPECT_DOUBLE_EQ(unlock->alpha, c.bought ? 1 : 0.5);
        e.clear_sounds();
        e.click_on(f.locked_unlock);
        EXPECT_EQ(e.mc().account_mon, c.left);
        EXPECT_EQ(*state::equip_field(c.key), c.bought ? 1 : 0);
        EXPECT_EQ(e.g().saved("equipment", c.key, 0), c.bought ? 1 : 0);
        EXPECT_EQ(e.g().saved("account", "mon"), static_cast<double>(c.left));
        // A purchase split over two replaces could be cut off between them, leaving the item
        // without the payment or the payment without the item. A refused one must not touch the
        // file at all.
        EXPECT_EQ(e.replaces(), c.bought ? 1 : 0); // the item and the coins on disk together
        EXPECT_EQ(e.sounds(), c.bought ? std::vector<std::string>{"mn_sound"} : std::vector<std::string>{});
        // A purchase closes the whole list. After a refusal its parts remain: the entries and two
        // more, so 7 for the body's five entries.
        EXPECT_EQ(e.count("sel_parent"), c.bought ? 0 : f.entries + 2);
        EXPECT_EQ(e.count(f.locked), c.bought ? 0 : 1);
        EXPECT_EQ(e.lock(), c.bought ? 0 : 1);
        if (!c.bought) continue;
        // The bought item is worn, the slot shows it, and the list now offers it undimmed.
        EXPECT_EQ(screens::worn(c.slot), c.choice);
        e.g().run(1);
        EXPECT_EQ(rt::assets().image(e.first(f.slot_button)->image)->name,
                  screens::slot_image(c.slot, c.choice));
        e.open_list(c.slot);
        EXPECT_DOUBLE_EQ(e.first(f.entry(c.choice))->alpha, 1);
        e.view(c.slot, c.choice);
        // An owned item needs no second popup: EQUIP! closes the list and releases the screen at
        // once.
        e.click_on(f.details_equip);
        EXPECT_EQ(e.count(f.locked), 0);
        EXPECT_EQ(e.lock(), 0);
    }
}

TEST(EquipLists, OwnedFlagsArePerRobot)
{
    Equip e(2, with_coins(6000, kSeen));
    e.settle();
    e.open_list(Slot::arm);
    e.view(Slot::arm, 1);
    e.click_on("equipselect_arm_equip_button", 6);
    e.click_on("equiplocked_arm_unlock_button");
    EXPECT_EQ(e.mc().loadout(state::Robot::tera).a1, 1);
    for (state::Robot r : {state::Robot::giga, state::Robot::peta, state::Robot::yotta})
        EXPECT_EQ(e.mc().loadout(r).a1, 0);
    // saved() gives -12345 for a key that is absent, which tells an absent key from one stored as
    // 0.
    for (const char* key : {"ga1", "pa1", "za1", "da1", "ka1", "ea1", "ya1"})
        EXPECT_EQ(e.g().saved("equipment", key), -12345) << key; // never written
    EXPECT_EQ(e.g().saved("equipment", "ta1"), 1);
}

TEST(EquipLists, FreshStartDimsWhatIsNotOwned)
{
    struct Case {
        int robot;
        Slot slot;
        std::vector<double> alphas; // entries 0 to 4, or 0 and 1
    };
    // Robots 1 and 2 start with one leg item besides the empty entry, item 1 for robot 1 and item
    // 2 for robot 2, and with no body item. Owned entries show at 1, the rest at 0.3.
    const Case cases[] = {
        {1, Slot::leg, {1, 1, 0.3, 0.3, 0.3}},
        {2, Slot::leg, {1, 0.3, 1, 0.3, 0.3}},
        {1, Slot::body, {1, 0.3, 0.3, 0.3, 0.3}},
        {2, Slot::body, {1, 0.3, 0.3, 0.3, 0.3}},
        {5, Slot::arm, {1, 0.3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.robot);
        Equip e(c.robot);
        e.settle();
        e.open_list(c.slot);
        for (size_t n = 0; n < c.alphas.size(); ++n)
            EXPECT_DOUBLE_EQ(e.first(screens::family(c.slot).entry(static_cast<int>(n)))->alpha, c.alphas[n])
                << n;
    }
}

TEST(EquipLists, LabelsComeWithTheEntriesInTheirColours)
{
    Equip e(1);
    e.settle();
    e.click_on("l_equip_select");
    // The check comes before the run, so the loop looks after the click's frame and after each of
    // four more; the fifth run then brings the entries and labels together.
    for (int frame = 1; frame <= 5; ++frame) {
        EXPECT_EQ(e.count("list_entry"), 0) << frame;
        EXPECT_FALSE(e.drawn("L.JET")) << frame;
        e.g().run(1);
    }
    // The fifth frame handler made them.
    const rt::Instance* empty = e.first("sel_l0");
    const rt::Instance* jet = e.first("sel_l3");
    ASSERT_NE(jet, nullptr);
    EXPECT_EQ(empty->x, 288);
    EXPECT_EQ(jet->y, 160);
    EXPECT_TRUE(e.drawn("empty", kGold, empty->x + 36, empty->y + 4));
    EXPECT_TRUE(e.drawn("L.JET", kCream, jet->x + 36, jet->y + 4));
    e.click_on("equipmenu_leg_close");
    EXPECT_FALSE(e.drawn("L.JET"));
}

TEST(EquipLists, WeaponEntriesShowTheRobotsWeaponsAndCloseRestoresTheWeaponWorn)
{
    Equip e(7, with_coins(0, kSeen + "eas = 0\n"));
    e.settle();
    e.open_list(Slot::arm);
    auto image = [&](const char* kind) { return rt::assets().image(e.first(kind)->image)->name; };
    EXPECT_EQ(image("sel_a0"), "sel_e_burst");
    EXPECT_EQ(image("sel_a1"), "sel_e_mine");
    EXPECT_DOUBLE_EQ(e.first("sel_a0")->alpha, 1);
    EXPECT_DOUBLE_EQ(e.first("sel_a1")->alpha, 0.3);
    // Viewing the second weapon wears it for the moment, though it is not owned; the close below
    // must bring back 0, the weapon stored in eas.
    e.view(Slot::arm, 1);
    EXPECT_EQ(e.mc().equip_arm, 1);
    EXPECT_EQ(image("a_equip_select"), "sel_e_mine"); // the slot follows at once
    EXPECT_TRUE(e.drawn("E.MINE"));
    // The weapon's description is cream, the body's and leg's white.
    EXPECT_TRUE(e.drawn("Tap ENTER to shoot mine, than again to detonate it.", kCream, 264 - 84, 140 - 28));
    e.click_on("equipselect_arm_cancel_button");
    e.click_on("equipmenu_arm_close");
    EXPECT_EQ(e.mc().equip_arm, 0);
    EXPECT_EQ(image("a_equip_select"), "sel_e_burst");
    EXPECT_EQ(e.lock(), 0);
}

TEST(EquipLists, DetailsShowThePictureNameAndDescription)
{
    struct Case {
        Slot slot;
        int choice;
        const char* name;
        rt::Color name_color;
        const char* description;
    };
    // The name's colour depends on the item: gold for empty, cream for the others here except
    // B.BOLSTER, which is white. Some of these items are not owned, and their details open all the
    // same.
    const Case cases[] = {
        {Slot::body, 0, "empty", kGold, "Leave BODY slot empty."},
        {Slot::body, 1, "B.SHIELD", kCream, "Reduces damage taken by 1/3."},
        {Slot::body, 4, "B.BOLSTER", rt::kWhite, "Power-ups have increased effects."},
        {Slot::leg, 4, "L.FLOAT", kCream, "Hold SPACE to levitate for a short time."},
        {Slot::leg, 0, "empty", kGold, "Leave LEG slot empty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Equip e(1);
        e.settle();
        e.open_list(c.slot);
        e.view(c.slot, c.choice);
        EXPECT_TRUE(e.drawn(c.name, c.name_color, 264 - 60, 140 - 48));
        EXPECT_TRUE(e.drawn(c.description, rt::kWhite, 264 - 84, 140 - 28));
        EXPECT_TRUE(e.drawn("EQUIP!") && e.drawn("CANCEL"));
        EXPECT_EQ(e.first(screens::family(c.slot).details_equip)->x, 164);
        EXPECT_EQ(e.first(screens::family(c.slot).details_cancel)->y, 172);
    }
}

TEST(EquipLists, LockedPopupShowsThePriceInEitherLanguage)
{
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        Equip e(1, with_coins(100, kSeen + "[options]\nlanguage = " + std::to_string(language) + "\n"));
        e.settle();
        e.open_list(Slot::leg);
        e.view(Slot::leg, 3);
        e.click_on("equipselect_leg_equip_button", 6);
        const bool en = language == 1;
        for (const char* text : {en ? "is currently locked!" : "está travado!", en ? "UNLOCK!" : "DESTRAVE!",
                                 en ? "CANCEL" : "CANCELAR", "(200x )"})
            EXPECT_TRUE(e.drawn(text)) << text;
        EXPECT_EQ(e.first("equiplocked_leg_unlock_button")->y, 156);
    }
}

TEST(EquipLists, OneClickNeverBothClosesAPopupAndActsBeneathIt)
{
    Equip e(1, with_coins(0, kSeen + "gb2 = 1\n"));
    e.settle();
    e.open_list(Slot::body);
    e.view(Slot::body, 2);
    // The details CANCEL lies over entry 3: the entry sees its list still locked.
    e.clear_sounds();
    // A bare point is clicked, so the popup's button and the entry beneath it face the same click
    // in one frame.
    e.g().click(300, 176);
    e.g().run(1);
    EXPECT_EQ(e.count("equipselect_body"), 0);
    // The list is free again after the click, but item 2 is still worn: had the entry acted, it
    // would have become 3 and a new popup would be open. A single back_sound says the same.
    EXPECT_EQ(list(e)->locked, 0);
    EXPECT_EQ(e.mc().equip_body, 2);
    EXPECT_EQ(e.sounds(), std::vector<std::string>{"back_sound"});
    // While a popup is open, the entries and the close button do nothing.
    e.view(Slot::body, 2);
    e.clear_sounds();
    e.click_on("sel_b1");
    e.click_on("equipmenu_body_close");
    EXPECT_TRUE(e.sounds().empty());
    EXPECT_EQ(e.mc().equip_body, 2);
    EXPECT_EQ(e.count("equipselect_body"), 1);
    // EQUIP! lies over the weapon slot: the slot saw the lock before EQUIP! cleared it.
    e.g().click(200, 178);
    e.g().run(1);
    EXPECT_EQ(e.lock(), 0);
    EXPECT_EQ(e.count("sel_parent"), 0);
    EXPECT_EQ(e.count("equipmenu_arm"), 0);
    EXPECT_EQ(e.mc().equip_body, 2);
}

TEST(EquipLists, NotOwnedItemViewedLeavesSelectBlockedUntilCloseRestoresIt)
{
    Equip e(1);
    e.settle();
    e.open_list(Slot::body);
    e.view(Slot::body, 1);
    e.click_on("equipselect_body_equip_button", 6);
    e.click_on("equiplocked_body_cancel_button");
    EXPECT_EQ(e.mc().equip_body, 1); // viewed, not owned
    EXPECT_EQ(rt::assets().image(e.first("b_equip_select")->image)->name, "sel_b_shield_sprite");
    // SELECT must refuse while a viewed item that is not owned is still on: neither the transition
    // nor a save may appear, or the robot would enter the run with an item it had not paid for.
    e.click_on("equip_button");
    EXPECT_EQ(e.count("trans_runner_lvl"), 0);
    // replaces() flushes the store first, so 0 means that no write was waiting either.
    EXPECT_EQ(e.replaces(), 0);
    e.click_on("equipmenu_body_close");
    EXPECT_EQ(e.mc().equip_body, 0);
    e.click_on("equip_button");
    EXPECT_DOUBLE_EQ(e.mc().damage_x, 1.5);
    EXPECT_EQ(e.g().saved("equipment", "gbs"), 0);
}

TEST(EquipLists, ChoicesCannotChangeOnceSelectHasLeft)
{
    Equip e(1);
    e.settle();
    e.click_on("equip_button");
    // Once SELECT has been pressed the loadout is on its way into the run, so a slot clicked
    // during the transition must not open a list.
    e.click_on("b_equip_select");
    EXPECT_EQ(e.count("equipmenu_body"), 0);
    EXPECT_EQ(e.m().leads_to(), "runner_levels");
}

TEST(EquipLists, EveryItemAndWeaponLooksItsOwnAtFullAndSlotSize)
{
    Equip e(1);
    // Each picture is compared with each later one: 25 stems give 300 pairs at each of the two
    // sizes. A new item belongs here, or a picture that looks like another would go unnoticed.
    const char* stems[] = {"empty",     "b_shield", "b_magnet", "b_regen",  "b_bolster", "l_boost", "l_drift",
                           "l_jet",     "l_float",  "g_blast",  "g_charge", "t_beam",    "t_salvo", "p_flame",
                           "p_inferno", "z_shot",   "z_snipe",  "d_missle", "d_torpedo", "k_slash", "k_cut",
                           "e_burst",   "e_mine",   "y_freeze", "y_lance"};
    // The popup picture, and the icon cell of the slot image (its name drawn beside it).
    auto picture = [](const std::string& s) { return "pic_" + s; };
    auto slot = [](const std::string& s) {
        if (s == "empty") return std::string("sel_empty");
        // The suffix goes by the first letter, b and l for body and leg items, so b_shield gives
        // sel_b_shield_sprite and g_blast gives sel_g_blast. A weapon stem starting with either
        // letter would get the wrong name.
        return s[0] == 'b' || s[0] == 'l' ? "sel_" + s + "_sprite" : "sel_" + s;
    };
    struct Size {
        std::function<std::string(const std::string&)> name;
        // Columns from the left that are compared. Slot images carry the item's name beside the
        // icon, and counting it would make two like icons pass as different.
        int cell_w, min_diff;
    };
    for (const Size& size : {Size{picture, 24, 34}, Size{slot, 32, 15}}) {
        for (size_t a = 0; a < std::size(stems); ++a)
            for (size_t b = a + 1; b < std::size(stems); ++b) {
                const int ia = rt::assets().image_id(size.name(stems[a]));
                const int ib = rt::assets().image_id(size.name(stems[b]));
                ASSERT_GE(ia, 0) << stems[a];
                ASSERT_GE(ib, 0) << stems[b];
                const auto& pa = rt::assets().pixels(ia)[0];
                const auto& pb = rt::assets().pixels(ib)[0];
                // Width and height come from the first image and index the second as well, so the
                // images of one size must share their dimensions.
                const int w = rt::assets().image(ia)->w, h = rt::assets().image(ia)->h;
                int diff = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < size.cell_w; ++x) diff += pa[y * w + x] != pb[y * w + x];
                EXPECT_GE(diff, size.min_diff) << size.name(stems[a]) << " and " << size.name(stems[b]);
            }
    }
}

TEST(EquipLists, ScenariosReadTheLockOfAListAndOfItsEntries)
{
    // GIGA on a fresh save: through the tutorial, the body list opened, then an entry's details.
    const std::string scenario = "room select\n"
                                 "show equipmenu_body locked\n"
                                 "show sel_b1 locked\n"
                                 "at 3 click 144 64\nat 5 click 264 260\nat 32 click 264 184\n"
                                 "at 40 click 264 184\nat 46 click 184 94\nat 55 click 352 122\n"
                                 "at 33 mouse 500 280\nat 47 mouse 500 280\nat 56 mouse 500 280\n"
                                 "print 53 61\n";
    std::stringstream out, err;
    ASSERT_EQ(harness::run_text(scenario, out, err), 0) << err.str();
    auto locked = [](const std::string& line, const std::string& kind) {
        // The search for the lock starts at the kind, so it picks the field that follows it in the
        // line. The 9 below is the length of "locked": with its quotes and colon, and one
        // character is taken, which is enough for 0 or 1.
        const size_t at = line.find("\"kind\":\"" + kind + "\"");
        if (at == std::string::npos) return std::string("none");
        const size_t field = line.find("\"locked\":", at);
        return line.substr(field + 9, 1);
    };
    // print gives one line for frame 53 and one for 61. The entry is clicked at 55, so the first
    // shows the list browsing and the second its details popup.
    std::string browsing, details;
    ASSERT_TRUE(std::getline(out, browsing));
    ASSERT_TRUE(std::getline(out, details));
    // The same field means two things: on the list, 1 says a popup is open; on an entry, 1 says
    // the item is not owned.
    EXPECT_EQ(locked(browsing, "equipmenu_body"), "0") << "its entries answer";
    EXPECT_EQ(locked(browsing, "sel_b1"), "1") << "an item GIGA does not own";
    EXPECT_EQ(locked(details, "equipmenu_body"), "1") << "a popup of the list is open";
}
