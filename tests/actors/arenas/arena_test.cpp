// The arenas in the real run: where they halt, what they set out, how they hold the run and let
// it go on, and the arenas that do more than halt.
#include "actors/arenas/arena.hpp"
#include "actors/bosses/boss.hpp"
#include "actors/bosses/boss_run.hpp"
#include "actors/bosses/oni_tank.hpp"
#include "actors/bosses/stand_in.hpp"
#include "run/props.hpp"
#include "state/links.hpp"

#include <gtest/gtest.h>

namespace {

using actors::Arena;
using boss_run::BossRun;

// The robot's shots, as far as the boss can tell: its last life taken at once (the oni tank's
// mask first, then its cannon in the same frame).
void beat_stand_in(BossRun& r)
{
    for (const char* part :
         {"boss_stand_in", "joro_mask", "kirin_head", "chirizuka_head", "tanuki_body", "tank_mask",
          "tank_cannon", "moku_screen", "kappa_head", "yamajiji", "wanyudo_mask"})
        if (rt::Instance* p = r.g.first(part)) rt::write_number(*p, "hp", 0);
    for (rt::Instance* mask : r.g.all("menreiki_mask")) rt::write_number(*mask, "hp", 0);
}

TEST(Arenas, HaltWhereTheirThresholdIsFirstReachedAndHoldTheRunUntilWon)
{
    struct Case {
        const char* kind;
        double halt_x;
        bool robot_stands;
    };
    // Created at 525, three pixels a frame: -258 is the first step at or past -256, -255 past -253.
    const Case cases[] = {
        {"lvl_z_jorogumo", -258, true},  {"lvl_z_kirin", -258, true},       {"lvl_z_tanuki", -258, true},
        {"lvl_z_kappa", -258, true},     {"lvl_z_mokumokuren", -258, true}, {"lvl_z_oni_tank", -258, true},
        {"lvl_z_yamajiji", -255, false}, {"lvl_z_menreiki", -258, true},    {"lvl_z_wanyudo", -258, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        BossRun r;
        actors::arena* a = r.bring(c.kind);
        ASSERT_NE(a, nullptr);
        const int64_t id = a->id;
        EXPECT_EQ(a->activate, 0);
        ASSERT_TRUE(r.until_halt());
        EXPECT_DOUBLE_EQ(a->x, c.halt_x);
        r.frames(40);
        EXPECT_DOUBLE_EQ(a->x, c.halt_x) << "stands still through the fight";
        EXPECT_EQ(a->activate, 1);
        ASSERT_NE(r.robot(), nullptr);
        EXPECT_EQ(r.robot()->run, c.robot_stands ? 0 : 1);
        EXPECT_EQ(run::piece_count() - r.count("kappa_platform"), 1)
            << "the director waits while the arena covers its spot";
        EXPECT_FALSE(r.director()->spot_free());

        beat_stand_in(r);
        ASSERT_TRUE(r.frames_until([&] { return a->activate == 2; }, 200));
        const double won_x = a->x;
        r.frames(2);
        ASSERT_EQ(r.w().find(id), a);
        EXPECT_DOUBLE_EQ(a->x, won_x - 6) << "scrolls on";
        EXPECT_EQ(r.robot()->run, 1);
    }
}

TEST(Arenas, SetOutTheirPanelsAndBackdropAndCarryThemToTheHalt)
{
    BossRun r;
    actors::arena* a = r.bring("lvl_z_kirin");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(r.count_on_arena("pannel"), 3);
    rt::Instance* bg = r.g.first("kirin_bg");
    ASSERT_NE(bg, nullptr);
    r.frame();
    EXPECT_DOUBLE_EQ(bg->x, a->x + actors::kBgDx);
    EXPECT_DOUBLE_EQ(bg->y, a->y + actors::kBgDy);
    ASSERT_TRUE(r.until_halt());
    r.frames(5);
    EXPECT_DOUBLE_EQ(bg->x, a->x + actors::kBgDx) << "keeps to the halted arena";
    // The panels stand still with the one piece; the last one stands where the arena put it.
    std::vector<double> panel_x;
    for (rt::Instance* p : r.g.all("pannel")) panel_x.push_back(p->x - a->x);
    ASSERT_FALSE(panel_x.empty());
    EXPECT_DOUBLE_EQ(panel_x.back(), 864);
}

TEST(Arenas, HaltTimingFollowsTheThreePixelSteps)
{
    struct Case {
        const char* kind;
        double from, halt_x;
    };
    const Case cases[] = {
        {"lvl_z_jorogumo", 527, -256}, {"lvl_z_jorogumo", 526, -257}, {"lvl_z_kirin", 525, -258},
        {"lvl_z_yamajiji", 527, -253}, {"lvl_z_yamajiji", 525, -255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " from " + std::to_string(c.from));
        BossRun r;
        r.frames_until([&] { return r.director()->spot_free(); }, 2000);
        auto* a = static_cast<actors::arena*>(r.w().create(c.kind, c.from, boss_run::kMarkerY));
        double before = a->x;
        ASSERT_TRUE(r.frames_until(
            [&] {
                if (a->activate == 1) return true;
                before = a->x;
                return false;
            },
            1000));
        EXPECT_DOUBLE_EQ(a->x, c.halt_x);
        EXPECT_DOUBLE_EQ(before, c.halt_x) << "no move in the frame it halts";
    }
}

TEST(Arenas, TheRaijinArenaNeverHaltsOnItsOwn)
{
    BossRun r;
    actors::arena* a = r.bring("lvl_z_raijin");
    ASSERT_NE(a, nullptr);
    const int64_t id = a->id;
    EXPECT_NE(r.g.first("wanyudo_bg"), nullptr);
    bool halted = false, stood = false;
    r.frames_until(
        [&] {
            if (r.w().find(id) == nullptr) return true;
            halted |= a->activate != 0;
            stood |= r.robot() && r.robot()->run == 0;
            return false;
        },
        800);
    EXPECT_EQ(r.w().find(id), nullptr) << "scrolled through and left";
    EXPECT_FALSE(halted);
    EXPECT_FALSE(stood);
}

TEST(Arenas, GuardedHaltsRepeatWhileTheirCountedPartsStand)
{
    BossRun r;
    actors::arena* a = r.bring("lvl_z_oni_tank");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->stand_in, 0);
    auto* tank = r.w().first<actors::tank_wheels>();
    ASSERT_NE(tank, nullptr);
    EXPECT_DOUBLE_EQ(tank->x, a->x + 792);
    ASSERT_TRUE(r.until_halt());
    EXPECT_EQ(tank->activate, 1);
    r.robot()->run = 1;
    tank->activate = 5;
    r.frame();
    EXPECT_EQ(r.robot()->run, 0) << "forced again every frame";
    EXPECT_EQ(tank->activate, 1);
    // The mask gone: the tank's next phase is its own.
    r.g.first("tank_mask")->destroy();
    tank->activate = 2;
    r.robot()->run = 1;
    r.frames(3);
    EXPECT_EQ(tank->activate, 2);
    EXPECT_EQ(r.robot()->run, 1);
    EXPECT_EQ(a->activate, 1) << "still halted until the tank's fade lets go";
}

TEST(Arenas, RewardCoinsGoOnAtTheScrollsPaceOnceTheFightIsWon)
{
    // The three arenas that set the coins going; their own rule says the same, so the two must
    // not add up.
    for (const char* kind : {"lvl_z_yamajiji", "lvl_z_jorogumo", "lvl_z_kirin"}) {
        SCOPED_TRACE(kind);
        BossRun r;
        actors::arena* a = r.bring(kind);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(r.until_halt());
        r.frames(60);
        beat_stand_in(r);
        ASSERT_TRUE(r.frames_until([&] { return a->activate == 2; }, 400));
        r.frames(5);
        std::vector<std::pair<int64_t, double>> before;
        for (rt::Instance* c : r.g.all("mon_boss")) before.emplace_back(c->id, c->x);
        ASSERT_FALSE(before.empty());
        r.frame();
        int measured = 0;
        for (const auto& [id, x] : before) {
            const rt::Instance* coin = r.w().find(id);
            if (!coin) continue; // taken by the robot
            EXPECT_DOUBLE_EQ(coin->x, x - 3);
            ++measured;
        }
        EXPECT_GT(measured, 0);
    }
}

TEST(Arenas, TheKappaArenaBringsItsLastPanelAndHealthOnlyOnceTheRobotStands)
{
    BossRun r;
    actors::arena* a = r.bring("lvl_z_kappa");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(r.count_on_arena("pannel"), 2);
    // Its far end: where the third panel comes with the win.
    auto far_panels = [&] {
        int n = 0;
        for (rt::Instance* p : r.g.all("pannel"))
            if (p->x >= a->x + 800) ++n;
        return n;
    };
    ASSERT_TRUE(r.until_halt());
    r.frames(5);
    EXPECT_EQ(r.robot()->run, 0) << "on the pier the robot stands";
    // Won while the robot runs: nothing yet.
    r.robot()->run = 1;
    a->activate = 2;
    r.g.run(1);
    EXPECT_EQ(far_panels(), 0);
    r.robot()->run = 0;
    r.g.run(1);
    EXPECT_EQ(far_panels(), 1);
    EXPECT_EQ(r.robot()->run, 1);
    r.robot()->run = 0;
    r.g.run(2);
    EXPECT_EQ(far_panels(), 1) << "once only";
}

TEST(Arenas, TheKappaArenaWaitsForARobotToHalt)
{
    BossRun r;
    actors::arena* a = r.bring("lvl_z_kappa");
    ASSERT_NE(a, nullptr);
    const int64_t id = a->id;
    // The robot lost, and its death fade held off so the run room stays.
    r.robot()->destroy();
    state::destroy_every("death");
    r.g.run(300);
    ASSERT_NE(r.w().find(id), nullptr);
    EXPECT_EQ(a->activate, 0);
    EXPECT_LT(a->x, -258) << "scrolled past its threshold";
}

TEST(Arenas, TheFinalArenaFadesTheMusicAsItComesAndEndsTheRunWhenWon)
{
    BossRun r;
    rt::Audio& audio = r.g.engine().audio;
    actors::arena* a = r.bring("lvl_z_chirizuka");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(r.count_on_arena("pannel"), 2);
    auto* fin = static_cast<actors::lvl_z_chirizuka*>(a);
    ASSERT_TRUE(r.frames_until([&] { return fin->musicfade_flag == 1; }, 400));
    EXPECT_LT(a->x, r.robot()->x);
    EXPECT_GE(a->x + 2 * run::kScroll, r.robot()->x) << "the first frame its x is below the robot's";
    EXPECT_DOUBLE_EQ(audio.group_target(state::audio_group::kRunMusic), 0);
    ASSERT_TRUE(r.until_halt());
    EXPECT_DOUBLE_EQ(audio.group_gain(state::audio_group::kRunMusic),
                     state::volume_gain(player::mc().options_music))
        << "back at once";
    // Its boss comes out when the lullaby has ended.
    ASSERT_TRUE(r.frames_until([&] { return r.g.first("chirizuka_head") != nullptr; }, 600));
    beat_stand_in(r);
    ASSERT_TRUE(r.frames_until([&] { return a->activate == 3; }, 200));
    EXPECT_EQ(r.count("game_clear"), 1);
    EXPECT_EQ(r.count("character_teleport_effect"), 1);
    EXPECT_DOUBLE_EQ(r.robot()->alpha, 0);
    const double x = a->x;
    r.frames(3);
    EXPECT_DOUBLE_EQ(a->x, x) << "the final arena stays";
    EXPECT_EQ(r.count("game_clear"), 1);
}

// An arena whose boss is not built yet, where the stand-in fights; none once every boss is.
const char* stand_in_arena()
{
    BossRun r;
    for (const actors::ArenaRow& row : actors::arena_rows())
        if (*row.boss && !r.w().kind(row.boss)) return row.kind;
    return nullptr;
}

int count_backdrops(BossRun& r)
{
    int n = 0;
    for (const actors::ArenaRow& row : actors::arena_rows())
        for (const actors::ArenaContent& c : row.contents)
            if (std::string_view(c.kind).ends_with("_bg") || std::string_view(c.kind) == "moku_bg_sprite")
                n += r.count(c.kind);
    return n;
}

TEST(Arenas, AStandInFightCanBeWonBySheerPatience)
{
    const char* kind = stand_in_arena();
    if (!kind) GTEST_SKIP() << "every boss fights in its own arena";
    BossRun r;
    actors::arena* a = r.bring(kind);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->stand_in, 1);
    ASSERT_TRUE(r.until_halt());
    EXPECT_TRUE(r.frames_until([&] { return a->activate == 2; }, 700)) << "it gives up in the end";
}

// Swept away with the enemies, before the halt or during the fight, it still pays and lets the
// arena go, and the arena's backdrop leaves the room with it.
TEST(Arenas, AStandInSweptAwayStillLetsTheRunGoOn)
{
    const char* kind = stand_in_arena();
    if (!kind) GTEST_SKIP() << "every boss fights in its own arena";
    for (bool halted : {false, true}) {
        SCOPED_TRACE(halted ? "in the fight" : "scrolling in");
        BossRun r;
        actors::arena* a = r.bring(kind);
        ASSERT_NE(a, nullptr);
        if (halted) {
            ASSERT_TRUE(r.until_halt());
        }
        r.w().destroy_all<run::enemy_parent>();
        EXPECT_EQ(r.count("boss_stand_in"), 0);
        EXPECT_EQ(r.count("white_out"), 1) << "the reward, once";
        EXPECT_EQ(a->activate, 2);
        r.frames(3);
        ASSERT_NE(r.robot(), nullptr);
        EXPECT_EQ(r.robot()->run, 1);
        EXPECT_TRUE(r.frames_until([&] { return count_backdrops(r) == 0; }, 600)) << "the backdrop goes too";
    }
}

} // namespace
