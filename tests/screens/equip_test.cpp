// The equip screen's frame: the working copy, the slots, SELECT! and the decorations.
#include "equip_fixture.hpp"

#include <gtest/gtest.h>

using equip_fixture::Equip;
using screens::Slot;

namespace {
constexpr rt::Color kCream = rt::rgb(242, 232, 198);
constexpr rt::Color kGold = rt::rgb(227, 183, 125);
constexpr rt::Color kShadow = rt::rgb(131, 69, 91);
} // namespace

// Each row starts its own screen on an empty save, so what is shown comes from the starting values
// alone. Robots 1 and 2 begin with a leg fitted, the others listed with none. Robot 4 is covered
// by the next test with a filled save.
TEST(EquipScreen, FreshSaveShowsEachRobotsStartingLoadout)
{
    struct Case {
        int robot;
        // The code expected in equip_leg. It also picks the expected text colour further down: 0
        // means the gold "empty", any other value a cream item name.
        int leg;
        const char* leg_image;
        const char* leg_name;
        const char* weapon_image;
        const char* weapon_name;
    };
    const Case cases[] = {
        {1, 1, "sel_l_boost_sprite", "L.BOOST", "sel_g_blast", "G.BLAST"},
        {2, 2, "sel_l_drift_sprite", "L.DRIFT", "sel_t_beam", "T.BEAM"},
        {3, 0, "sel_empty", "empty", "sel_p_flame", "P.FLAME"},
        {5, 0, "sel_empty", "empty", "sel_d_missle", "D.MISSILE"},
        {6, 0, "sel_empty", "empty", "sel_k_slash", "K.SLASH"},
        {8, 0, "sel_empty", "empty", "sel_y_freeze", "Y.SHATTER"},
    };
    for (const Case& c : cases) {
        // The rows share the same assertions, so the trace is what tells which robot a failure
        // belongs to.
        SCOPED_TRACE(c.robot);
        Equip e(c.robot, "");
        e.g().run(1);
        EXPECT_EQ(e.mc().equip_body, 0);
        EXPECT_EQ(e.mc().equip_leg, c.leg);
        // Weapon code 0 is a real weapon, unlike 0 for body and leg: robot 1 has equip_arm 0 and
        // still shows G.BLAST in its slot.
        EXPECT_EQ(e.mc().equip_arm, 0);
        const rt::Instance* body = e.first("b_equip_select");
        const rt::Instance* leg = e.first("l_equip_select");
        const rt::Instance* arm = e.first("a_equip_select");
        auto image = [](const rt::Instance* i) { return rt::assets().image(i->image)->name; };
        EXPECT_EQ(image(body), "sel_empty");
        EXPECT_EQ(image(leg), c.leg_image);
        EXPECT_EQ(image(arm), c.weapon_image);
        // "empty" in gold, items in cream, each over a shadow a pixel down and right.
        EXPECT_TRUE(e.drawn("empty", kGold, body->x + 36, body->y + 4));
        // The shadow text is checked at one pixel further each way: 36 + 1 and 4 + 1 from the
        // slot's corner.
        EXPECT_TRUE(e.drawn("empty", kShadow, body->x + 37, body->y + 5));
        EXPECT_TRUE(e.drawn(c.leg_name, c.leg ? kCream : kGold, leg->x + 36, leg->y + 4));
        EXPECT_TRUE(e.drawn(c.weapon_name, kCream, arm->x + 36, arm->y + 4));
        EXPECT_TRUE(e.drawn("GET EQUIPPED!"));
        // Indexed by robot number less one, so robot 3 takes kKinds[2] and must show
        // "body_peta_block". Robot numbers start at 1.
        static const char* kKinds[] = {"giga", "tera", "peta", "zetta", "deca", "myria", "exa", "yatto"};
        EXPECT_EQ(rt::assets().image(e.first("equip_body_image")->image)->name,
                  std::string("body_") + kKinds[c.robot - 1] + "_block");
    }
}

TEST(EquipScreen, SlotsFollowTheWorkingCopyAndDrawNothingForUnknownCodes)
{
    // Robot 4 reads the keys that begin with z, and bs, ls and as fill body, leg and weapon. The
    // three codes differ, so a mix-up between slots would show.
    Equip e(4, "[equipment]\nzbs = 3\nzls = 4\nzas = 1\n");
    e.g().run(1);
    auto image = [&](const char* kind) { return rt::assets().image(e.first(kind)->image)->name; };
    EXPECT_EQ(image("b_equip_select"), "sel_b_regen_sprite");
    EXPECT_EQ(image("l_equip_select"), "sel_l_float_sprite");
    EXPECT_EQ(image("a_equip_select"), "sel_z_snipe");
    EXPECT_TRUE(e.drawn("B.REGEN") && e.drawn("L.FLOAT") && e.drawn("Z.SNIPE"));
    // The codes change while the screen is open: the slots must follow the working copy frame by
    // frame, not just when they are made. Body code 9 has no item, so the old label has to go,
    // while weapon code 0 brings Z.SHOT.
    e.mc().equip_body = 9;
    e.mc().equip_arm = 0;
    e.g().run(1);
    EXPECT_FALSE(e.drawn("B.REGEN"));
    EXPECT_EQ(image("a_equip_select"), "sel_z_shot");
    EXPECT_TRUE(e.drawn("Z.SHOT"));
}

TEST(EquipScreen, SelectSetsTheDamageAndSavesAllTwentyFourKeysInOneOpening)
{
    struct Case {
        int body;
        double damage;
    };
    // Only body code 1 lowers the damage factor to 1; the other codes, empty included, give 1.5.
    const Case cases[] = {{0, 1.5}, {1, 1}, {2, 1.5}, {3, 1.5}, {4, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // The g and y keys get values other than 0, so that a save which reset the other robots
        // would be noticed.
        Equip e(2, equip_fixture::kSeen + "gbs = 2\ngls = 3\ngas = 1\nyls = 4\n");
        e.settle();
        e.mc().equip_body = c.body;
        e.mc().equip_leg = 3;
        e.mc().equip_arm = 1;
        e.click_on("equip_button");
        EXPECT_DOUBLE_EQ(e.mc().damage_x, c.damage);
        EXPECT_EQ(e.sounds(), std::vector<std::string>{"click_sound"});
        EXPECT_EQ(e.first("equip_button")->drawn_frame(), 1);
        EXPECT_EQ(e.count("trans_runner_lvl"), 1);
        // One replacement covers the whole write; saving key by key would raise this count.
        EXPECT_EQ(e.replaces(), 1);
        // The choice must reach the stored loadout in memory as well as the save file, since the
        // two are checked separately.
        const state::Loadout& tera = e.mc().loadout(state::Robot::tera);
        EXPECT_EQ(tera.bs, c.body);
        EXPECT_EQ(tera.ls, 3);
        EXPECT_EQ(tera.as, 1);
        // The chosen robot's keys hold the working copy, the others what they held.
        const std::pair<const char*, double> keys[] = {
            {"tbs", c.body}, {"tls", 3}, {"tas", 1}, {"gbs", 2}, {"gls", 3}, {"gas", 1},
            {"pbs", 0},      {"pls", 0}, {"yls", 4}, {"yas", 0}, {"kbs", 0},
        };
        // An absent key reads as -12345 in the tutorial test, so the zeros expected for pbs, pls,
        // yas and kbs show that even untouched empty slots are written.
        for (auto [key, value] : keys) EXPECT_EQ(e.g().saved("equipment", key), value) << key;
        EXPECT_EQ(e.m().leads_to(), "runner_levels");
    }
}

TEST(EquipScreen, SelectWritesTheKeysRobotByRobotBodyLegWeapon)
{
    Equip e(1);
    e.settle();
    e.click_on("equip_button");
    const std::string text = e.g().save_text();
    // Each search starts where the previous key was found, so a key standing earlier in the text
    // than its predecessor is not found and fails the test.
    size_t at = 0;
    for (const char* key :
         {"gbs", "gls", "gas", "tbs", "tls", "tas", "pbs", "pls", "pas", "zbs", "zls", "zas",
          "dbs", "dls", "das", "kbs", "kls", "kas", "ebs", "els", "eas", "ybs", "yls", "yas"}) {
        const size_t found = text.find(std::string(key) + " =", at);
        // A fatal check, because going on with npos as the start would make every later key fail
        // too and hide the first one out of order.
        ASSERT_NE(found, std::string::npos) << key << " in order in\n" << text;
        at = found;
    }
}

TEST(EquipScreen, SelectWhileLockedDoesNothingAndRepeatsWhileFading)
{
    // Robot 3 has no tutorial page, so during this test the lock changes only where the test sets
    // it.
    Equip e(3);
    e.settle();
    screens::set_screen_lock(1);
    // A frame has to pass after the lock changes before the button's alpha is read; the same holds
    // for the unlocking below.
    e.g().run(1);
    EXPECT_DOUBLE_EQ(e.first("equip_button")->alpha, 0.3);
    e.click_on("equip_button");
    // A refused click must leave no trace at all: no sound, no pressed picture, no fade and no
    // write to the save.
    EXPECT_TRUE(e.sounds().empty());
    EXPECT_EQ(e.first("equip_button")->drawn_frame(), 0);
    EXPECT_EQ(e.count("trans_runner_lvl"), 0);
    EXPECT_EQ(e.replaces(), 0);
    screens::set_screen_lock(0);
    e.g().run(1);
    EXPECT_DOUBLE_EQ(e.first("equip_button")->alpha, 1);
    e.click_on("equip_button");
    e.click_on("equip_button"); // no guard against a repeat: every step again
    EXPECT_EQ(e.count("trans_runner_lvl"), 2);
    EXPECT_EQ(e.replaces(), 2);
    EXPECT_EQ(e.sounds(), (std::vector<std::string>{"click_sound", "click_sound"}));
}

TEST(EquipScreen, BackKeepsNothingOfTheWorkingCopy)
{
    Equip e(1);
    e.settle();
    e.mc().equip_leg = 3;
    e.mc().equip_arm = 1;
    e.click_on("back_button");
    EXPECT_EQ(e.m().leads_to(), "select");
    // The working copy had leg 3, but the stored loadout still holds the starting leg 1, as only
    // SELECT! copies one into the other.
    EXPECT_EQ(e.mc().loadout(state::Robot::giga).ls, 1);
    // The screen loads the loadout of the robot in player, so this is set before the room is
    // entered again.
    e.mc().player = 1;
    e.w().goto_room("get_equipped");
    e.g().run(2);
    EXPECT_EQ(e.mc().equip_leg, 1);
    EXPECT_EQ(e.mc().equip_arm, 0);
    EXPECT_EQ(rt::assets().image(e.first("l_equip_select")->image)->name, "sel_l_boost_sprite");
    EXPECT_EQ(e.replaces(), 0);
}

TEST(EquipScreen, SlotsAnswerOnlyOnceTheTutorialHasDecidedAndWhileUnlocked)
{
    Equip e(3);
    // The loop has no run call because each click passes a frame itself, which makes ten clicks
    // cover frames 1 to 10.
    for (int frame = 1; frame <= 10; ++frame) {
        e.click_on("b_equip_select"); // frames 1 to 10: the tutorial decides in the 10th
        EXPECT_EQ(e.count("equipmenu_body"), 0) << frame;
    }
    EXPECT_TRUE(e.sounds().empty());
    // From here on the tutorial has decided, so the lock alone is what refuses the click on the
    // leg slot.
    screens::set_screen_lock(1);
    e.click_on("l_equip_select");
    EXPECT_TRUE(e.sounds().empty());
    screens::set_screen_lock(0);
    e.click_on("l_equip_select");
    EXPECT_EQ(e.sounds(), std::vector<std::string>{"click_sound"});
}

TEST(EquipScreen, LinesBlinkTwoDimFramesInFiveAndTheArrowTurnsSlowly)
{
    Equip e(1);
    const rt::Instance* lines = e.first("equip_lines");
    std::vector<double> alphas;
    // Ten frames cover the cycle of five twice: frames 2 and 3 are dim, then frames 7 and 8. One
    // cycle alone would not show that it repeats.
    for (int f = 0; f < 10; ++f) {
        e.g().run(1);
        alphas.push_back(lines->alpha);
    }
    EXPECT_EQ(alphas, (std::vector<double>{1, 0.75, 0.75, 1, 1, 1, 0.75, 0.75, 1, 1}));
    // The kind is looked up by this exact spelling, so it has to stay as it is registered.
    const rt::Instance* arrow = e.first("equpi_arrow");
    EXPECT_EQ(rt::assets().image(arrow->image)->name, "arrow_ani");
    EXPECT_DOUBLE_EQ(arrow->image_speed, 0.1);
}
