// Robot select: choosing, SELECT!, the unlock popup and its purchase, in the real game.
#include "menu_fixture.hpp"

#include "screens/robot_select.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using menu_fixture::Menu;
using menu_fixture::MenuSetup;

namespace {
MenuSetup select_room(std::string save = "", rt::Platform platform = rt::Platform::desktop)
{
    MenuSetup s;
    s.room = "select";
    s.save = std::move(save);
    s.platform = platform;
    return s;
}

// The extra text follows the account section, so it has to open with a section header of its own
// unless it adds more account keys.
std::string with_coins(int64_t mon, const std::string& more = "")
{
    return "[account]\nmon = " + std::to_string(mon) + "\n" + more;
}

// Any colour counts here, so a text found only as a shadow would pass as well.
bool drawn(Menu& m, const std::string& text)
{
    auto t = m.g().last_texts();
    return std::any_of(t.begin(), t.end(), [&](const rt::DrawnText& d) { return d.text == text; });
}

// Opens the unlock popup for PETA and lets it grow.
void open_popup(Menu& m)
{
    // PETA must not be owned in the save the test has chosen; an owned one would lead straight on
    // to the equip screen.
    m.click_on("select_peta");
    m.click_on("select_chr_button");
    m.g().run(6);
    // A failed ASSERT in a helper returns from the helper only: the test records the failure and
    // carries on after the call.
    ASSERT_EQ(m.g().count("select_unlock_button"), 1);
}

// The popup is made of four separate instances. Tests go through them all to be sure that it is
// either whole or completely gone.
const char* kPopupPieces[] = {"locked_message", "locked_message_txt", "select_unlock_button",
                              "select_cancel_button"};
} // namespace

TEST(RobotSelect, PortraitChoosesTheRobotAndTheHighlightBlinksOnIt)
{
    Menu m(select_room());
    m.click_on("select_deca");
    EXPECT_EQ(m.mc().player, 5);
    EXPECT_EQ(m.sounds(), std::vector<std::string>{"back_sound"});
    const rt::Instance* h = m.first("select_highlight");
    const rt::Instance* p = m.first("select_deca");
    // The highlight is a frame around the portrait, so it starts 2 pixels further left and up.
    EXPECT_EQ(h->x, p->x - 2);
    EXPECT_EQ(h->y, p->y - 2);
    // The first sample is from the click's own frame and eleven follow: six frames visible, five
    // hidden, then visible again.
    std::vector<double> alphas{h->alpha};
    for (int f = 0; f < 11; ++f) {
        m.g().run(1);
        alphas.push_back(h->alpha);
    }
    EXPECT_EQ(alphas, (std::vector<double>{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1}));
}

TEST(RobotSelect, RobotsNotOwnedAreDimUntilBought)
{
    Menu m(select_room("[characters]\nzetta = 1\nyatto = 1\n"));
    m.g().run(1);
    // GIGA and TERA are opaque without any key in the save, ZETTA and YATTO through the two keys
    // above, and the remaining four are dimmed to 0.3.
    const std::pair<const char*, double> cases[] = {
        {"select_giga", 1},   {"select_tera", 1},    {"select_peta", 0.3}, {"select_zetta", 1},
        {"select_deca", 0.3}, {"select_myria", 0.3}, {"select_exa", 0.3},  {"select_yatto", 1},
    };
    for (auto [kind, alpha] : cases) EXPECT_DOUBLE_EQ(m.first(kind)->alpha, alpha) << kind;
}

TEST(RobotSelect, NamesUnderThePortraitsInEitherLanguage)
{
    struct Case {
        int language;
        // Names on screen differ from the kinds: the portrait select_myria is labelled KILO, or
        // QUILO in Portuguese.
        const char* kilo;
        const char* yotta;
    };
    for (const Case& c : {Case{1, "KILO", "YOTTA"}, Case{2, "QUILO", "YATTO"}}) {
        Menu m(select_room("[options]\nlanguage = " + std::to_string(c.language) + "\n"));
        m.g().run(1);
        const rt::Instance* kilo = m.first("select_myria");
        auto t = m.g().last_texts();
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), [&](const rt::DrawnText& d) {
            // The name is tied to its portrait by position, 32 right and 72 below its corner, so a
            // name under the wrong portrait fails.
            return d.text == c.kilo && d.x == kilo->x + 32 && d.y == kilo->y + 72;
        }));
        EXPECT_TRUE(drawn(m, c.yotta));
        EXPECT_TRUE(drawn(m, "GIGA"));
    }
}

TEST(RobotSelect, SelectLeadsOnWithAnOwnedRobotAndOpensTheUnlockForOthers)
{
    struct Case {
        const char* what;
        const char* save;
        const char* portrait; // nullptr: none chosen
        bool popup;
        const char* room; // where it leads, or stays
    };
    const Case cases[] = {
        {"nothing chosen: a sound, a pressed look, nothing else", "", nullptr, false, "select"},
        {"GIGA", "", "select_giga", false, "get_equipped"},
        {"TERA", "", "select_tera", false, "get_equipped"},
        {"PETA owned", "[characters]\npeta = 1\n", "select_peta", false, "get_equipped"},
        {"PETA not owned", "", "select_peta", true, "select"},
        {"YOTTA not owned", "", "select_yatto", true, "select"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menu m(select_room(c.save));
        rt::Instance* select = m.first("select_chr_button");
        m.g().run(1);
        EXPECT_DOUBLE_EQ(select->alpha, 0); // invisible until a robot is chosen
        if (c.portrait) {
            m.click_on(c.portrait);
            EXPECT_DOUBLE_EQ(select->alpha, 1);
            EXPECT_TRUE(drawn(m, "SELECT!"));
        } else {
            EXPECT_FALSE(drawn(m, "SELECT!"));
        }
        // Drops the portrait's sound, so that only the click on SELECT! is judged.
        m.g().clear_sounds();
        m.click_on("select_chr_button");
        EXPECT_EQ(m.g().count("locked_message"), c.popup ? 1 : 0);
        // Opening the popup is silent and leaves the button unpressed. The other clicks, even the
        // one with nothing chosen, sound and show the pressed image.
        EXPECT_EQ(m.sounds(), c.popup ? std::vector<std::string>{} : std::vector<std::string>{"click_sound"});
        EXPECT_EQ(select->drawn_frame(), c.popup ? 0 : 1);
        if (c.popup) {
            // The button is dimmed to 0.3 only after one more frame, not in the frame that opens
            // the popup.
            m.g().run(1);
            EXPECT_DOUBLE_EQ(select->alpha, 0.3);
        }
        // Long enough for a fade to finish, so a room that is still select really means staying
        // and not just being slow.
        m.g().run(12);
        EXPECT_EQ(m.g().room(), c.room);
    }
}

TEST(RobotSelect, UnlockBuysWithEnoughCoinsAndSavesTheRobotThenTheBalance)
{
    struct Case {
        int64_t coins;
        bool bought;
        int64_t left;
        double unlock_alpha;
    };
    // PETA costs 2500. The cases sit on both sides of that price, and the last one shows a
    // subtraction: 10000 - 2500 = 7500.
    const Case cases[] = {
        {2500, true, 0, 1},       // exactly enough
        {2499, false, 2499, 0.5}, // one short: dim and inert
        {10000, true, 7500, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        Menu m(select_room(with_coins(c.coins)));
        open_popup(m);
        EXPECT_DOUBLE_EQ(m.first("select_unlock_button")->alpha, c.unlock_alpha);
        m.g().clear_sounds();
        m.click_on("select_unlock_button");
        EXPECT_EQ(m.mc().account_mon, c.left);
        EXPECT_EQ(m.mc().characters_peta, c.bought ? 1 : 0);
        // The third argument is the value expected back when the save has no such key, as after a
        // refused purchase.
        EXPECT_EQ(m.g().saved("characters", "peta", 0), c.bought ? 1 : 0);
        EXPECT_EQ(m.g().saved("account", "mon"), static_cast<double>(c.left));
        EXPECT_EQ(m.sounds(), c.bought ? std::vector<std::string>{"mn_sound"} : std::vector<std::string>{});
        // A purchase removes the whole popup, while a refused click leaves all four pieces open.
        for (const char* piece : kPopupPieces) EXPECT_EQ(m.g().count(piece), c.bought ? 0 : 1) << piece;
        if (!c.bought) continue;
        // The screen stays: the portrait is opaque now, and SELECT! goes on when clicked again.
        EXPECT_EQ(m.first("select_chr_button")->alpha, 1);
        EXPECT_EQ(m.first("select_peta")->alpha, 1);
        EXPECT_EQ(m.mc().player, 3);
        // Ten frames without a room change show that buying does not itself lead on to the equip
        // screen.
        m.g().run(10);
        EXPECT_EQ(m.g().room(), "select");
        m.click_on("select_chr_button");
        EXPECT_EQ(m.leads_to(), "get_equipped");
        EXPECT_EQ(m.mc().player, 3);
    }
}

TEST(RobotSelect, TwoFingersOnUnlockPayOnce)
{
    // 5000 coins would cover two purchases, so paying twice would show as 0 left instead of 2500.
    Menu m(select_room(with_coins(5000), rt::Platform::mobile));
    open_popup(m);
    auto [x, y] = m.centre_of("select_unlock_button");
    // Both fingers go down and up before the single frame below, so the button gets two taps in
    // one frame. They land one pixel apart, both on it.
    for (int f = 0; f < 2; ++f) {
        m.g().touch(f, true, x + f, y);
        m.g().touch(f, false, x + f, y);
    }
    m.g().run(1);
    EXPECT_EQ(m.mc().account_mon, 2500);
    EXPECT_EQ(m.g().saved("account", "mon"), 2500);
}

TEST(RobotSelect, PopupShowsTheRobotAndPriceAndBlocksAllButBack)
{
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        // 100 coins are too few to buy, yet the popup must still show the robot and its price in
        // full.
        Menu m(select_room(with_coins(100, "[options]\nlanguage = " + std::to_string(language) + "\n")));
        open_popup(m);
        const bool en = language == 1;
        for (const char* text : {en ? "PETA" : "PETA", en ? "THE FIRE ROBOT" : "O ROBÔ DE FOGO",
                                 en ? "is currently locked!" : "está travado!", en ? "UNLOCK!" : "DESTRAVE!",
                                 en ? "CANCEL" : "CANCELAR", "(2500x )"})
            EXPECT_TRUE(drawn(m, text)) << text;
        // Portraits and SELECT! are blocked while it is open.
        m.g().clear_sounds();
        m.click_on("select_giga");
        m.click_on("select_chr_button");
        // The player is still PETA, number 3: the click on GIGA did not get through to its
        // portrait.
        EXPECT_EQ(m.mc().player, 3);
        EXPECT_TRUE(m.sounds().empty());
        EXPECT_EQ(m.g().count("trans_equip"), 0);
    }
    // A new game for the way back, since BACK is the one control outside the popup that must still
    // work.
    Menu m(select_room());
    open_popup(m);
    m.click_on("back_button");
    EXPECT_EQ(m.leads_to(), "play");
}

TEST(RobotSelect, CancelClosesThePopupAndAnOwnedRobotThenLeadsStraightOn)
{
    Menu m(select_room(with_coins(9000)));
    open_popup(m);
    m.g().clear_sounds();
    m.click_on("select_cancel_button");
    EXPECT_EQ(m.sounds(), std::vector<std::string>{"back_sound"});
    // CANCEL has to take down all four pieces, as a purchase does.
    for (const char* piece : kPopupPieces) EXPECT_EQ(m.g().count(piece), 0) << piece;
    EXPECT_EQ(m.mc().player, 3); // still chosen
    EXPECT_EQ(m.mc().account_mon, 9000);
    EXPECT_EQ(m.g().saved("characters", "peta", 0), 0);
    EXPECT_EQ(m.g().saved("account", "mon"), 9000);
    // TERA is owned from the start, so after a cancelled popup SELECT! must lead straight on and
    // not open another one.
    m.click_on("select_tera");
    m.click_on("select_chr_button");
    EXPECT_EQ(m.g().count("locked_message"), 0);
    EXPECT_EQ(m.leads_to(), "get_equipped");
    EXPECT_EQ(m.mc().player, 2);
}

TEST(RobotSelect, ChoiceCannotChangeWhileTheScreenFadesOut)
{
    Menu m(select_room());
    m.click_on("select_giga");
    m.click_on("select_chr_button");
    // Two frames into the fade the select room is still there, with portraits that can be clicked;
    // that is the moment when a late choice could slip in.
    m.g().run(2);
    m.click_on("select_exa"); // not owned: it must not ride the fade into the equip screen
    EXPECT_EQ(m.mc().player, 1);
    m.click_on("select_chr_button"); // a repeat of SELECT! itself is harmless
    EXPECT_EQ(m.leads_to(), "get_equipped");
    EXPECT_EQ(m.mc().player, 1);
}

TEST(RobotSelect, EveryVisitStartsWithoutAChoice)
{
    Menu m(select_room());
    m.click_on("select_tera");
    m.click_on("back_button");
    EXPECT_EQ(m.leads_to(), "play");
    // The choice outlives the way back to the menu. It is reset on the next entry to this screen,
    // not on leaving it.
    EXPECT_EQ(m.mc().player, 2);
    m.click_on("play_button");
    EXPECT_EQ(m.leads_to(), "select");
    // One frame in the new visit, so that the button has followed the choice back to 0 and is
    // invisible again.
    m.g().run(1);
    EXPECT_EQ(m.mc().player, 0);
    EXPECT_DOUBLE_EQ(m.first("select_chr_button")->alpha, 0);
}

TEST(RobotSelect, SparksBurstFromTheMiddleThreeAFrame)
{
    Menu m(select_room());
    auto* s = m.g().first<screens::select_particles>();
    ASSERT_NE(s, nullptr);
    m.g().run(4);
    // Four frames with three sparks each make 12, so none may have expired yet.
    EXPECT_EQ(m.g().engine().particles.count(s->system), 12u); // 3 a frame
    const auto& systems = m.g().engine().particles.systems();
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems[0].depth, 100);
    m.click_on("back_button");
    // Only the waiting is wanted here, so the room it returns is ignored.
    m.leads_to();
    // The particle system must go with the room, or its sparks would carry on over the menu.
    EXPECT_TRUE(m.g().engine().particles.systems().empty());
}

TEST(RobotSelect, DeveloperToggleLivesOnlyInDeveloperMode)
{
    Menu m(select_room());
    EXPECT_EQ(m.g().count("select_unlock"), 0);
    m.w().create("select_unlock", 480, 40);
    // Outside developer mode a created toggle does not stay: the count is still 0 right after the
    // call.
    EXPECT_EQ(m.g().count("select_unlock"), 0); // not in a player's game
    m.mc().dev = 1;
    m.w().create("select_unlock", 480, 40);
    // The first click gives the coins and the robots, and the second takes both away again, so the
    // control works as a toggle.
    m.click_on("select_unlock");
    EXPECT_EQ(m.mc().account_mon, 100000);
    EXPECT_EQ(m.mc().characters_yatto, 1);
    m.click_on("select_unlock");
    EXPECT_EQ(m.mc().account_mon, 0);
    EXPECT_EQ(m.mc().characters_peta, 0);
    EXPECT_EQ(m.mc().loadout(state::Robot::tera).ls, 2);
    EXPECT_FALSE(m.g().save_exists()); // memory only
}

TEST(FrontEnd, FromAFreshSaveToTheEquipScreenByClicksOnly)
{
    MenuSetup s;
    s.room = "title_room";
    Menu m(s);
    // The title is given up to 300 frames to reach the point where a click counts. If it does not,
    // the test ends here and not with a puzzling failure further on.
    ASSERT_TRUE(m.g().run_until([&] { return m.g().count("intro_thingy") == 1; }, 300));
    // A plain click at a fixed place, not aimed at a control as the later ones are.
    m.g().click(264, 200);
    EXPECT_EQ(m.leads_to(), "play");
    m.click_on("play_button");
    EXPECT_EQ(m.leads_to(), "select");
    // GIGA needs no purchase, so a fresh save gets to the equip screen without meeting the popup.
    m.click_on("select_giga");
    m.click_on("select_chr_button");
    EXPECT_EQ(m.leads_to(), "get_equipped");
    EXPECT_EQ(m.mc().player, 1);
}
