// The options screen: each control writing its one key, the levels' gains, the language switching
// every label in the frame of the click, and the next start honouring what was stored.
#include "menu_fixture.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using menu_fixture::Menu;
using menu_fixture::MenuSetup;

namespace {

// With the default empty text the fixture writes no save file, so the game starts on its own
// defaults.
MenuSetup options(const std::string& save = "")
{
    MenuSetup s;
    s.room = "options_room";
    s.save = save;
    return s;
}

// A missing instance or image gives an empty name, so a comparison with a real image name fails
// with a readable message instead of dereferencing null.
std::string image_of(Menu& m, std::string_view kind)
{
    const rt::Instance* i = m.first(kind);
    const rt::Image* im = i ? rt::assets().image(i->image) : nullptr;
    return im ? im->name : "";
}

// Which of a row's six steps are lit, as "100000".
std::string lit(Menu& m, const std::string& row)
{
    std::string out;
    // Only the suffix is compared, because the end steps have their own images, such as
    // line_l_off. A missing step reads as 0 too.
    for (int i = 1; i <= 6; ++i) out += image_of(m, row + std::to_string(i)).ends_with("_on") ? '1' : '0';
    return out;
}

// Only white text counts. Labels are also drawn in a shadow colour, and a shadow alone must not
// pass for the label.
bool drawn(Menu& m, const std::string& text)
{
    auto t = m.g().last_texts();
    return std::any_of(t.begin(), t.end(), [&](auto& d) { return d.text == text && d.color == rt::kWhite; });
}

// Gives the first gain change recorded for the group, or null when there is none, so callers can
// also assert that a group was left alone.
const rt::AudioEvent* gain_event(Menu& m, int group)
{
    for (const rt::AudioEvent& e : m.g().audio_events())
        if (e.type == rt::AudioEvent::Type::group_gain && e.group == group) return &e;
    return nullptr;
}

} // namespace

// Step n stands for the level (n - 1) * 0.2: the stored 0.6 lights step 4, 0.2 lights step 2, and
// steps 1 and 6 are the ends 0 and 1.
TEST(Options, StepsLightTheStoredLevelAndSetItWithItsGains)
{
    Menu m(options("[options]\nmusic = 0.6\nsound = 0.2\n"));
    m.g().run(1);
    EXPECT_EQ(lit(m, "options_music"), "000100");
    EXPECT_EQ(lit(m, "options_sound"), "010000");
    EXPECT_EQ(image_of(m, "options_music1"), "line_l_off");
    EXPECT_EQ(image_of(m, "options_music6"), "line_r_off");

    m.click_on("options_music2");
    EXPECT_EQ(lit(m, "options_music"), "010000");
    EXPECT_DOUBLE_EQ(m.g().saved("options", "music"), 0.2);
    EXPECT_EQ(m.sounds(), std::vector<std::string>{"back_sound"});
    // The music level drives two groups, 0 and 2, and both must get the new value over 500 ms. The
    // sound level below drives group 1 alone, with 0 ms.
    for (int group : {0, 2}) {
        const rt::AudioEvent* e = gain_event(m, group);
        ASSERT_NE(e, nullptr) << group;
        EXPECT_DOUBLE_EQ(e->value, 0.2);
        EXPECT_EQ(e->ms, 500);
    }
    // Music must not touch the group that the sound row controls.
    EXPECT_EQ(gain_event(m, 1), nullptr);

    // This also has to drop the gain events of the music click, since the last line of the test
    // expects none for group 0.
    m.g().clear_sounds();
    m.click_on("options_sound6");
    EXPECT_EQ(lit(m, "options_sound"), "000001");
    EXPECT_DOUBLE_EQ(m.g().saved("options", "sound"), 1);
    const rt::AudioEvent* e = gain_event(m, 1);
    ASSERT_NE(e, nullptr);
    EXPECT_DOUBLE_EQ(e->value, 1);
    EXPECT_EQ(e->ms, 0);
    EXPECT_EQ(gain_event(m, 0), nullptr);
}

TEST(Options, ALevelReadBackInexactlyStillLightsItsStep)
{
    // 0.6000001 is what a hand-edited or rounded file may hold: the tolerance still finds step 4,
    // and a click on it changes nothing.
    Menu m(options("[options]\nmusic = 0.6000001\n"));
    m.g().run(1);
    EXPECT_EQ(lit(m, "options_music"), "000100");
    m.click_on("options_music4");
    // Silence shows that the click was taken as no change, although the stored number is not
    // exactly 0.6.
    EXPECT_TRUE(m.sounds().empty());
    // The file keeps its inexact value. EXPECT_DOUBLE_EQ allows only a few units in the last
    // place, so a rewrite to 0.6 would fail here.
    EXPECT_DOUBLE_EQ(m.g().saved("options", "music"), 0.6000001);
}

TEST(Options, LevelSwitchOnAboveZeroOffAtZero)
{
    // Our rule for the middle levels: the switch shows on for any level above 0, and a click on
    // it turns the row off; at 0 a click sets full.
    struct Case {
        // Kept as text so that the save holds exactly these characters, with no number formatting
        // in between.
        const char* stored;
        const char* shows;
        double after_click;
        // Level 0 lights step 1 and not an empty row, so switching off gives 100000 and switching
        // on gives 000001.
        const char* lit_after;
    };
    const Case cases[] = {
        {"1", "switch_on", 0, "100000"},
        {"0", "switch_off", 1, "000001"},
        {"0.4", "switch_on", 0, "100000"},
        {"0.8", "switch_on", 0, "100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Menu m(options(std::string("[options]\nsound = ") + c.stored + "\n"));
        m.g().run(1);
        EXPECT_EQ(image_of(m, "options_sound_switch"), c.shows);
        m.click_on("options_sound_switch");
        // The level in memory and the one in the file are checked apart, since either could change
        // without the other.
        EXPECT_DOUBLE_EQ(m.mc().options_sound, c.after_click);
        EXPECT_DOUBLE_EQ(m.g().saved("options", "sound"), c.after_click);
        EXPECT_EQ(lit(m, "options_sound"), c.lit_after);
        EXPECT_EQ(m.sounds(), std::vector<std::string>{"back_sound"});
    }
}

// The row and its switch show the same level, so a click on one must redraw the other. The switch
// does not bring back an earlier level: from 0 it goes to 1, which is step 6.
TEST(Options, StepOneTurnsTheSwitchOffAndTheSwitchThenLightsStepSix)
{
    Menu m(options());
    m.g().run(1);
    // With no save file the music level starts above zero, so step 1 is a real change here.
    EXPECT_EQ(image_of(m, "options_music_switch"), "switch_on");
    m.click_on("options_music1");
    EXPECT_EQ(image_of(m, "options_music_switch"), "switch_off");
    EXPECT_EQ(lit(m, "options_music"), "100000");
    m.click_on("options_music_switch");
    EXPECT_EQ(lit(m, "options_music"), "000001");
    EXPECT_EQ(image_of(m, "options_music_switch"), "switch_on");
    EXPECT_DOUBLE_EQ(m.g().saved("options", "music"), 1);
}

TEST(Options, ClicksThatWouldChangeNothingAreSilentAndWriteNothing)
{
    // A fresh file: full levels, English chosen in memory by the system, standard controls.
    const char* idle[] = {"options_music6", "options_sound6", "options_language_english",
                          "options_mobile_standard"};
    Menu m(options());
    m.g().run(1);
    for (const char* kind : idle) {
        SCOPED_TRACE(kind);
        // Cleared for each control, so that the count below covers this click only.
        m.g().clear_created();
        m.click_on(kind);
        EXPECT_TRUE(m.sounds().empty());
        EXPECT_EQ(m.g().created("set_language"), 0);
    }
    // Checked after all four idle clicks and before the first real change, because one write by
    // any of them would have created the file.
    EXPECT_FALSE(m.g().save_exists());
    m.click_on("options_mobile_mirror");
    m.g().clear_sounds();
    // The first click on the mirror control was a change and its sound has been cleared; the same
    // click again finds the choice already made and must be silent.
    m.click_on("options_mobile_mirror");
    EXPECT_TRUE(m.sounds().empty());
}

// The standard and mirror switches show one key, cont_mobile, with 0 for standard and 1 for
// mirror, so turning one on must turn the other off.
TEST(Options, ChoiceSwitchesWriteTheirKeys)
{
    Menu m(options());
    m.g().run(1);
    EXPECT_EQ(image_of(m, "options_mobile_standard"), "switch_on");
    EXPECT_EQ(image_of(m, "options_mobile_mirror"), "switch_off");
    m.click_on("options_mobile_mirror");
    EXPECT_EQ(m.g().saved("options", "cont_mobile"), 1);
    EXPECT_EQ(image_of(m, "options_mobile_standard"), "switch_off");
    EXPECT_EQ(image_of(m, "options_mobile_mirror"), "switch_on");
    EXPECT_EQ(m.sounds(), std::vector<std::string>{"back_sound"});
    m.click_on("options_mobile_standard");
    EXPECT_EQ(m.g().saved("options", "cont_mobile"), 0);

    // SHOW BUTTONS toggles and writes on every click.
    for (int expected : {1, 0, 1}) {
        // Each pass must see exactly one back_sound, so the sound of the click before is cleared
        // first.
        m.g().clear_sounds();
        m.click_on("options_mobile_show");
        EXPECT_EQ(m.g().saved("options", "cont_show"), expected);
        EXPECT_EQ(image_of(m, "options_mobile_show"), expected ? "switch_on" : "switch_off");
        EXPECT_EQ(m.sounds(), std::vector<std::string>{"back_sound"});
    }
}

// No frame is run between the click and the checks, so the single frame inside click_on has to
// both take the click and draw the new labels.
TEST(Options, PortugueseRelabelsTheScreenInTheFrameOfTheClick)
{
    Menu m(options());
    m.g().run(1);
    EXPECT_TRUE(drawn(m, "MUSIC"));
    EXPECT_TRUE(drawn(m, "SOUND EFFECTS"));
    EXPECT_EQ(image_of(m, "options_language_english"), "switch_on");
    // Only a set_language made by the click should count, not one made while the game started.
    m.g().clear_created();
    m.click_on("options_language_portuguese");
    for (const char* label : {"MÚSICA", "EFEITOS SONOROS", "INGLÊS (US)", "PORTUGUÊS (BR)",
                              "CONTROLES PADRÃO", "CONTROLES ESPELHO", "MOSTRAR BOTÕES"})
        EXPECT_TRUE(drawn(m, label)) << label;
    // The old label must be gone as well; finding the new one alone would not show that it was
    // replaced.
    EXPECT_FALSE(drawn(m, "MUSIC"));
    EXPECT_EQ(m.g().saved("options", "language"), 2);
    // One click makes one set_language, even though all the labels change.
    EXPECT_EQ(m.g().created("set_language"), 1);
    EXPECT_EQ(image_of(m, "options_language_english"), "switch_off");
    EXPECT_EQ(image_of(m, "options_language_portuguese"), "switch_on");
    // Going back to English shows that the switch works in both directions and stores 1 again.
    m.click_on("options_language_english");
    EXPECT_TRUE(drawn(m, "MUSIC"));
    EXPECT_EQ(m.g().saved("options", "language"), 1);
}

// The label is drawn twice, once in white and once as a shadow, so the two entries with the text
// MUSIC are told apart by colour.
TEST(Options, LabelsEndEightPixelsBeforeTheirControls)
{
    Menu m(options());
    m.g().run(1);
    const rt::Instance* step = m.first("options_music1");
    auto t = m.g().last_texts();
    auto text =
        std::find_if(t.begin(), t.end(), [](auto& d) { return d.text == "MUSIC" && d.color == rt::kWhite; });
    auto shadow =
        std::find_if(t.begin(), t.end(), [](auto& d) { return d.text == "MUSIC" && d.color != rt::kWhite; });
    // Both searches must succeed before the iterators are dereferenced, hence ASSERT and not
    // EXPECT.
    ASSERT_NE(text, t.end());
    ASSERT_NE(shadow, t.end());
    // The white text sits 8 pixels left of the step's x and 8 below its y. The shadow is one pixel
    // further right and down, which gives -7 and +9.
    EXPECT_EQ(text->x, step->x - 8);
    EXPECT_EQ(text->y, step->y + 8);
    EXPECT_EQ(shadow->x, step->x - 7);
    EXPECT_EQ(shadow->y, step->y + 9);
    EXPECT_EQ(shadow->color, rt::rgb(65, 12, 98));
}

TEST(Options, TheNextStartHonoursTheStoredChoices)
{
    std::filesystem::path kept;
    std::string save;
    {
        // The first game lives in its own block, so it is gone before the second starts, and only
        // the text of its save is carried over.
        Menu m(options());
        m.g().run(1);
        m.click_on("options_music3");
        m.click_on("options_sound1");
        m.click_on("options_language_portuguese");
        m.click_on("options_mobile_mirror");
        m.click_on("options_mobile_show");
        // Read while the first game still exists; the block's end destroys it.
        save = m.g().save_text();
    }
    Menu again(options(save));
    again.g().run(1);
    EXPECT_EQ(lit(again, "options_music"), "001000");
    EXPECT_EQ(lit(again, "options_sound"), "100000");
    EXPECT_EQ(image_of(again, "options_sound_switch"), "switch_off");
    EXPECT_EQ(image_of(again, "options_language_portuguese"), "switch_on");
    EXPECT_EQ(image_of(again, "options_mobile_mirror"), "switch_on");
    EXPECT_EQ(image_of(again, "options_mobile_show"), "switch_on");
    EXPECT_TRUE(drawn(again, "MÚSICA"));
    // Step 3 is level (3 - 1) * 0.2 = 0.4 and step 1 is level 0, so the stored levels must reach
    // the audio groups at start and not just the lit steps.
    EXPECT_DOUBLE_EQ(again.g().engine().audio.group_target(0), 0.4);
    EXPECT_DOUBLE_EQ(again.g().engine().audio.group_target(1), 0);
}

TEST(Shop, ShowsComingSoonInEitherLanguageAndLeadsBack)
{
    // The language is a text here because it is pasted straight into the save file.
    for (auto [language, heading] : {std::pair{"1", "COMING SOON"}, std::pair{"2", "EM BREVE"}}) {
        MenuSetup s;
        s.room = "shop_room";
        s.save = std::string("[options]\nlanguage = ") + language + "\n";
        Menu m(s);
        m.g().run(1);
        auto t = m.g().last_texts();
        // The white entry is wanted, so that the position checked is that of the heading itself
        // and not of a copy in another colour.
        auto h = std::find_if(t.begin(), t.end(),
                              [&](auto& d) { return d.text == heading && d.color == rt::kWhite; });
        ASSERT_NE(h, t.end()) << heading;
        EXPECT_EQ(h->x, 264);
        EXPECT_EQ(h->y, 80);
        m.click_on("back_menu_button");
        EXPECT_EQ(m.leads_to(), "play");
    }
}
