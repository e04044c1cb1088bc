// The oni tank fight in the real run: the creep to the wall, the held lives, the two fire cycles,
// the instant kill, the defeat and what follows it, and a death in the middle of it.
#include "actors/bosses/boss_run.hpp"
#include "actors/bosses/fighter.hpp"
#include "actors/bosses/oni_tank.hpp"
#include "runtime/math.hpp"

#include <gtest/gtest.h>

#include <iostream>

namespace {

using actors::tank_wheels;
using boss_run::BossRun;
using Phase = tank_wheels::Phase;

// An arena halted with its tank woken.
struct Fight : boss_run::ArenaFight {
    std::vector<Phase> phases{Phase::at_wall};
    explicit Fight(bool fire = false) : ArenaFight("lvl_z_oni_tank", fire) {}
    tank_wheels* tank() { return r.w().first<tank_wheels>(); }
    actors::tank_part* part(const char* k) { return static_cast<actors::tank_part*>(r.g.first(k)); }
    void frame()
    {
        if (tank() && phases.back() != tank()->phase) phases.push_back(tank()->phase);
        r.frame();
    }
    bool until(const std::function<bool()>& pred, int max = 400)
    {
        for (int i = 0; i < max; ++i) {
            if (pred()) return true;
            frame();
        }
        return pred();
    }
    // The frames, counted from now, in which the kind's count rose, over n frames.
    std::vector<int> arrivals(const char* kind, int n)
    {
        std::vector<int> at;
        int before = r.count(kind);
        for (int i = 1; i <= n; ++i) {
            if (r.robot()) {
                r.robot()->hp = 42;
                r.robot()->hurt = 30;
            }
            frame();
            const int now = r.count(kind);
            if (now > before) at.push_back(i);
            before = now;
        }
        return at;
    }
};

TEST(OniTank, ScrollsInBehindItsWallThenCreepsIntoItAndTheWallBreaksWithTheIntro)
{
    BossRun r;
    actors::arena* a = r.bring("lvl_z_oni_tank");
    ASSERT_NE(a, nullptr);
    r.frames(30);
    rt::Instance* wall = r.g.first("tank_wall");
    ASSERT_NE(wall, nullptr);
    EXPECT_DOUBLE_EQ(wall->x, a->x + 768);
    tank_wheels* t = r.w().first<tank_wheels>();
    EXPECT_DOUBLE_EQ(t->x, a->x + 792);
    ASSERT_TRUE(r.until_halt());
    r.frame();
    EXPECT_EQ(t->phase, Phase::at_wall);
    EXPECT_NEAR(t->hspeed, -0.3, 1e-9);
    EXPECT_EQ(r.robot()->run, 0);
    int frames = 0;
    ASSERT_TRUE(r.frames_until(
        [&] {
            ++frames;
            return r.count("tank_wall") == 0;
        },
        100));
    EXPECT_NEAR(frames, 27, 2) << "an 8-pixel gap at 0.3 a frame";
    EXPECT_GE(r.count("explosion_mid"), 4);
    EXPECT_EQ(r.music()->boss, 1);
    EXPECT_EQ(r.count("bossintro_txt"), 1);
    r.frame();
    EXPECT_EQ(t->phase, Phase::mask);
}

TEST(OniTank, NoHitDestroysTheMaskWhileTheWallStandsNorTheCannonWhileTheMaskLives)
{
    Fight f;
    auto* mask = f.part("tank_mask");
    auto* cannon = f.part("tank_cannon");
    mask->hp -= 5000;
    cannon->hp -= 5000;
    f.frame();
    EXPECT_DOUBLE_EQ(mask->hp, 300);
    EXPECT_DOUBLE_EQ(cannon->hp, 75);
    ASSERT_TRUE(f.until([&] { return f.r.count("tank_wall") == 0; }, 100));
    f.frame();
    cannon->hp -= 5000;
    f.frame();
    EXPECT_DOUBLE_EQ(cannon->hp, 75) << "the mask still stands";
    mask->hp -= 299;
    f.frame();
    EXPECT_DOUBLE_EQ(mask->hp, 1) << "no longer held";
}

TEST(OniTank, TheMaskFiresFiftyFramesAfterTheWallBreaksInBurstsOfFiveZapsOrThreeFlames)
{
    Fight f;
    ASSERT_TRUE(f.until([&] { return f.r.count("tank_wall") == 0; }, 100));
    EXPECT_EQ(f.tank()->fire, 0);
    // Shots of both kinds, for several cycles; the robot is kept alive.
    std::vector<int> zaps, flames;
    int before_z = 0, before_f = 0;
    for (int i = 1; i <= 600; ++i) {
        f.r.robot()->hp = 42;
        f.r.robot()->hurt = 30;
        f.frame();
        const int z = f.r.count("tank_shot1"), fl = f.r.count("tank_shot2a");
        if (z > before_z) zaps.push_back(i);
        if (fl > before_f) flames.push_back(i);
        before_z = z;
        before_f = fl;
    }
    ASSERT_FALSE(zaps.empty());
    ASSERT_FALSE(flames.empty());
    EXPECT_EQ(std::min(zaps.front(), flames.front()), 50) << "the first shot 50 frames after the wall";
    // Zaps come in bursts of five, 3 frames apart.
    for (size_t i = 0; i + 4 < zaps.size(); i += 5)
        for (size_t k = 1; k < 5; ++k) EXPECT_EQ(zaps[i + k] - zaps[i], static_cast<int>(3 * k)) << i;
    EXPECT_EQ(zaps.size() % 5, 0u);
    EXPECT_GT(f.r.plays("oni_zap_short"), 0);
    EXPECT_GT(f.r.plays("oni_flame_shot"), 0);
}

TEST(OniTank, OnceTheMaskFallsTheCannonFiresThreeZapsOverSixFramesAndTheTankSlows)
{
    Fight f;
    ASSERT_TRUE(f.until([&] { return f.r.count("tank_wall") == 0; }, 100));
    f.part("tank_mask")->hp = 0;
    f.frame();
    EXPECT_EQ(f.r.count("tank_mask"), 0);
    EXPECT_EQ(f.tank()->activate, 2);
    EXPECT_NEAR(f.tank()->hspeed, -0.2, 1e-9);
    EXPECT_NEAR(f.tank()->image_speed, 0.15, 1e-9);
    EXPECT_EQ(f.r.count("explosion_lrg"), 1);
    EXPECT_EQ(f.r.count("white_out"), 0) << "the mask pays no reward";
    const std::vector<int> zaps = f.arrivals("tank_shot1", 800);
    ASSERT_GE(zaps.size(), 3u);
    // Bursts of three (53, 56, 59) or single zaps when the type was still open: every gap inside a
    // burst is 3 frames, and no group spans more than 6.
    size_t start = 0;
    for (size_t i = 1; i <= zaps.size(); ++i)
        if (i == zaps.size() || zaps[i] - zaps[i - 1] > 3) {
            EXPECT_LE(zaps[i - 1] - zaps[start], 6) << "a burst at " << zaps[start];
            start = i;
        }
    EXPECT_EQ(f.phases.back(), Phase::cannon);
}

TEST(OniTank, TouchingTheMaskOrTheCannonKillsTheRobotEvenWhileItIsInvulnerable)
{
    for (const char* part : {"tank_mask", "tank_cannon"}) {
        Fight f;
        rt::Instance* p = f.r.g.first(part);
        player::giga* g = f.r.robot();
        g->hurt = 30;
        g->x = p->x;
        g->y = p->y;
        f.r.g.run(1);
        EXPECT_TRUE(!f.r.robot() || f.r.robot()->hp <= 0) << part;
    }
}

// A double jump clears the tank; had it then crept on off the screen, the fight would never end.
TEST(OniTank, ARobotThatGetsOverTheTankIsCrushedAllTheSame)
{
    for (const double behind : {-100.0, 60.0}) { // the tank left of the robot, then still ahead of it
        Fight f;
        player::giga* g = f.r.robot();
        ASSERT_NE(g, nullptr);
        f.tank()->x = g->x + behind;
        f.r.g.run(1); // the mask and the cannon ride the chassis to its new place
        const rt::Shape mask = f.part("tank_mask")->shape(), robot = f.r.robot()->shape();
        ASSERT_EQ(mask.x1 <= robot.x0, behind < 0) << "the mask is behind the robot";
        f.r.robot()->hurt = 30;
        f.r.g.run(1);
        if (behind < 0)
            EXPECT_TRUE(!f.r.robot() || f.r.robot()->hp <= 0);
        else
            EXPECT_TRUE(f.r.robot() && f.r.robot()->hp > 0);
    }
}

TEST(OniTank, ARobotJumpingAndFiringFromItsPlaceBeatsTheMaskThenTheCannonAndTheArenaGoesOn)
{
    Fight f;
    boss_run::Fighter pilot{f.r, true}; // the mask stands above its shots' line
    ASSERT_TRUE(pilot.until(
        [&] {
            if (f.tank() && f.phases.back() != f.tank()->phase) f.phases.push_back(f.tank()->phase);
            return f.r.count("tank_cannon") == 0;
        },
        3000));
    EXPECT_EQ(f.phases, (std::vector<Phase>{Phase::at_wall, Phase::mask, Phase::cannon}));
    EXPECT_EQ(f.r.music()->boss, 2);
    EXPECT_EQ(f.r.count("white_out"), 1);
    int frames = 0;
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            ++frames;
            return f.a->phase() == actors::Arena::won;
        },
        200));
    EXPECT_NEAR(frames, 101, 1) << "the chassis fades for 100 frames";
    EXPECT_EQ(f.r.count("tank_wheels"), 0);
    std::cout << "oni tank beaten in " << pilot.frames << " frames, " << pilot.hits << " hits taken\n";
}

} // namespace
