// The main menu.
#include "menu_fixture.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using menu_fixture::Menu;
using menu_fixture::MenuSetup;

// Each case boots its own Menu, so the transition count and the sound list start afresh for one
// button and cannot pick up the clicks of the button before.
TEST(MainMenu, EachButtonFadesToItsScreenPressedAndClicking)
{
    struct Case {
        const char* button;
        const char* transition;
        const char* room;
    };
    const Case cases[] = {
        {"play_button", "trans_select", "select"},
        {"shop_button", "trans_shop", "shop_room"},
        {"passcode_button", "trans_passcode", "passcode_room"},
        {"options_button", "trans_options", "options_room"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Menu m;
        m.click_on(c.button);
        // click_on has already run one frame, so the fade, the pressed image and the sound are all
        // expected in the frame that sees the click.
        EXPECT_EQ(m.g().count(c.transition), 1);
        EXPECT_EQ(m.first(c.button)->drawn_frame(), 1);
        EXPECT_EQ(m.sounds(), std::vector<std::string>{"click_sound"});
        m.click_on(c.button); // no guard against repeats: a second fade, the same screen
        EXPECT_EQ(m.g().count(c.transition), 2);
        EXPECT_EQ(m.leads_to(), c.room);
    }
}

TEST(MainMenu, LabelsInEitherLanguageOnTheirButtons)
{
    struct Case {
        int language;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {1, {"PLAY", "SHOP", "PASSCODE", "OPTIONS"}},
        {2, {"JOGAR", "LOJA", "SENHA", "OPÇÕES"}},
    };
    for (const Case& c : cases) {
        MenuSetup s;
        // The language goes in through the save file, which the fixture writes before the engine
        // starts, so this covers reading the key as well as the labels.
        s.save = "[options]\nlanguage = " + std::to_string(c.language) + "\n";
        Menu m(s);
        m.g().run(1);
        const char* buttons[] = {"play_button", "shop_button", "passcode_button", "options_button"};
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(c.labels[i]);
            const rt::Instance* b = m.first(buttons[i]);
            auto texts = m.g().last_texts();
            // Text, place and colour must all match in one entry: a label drawn on the wrong
            // button, or a copy in a colour other than white, does not count.
            auto at = std::find_if(texts.begin(), texts.end(), [&](const rt::DrawnText& t) {
                return t.text == c.labels[i] && t.x == b->x + 44 && t.y == b->y + 8 && t.color == rt::kWhite;
            });
            EXPECT_NE(at, texts.end());
        }
    }
}

TEST(MainMenu, ThemeLoopsAndPlaysOnWhenComingBack)
{
    Menu m;
    auto plays = [&] {
        // sounds() returns a new vector on each call, so it is kept in s; begin and end taken from
        // two calls would belong to different vectors.
        auto s = m.sounds();
        return std::count(s.begin(), s.end(), std::string("menu_theme"));
    };
    m.g().clear_sounds();
    m.w().goto_room("select");
    m.g().run(1);
    m.w().goto_room("play");
    m.g().run(1);
    EXPECT_TRUE(m.g().engine().audio.playing("menu_theme"));
    EXPECT_EQ(plays(), 0); // still playing from the first visit
    // With the theme stopped by hand, the next visit has to start it again, which is the one start
    // counted at the end.
    m.g().engine().audio.stop("menu_theme");
    m.click_on("play_button");
    EXPECT_EQ(m.leads_to(), "select");
    m.click_on("back_button");
    EXPECT_EQ(m.leads_to(), "play");
    EXPECT_EQ(plays(), 1);
    bool looping = false;
    for (const rt::Voice& v : m.g().engine().audio.voices()) looping = looping || v.loop;
    EXPECT_TRUE(looping);
}
