// The clear screen after a finished run: the bonus by difficulty, paid and written in the 30th
// frame, the sliding heading, OK, and the run's music left behind.
#include "live_run.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using live_run::LiveRun;
using menu_fixture::Menu;
using menu_fixture::MenuSetup;

namespace {
// The finished run as the teleporter ends it; returns once the clear screen has run one frame.
void finish(LiveRun& r)
{
    r.w().create(*r.w().kind("game_clear"), 0, 0);
    ASSERT_TRUE(r.g().run_until([&] { return r.g().room() == "clear_room"; }, 60));
    r.g().clear_sounds();
}

MenuSetup clear_room(int language = 1)
{
    MenuSetup s;
    s.room = "title_room";
    s.save = "[account]\nmon = 50\n[options]\nlanguage = " + std::to_string(language) + "\n";
    return s;
}

// The clear screen opened on a run of this difficulty; the screen's first frame has run.
void open(Menu& m, int difficulty)
{
    state::master_controller& mc = m.mc();
    mc.player = 4;
    mc.runner_lvl = 1;
    mc.runner_difficulty = difficulty;
    mc.account_continues = 8;
    m.w().goto_room("clear_room");
    m.g().run(2);
    m.g().clear_sounds();
}

bool drawn_at(Menu& m, const std::string& text, double x, double y)
{
    auto t = m.g().last_texts();
    return std::any_of(t.begin(), t.end(),
                       [&](const rt::DrawnText& d) { return d.text == text && d.x == x && d.y == y; });
}
} // namespace

TEST(ClearScreen, AFinishedRunLeavesItsMusicBehindAndIsPaidInTheThirtiethFrame)
{
    LiveRun r(1, "[account]\nmon = 50\n");
    r.g().run(30);
    ASSERT_TRUE(r.audio().playing(state::kLevelTheme));
    finish(r);
    // The level theme does not play on under the fanfare.
    EXPECT_FALSE(r.any_run_tune());
    EXPECT_TRUE(r.audio().playing("clear_theme"));
    const int64_t mon = r.mc().account_mon;
    EXPECT_EQ(r.mc().runner_lvl, 0);
    EXPECT_EQ(r.mc().player, 0);
    EXPECT_EQ(r.mc().account_continues, 1);

    rt::Instance* c = r.first("clear_controller");
    double ani = 0;
    rt::read_number(*c, "ani", ani);
    r.g().run(29 - static_cast<int>(ani));
    EXPECT_EQ(r.mc().account_mon, mon);
    EXPECT_EQ(r.g().count("mon_boss"), 0);
    r.g().run(1);
    EXPECT_EQ(r.mc().account_mon, mon + 120);
    EXPECT_EQ(r.g().saved("account", "mon"), mon + 120);
    EXPECT_EQ(r.g().saved("account", "continues"), 1);
    EXPECT_EQ(r.g().created("mon_boss"), 5);
    EXPECT_EQ(r.sounds(), std::vector<std::string>{"mn_sound"});
    r.g().run(60);
    EXPECT_EQ(r.mc().account_mon, mon + 120); // the burst is only for show
    EXPECT_FALSE(r.any_run_tune());

    r.g().clear_sounds();
    r.click_on("clear_ok_button");
    EXPECT_EQ(r.sounds(), std::vector<std::string>{"click_sound"});
    EXPECT_EQ(r.leads_to(), "play");
    EXPECT_FALSE(r.any_run_tune());
}

TEST(ClearScreen, TheBonusAndTheTextsFollowTheDifficulty)
{
    struct Case {
        int language, difficulty;
        const char* level;
        int64_t bonus;
    };
    const Case cases[] = {
        {1, 1, "OLD CITY DISTRICT (EASY)", 120}, {1, 2, "OLD CITY DISTRICT (MEDIUM)", 300},
        {1, 3, "OLD CITY DISTRICT (HARD)", 800}, {2, 3, "DISTRITO DA CIDADE VELHA (DIFÍCIL)", 800},
        {1, 4, "OLD CITY DISTRICT ()", 0}, // an endless run never ends here: nothing to pay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Menu m(clear_room(c.language));
        open(m, c.difficulty);
        EXPECT_TRUE(drawn_at(m, c.level, 264, 136));
        EXPECT_TRUE(drawn_at(m, c.level, 265, 137));
        EXPECT_TRUE(drawn_at(m, "BONUS:", 260, 152));
        EXPECT_TRUE(drawn_at(m, std::to_string(c.bonus) + "x", 274, 152));
        m.g().run(30);
        EXPECT_EQ(m.mc().account_mon, 50 + c.bonus);
        EXPECT_EQ(m.g().saved("account", "mon"), 50 + c.bonus);
    }
}

TEST(ClearScreen, OkBeforeThePayoutLeavesWithoutTheBonus)
{
    Menu m(clear_room());
    open(m, 3);
    m.click_on("clear_ok_button", 1); // the screen's second frame: OK is live from the first
    EXPECT_EQ(m.g().count("trans_play"), 1);
    EXPECT_EQ(m.leads_to(), "play");
    m.g().run(40);
    EXPECT_EQ(m.mc().account_mon, 50);
    EXPECT_EQ(m.g().saved("account", "mon"), 50);
}

TEST(ClearScreen, TheHeadingSlidesInForFifteenFramesAndPopsAfterThePayout)
{
    Menu m(clear_room());
    open(m, 1);
    rt::Instance* b = m.first("clear_block");
    std::vector<double> xs{b->x};
    for (int f = 2; f <= 16; ++f) {
        m.g().run(1);
        xs.push_back(b->x);
    }
    EXPECT_EQ(xs[0], 666);
    EXPECT_EQ(xs[13], 276);
    EXPECT_EQ(xs[14], 260); // the 15th frame
    EXPECT_EQ(xs[15], 260);
    double ani_b = -1;
    m.g().run(13); // frame 29
    rt::read_number(*b, "ani_b", ani_b);
    EXPECT_EQ(ani_b, 0);
    m.g().run(3);
    rt::read_number(*b, "ani_b", ani_b);
    EXPECT_EQ(ani_b, 2);
    EXPECT_TRUE(drawn_at(m, "CLEAR", 258, 62));
    EXPECT_TRUE(drawn_at(m, "CLEAR", 264, 68));
}
