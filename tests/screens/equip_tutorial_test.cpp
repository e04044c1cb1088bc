// The equip screen's first-visit tutorial, and the screen lock against a list opened before it.
#include "equip_fixture.hpp"

#include <gtest/gtest.h>

using equip_fixture::Equip;
using screens::Slot;

namespace {
constexpr rt::Color kCream = rt::rgb(242, 232, 198);
} // namespace

TEST(EquipTutorial, GigaSeesBothPagesOnceAndTheSeenFlagIsSaved)
{
    std::string save_after;
    {
        Equip e(1, "[equipment]\ngbs = 3\ngb3 = 1\n");
        e.g().run(9);
        EXPECT_EQ(e.g().created("equiptutorial_arm"), 0);
        EXPECT_EQ(e.lock(), 0);
        e.g().run(1); // the 10th frame
        EXPECT_EQ(e.g().created("equiptutorial_arm"), 1);
        EXPECT_EQ(e.lock(), 1);
        e.g().run(5);
        EXPECT_DOUBLE_EQ(e.first("equip_button")->alpha, 0.3);
        EXPECT_TRUE(e.drawn("G.BLAST", kCream, 264 - 60, 140 - 48));
        EXPECT_TRUE(e.drawn("Tap ENTER to shoot up to 3 shots at a time.", kCream, 264 - 84, 140 - 28));
        EXPECT_TRUE(e.drawn("EQUIP!"));
        EXPECT_EQ(e.first("equiptutorial_arm_equip_button")->x, 220);
        EXPECT_EQ(e.first("equiptutorial_arm_equip_button")->y, 172);
        e.clear_sounds();
        e.click_on("equiptutorial_arm_equip_button", 6);
        EXPECT_EQ(e.sounds(), std::vector<std::string>{"back_sound"});
        EXPECT_EQ(e.count("equiptutorial_arm") + e.count("equiptutorial_arm_txt"), 0);
        EXPECT_EQ(e.lock(), 1); // still dimmed between the pages
        EXPECT_DOUBLE_EQ(e.first("equip_button")->alpha, 0.3);
        EXPECT_TRUE(e.drawn("L.BOOST"));
        EXPECT_TRUE(e.drawn("Tap SPACE while in air to double jump."));
        EXPECT_EQ(e.replaces(), 0);
        e.click_on("equiptutorial_leg_equip_button");
        EXPECT_EQ(e.g().saved("equipment", "gts"), 1);
        EXPECT_EQ(e.replaces(), 1);
        EXPECT_EQ(e.mc().loadout(state::Robot::giga).ts, 1);
        EXPECT_EQ(e.lock(), 0);
        EXPECT_EQ(e.count("equiptutorial_leg") + e.count("equiptutorial_leg_txt"), 0);
        e.g().run(1);
        EXPECT_DOUBLE_EQ(e.first("equip_button")->alpha, 1);
        // The pages fitted nothing: B.REGEN and L.BOOST are still worn.
        EXPECT_EQ(e.mc().equip_body, 3);
        EXPECT_EQ(e.mc().equip_leg, 1);
        save_after = e.g().save_text();
    }
    // A later start with that save file: the page is created in the 10th frame and skips itself.
    Equip again(1, save_after);
    again.g().run(10);
    EXPECT_EQ(again.g().created("equiptutorial_arm"), 1);
    EXPECT_EQ(again.count("equiptutorial_arm"), 0);
    EXPECT_EQ(again.lock(), 0);
    again.g().run(20);
    EXPECT_EQ(again.g().created("equiptutorial_arm"), 1);
}

TEST(EquipTutorial, TeraHasHerOwnPagesAndTheOthersNone)
{
    struct Case {
        int robot;
        const char* weapon; // page 1; nullptr: no page
        const char* leg;
    };
    const Case cases[] = {{2, "T.BEAM", "L.DRIFT"}, {3, nullptr, nullptr}, {4, nullptr, nullptr},
                          {5, nullptr, nullptr},    {6, nullptr, nullptr}, {7, nullptr, nullptr},
                          {8, nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.robot);
        Equip e(c.robot, "[equipment]\ngts = 1\ntls = 4\n"); // GIGA's seen flag skips nothing of TERA's
        e.g().run(15);
        EXPECT_EQ(e.g().created("equiptutorial_arm"), 1);
        EXPECT_EQ(e.count("equiptutorial_arm"), c.weapon ? 1 : 0);
        EXPECT_EQ(e.lock(), c.weapon ? 1 : 0);
        if (!c.weapon) {
            EXPECT_DOUBLE_EQ(e.first("equip_button")->alpha, 1);
            continue;
        }
        EXPECT_TRUE(e.drawn(c.weapon));
        e.click_on("equiptutorial_arm_equip_button", 6);
        EXPECT_TRUE(e.drawn(c.leg)); // whatever leg is fitted (L.FLOAT)
        e.click_on("equiptutorial_leg_equip_button");
        EXPECT_EQ(e.g().saved("equipment", "tts"), 1);
        EXPECT_EQ(e.g().saved("equipment", "gts"), 1);
        EXPECT_EQ(e.mc().equip_leg, 4);
    }
}

TEST(EquipTutorial, LeavingDuringAPageKeepsItForTheNextVisit)
{
    Equip e(1, "");
    e.g().run(16);
    ASSERT_EQ(e.count("equiptutorial_arm_equip_button"), 1);
    e.click_on("back_button"); // the back control ignores the screen lock
    EXPECT_EQ(e.m().leads_to(), "select");
    EXPECT_EQ(e.mc().loadout(state::Robot::giga).ts, 0);
    e.mc().player = 1;
    e.w().goto_room("get_equipped");
    e.g().run(12);
    EXPECT_EQ(e.count("equiptutorial_arm"), 1);
}

TEST(EquipTutorial, AListOpenedBeforeTheTutorialDecidesKeepsSelectBlocked)
{
    // Clicks cannot open one then; a list made in frame 3 all the same must hold the lock
    // through the skip (PETA) and through the end of both pages (GIGA).
    for (int robot : {3, 1}) {
        SCOPED_TRACE(robot);
        Equip e(robot, "");
        e.g().run(2);
        e.click_on("b_equip_select");
        EXPECT_EQ(e.count("equipmenu_body"), 0);
        e.w().create(*e.w().kind("equipmenu_body"), 352, 156);
        e.g().run(7); // frame 10: the tutorial decides
        if (robot == 1) {
            e.g().run(5);
            e.click_on("equiptutorial_arm_equip_button", 6);
            e.click_on("equiptutorial_leg_equip_button");
        }
        for (int f = 0; f < 5; ++f) {
            EXPECT_EQ(e.lock(), 1);
            e.click_on("equip_button");
            e.click_on("l_equip_select");
        }
        EXPECT_EQ(e.count("trans_runner_lvl"), 0);
        EXPECT_EQ(e.count("equipmenu_leg"), 0);
        EXPECT_EQ(e.g().saved("equipment", "gbs"), -12345);
        e.click_on("equipmenu_body_close");
        EXPECT_EQ(e.lock(), 0);
        e.click_on("equip_button");
        EXPECT_EQ(e.count("trans_runner_lvl"), 1);
    }
}
