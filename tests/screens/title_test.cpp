// The title sequence frame by frame, the ways to leave it, and the program's end from it.
#include "menu_fixture.hpp"
#include "screens/title.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using menu_fixture::Menu;
using menu_fixture::MenuSetup;

namespace {

constexpr int kPromptFrame = 256; // intro_thingy exists from the end of this frame

// Only the room and the platform are set here; every other field keeps the fixture's default, and
// a test may fill in more, such as a save, before it builds its Menu.
MenuSetup title(rt::Platform p = rt::Platform::desktop)
{
    MenuSetup s;
    s.room = "title_room";
    s.platform = p;
    return s;
}

// Frames counted from the room's start: the blackout's own counter.
int frame_of(Menu& m)
{
    // The blackout leaves at frame 106 of the sequence, so from then on this gives -1 rather than
    // a frame number.
    auto* b = m.g().first<screens::zov_blackout>();
    return b ? b->ani : -1;
}

// Compares whole strings, so a text that merely contains the wanted one does not count. It reads
// the texts of the latest frame, so run a frame before asking.
bool shows(Menu& m, const std::string& text)
{
    auto texts = m.g().last_texts();
    return std::any_of(texts.begin(), texts.end(), [&](auto& t) { return t.text == text; });
}

// Stops at the end of the frame that creates the prompt, with five frames to spare before it
// fails. The ASSERT leaves only this helper, not the test that called it.
void run_to_prompt(Menu& m)
{
    ASSERT_TRUE(m.g().run_until([&] { return m.g().count("intro_thingy") == 1; }, kPromptFrame + 5));
}

} // namespace

TEST(Title, TimelineBlackCreamSpinLetteringFlashPrompt)
{
    Menu m(title());
    ASSERT_EQ(frame_of(m), 0) << "the sequence starts with the room";
    std::map<std::string, int> first_seen;
    // Keeps the first frame at which a condition holds; later frames where it still holds change
    // nothing.
    auto note = [&](const std::string& what, bool now, int frame) {
        if (now && !first_seen.count(what)) first_seen[what] = frame;
    };
    double first_spin_x = 0, first_spin_y = 0, first_angle = 0;
    for (int f = 1; f <= 300; ++f) {
        m.g().run(1);
        // The list grows until clear_sounds is called and reading does not empty it, which is why
        // the count after the loop can show that the theme played once in 300 frames.
        auto sounds = m.sounds();
        note("theme", std::count(sounds.begin(), sounds.end(), "title_theme") > 0, f);
        note("cream", m.g().count("title_fadein") > 0, f);
        note("particles", m.g().count("title_particles") > 0, f);
        note("black gone", m.g().count("zov_blackout") == 0, f);
        // An object not yet created also counts zero, so without the first_seen check "gone" would
        // be noted at frame 1. The blackout needs no such check, since it exists from the room's
        // start.
        note("cream gone", first_seen.count("cream") && m.g().count("title_fadein") == 0, f);
        note("logo", m.g().count("title_obj") > 0, f);
        note("lettering", m.g().count("title_text") > 0, f);
        note("lettering gone", first_seen.count("lettering") && m.g().count("title_text") == 0, f);
        note("flash", m.g().count("title_flash") > 0, f);
        note("prompt", m.g().count("intro_thingy") > 0, f);
        note("version", m.g().count("copyright_block") > 0, f);
        auto* logo = m.g().first<screens::title_obj>();
        // A first_spin_x of zero means nothing has been taken yet, so only the logo's first
        // qualifying frame is kept.
        if (logo && first_spin_x == 0 && logo->ani < 450) {
            first_spin_x = logo->xscale, first_spin_y = logo->yscale, first_angle = logo->angle;
        }
        // Checks both sides of the image change: not yet title_sprite at 205, title_sprite at 206,
        // the frame in which the lettering goes.
        if (f == 206 || f == 205) {
            SCOPED_TRACE(f);
            ASSERT_NE(logo, nullptr);
            EXPECT_EQ(logo->image == rt::assets().image_id("title_sprite"), f == 206);
        }
    }
    const std::map<std::string, int> expected = {
        {"theme", 61},
        {"cream", 61},
        {"particles", 61},
        {"black gone", 106},
        {"cream gone", 106},
        {"logo", 106},
        {"lettering", 196},
        {"lettering gone", 206},
        {"flash", 255},
        {"prompt", kPromptFrame},
        {"version", kPromptFrame},
    };
    // Comparing whole maps catches a wrong frame and also an event that did not happen, since its
    // key would be missing.
    EXPECT_EQ(first_seen, expected);
    EXPECT_DOUBLE_EQ(first_spin_x, 5.45);
    EXPECT_DOUBLE_EQ(first_spin_y, 9.9);
    EXPECT_DOUBLE_EQ(first_angle, 178);
    auto sounds = m.sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "title_theme"), 1) << "once, not looping";
    const rt::Instance* logo = m.first("title_obj");
    EXPECT_EQ(logo->xscale, 1);
    EXPECT_EQ(logo->angle, 0);
    EXPECT_EQ(logo->x, 264);
    EXPECT_EQ(logo->y, 108);
}

TEST(Title, TheCreamFadesInOverTheBlackThenGivesWayToTheLogo)
{
    Menu m(title());
    m.g().run(61);
    rt::Instance* cream = m.first("title_fadein");
    ASSERT_NE(cream, nullptr);
    EXPECT_EQ(cream->blend, rt::rgb(241, 231, 197));
    // Twenty steps of 2.5 bring ani to 50, while alpha still shows the step before, 47.5, hence
    // 0.475. This is frame 81, before the blackout goes at 106, so both objects are present.
    m.g().run(20);
    EXPECT_DOUBLE_EQ(cream->alpha, 0.475); // alpha lags ani by one step of 2.5
    EXPECT_EQ(m.g().count("zov_blackout"), 1);
}

// Gives the same input before every frame up to the prompt's, then once more. The input of frame
// 256 still does nothing, because the prompt appears only at the end of that frame; the one for
// frame 257 is the first to count.
TEST(Title, InputBeforeThePromptDoesNothingAndStartsRightAfter)
{
    using P = rt::Platform;
    struct Case {
        const char* what;
        P platform;
        std::function<void(harness::Game&)> act;
    };
    const Case cases[] = {
        {"Space", P::desktop, [](harness::Game& g) { g.tap(rt::Key::space); }},
        {"a click anywhere", P::desktop, [](harness::Game& g) { g.click(30, 270); }},
        {"pad Start", P::desktop, [](harness::Game& g) { g.press(rt::PadButton::start); }},
        {"a tap", P::mobile,
         [](harness::Game& g) {
             // Finger down and up both arrive before the next frame runs, so the whole tap falls
             // within one frame.
             g.touch(0, true, 400, 40);
             g.touch(0, false, 400, 40);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menu m(title(c.platform));
        for (int f = 1; f <= kPromptFrame; ++f) {
            c.act(m.g());
            m.g().run(1);
        }
        EXPECT_EQ(m.g().count("trans_play"), 0);
        auto before = m.sounds();
        EXPECT_EQ(std::count(before.begin(), before.end(), "select_sound"), 0);
        // The theme has played by now; clearing it lets the next check demand select_sound and
        // nothing else.
        m.g().clear_sounds();
        c.act(m.g());
        m.g().run(1);
        EXPECT_EQ(m.g().count("trans_play"), 1);
        EXPECT_EQ(m.sounds(), std::vector<std::string>{"select_sound"});
        c.act(m.g()); // no guard against repeats
        m.g().run(1);
        EXPECT_EQ(m.g().count("trans_play"), 2);
        EXPECT_EQ(m.leads_to(), "play");
    }
}

TEST(Title, PromptFollowsThePlatformAndBlinksThirtyOnTenOff)
{
    struct Case {
        rt::Platform platform;
        const char* prompt;
        const char* language;
    };
    const Case cases[] = {
        {rt::Platform::desktop, "PRESS SPACE", "1"},
        {rt::Platform::mobile, "TAP SCREEN", "1"},
        {rt::Platform::desktop, "PRESSIONE ESPAÇO", "2"},
        {rt::Platform::mobile, "APERTE A TELA", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        MenuSetup s = title(c.platform);
        // The language comes from the save, so it must be in the setup before the Menu is built.
        s.save = std::string("[options]\nlanguage = ") + c.language + "\n";
        Menu m(s);
        run_to_prompt(m);
        std::string pattern;
        // Eighty frames make two cycles of forty. The prompt's counter 0 was drawn in the frame
        // where run_to_prompt stopped, so sampling starts at counter 1: 29 shown, 10 hidden, then
        // one shown that is counter 0 of the next cycle.
        for (int f = 0; f < 80; ++f) {
            m.g().run(1);
            pattern += shows(m, c.prompt) ? '#' : '.';
        }
        // Drawn in its first frame too (its counter at 0), then 29 more; hidden while 30 to 39.
        const std::string cycle = std::string(29, '#') + std::string(10, '.') + "#";
        EXPECT_EQ(pattern.substr(0, 40), cycle);
        EXPECT_EQ(pattern.substr(40, 40), cycle);
    }
}

TEST(Title, VersionLineEightFromTheLeftFortyAboveTheBottom)
{
    for (int height : {296, 400}) {
        SCOPED_TRACE(height);
        Menu m(title());
        // Set before the version line appears with the prompt. The two heights expect y at 256 and
        // 360, which shows that the line follows the display's bottom edge and not a fixed
        // position.
        m.g().engine().system.display_height = height;
        run_to_prompt(m);
        m.g().run(1);
        auto texts = m.g().last_texts();
        auto v = std::find_if(texts.begin(), texts.end(), [](auto& t) { return t.text == "v1.0.5"; });
        ASSERT_NE(v, texts.end());
        EXPECT_TRUE(v->overlay);
        EXPECT_EQ(v->x, 8);
        EXPECT_EQ(v->y, height - 40);
        EXPECT_EQ(v->color, rt::kWhite);
        // A shadow would be a second entry with the same string.
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](auto& t) { return t.text == "v1.0.5"; }), 1)
            << "no shadow";
    }
}

// The key goes in after at - 1 frames, so the program must end in frame number "at" itself. The
// four moments fall in the black, the cream, the lettering and the time after the prompt.
TEST(Title, EscOrBackspaceEndsTheProgramAtAnyMoment)
{
    for (rt::Platform p : {rt::Platform::desktop, rt::Platform::mobile})
        for (rt::Key k : {rt::Key::escape, rt::Key::backspace})
            for (int at : {1, 100, 200, 300}) {
                SCOPED_TRACE(at);
                Menu m(title(p));
                m.g().run(at - 1);
                EXPECT_FALSE(m.w().ended());
                m.g().tap(k);
                m.g().run(1);
                EXPECT_TRUE(m.w().ended());
            }
}

TEST(Title, ComingBackSilencesTheMenuTheme)
{
    Menu m;
    // The theme must be playing first, or its silence after the room change would prove nothing.
    ASSERT_TRUE(m.g().engine().audio.playing("menu_theme"));
    m.w().goto_room("title_room");
    m.g().run(1);
    EXPECT_FALSE(m.g().engine().audio.playing("menu_theme"));
    EXPECT_EQ(m.g().count("zov_blackout"), 1) << "the sequence runs again";
}

// Builds the game with no setup and runs no frame, so it sees the default starting room with the
// blackout already in place.
TEST(Title, TheGameOpensOnTheTitle)
{
    harness::Game g;
    EXPECT_EQ(g.room(), "title_room");
    EXPECT_EQ(g.count("zov_blackout"), 1);
    EXPECT_EQ(g.count("intro_thingy"), 0);
}
