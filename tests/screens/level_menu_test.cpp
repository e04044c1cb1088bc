// The level menu and the loading screen, in the real game, on the way into a run.
#include "menu_fixture.hpp"

#include "screens/loading.hpp"
#include "state/run_flow.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using menu_fixture::Menu;
using menu_fixture::MenuSetup;

namespace {
// The setup most tests here start from: the level menu itself, with optional save text. A test
// that enters from elsewhere overwrites room afterwards.
MenuSetup levels(std::string save = "")
{
    MenuSetup s;
    s.room = "runner_levels";
    s.save = std::move(save);
    return s;
}

// The order matters: a button's index plus one is the runner_difficulty it must set, so
// select_lvl_hard at index 2 stands for 3.
const char* kButtons[] = {"select_lvl_easy", "select_lvl_medium", "select_lvl_hard", "select_lvl_endless"};

// Looks for the whole string among the texts of the last frame, whatever their place or colour. At
// least one frame must have run before it can find anything.
bool drawn(Menu& m, const std::string& text)
{
    auto t = m.g().last_texts();
    return std::any_of(t.begin(), t.end(), [&](const rt::DrawnText& d) { return d.text == text; });
}
} // namespace

TEST(LevelMenu, DifficultiesAreHiddenAndDeafUntilTheTileIsChosen)
{
    Menu m(levels());
    m.g().run(1);
    for (const char* b : kButtons) EXPECT_EQ(m.first(b)->alpha, 0) << b;
    EXPECT_FALSE(drawn(m, "EASY"));

    // The button exists and can be aimed at while invisible, so alpha alone would not prove it
    // deaf. The click must also leave the sound, the fade, the level and the room untouched.
    m.click_on("select_lvl_easy", 10);
    EXPECT_TRUE(m.sounds().empty());
    EXPECT_EQ(m.g().count("trans_loading"), 0);
    EXPECT_EQ(m.mc().runner_lvl, 0);
    EXPECT_EQ(m.g().room(), "runner_levels");

    m.click_on("select_oldcity");
    // The tile answers with back_sound, the difficulty buttons with click_sound; the tests tell
    // the two kinds of click apart by this.
    EXPECT_EQ(m.sounds(), std::vector<std::string>{"back_sound"});
    EXPECT_EQ(m.mc().runner_lvl, 1);
    const rt::Instance* tile = m.first("select_oldcity");
    const rt::Instance* h = m.first("level_highlight");
    // The highlight starts two pixels up and left of the tile, so for a tile at 100, 50 it stands
    // at 98, 48.
    EXPECT_EQ(h->x, tile->x - 2);
    EXPECT_EQ(h->y, tile->y - 2);
    EXPECT_EQ(h->alpha, 1);
    for (const char* b : kButtons) EXPECT_EQ(m.first(b)->alpha, 1) << b;
    for (const char* label : {"EASY", "MEDIUM", "HARD", "ENDLESS"}) EXPECT_TRUE(drawn(m, label)) << label;
}

TEST(LevelMenu, EachDifficultyLeadsToTheLoadingScreenPressedAndClicking)
{
    for (int d = 1; d <= 4; ++d) {
        SCOPED_TRACE(kButtons[d - 1]);
        // A new menu for each difficulty, because the first one taken locks the others until the
        // room is left.
        Menu m(levels());
        m.click_on("select_oldcity");
        // Drops the tile's own sound, so that the list below holds just what the difficulty button
        // played.
        m.g().clear_sounds();
        m.click_on(kButtons[d - 1]);
        EXPECT_EQ(m.mc().runner_difficulty, d);
        EXPECT_EQ(m.mc().runner_lvl, 1);
        EXPECT_EQ(m.first(kButtons[d - 1])->drawn_frame(), 1);
        EXPECT_EQ(m.sounds(), std::vector<std::string>{"click_sound"});
        EXPECT_EQ(m.g().count("trans_loading"), 1);
        // Comes last because it runs the game on into the next room, where the buttons checked
        // above no longer exist.
        EXPECT_EQ(m.leads_to(), "loading_room");
    }
}

TEST(LevelMenu, TheFirstDifficultyTakenLocksTheOthersDuringTheFade)
{
    Menu m(levels());
    m.click_on("select_oldcity");
    m.click_on("select_lvl_medium");
    m.g().clear_sounds();
    m.click_on("select_lvl_hard");
    m.click_on("select_oldcity"); // the tile still answers, and changes nothing the run reads
    EXPECT_EQ(m.mc().runner_difficulty, 2);
    EXPECT_EQ(m.g().count("trans_loading"), 1);
    // Besides leaving the difficulty at 2, the refused button must not even show its pressed
    // picture.
    EXPECT_EQ(m.first("select_lvl_hard")->drawn_frame(), 0);
    m.click_on("select_lvl_medium"); // a repeat of the one taken is still a click
    // The repeat adds a second fade beside the first; both lead to the same room and the
    // difficulty stays 2.
    EXPECT_EQ(m.g().count("trans_loading"), 2);
    EXPECT_EQ(m.leads_to(), "loading_room");
    EXPECT_EQ(m.mc().runner_difficulty, 2);
}

TEST(LevelMenu, EveryVisitStartsWithNoLevelChosen)
{
    MenuSetup s = levels();
    // Starts one screen earlier so that the menu is entered through a real room change, using the
    // fade that the equip screen's SELECT! creates.
    s.room = "get_equipped";
    Menu m(s);
    // Stands for what an earlier run left behind. Entering the menu must clear the level but not
    // the difficulty.
    m.mc().runner_lvl = 1;
    m.mc().runner_difficulty = 3;
    m.g().world().create(*m.g().world().kind("trans_runner_lvl"), 0, 0);
    EXPECT_EQ(m.leads_to(), "runner_levels");
    EXPECT_EQ(m.mc().runner_lvl, 0);
    EXPECT_EQ(m.mc().runner_difficulty, 3); // kept until a difficulty is chosen
    m.g().run(1);
    // Follows from the cleared level: with runner_lvl at 0 the buttons are hidden again, although
    // a difficulty is still stored.
    EXPECT_EQ(m.first("select_lvl_easy")->alpha, 0);
}

TEST(LevelMenu, TheLevelsNameStandsUnderTheTileInEitherLanguage)
{
    struct Case {
        int language;
        const char* a;
        const char* b;
    };
    // The leading spaces in "   DISTRICT" belong to the text and are compared exactly; they indent
    // the second line, as both lines start at the same x.
    for (const Case& c : {Case{1, "OLD CITY", "   DISTRICT"}, Case{2, "DISTRÍTO DA", "CIDADE VELHA"}}) {
        Menu m(levels("[options]\nlanguage = " + std::to_string(c.language) + "\n"));
        m.g().run(1);
        const rt::Instance* tile = m.first("select_oldcity");
        auto t = m.g().last_texts();
        auto at = [&](const char* text, double x, double y, rt::Color col) {
            return std::any_of(t.begin(), t.end(), [&](const rt::DrawnText& d) {
                return d.text == text && d.x == x && d.y == y && d.color == col;
            });
        };
        EXPECT_TRUE(at(c.a, tile->x - 8, tile->y + 64, rt::kWhite)) << c.a;
        // The shadow lies one pixel right and down of the white text: -8 becomes -7 and 64 becomes
        // 65. The second line of the name follows eight pixels lower, at 72.
        EXPECT_TRUE(at(c.a, tile->x - 7, tile->y + 65, rt::rgb(131, 69, 91))) << c.a;
        EXPECT_TRUE(at(c.b, tile->x - 8, tile->y + 72, rt::kWhite)) << c.b;
    }
}

TEST(LevelMenu, TheNextLevelIsAVeiledDecoration)
{
    Menu m(levels());
    const rt::Instance* l = m.first("level_locked");
    // Fatal, since the checks below read through the pointer.
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->alpha, 0.5);
    EXPECT_EQ(l->blend, rt::kWhite);
}

TEST(Loading, TheWarmUpListIsThePiecesAndNineArenas)
{
    const auto& names = screens::loading_images();
    // Fatal, because the fixed indexes below would read past the end of a shorter list.
    ASSERT_EQ(names.size(), 88u);
    EXPECT_EQ(names.front(), "a01");
    EXPECT_EQ(names[1], "b01");
    EXPECT_EQ(names[7], "b07");
    // The b names skip these seven numbers, so the index equals the number only up to b16.
    for (const char* absent : {"b17", "b27", "b37", "b47", "b57", "b67", "b77"})
        EXPECT_EQ(std::count(names.begin(), names.end(), absent), 0) << absent;
    // b01 to b82 less the seven gaps makes 75 names, and a01 stands before them, so b82 lands on
    // index 75. Three x names follow, then the nine arenas from 79 to 87, which gives 88.
    EXPECT_EQ(names[75], "b82");
    EXPECT_EQ(names[76], "x01");
    EXPECT_EQ(names[79], "z_wanyudo");
    EXPECT_EQ(names.back(), "z_menreiki");
}

TEST(Loading, MenuThemeIsSilentThroughoutThenTheWarmUpThenTheRunAtFrame48)
{
    MenuSetup s;
    s.room = "play"; // the menu theme plays
    Menu m(s);
    ASSERT_TRUE(m.g().engine().audio.playing("menu_theme"));
    rt::Draw& draw = m.g().engine().draw;
    rt::Audio& audio = m.g().engine().audio;
    // The menus that would set these three are skipped, and the run reached at the end needs them.
    m.mc().runner_lvl = 1;
    m.mc().runner_difficulty = 1;
    m.mc().player = 1;
    m.g().world().goto_room("loading_room");
    m.g().run(1);
    EXPECT_FALSE(audio.playing("menu_theme"));
    // Both counters keep growing over the game's life, so the test works with the difference from
    // here.
    const int flushes = draw.flush_count(), prefetches = draw.prefetch_count();
    // If the run's music were loaded already, the check at the end would prove nothing.
    ASSERT_FALSE(audio.group_loaded(state::audio_group::kRunMusic));
    // Zero means not seen yet, which is free because f starts at 1. The frame run above is not
    // counted in f.
    int warmed_at = 0, fade_at = 0, run_at = 0;
    for (int f = 1; f <= 60 && run_at == 0; ++f) {
        // Restarted before every frame, so silence afterwards shows that the screen stops the
        // theme each frame and not just on entry.
        audio.play("menu_theme", true); // something starts it again
        m.g().run(1);
        // The silence is a rule of the loading screen only, so the frame that arrives in the run
        // is left out.
        if (m.g().room() == "loading_room") {
            EXPECT_FALSE(audio.playing("menu_theme")) << f;
        }
        if (!warmed_at && draw.flush_count() > flushes) warmed_at = f;
        if (!fade_at && m.g().count("trans_game")) fade_at = f;
        if (m.g().room() == "the_game") run_at = f;
    }
    EXPECT_EQ(warmed_at, 20);
    EXPECT_EQ(fade_at, 40);
    // The fade made at frame 40 takes eight frames to change the room.
    EXPECT_EQ(run_at, 48);
    // Every piece's image; the arenas' as far as they are drawn yet.
    int known = 0;
    for (const std::string& name : screens::loading_images()) {
        // image_id gives a negative number for a name that has no image registered.
        const bool registered = rt::assets().image_id(name) >= 0;
        known += registered;
        if (name[0] != 'z') {
            EXPECT_TRUE(registered) << name;
        }
    }
    // 88 names less the nine arenas, which may be missing, leaves at least 79.
    EXPECT_GE(known, 79);
    // Exactly one prefetch for each registered name: names without an image are passed over, and
    // none is fetched twice.
    EXPECT_EQ(draw.prefetch_count() - prefetches, known);
    EXPECT_TRUE(audio.group_loaded(state::audio_group::kRunMusic));
}

TEST(Loading, PhonesSeeTheirOwnLoadingPicture)
{
    // The same room is started once per platform, as the platform is part of the setup and fixed
    // before the game begins.
    for (auto [platform, image] : {std::pair{rt::Platform::desktop, "loading_pc"},
                                   std::pair{rt::Platform::mobile, "loading_mobile"}}) {
        MenuSetup s;
        s.room = "loading_room";
        s.platform = platform;
        Menu m(s);
        m.g().run(1);
        const rt::Instance* l = m.first("loading_obj");
        EXPECT_EQ(l->image, rt::assets().image_id(image)) << image;
    }
}

TEST(Loading, ItsWordAndJumpHintAreTextsOfThePlayersLanguage)
{
    struct Case {
        int language;
        rt::Platform platform;
        const char* word;
        const char* hint;
    } cases[] = {
        {1, rt::Platform::desktop, "LOADING", "PRESS SPACE"},
        {2, rt::Platform::desktop, "CARREGANDO", "PRESSIONE ESPAÇO"},
        {2, rt::Platform::mobile, "CARREGANDO", "TOQUE PARA#PULAR"},
    };
    // The language comes in through the save text and the platform through the setup. The word
    // depends on the language alone, the hint on both, and its # is compared as part of the text.
    for (const Case& c : cases) {
        MenuSetup s;
        s.room = "loading_room";
        s.platform = c.platform;
        s.save = "[options]\nlanguage = " + std::to_string(c.language) + "\n";
        Menu m(s);
        m.g().run(1);
        EXPECT_TRUE(drawn(m, c.word)) << c.word;
        EXPECT_TRUE(drawn(m, c.hint)) << c.hint;
    }
}

TEST(LevelMenu, ARunIsReachedFromTheLevelMenuWithTheChosenDifficulty)
{
    Menu m(levels());
    // No robot was selected on this path, so it is set by hand; 2 is the robot whose kind is
    // awaited below as "tera".
    m.mc().player = 2;
    m.click_on("select_oldcity");
    m.click_on("select_lvl_hard");
    EXPECT_EQ(m.leads_to(), "loading_room");
    // Sixty frames leave room for the loading screen, which hands over at frame 48.
    ASSERT_TRUE(m.g().run_until([&] { return m.g().room() == "the_game"; }, 60));
    m.g().run(1);
    // The kind of this object shows that the difficulty chosen in the menu, 3, reached the run.
    EXPECT_EQ(m.g().count("oc_hard"), 1);
    EXPECT_EQ(m.mc().runner_lvl, 1);
    // The opening piece brings the chosen robot and the level theme.
    ASSERT_TRUE(m.g().run_until([&] { return m.g().count("tera") > 0; }, 300));
    m.g().run(2);
    EXPECT_TRUE(m.g().engine().audio.playing(state::kLevelTheme));
}
