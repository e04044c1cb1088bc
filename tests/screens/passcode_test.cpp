// The passcode screen: the ball toggle, the digit order, the popup's lock, and the promotional
// code paying once, in the same visit and after a restart.
#include "menu_fixture.hpp"
#include "runtime/fields.hpp"
#include "screens/passcode.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using menu_fixture::Menu;
using menu_fixture::MenuSetup;

namespace {

// One digit for each of the 36 balls, six to a row from a to f: 0 is empty, 1 blue and 2 orange.
// It opens with 212211, which is row a.
constexpr const char* kCode = "212211022112120221122112201212211221";

MenuSetup passcode(const std::string& save = "")
{
    MenuSetup s;
    s.room = "passcode_room";
    s.save = save;
    return s;
}

// An empty text means that no passcode_parent exists. It cannot be mistaken for an empty grid,
// which reads as 36 zeros.
std::string code_of(Menu& m)
{
    const auto* p = m.g().first<screens::passcode_parent>();
    return p ? p->code_imput : "";
}

// 1 picks blue and any other number orange. The choice stays in force for the ball clicks that
// follow.
void choose(Menu& m, int colour)
{
    m.click_on(colour == 1 ? "passcode_blue" : "passcode_orange");
}

// Sets the grid to a 36-digit pattern by clicks alone.
void enter_pattern(Menu& m, const std::string& digits)
{
    // All blue balls are set first and then all orange ones, so two chooser clicks are enough. The
    // grid must be empty before: a ball that already has the chosen colour would be emptied by its
    // click.
    for (int colour : {1, 2}) {
        choose(m, colour);
        for (size_t i = 0; i < digits.size(); ++i)
            if (digits[i] - '0' == colour) {
                // The index is split into row letter and column number: for i = 8, 8 / 6 = 1 gives
                // b and 8 % 6 + 1 = 3, so the ball is passcode_b3.
                const std::string kind =
                    std::string("passcode_") + "abcdef"[i / 6] + std::to_string(i % 6 + 1);
                m.click_on(kind);
            }
    }
    // One frame more after the last ball, as the tests that click balls by hand also run before
    // they read the code.
    m.g().run(1);
}

bool shows(Menu& m, const std::string& text)
{
    auto t = m.g().last_texts();
    return std::any_of(t.begin(), t.end(), [&](auto& d) { return d.text == text && d.color == rt::kWhite; });
}

// ENTER, then the frames until the popup's text exists; returns its field `code` as a scenario
// prints it: a number, or a text in quotes ("none" without the popup).
std::string press_enter(Menu& m)
{
    m.click_on("passcode_enter");
    // The outcome comes some frames after ENTER, so this waits for it. The limit of 10 keeps a
    // popup that does not come from hanging the test.
    m.g().run_until([&] { return m.g().count("passcode_message_txt") == 1; }, 10);
    // The popup's text now exists; one more frame lets callers look for its words among the texts
    // drawn last.
    m.g().run(1);
    rt::Instance* t = m.g().first("passcode_message_txt");
    if (!t) return "none";
    // A number is tried first: callers expect 0 for an invalid code and 1 for one already used. On
    // success the field holds the code as text, so this read fails and the part below takes over.
    if (double v = 0; rt::read_number(*t, "code", v)) return std::to_string(static_cast<int>(v));
    std::string text = "none";
    rt::with_field(*t, "code", [&](const rt::FieldRef& f) {
        // The field's place holds a pointer to the string and get_if returns a pointer to that,
        // hence the two stars.
        if (auto* s = std::get_if<std::string*>(&f.place)) text = '"' + **s + '"';
    });
    return text;
}

void press_ok(Menu& m)
{
    m.click_on("passcode_message_ok_button");
}

} // namespace

TEST(Passcode, DigitsRunRowByRowLeftToRight)
{
    // One ball each: f6 orange is the last digit, a2 blue the second; a swap of rows and columns
    // would put them elsewhere.
    Menu m(passcode());
    m.g().run(1);
    EXPECT_EQ(code_of(m), std::string(36, '0'));
    choose(m, 2);
    m.click_on("passcode_f6");
    m.g().run(1);
    EXPECT_EQ(code_of(m), std::string(35, '0') + "2");
    // Empties f6 again, so that the next check sees a2 alone.
    m.click_on("passcode_clear");
    choose(m, 1);
    m.click_on("passcode_a2");
    m.g().run(1);
    EXPECT_EQ(code_of(m), "01" + std::string(34, '0'));
    m.click_on("passcode_b1");
    m.g().run(1);
    // b1 has index 6, right after the six digits of row a: 010000, then 1, then the 29 that
    // remain.
    EXPECT_EQ(code_of(m), "010000"
                          "1" +
                              std::string(29, '0'));
}

TEST(Passcode, TheColourInUseTogglesABall)
{
    Menu m(passcode());
    m.g().run(1);
    // Held across all the steps, so the flags and images read below are those of one and the same
    // ball.
    auto* ball = static_cast<screens::passcode_ball_parent*>(m.first("passcode_c3"));
    struct Step {
        int colour, after;
        const char* image;
    };
    // The steps build on each other: each starts from the ball as the step before left it.
    const Step steps[] = {
        {1, 1, "ball_blue"},   // empty, blue chosen: blue
        {1, 0, "ball_blank"},  // blue again: empty
        {1, 1, "ball_blue"},   //
        {2, 2, "ball_orange"}, // orange chosen over blue: orange
        {1, 1, "ball_blue"},   // and back
    };
    for (const Step& s : steps) {
        choose(m, s.colour);
        // Cleared after the colour is chosen, since the chooser makes a sound of its own and only
        // the ball's is wanted.
        m.g().clear_sounds();
        m.click_on("passcode_c3");
        EXPECT_EQ(ball->flag, s.after);
        EXPECT_EQ(rt::assets().image(ball->image)->name, s.image);
        EXPECT_EQ(m.sounds(), std::vector<std::string>{"back_sound"});
    }
}

TEST(Passcode, ChoosersMarkTheColourInUseAndClearEmptiesEverything)
{
    Menu m(passcode());
    m.g().run(1);
    auto image = [&](const char* kind) { return rt::assets().image(m.first(kind)->image)->name; };
    // Blue is in use on arrival, before any chooser has been clicked.
    EXPECT_EQ(image("passcode_blue"), "ball_blue_hl");
    EXPECT_EQ(image("passcode_orange"), "ball_orange");
    m.g().clear_sounds();
    choose(m, 2);
    EXPECT_EQ(m.sounds(), std::vector<std::string>{"select_sound"});
    EXPECT_EQ(image("passcode_blue"), "ball_blue");
    EXPECT_EQ(image("passcode_orange"), "ball_orange_hl");

    // The full pattern puts both colours and a few empty balls on the grid, so CLEAR has something
    // to undo in each row.
    enter_pattern(m, kCode);
    EXPECT_EQ(code_of(m), kCode);
    m.g().clear_sounds();
    m.click_on("passcode_clear");
    EXPECT_EQ(code_of(m), std::string(36, '0'));
    EXPECT_EQ(m.sounds(), std::vector<std::string>{"click_sound"});
    // The pressed look lasts ten frames after the click's own, then CLEAR is at rest again.
    const rt::Instance* clear = m.first("passcode_clear");
    m.g().run(9);
    EXPECT_NE(clear->image_speed, 0);
    m.g().run(1);
    EXPECT_EQ(clear->image_speed, 0);
    EXPECT_EQ(clear->drawn_frame(), 0);
    EXPECT_FALSE(m.g().save_exists());
}

TEST(Passcode, WrongPatternsAreInvalidAndWriteNothing)
{
    // The two patterns are the untouched grid and the real code with its last digit changed from 1
    // to 2, so one ball in the wrong colour is enough to be refused.
    for (std::string pattern : {std::string(36, '0'), std::string(kCode).replace(35, 1, "2")}) {
        SCOPED_TRACE(pattern);
        Menu m(passcode());
        m.g().run(1);
        enter_pattern(m, pattern);
        // 0 is the result for an invalid code, different from the 1 of a code already used.
        EXPECT_EQ(press_enter(m), "0");
        EXPECT_TRUE(shows(m, "Invalid code."));
        EXPECT_EQ(m.mc().account_mon, 0);
        EXPECT_FALSE(m.g().save_exists());
    }
}

TEST(Passcode, TheOutcomeIsDecidedFiveFramesAfterEnter)
{
    Menu m(passcode());
    m.g().run(1);
    enter_pattern(m, kCode);
    m.click_on("passcode_enter"); // the panel is made in this frame's clicks
    // For four frames neither the popup's text nor the coins may appear; an early payment would
    // fail here just as an early text would.
    for (int f = 1; f < 5; ++f) {
        m.g().run(1);
        EXPECT_EQ(m.g().count("passcode_message_txt"), 0) << f;
        EXPECT_EQ(m.mc().account_mon, 0);
    }
    m.g().run(1); // the panel's fifth frame handler
    EXPECT_EQ(m.g().count("passcode_message_txt"), 1);
    EXPECT_EQ(m.g().count("passcode_message_ok_button"), 1);
    // The coins arrive in the same frame as the text and the OK button: 0 + 500.
    EXPECT_EQ(m.mc().account_mon, 500);
}

TEST(Passcode, ThePromotionalCodePaysOnceInTheVisitAndAfterARestart)
{
    std::string save;
    {
        // Starting from 40 coins shows that the reward is added to the balance and does not
        // replace it: 40 + 500 = 540.
        Menu m(passcode("[account]\nmon = 40\n"));
        m.g().run(1);
        enter_pattern(m, kCode);
        EXPECT_EQ(press_enter(m), '"' + std::string(kCode) + '"') << "a success reads the code itself";
        EXPECT_TRUE(shows(m, "You unlocked 500 coins!"));
        EXPECT_TRUE(shows(m, "OK!"));
        EXPECT_EQ(m.mc().account_mon, 540);
        // The code itself is the key in the passcodes section, and its value 1 marks it as used.
        EXPECT_EQ(m.g().saved("passcodes", kCode), 1);
        EXPECT_EQ(m.g().saved("account", "mon"), 540);
        EXPECT_EQ(m.mc().passcode_212211022112120221122112201212211221, 1);

        m.g().clear_sounds();
        press_ok(m);
        EXPECT_EQ(m.sounds(), std::vector<std::string>{"back_sound"});
        EXPECT_EQ(m.g().count("passcode_message"), 0);
        EXPECT_EQ(m.g().count("passcode_message_txt"), 0);
        EXPECT_EQ(code_of(m), kCode) << "the pattern stays";

        // The whole save text is kept, so a change to any key during the refused second try would
        // show.
        const std::string after_first = m.g().save_text();
        // The pattern is still on the grid, so ENTER alone repeats the code.
        EXPECT_EQ(press_enter(m), "1");
        EXPECT_TRUE(shows(m, "Passcode has already been used."));
        EXPECT_EQ(m.mc().account_mon, 540);
        EXPECT_EQ(m.g().save_text(), after_first);
        save = after_first;
    }
    MenuSetup s = passcode(save);
    Menu again(s);
    again.g().run(1);
    // A new start has an empty grid, so the pattern is clicked in again. Only the save can tell
    // this game that the code was used.
    enter_pattern(again, kCode);
    EXPECT_EQ(press_enter(again), "1");
    EXPECT_EQ(again.mc().account_mon, 540);
    EXPECT_EQ(again.g().save_text(), save);
}

TEST(Passcode, TheOpenPopupLocksTheGridButNotTheChoosers)
{
    Menu m(passcode());
    m.g().run(1);
    choose(m, 1);
    m.click_on("passcode_a1");
    // One blue ball is not a valid code, but the popup opens all the same, and that is all this
    // test needs.
    press_enter(m);
    auto* a1 = static_cast<screens::passcode_ball_parent*>(m.first("passcode_a1"));
    m.g().clear_sounds();
    m.click_on("passcode_a1");
    m.click_on("passcode_b2");
    EXPECT_TRUE(m.sounds().empty());
    // Blue is still in use, so an unlocked click on a1 would have emptied it and one on b2 would
    // have filled it; flag and code show that neither happened.
    EXPECT_EQ(a1->flag, 1);
    EXPECT_EQ(code_of(m), "1" + std::string(35, '0'));
    EXPECT_DOUBLE_EQ(m.first("passcode_enter")->alpha, 0.3);
    EXPECT_DOUBLE_EQ(m.first("passcode_clear")->alpha, 0.3);
    choose(m, 2);
    EXPECT_EQ(m.g().first<screens::passcode_parent>()->ball_select, 2);
    EXPECT_EQ(m.sounds(), std::vector<std::string>{"select_sound"});
    press_ok(m);
    EXPECT_DOUBLE_EQ(m.first("passcode_enter")->alpha, 1);
    m.click_on("passcode_a1");
    // Orange was chosen while the popup was open. The first click after OK uses it, which shows
    // that the choice was kept and the grid is open again.
    EXPECT_EQ(a1->flag, 2);
}

TEST(Passcode, AVisitStartsEmptyWithBlueAndLeadsBackToTheMenu)
{
    Menu m(passcode());
    m.g().run(1);
    // Leaves with both the colour and a ball changed, so the second visit has something it must
    // not inherit.
    choose(m, 2);
    m.click_on("passcode_d4");
    m.click_on("back_menu_button");
    EXPECT_EQ(m.leads_to(), "play");
    m.w().goto_room("passcode_room");
    m.g().run(2);
    EXPECT_EQ(code_of(m), std::string(36, '0'));
    EXPECT_EQ(m.g().first<screens::passcode_parent>()->ball_select, 1);
}
