// The continue screen: the price, the one payment per visit, TRY AGAIN, NO and the two fields,
// in the real game after a lost robot and on the screen alone.
#include "live_run.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using live_run::LiveRun;
using menu_fixture::Menu;
using menu_fixture::MenuSetup;

namespace {
// The screen entered with this balance and this many continues already bought (as a factor).
MenuSetup continue_room(int64_t mon, int language = 1)
{
    MenuSetup s;
    s.room = "continue_room";
    // No continues key is written, so a test that reads the count back from a save with no
    // purchase passes 1 as the default.
    s.save = "[account]\nmon = " + std::to_string(mon) +
             "\n[options]\nlanguage = " + std::to_string(language) + "\n";
    return s;
}

// Puts a run into the shared state for the screen to charge and end. Player 3, level 1 and
// difficulty 2 are all non-zero, so a test can tell a run that is kept from one given up, which
// leaves player and level at 0.
void in_a_run(Menu& m, int64_t continues = 1)
{
    state::master_controller& mc = m.mc();
    mc.player = 3;
    mc.runner_lvl = 1;
    mc.runner_difficulty = 2;
    mc.account_continues = continues;
    // The screen fixes its price as it opens: open it again with the count set.
    m.w().goto_room("continue_room");
    // Sounds are dropped after the room change, so sounds() later holds just what the test's own
    // clicks made.
    m.g().run(1);
    m.g().clear_sounds();
}

bool drawn_at(Menu& m, const std::string& text, double x, double y)
{
    // Looks at the last frame's texts and compares positions exactly, so a frame must have run
    // since the change a test wants to see.
    auto t = m.g().last_texts();
    return std::any_of(t.begin(), t.end(),
                       [&](const rt::DrawnText& d) { return d.text == text && d.x == x && d.y == y; });
}

// The price as the YES button holds it. The button is dereferenced without a check, so call this
// with the continue screen open; a LiveRun serves as the Menu too.
int64_t cost(Menu& m)
{
    double c = 0;
    rt::read_number(*m.first("continue_yes"), "cost", c);
    return static_cast<int64_t>(c);
}
} // namespace

TEST(ContinueScreen, APaidContinueIsOnDiskBeforeTheRunResumesAtTheCheckpoint)
{
    LiveRun r(1, "[account]\nmon = 100\n");
    r.reach_checkpoint();
    r.lose_robot();
    EXPECT_EQ(r.g().room(), "continue_room");
    EXPECT_EQ(cost(r), 15);
    EXPECT_EQ(r.first("continue_yes")->alpha, 1);
    // Taken from the game and not assumed to be 100, so coins gained on the way to the checkpoint
    // would not upset the sums below.
    const int64_t before = r.mc().account_mon;

    r.click_on("continue_yes");
    EXPECT_EQ(r.mc().account_mon, before - 15);
    EXPECT_EQ(r.mc().account_continues, 2);
    // The file is checked before the run resumes: the checkpoint loads the account from it, and a
    // late write would bring back the old balance and count.
    EXPECT_EQ(r.g().saved("account", "mon"), before - 15);
    EXPECT_EQ(r.g().saved("account", "continues"), 2);
    EXPECT_EQ(r.first("continue_yes")->drawn_frame(), 1);
    EXPECT_EQ(r.sounds(), std::vector<std::string>{"select_sound"});

    ASSERT_TRUE(r.g().run_until([&] { return r.g().room() == "the_game"; }, 6));
    r.g().run(1); // the checkpoint's 21st frame reads the account back
    ASSERT_NE(r.robot(), nullptr);
    EXPECT_EQ(r.robot()->x, 152);
    EXPECT_NEAR(r.robot()->y, 168, 12);
    double hp = 0;
    rt::read_number(*r.robot(), "hp", hp);
    EXPECT_GE(hp, 42);
    EXPECT_EQ(r.mc().account_mon, before - 15);
    EXPECT_EQ(r.mc().account_continues, 2);
    EXPECT_EQ(r.mc().player, 1);
    EXPECT_EQ(r.mc().runner_lvl, 1);

    // Lost again: the next continue costs twice as much.
    r.lose_robot();
    EXPECT_EQ(cost(r), 30);
}

TEST(ContinueScreen, TryAgainRestartsTheSameRunFromTheLoadingScreen)
{
    LiveRun r(3, "[account]\nmon = 100\n");
    r.reach_checkpoint();
    r.lose_robot();
    // The whole file is kept as text, so a change to any key would show, not just one to the coins
    // or the count.
    const std::string save = r.g().save_text();
    r.click_on("continue_retry");
    EXPECT_EQ(r.sounds(), std::vector<std::string>{"click_sound"});
    EXPECT_EQ(r.first("continue_retry")->drawn_frame(), 1);
    EXPECT_EQ(r.mc().account_continues, 1);
    EXPECT_EQ(r.leads_to(), "loading_room");
    EXPECT_EQ(r.g().save_text(), save); // nothing written
    // A retry keeps the run's level, difficulty, robot and equipment; giving up would set player
    // and level to 0.
    const state::master_controller& m = r.mc();
    EXPECT_EQ(m.runner_lvl, 1);
    EXPECT_EQ(m.runner_difficulty, 3);
    EXPECT_EQ(m.player, 1);
    EXPECT_EQ(m.equip_leg, 1);
    EXPECT_EQ(m.damage_x, 1.5);
    ASSERT_TRUE(r.g().run_until([&] { return r.g().room() == "the_game"; }, 60));
    r.g().run(1);
    EXPECT_EQ(r.g().count("oc_hard"), 1);
}

TEST(ContinueScreen, NoGivesTheRunUpAndWritesNothing)
{
    LiveRun r(1, "[account]\nmon = 100\n");
    r.reach_checkpoint();
    r.lose_robot();
    const std::string save = r.g().save_text();
    const int64_t mon = r.mc().account_mon;
    // Raised in memory after the save text was taken. With the count left at 1, the reset to 1
    // below would pass without proving anything.
    r.mc().account_continues = 4;
    r.click_on("continue_no");
    EXPECT_EQ(r.sounds(), std::vector<std::string>{"click_sound"});
    EXPECT_EQ(r.mc().runner_lvl, 0);
    EXPECT_EQ(r.mc().player, 0);
    EXPECT_EQ(r.mc().account_continues, 1);
    EXPECT_EQ(r.leads_to(), "play");
    EXPECT_EQ(r.mc().account_mon, mon);
    EXPECT_EQ(r.g().save_text(), save);
    EXPECT_FALSE(r.any_run_tune());
}

TEST(ContinueScreen, ThePriceIsFifteenTimesTheCountFixedAsTheScreenOpens)
{
    // The counts give prices of 15, 30, 60 and 120. YES and its field hold a price each, so both
    // are read.
    for (int64_t continues : {1, 2, 4, 8}) {
        Menu m(continue_room(1000));
        in_a_run(m, continues);
        EXPECT_EQ(cost(m), 15 * continues);
        double field = 0;
        rt::read_number(*m.first("continue_field"), "cost", field);
        EXPECT_EQ(field, 15 * continues);
        m.g().run(1);
        const rt::Instance* yes = m.first("continue_yes");
        EXPECT_TRUE(drawn_at(m, "(" + std::to_string(15 * continues) + "x )", yes->x + 68, yes->y + 32));
    }
}

TEST(ContinueScreen, AnUnaffordableYesIsDimAndDeafWhileABalanceEqualToThePriceBuys)
{
    {
        // A count of 2 makes the price 15 * 2 = 30, so 29 coins are one short and the 30 in the
        // second block are exactly enough.
        Menu m(continue_room(29));
        in_a_run(m, 2);
        EXPECT_EQ(m.first("continue_yes")->alpha, 0.5);
        // The whole button is dim, its label and the label's shadow with it.
        m.g().run(1);
        // Counting the labels guards the alpha check: if no text matched, the loop would pass
        // without checking anything.
        int labels = 0;
        for (const rt::DrawnText& t : m.g().last_texts())
            if (t.text == m.mc().smisc_c) {
                ++labels;
                EXPECT_EQ(t.alpha, 0.5);
            }
        EXPECT_EQ(labels, 2);
        m.click_on("continue_yes");
        m.click_on("continue_field");
        EXPECT_TRUE(m.sounds().empty());
        EXPECT_EQ(m.mc().account_mon, 29);
        EXPECT_EQ(m.g().count("trans_loadgame"), 0);
        EXPECT_EQ(m.g().saved("account", "continues", 1), 1);
        // TRY AGAIN and NO still work.
        m.click_on("continue_no");
        EXPECT_EQ(m.leads_to(), "play");
    }
    {
        Menu m(continue_room(30));
        in_a_run(m, 2);
        EXPECT_EQ(m.first("continue_yes")->alpha, 1);
        m.click_on("continue_yes");
        EXPECT_EQ(m.mc().account_mon, 0);
        // The count doubles with a purchase, 2 to 4 here, so the next price would be 60 and not
        // 45.
        EXPECT_EQ(m.mc().account_continues, 4);
    }
}

TEST(ContinueScreen, OnePaymentPerVisitWhateverIsClickedAfterIt)
{
    // YES twice, YES then its field, the field then YES: one payment, one doubling.
    const std::vector<std::vector<const char*>> orders = {
        {"continue_yes", "continue_yes"},
        {"continue_yes", "continue_field"},
        {"continue_field", "continue_yes", "continue_field"},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order[0] + std::string(" then ") + order[1]);
        Menu m(continue_room(1000));
        in_a_run(m);
        for (const char* k : order) m.click_on(k);
        // 1000 - 15 = 985. A second payment at the price fixed on opening would leave 970, and a
        // second doubling would make the count 4.
        EXPECT_EQ(m.mc().account_mon, 985);
        EXPECT_EQ(m.mc().account_continues, 2);
        EXPECT_EQ(m.g().saved("account", "continues"), 2);
        EXPECT_EQ(m.g().count("trans_loadgame"), 1);
        EXPECT_EQ(m.sounds(), std::vector<std::string>{"select_sound"});
    }
    // YES and its field under one click.
    Menu m(continue_room(1000));
    in_a_run(m);
    auto [x, y] = m.centre_of("continue_yes");
    const rt::Instance* field = m.first("continue_field");
    // The point must lie in the field as well as on the button, or this click would reach one of
    // them and test nothing about sharing.
    ASSERT_TRUE(rt::covers_point(field->shape(), x, y));
    m.g().click(x, y);
    m.g().run(1);
    EXPECT_EQ(m.mc().account_mon, 985);
    EXPECT_EQ(m.mc().account_continues, 2);
    EXPECT_EQ(m.first("continue_yes")->drawn_frame(), 1); // YES took it
}

TEST(ContinueScreen, AfterAPaymentTheOtherWaysOutIgnoreClicksDuringTheWhiteFade)
{
    for (const char* other : {"continue_no", "continue_retry", "endgame_field"}) {
        SCOPED_TRACE(other);
        Menu m(continue_room(1000));
        in_a_run(m);
        m.click_on("continue_yes");
        m.g().clear_sounds();
        // Away from the buttons an end field shares its place with.
        if (std::string(other) == "endgame_field") {
            const rt::Shape s = m.first(other)->shape();
            m.g().click(s.x0 + 4, (s.y0 + s.y1) / 2);
            m.g().run(1);
        } else {
            m.click_on(other);
        }
        EXPECT_TRUE(m.sounds().empty());
        EXPECT_EQ(m.mc().runner_lvl, 1);
        EXPECT_EQ(m.mc().player, 3);
        EXPECT_EQ(m.mc().account_continues, 2);
        EXPECT_EQ(m.g().count("trans_play") + m.g().count("trans_loading"), 0);
        EXPECT_EQ(m.first(other)->drawn_frame(), 0);
        // The end field changes room within one frame when it works, so a click that had got
        // through would be visible by now. The wait has to stay short, as the paid fade leaves
        // this room itself soon after.
        m.g().run(4);
        EXPECT_EQ(m.g().room(), "continue_room");
    }
}

TEST(ContinueScreen, AfterNoOrTryAgainThePurchaseIsRefused)
{
    for (const char* first : {"continue_no", "continue_retry"}) {
        SCOPED_TRACE(first);
        Menu m(continue_room(1000));
        in_a_run(m);
        m.click_on(first);
        m.click_on("continue_yes");
        m.click_on("continue_field");
        EXPECT_EQ(m.mc().account_mon, 1000);
        EXPECT_EQ(m.mc().account_continues, 1);
        EXPECT_EQ(m.g().count("trans_loadgame"), 0);
    }
}

TEST(ContinueScreen, TheEndFieldGoesStraightToTheTitle)
{
    Menu m(continue_room(1000));
    in_a_run(m, 4);
    const rt::Shape s = m.first("endgame_field")->shape();
    m.g().click(s.x0 + 4, (s.y0 + s.y1) / 2);
    m.g().run(1);
    EXPECT_EQ(m.sounds(), std::vector<std::string>{"select_sound"});
    // One frame after the click the title is already open, whereas NO goes through a transition
    // that leads to play.
    EXPECT_EQ(m.g().room(), "title_room");
    EXPECT_EQ(m.mc().runner_lvl, 0);
    EXPECT_EQ(m.mc().player, 0);
    EXPECT_EQ(m.mc().account_continues, 1);
    EXPECT_EQ(m.mc().account_mon, 1000);
    EXPECT_EQ(m.g().saved("account", "continues", 1), 1);
}

TEST(ContinueScreen, FieldsLightBlueUnderThePointerTheBuyingOneOnlyWhenAffordable)
{
    // The first price is 15, so 14 and 15 sit on either side of the limit.
    for (int64_t mon : {14, 15}) {
        SCOPED_TRACE(mon);
        Menu m(continue_room(mon));
        in_a_run(m);
        const rt::Instance* buy = m.first("continue_field");
        const rt::Instance* end = m.first("endgame_field");
        // Parks the pointer away from both fields first, so the zero alphas below are known to be
        // the resting state.
        m.g().mouse_move(10, 10);
        m.g().run(1);
        EXPECT_EQ(buy->alpha, 0);
        EXPECT_EQ(end->alpha, 0);
        m.g().mouse_move(buy->shape().x0 + 2, buy->shape().y0 + 2);
        m.g().run(1);
        EXPECT_EQ(buy->alpha, mon >= 15 ? 0.5 : 0);
        EXPECT_EQ(buy->blend, mon >= 15 ? rt::rgb(0, 128, 255) : rt::kWhite);
        EXPECT_EQ(end->alpha, 0);
        m.g().mouse_move(end->shape().x0 + 2, end->shape().y0 + 2);
        m.g().run(1);
        EXPECT_EQ(buy->alpha, 0);
        EXPECT_EQ(end->alpha, 0.5);
        EXPECT_EQ(end->blend, rt::rgb(0, 128, 255));
    }
}

TEST(ContinueScreen, LabelsAndHeadingInEitherLanguage)
{
    struct Case {
        int language;
        const char* heading;
        const char* yes;
        const char* retry;
        const char* no;
    };
    for (const Case& c :
         {Case{1, "CONTINUE?", "YES", "TRY AGAIN", "NO"}, Case{2, "CONTINUAR?", "SIM", "REPETIR", "NÃO"}}) {
        // in_a_run is not needed, since the wording does not depend on the price; a balance of 0
        // shows that the labels are drawn even when YES cannot be afforded.
        Menu m(continue_room(0, c.language));
        m.g().run(1);
        EXPECT_TRUE(drawn_at(m, c.heading, 264, 80));
        EXPECT_TRUE(drawn_at(m, c.heading, 266, 82));
        for (auto [kind, label] : {std::pair{"continue_yes", c.yes}, std::pair{"continue_retry", c.retry},
                                   std::pair{"continue_no", c.no}}) {
            const rt::Instance* b = m.first(kind);
            EXPECT_TRUE(drawn_at(m, label, b->x + 44, b->y + 8)) << label;
        }
    }
}
