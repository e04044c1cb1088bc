// The jorogumo fight in the real run: the drop, the volleys, the spiders, the defeat and what
// follows it, and a death in the middle of it.
#include "actors/bosses/boss_run.hpp"
#include "actors/bosses/jorogumo.hpp"
#include "state/run_flow.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using actors::joro_mask;
using boss_run::BossRun;
using Phase = joro_mask::Phase;

// Each number ends two kind names, joro_spawn_120 for an egg and joro_spider_120 for a spider, so
// one table serves both counters below.
constexpr int kEggKinds[] = {120, 150, 180, 210, 240};

// Sums over all five kinds, so a volley of three is counted whichever three of them it lays.
int eggs(BossRun& r)
{
    int n = 0;
    for (int a : kEggKinds) n += r.count(("joro_spawn_" + std::to_string(a)).c_str());
    return n;
}
int spiders(BossRun& r)
{
    int n = 0;
    for (int a : kEggKinds) n += r.count(("joro_spider_" + std::to_string(a)).c_str());
    return n;
}

// An arena halted with its mask woken.
struct Fight : boss_run::ArenaFight {
    explicit Fight(bool fire = false) : ArenaFight("lvl_z_jorogumo", fire) {}
    // Looked up afresh at each call and null once the mask is gone. After a possible defeat the
    // tests ask this again instead of reading the pointer they kept.
    joro_mask* mask() { return r.w().first<joro_mask>(); }
};

TEST(Jorogumo, ScrollsInAboveTheRoomThenDropsAndSettlesAtTheHalt)
{
    BossRun r;
    actors::arena* a = r.bring("lvl_z_jorogumo");
    ASSERT_NE(a, nullptr);
    joro_mask* m = r.w().first<joro_mask>();
    ASSERT_NE(m, nullptr);
    EXPECT_DOUBLE_EQ(m->y, a->y - 88) << "above the top of the room";
    EXPECT_EQ(r.count("joro_body") + r.count("joro_bleg") + r.count("joro_fleg"), 3);
    r.frames(30);
    EXPECT_DOUBLE_EQ(m->x, a->x + 624) << "keeps its place on the arena";
    ASSERT_TRUE(r.until_halt());
    EXPECT_EQ(m->phase(), Phase::descending) << "woken in the halting frame";
    EXPECT_DOUBLE_EQ(m->y, a->y - 88 + 4) << "and already one step down in it";
    EXPECT_EQ(r.music()->boss, 1) << "the arena's intro";
    EXPECT_EQ(r.count("bossintro_txt"), 1);
    EXPECT_EQ(r.robot()->run, 0);
    // The drop covers 232 px, from 88 above the arena's y to 144 below it, which is 58 steps of 4.
    // After 57 steps the mask is at exactly 140, which is not yet past the line, so it takes one
    // more.
    int frames = 0;
    ASSERT_TRUE(r.frames_until(
        [&] {
            ++frames;
            return m->phase() == Phase::laying;
        },
        100));
    EXPECT_EQ(frames, 58) << "4 px a frame from 88 above the arena past the line 140 below it";
    EXPECT_DOUBLE_EQ(m->y, a->y + 144);
    EXPECT_DOUBLE_EQ(m->x, a->x + 624) << "stands still while it drops";
    auto* body = r.g.first("joro_body");
    EXPECT_DOUBLE_EQ(body->x, m->x + 24);
    EXPECT_DOUBLE_EQ(body->y, m->y + 24);
}

TEST(Jorogumo, LaysAVolleyFortyFramesAfterLandingThenEveryEightyAndTheEggsHatch)
{
    Fight f;
    joro_mask* m = f.mask();
    ASSERT_TRUE(f.r.frames_until([&] { return m->phase() == Phase::laying; }, 100));
    EXPECT_EQ(m->flag, 39) << "the landing frame counts";
    // Sounds played before this point are dropped, so the single play expected below can only be
    // the volley's.
    f.r.g.clear_sounds();
    // The flag counts down by one a frame: 38 frames take it from 39 to 1 with nothing laid, and
    // the next frame lays the volley and sets it to 80 for the one after.
    f.r.frames(38);
    EXPECT_EQ(eggs(f.r), 0);
    f.r.frame();
    EXPECT_EQ(eggs(f.r), 3) << "the first volley";
    EXPECT_EQ(m->flag, 80);
    EXPECT_EQ(m->countdown, 24);
    EXPECT_EQ(f.r.plays("joro_spawn_sound"), 1);
    EXPECT_GE(f.r.count("explosion_sml"), 1) << "the body puffs in the volley's frame";
    // The legs step through their frames in the twelve frames before each volley.
    auto* leg = f.r.g.first("joro_fleg");
    // Only changes are recorded, so a leg frame that is held for several game frames appears once.
    // The closing 1 shows the legs back in their first pose when the next volley comes.
    std::vector<int> seen;
    for (int i = 0; i < 80; ++i) {
        f.r.frame();
        if (seen.empty() || seen.back() != static_cast<int>(leg->frame))
            seen.push_back(static_cast<int>(leg->frame));
        // The loop starts right after the laying frame, so i == 11 is the eggs' 12th frame since
        // then and i == 12 their 13th.
        if (i == 11) {
            EXPECT_EQ(eggs(f.r), 3) << "still there in their 12th frame";
        }
        if (i == 12) {
            EXPECT_EQ(eggs(f.r), 0) << "hatched in their 13th frame";
            EXPECT_EQ(spiders(f.r), 3);
        }
    }
    EXPECT_EQ(eggs(f.r), 3) << "the second volley, 80 frames on";
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 1}));
}

TEST(Jorogumo, TheTwentyFifthVolleyHatchesNothingAndPaysTheFullRewardOnce)
{
    Fight f;
    joro_mask* m = f.mask();
    ASSERT_TRUE(f.r.frames_until([&] { return m->phase() == Phase::laying; }, 100));
    // Jumps to the end of the fight instead of playing 24 volleys: one volley is left, two frames
    // away. The first frame must leave the mask in place, and the second lays the last volley and
    // ends the fight.
    m->countdown = 1;
    m->flag = 2;
    f.r.frame();
    ASSERT_NE(f.mask(), nullptr);
    f.r.frame(); // the last volley: laid and swept away in the same frame
    EXPECT_EQ(f.mask(), nullptr);
    EXPECT_EQ(eggs(f.r), 0);
    EXPECT_EQ(f.r.count("white_out"), 1);
    EXPECT_EQ(f.r.count("explosion_boss"), 1);
    EXPECT_EQ(f.r.music()->boss, 2);
    if (f.r.w().kind("mon_boss")) {
        EXPECT_EQ(f.r.count("mon_boss"), actors::kRewardCoins);
    }
    f.r.frames(5);
    EXPECT_EQ(f.r.count("white_out"), 1) << "once";
}

TEST(Jorogumo, AMaskBeatenWhileItDropsLaysNothingAndTheBodyFadesBeforeTheArenaGoesOn)
{
    Fight f;
    joro_mask* m = f.mask();
    f.r.frames(10);
    ASSERT_EQ(m->phase(), Phase::descending);
    m->hp = 0;
    f.r.frame();
    EXPECT_EQ(f.mask(), nullptr);
    EXPECT_EQ(eggs(f.r) + spiders(f.r), 0);
    EXPECT_EQ(f.r.count("white_out"), 1);
    auto* body = static_cast<actors::boss_piece*>(f.r.g.first("joro_body"));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->alph, 99) << "the body comes after the mask: it starts fading in the same frame";
    EXPECT_EQ(body->blend, rt::kBlack);
    // The counter rises at each look at the condition. The look that finds the arena going on is
    // the 100th, one more than the 99 steps left in the fade.
    int frames = 0;
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            ++frames;
            return f.a->activate == 2;
        },
        200));
    EXPECT_EQ(frames - 1, 99) << "the rest of its fade from 99";
    EXPECT_EQ(f.r.count("joro_body") + f.r.count("joro_bleg") + f.r.count("joro_fleg"), 0);
    // The robot's run is read one frame after the arena's change, not in the same frame.
    f.r.frame();
    EXPECT_EQ(f.r.robot()->run, 1);
}

TEST(Jorogumo, EggsLaidJustBeforeTheDefeatNeverHatch)
{
    Fight f;
    joro_mask* m = f.mask();
    ASSERT_TRUE(f.r.frames_until([&] { return eggs(f.r) == 3; }, 200));
    // Eggs hatch in their 13th frame. Five frames keep these short of it, and the 20 after the
    // defeat would take them well past it, so both an egg left lying and a spider hatched late
    // would show in the sum.
    f.r.frames(5);
    m->hp = 0;
    f.r.frames(20);
    EXPECT_EQ(eggs(f.r) + spiders(f.r), 0);
}

TEST(Jorogumo, SpidersChaseTheRobotBurstOnItAndGiveUpOnAnUprightCourse)
{
    Fight f;
    f.mask()->flag = 100000; // no volleys of its own in the way
    player::giga* g = f.r.robot();
    // A spider below and ahead, turning toward the robot.
    rt::Instance* s = f.r.w().create("joro_spider_180", g->x + 120, g->y + 8);
    ASSERT_NE(s, nullptr);
    // The ids are kept because a spider's pointer is no longer valid once it has burst, and the
    // lambda asks the world by id.
    const int64_t s_id = s->id;
    auto gone = [&](int64_t id) { return f.r.w().find(id) == nullptr; };
    EXPECT_DOUBLE_EQ(s->direction(), 180);
    f.r.g.run(1);
    EXPECT_NEAR(std::fabs(s->direction() - 180), 2, 1e-9) << "2 degrees a frame at most";
    // It reaches the robot: bursts, hurts once.
    const double hp = g->hp;
    // Clears any invulnerability left on the robot, or the hit would cost nothing and the expected
    // loss of 2 times damage_x would not come.
    g->hurt = 0;
    ASSERT_TRUE(f.r.frames_until([&] { return gone(s_id); }, 200));
    EXPECT_NEAR(g->hp, hp - 2 * player::mc().damage_x, 1e-9);
    // Into the invulnerable robot: bursts all the same, no damage.
    const int64_t t_id = f.r.w().create("joro_spider_180", g->x + 60, g->y + 8)->id;
    // Nothing sets hurt for this second spider: the first one's hit has just made the robot
    // invulnerable, so this part has to follow straight on from that one.
    const double hp2 = g->hp;
    ASSERT_TRUE(f.r.frames_until([&] { return gone(t_id); }, 200));
    EXPECT_DOUBLE_EQ(g->hp, hp2);
    // Behind and below the robot, heading just left of straight up: the course comes round to
    // exactly 90 degrees, and the spider is gone without a burst.
    rt::Instance* u = f.r.w().create("joro_spider_120", g->x - 100, g->y + 40);
    // At 2 degrees a frame, a course of 92 can land on exactly 90 in a single turn. From an odd
    // angle such as 91 it would step over it.
    u->set_motion(92, 2.5);
    u->angle = 92 - 180;
    const int64_t u_id = u->id;
    const int booms = f.r.count("explosion_mid");
    ASSERT_TRUE(f.r.frames_until([&] { return gone(u_id); }, 200));
    EXPECT_EQ(f.r.count("explosion_mid"), booms);
}

TEST(Jorogumo, ARobotFiringFromItsPlaceBeatsTheBossAndTheLevelMusicComesBackWithTheHealth)
{
    Fight f(true);
    EXPECT_EQ(f.r.plays(state::kBossIntro), 1) << "the arena's intro at the halt";
    joro_mask* m = f.mask();
    std::vector<Phase> phases{m->phase()};
    // Holds the last countdown seen while the mask was there, since the mask can't be read after
    // its defeat.
    int volleys_left = 0;
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            if (joro_mask* now = f.mask()) {
                if (phases.back() != now->phase()) phases.push_back(now->phase());
                volleys_left = now->countdown;
            }
            // The robot's health is refilled at each look, so the fight isn't cut short by its
            // death.
            if (f.r.robot()) f.r.robot()->hp = 42;
            return f.mask() == nullptr;
        },
        2100));
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::descending, Phase::laying}));
    // The limit of 2100 frames is long enough for an unbeaten boss to lay all 25 volleys: 58
    // frames of drop, 40 to the first volley and 24 times 80 make 2018. The mask's end alone
    // therefore proves no win, and the volleys left over do.
    EXPECT_GT(volleys_left, 1) << "shot down, not given up at its last volley";
    EXPECT_GE(f.r.plays(state::kBossTheme), 1) << "the theme after the intro";
    EXPECT_EQ(f.r.music()->boss, 2);
    EXPECT_EQ(f.r.count("white_out"), 1);
    EXPECT_EQ(f.r.count("mon_boss"), actors::kRewardCoins);
    f.r.fire = false;
    ASSERT_TRUE(f.r.frames_until([&] { return f.a->activate == 2; }, 200));
    EXPECT_EQ(f.r.music()->boss, 2) << "silent until the health is taken";
    // Cleared before the health is taken, so the one play of the level theme counted below belongs
    // to the music's return.
    f.r.g.clear_sounds();
    ASSERT_TRUE(f.r.take_octet());
    EXPECT_EQ(f.r.music()->boss, 0);
    f.r.frame();
    EXPECT_EQ(f.r.plays(state::kLevelTheme), 1) << "the level theme again";
}

TEST(Jorogumo, ADeathInTheFightAndABoughtContinueRestoreTheRunBeforeTheArena)
{
    Fight f;
    // Far enough for the fight to be well under way: the mask lands after about 57 frames, lays
    // its first volley 39 later, and the eggs hatch 13 after that, at about 109.
    f.r.frames(120);
    ASSERT_TRUE(f.r.die_and_buy_continue());
    auto* a = f.r.arena();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->activate, 0) << "scrolling in again";
    EXPECT_GT(a->x, -256);
    // Arena and mask are both looked up again after the continue, because the objects from before
    // the death can't be counted on any more.
    joro_mask* m = f.mask();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->phase(), Phase::scrolling_in);
    EXPECT_DOUBLE_EQ(m->hp, 500);
    EXPECT_EQ(f.r.robot()->hp, 42);
    EXPECT_NE(f.r.music()->boss, 1);
    EXPECT_TRUE(f.r.until_halt());
}

} // namespace
