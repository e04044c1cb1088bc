// The kappa fight in the real run: the carry-in, the platform waves over the water, the two
// attacks, the head's defeat and the body's fade, and a death in the middle of it.
#include "actors/bosses/boss_run.hpp"
#include "actors/bosses/fighter.hpp"
#include "actors/bosses/kappa.hpp"
#include "runtime/math.hpp"
#include "state/links.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace {

using actors::kappa_body;
using actors::kappa_head;
using boss_run::BossRun;
using Phase = kappa_body::Phase;

// A kappa arena already halted, with a robot that doesn't shoot. Its own frames() protects the
// robot, while r.frame() and r.frames() leave it open to hits, so a test picks one or the other by
// whether damage matters to it.
struct Fight : boss_run::ArenaFight {
    Fight() : ArenaFight("lvl_z_kappa", false) {}
    kappa_body* body() { return r.w().first<kappa_body>(); }
    kappa_head* head() { return r.w().first<kappa_head>(); }
    int platforms() { return r.count("kappa_platform"); }
    // Full health and 30 frames of invulnerability, renewed before each frame, keep hits from
    // ending a test that is about something else. The robot may be missing, hence the check.
    void shelter()
    {
        if (player::giga* g = r.robot()) {
            g->hp = 42;
            g->hurt = 30;
        }
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            shelter();
            r.frame();
        }
    }
};

TEST(Kappa, RidesInUnseenWhileItsHeadStartsTheIntroJustBeforeTheHalt)
{
    BossRun r;
    actors::arena* a = r.bring("lvl_z_kappa");
    ASSERT_NE(a, nullptr);
    kappa_body* b = r.w().first<kappa_body>();
    ASSERT_NE(b, nullptr);
    r.frame();
    EXPECT_DOUBLE_EQ(b->alpha, 0);
    EXPECT_DOUBLE_EQ(b->x, a->x + 912);
    kappa_head* h = r.w().first<kappa_head>();
    EXPECT_DOUBLE_EQ(h->x, b->x - 112);
    EXPECT_DOUBLE_EQ(h->y, b->y - 16);
    // The body moves 3 px to the left each frame while it rides in. The jet was placed from where
    // the body stood before that step, so it is found 3 px further right than its offset of 176.
    EXPECT_DOUBLE_EQ(r.g.first("kappa_jet2")->x, b->x + 3 + 176) << "placed before the body's move";
    EXPECT_EQ(r.count("kappa_water"), 1);
    // Latched with |= because the moment is short: the head rides at the arena's x + 800 (912 -
    // 112), so it passes 550 when the arena passes -250, just ahead of the halt.
    bool intro_before_halt = false;
    ASSERT_TRUE(r.frames_until(
        [&] {
            intro_before_halt |= a->phase() == actors::Arena::scrolling_in && h->mus == 1;
            return a->phase() == actors::Arena::fight;
        },
        600));
    EXPECT_TRUE(intro_before_halt) << "the head passes x 550 a frame or two before the halt";
    EXPECT_EQ(r.count("bossintro_txt"), 1);
    EXPECT_EQ(b->activate, 1);
    EXPECT_EQ(r.count("kappa_platform"), 0);
    r.frame();
    EXPECT_EQ(r.count("kappa_platform"), 11) << "the first wave in the frame after the halt";
    // The 3 added back allow for a first step to the left: a platform placed at 528 may stand at
    // 525 by now.
    for (rt::Instance* p : r.g.all("kappa_platform")) EXPECT_GE(p->x + 3, 528) << "right of the view";
    EXPECT_NEAR(b->hspeed, -0.35, 1e-9) << "slowed to its patrol";
    // Starts at 1 for the frame already run since the halt. Reaching 100 in 50 frames means the
    // body gains 2 a frame.
    int frames = 1;
    ASSERT_TRUE(r.frames_until(
        [&] {
            ++frames;
            return b->alph == 100;
        },
        100));
    EXPECT_EQ(frames, 50) << "faded in over 50 frames";
    // The phase changes one frame after the body is fully visible, so fighting can't be expected
    // before this.
    r.frame();
    EXPECT_EQ(b->phase, Phase::fighting);
}

TEST(Kappa, TheBodyBobsEvenlyAboutItsLineAndTheWavesStandAtTheirPlacesOverTheArena)
{
    BossRun r;
    actors::arena* a = r.bring("lvl_z_kappa");
    ASSERT_NE(a, nullptr);
    kappa_body* b = r.w().first<kappa_body>();
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->y, a->y + 64);
    // Both start outside any real position, so the first frame sets them. As y grows downward,
    // high holds the lowest place on the screen and low the highest.
    double low = 1e9, high = -1e9;
    int lowest_at = 0, frame = 0;
    bool waves_checked = false;
    // 300 frames are more than one full bob of 276, so both ends are passed. The body starts at
    // its lowest, 64 below the arena's y, and the line it swings about is at 40, which puts the
    // top at 16.
    while (frame < 300) {
        r.frame();
        ++frame;
        if (b->y > high) high = b->y;
        if (b->y < low) {
            low = b->y;
            lowest_at = frame;
        }
        // Checked once, in the first frame that has platforms, and relative to the arena's y. The
        // heights are sorted because the order in which a wave is made doesn't matter here.
        if (!waves_checked && r.count("kappa_platform") > 0) {
            waves_checked = true;
            std::vector<double> ys;
            for (rt::Instance* p : r.g.all("kappa_platform")) ys.push_back(p->y - a->y);
            std::sort(ys.begin(), ys.end());
            EXPECT_EQ(ys, (std::vector<double>{96, 112, 128, 144, 144, 144, 160, 176, 176, 176, 208}));
        }
    }
    EXPECT_TRUE(waves_checked);
    // From rest 24 below its line, as far above it, at the half of its 276-frame period.
    EXPECT_NEAR(high, a->y + 64, 0.5);
    EXPECT_NEAR(low, a->y + 16, 0.5);
    EXPECT_NEAR(lowest_at, 138, 2);
}

TEST(Kappa, ThePlatformsAreGroundTheRobotRidesButTheyBurstOnItsLeadingSide)
{
    // The loss is 4 times damage_x, so 1 costs 4 and 1.5 costs 6, while a robot with hurt above 0
    // loses nothing though the platform still bursts.
    struct Case {
        double damage_x, expected;
        int hurt;
    };
    for (const Case& c : {Case{1, 4, 0}, Case{1.5, 6, 0}, Case{1.5, 0, 30}}) {
        Fight f;
        f.r.frame();
        player::giga* g = f.r.robot();
        player::mc().damage_x = c.damage_x;
        g->hurt = c.hurt;
        const double hp = g->hp;
        // Counted before the extra platform is made, so an equal count after the burst means that
        // it went and the wave stayed whole.
        const int before = f.platforms();
        // One coming at the standing robot's side.
        const int64_t id = f.r.w().create("kappa_platform", g->x + 40, g->y + 16)->id;
        ASSERT_TRUE(f.r.g.run_until([&] { return f.r.w().find(id) == nullptr; }, 30)); // the robot stands
        EXPECT_DOUBLE_EQ(g->hp, hp - c.expected) << c.damage_x << " " << c.hurt;
        EXPECT_EQ(f.platforms(), before) << "only that one";
    }
    // Riding one: the robot lands on it and runs.
    Fight f;
    f.r.frame();
    player::giga* g = f.r.robot();
    rt::Instance* p = f.r.w().create("kappa_platform", g->x - 8, g->y + 8);
    // Stopped, so that it stays under the robot. The robot's feet are 48 below its y, so placing
    // it 60 above the platform leaves a fall of 12 px, which the 20 frames below give it time for.
    p->set_speed(0);
    g->y = p->y - 60;
    g->vspeed = 0;
    f.r.g.run(20);
    ASSERT_NE(f.r.w().find(p->id), nullptr);
    EXPECT_LE(g->y + 48, p->y + 1) << "standing on top";
    EXPECT_EQ(g->run, 1);
}

TEST(Kappa, TwelveAndMoreLevelPiecesAtOnceKeepTheDirectorWaitingAndMakeNoCheckpoint)
{
    Fight f;
    // The first wave comes in the frame after the halt, and its eleven platforms alone would not
    // make the 12 pieces expected next.
    f.frames(2);
    EXPECT_GE(run::piece_count(), 12);
    EXPECT_EQ(run::only_piece(), nullptr) << "no single piece to read";
    EXPECT_FALSE(f.r.director()->spot_free());
    // Every platform crosses the checkpoint line; none makes one.
    state::destroy_every("autosave");
    // Checkpoints from before the fight have just been removed, so any found in this loop was made
    // while the platforms crossed.
    for (int i = 0; i < 300; ++i) {
        f.shelter();
        f.r.frame();
        ASSERT_EQ(f.r.count("autosave"), 0) << "frame " << i;
    }
    // Early bursts bring the next wave sooner, and a wave is always eleven.
    state::destroy_every("kappa_platform");
    // One platform is put back where all were destroyed, and the next frame adds a whole wave to
    // it: 1 + 11 = 12.
    f.r.w().create("kappa_platform", 600, 100);
    f.r.frame();
    EXPECT_EQ(f.platforms(), 12);
}

TEST(Kappa, TheHeadSpitsThreeFireballsFortyFramesAfterOpeningOrSendsThreeTorpedoes)
{
    Fight f;
    f.frames(5);
    kappa_body* b = f.body();
    // A fireball cycle, from its draw.
    b->fire = 0;
    f.frames(1);
    // Set after the frame in which the body draws its attack, since a value written earlier would
    // be replaced by the draw. From here fire counts up: the mouth opens at 200, the fireballs
    // leave at 240, and at 260 the cycle returns to 0.
    b->firetype = 0;
    ASSERT_TRUE(f.r.frames_until([&] { return b->fire == 200; }, 300));
    EXPECT_EQ(f.head()->frame, 1) << "the mouth opens";
    EXPECT_EQ(f.r.count("kappa_fireball1"), 0);
    f.r.g.clear_sounds();
    f.frames(40);
    EXPECT_EQ(f.r.count("kappa_fireball1") + f.r.count("kappa_fireball2") + f.r.count("kappa_fireball3"), 3);
    EXPECT_EQ(f.r.plays("kappa_flame_sound"), 1);
    EXPECT_NEAR(f.r.g.first("kappa_fireball3")->direction(), 265, 1e-9);
    f.frames(20);
    EXPECT_EQ(f.head()->frame, 0);
    EXPECT_EQ(b->fire, 0);
    // A torpedo cycle.
    f.frames(1);
    b->firetype = 1;
    std::vector<int> torpedoes;
    int before = 0;
    for (int i = 0; i < 262; ++i) {
        f.shelter();
        f.r.frame();
        const int n = f.r.count("kappa_torpedo");
        // The third torpedo leaves in the frame in which fire wraps from 260 to 0, so a 0 read
        // here is recorded as 260.
        if (n > before) torpedoes.push_back(b->fire == 0 ? 260 : b->fire);
        // Follows the count down as well as up, so a torpedo that has left doesn't hide the next
        // one launched.
        before = n;
    }
    EXPECT_EQ(torpedoes, (std::vector<int>{200, 230, 260}));
}

TEST(Kappa, ATorpedoTurnsHalfADegreeAFrameAndOneHeadingStraightUpIsGone)
{
    Fight f;
    player::giga* g = f.r.robot();
    rt::Instance* t = f.r.w().create("kappa_torpedo", g->x + 200, g->y - 100);
    const double before = t->direction();
    f.r.g.run(1);
    EXPECT_NEAR(std::fabs(t->direction() - before), 0.5, 1e-9);
    EXPECT_NEAR(t->speed(), std::sqrt(2.0), 1e-9);
    rt::Instance* up = f.r.w().create("kappa_torpedo", g->x + 300, g->y + 200);
    up->set_motion(90, std::sqrt(2.0));
    static_cast<actors::kappa_torpedo*>(up)->activate =
        run::kActive; // no steering: it keeps its upright course
    const int64_t id = up->id;
    f.r.g.run(1);
    EXPECT_EQ(f.r.w().find(id), nullptr);
}

TEST(Kappa, TheHeadsDefeatClearsTheFightLeavesTheFireballsAndTheBodyFadesBeforeTheArenaGoesOn)
{
    Fight f;
    // By now the body has faded in, which takes 50 frames, and the fight proper has begun.
    f.frames(60);
    f.r.w().create("kappa_fireball2", 300, 50);
    f.r.w().create("kappa_torpedo", 300, 80);
    f.head()->hp = 0;
    f.r.frame();
    EXPECT_EQ(f.head(), nullptr);
    EXPECT_EQ(f.body()->activate, 2);
    EXPECT_EQ(f.platforms() + f.r.count("kappa_jet1") + f.r.count("kappa_torpedo") + f.r.count("kappa_water"),
              0);
    EXPECT_EQ(f.r.count("kappa_fireball2"), 1) << "fireballs fly on";
    EXPECT_EQ(f.r.count("white_out"), 1);
    EXPECT_EQ(f.r.count("mon_boss"), actors::kRewardCoins);
    EXPECT_EQ(f.r.music()->boss, 2);
    int frames = 0;
    // Checked at each look, not just at the end: the body is still there while it fades, and a
    // wave that came and went in between would otherwise pass unnoticed.
    bool quiet = true;
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            ++frames;
            quiet &= f.platforms() == 0 && f.r.count("kappa_torpedo") == 0;
            return f.a->phase() == actors::Arena::won;
        },
        200));
    EXPECT_TRUE(quiet) << "no platform or torpedo while it fades";
    EXPECT_NEAR(frames, 101, 1);
    EXPECT_EQ(f.body(), nullptr);
}

TEST(Kappa, ARobotJumpingAndFiringFromThePierAndItsPlatformsBeatsTheHead)
{
    Fight f;
    boss_run::Fighter pilot{f.r, true};
    // Records changes of phase up to the look that finds the head gone. The body must have arrived
    // once and then kept fighting, with no step back.
    std::vector<Phase> phases{f.body()->phase};
    ASSERT_TRUE(pilot.until(
        [&] {
            if (f.body() && phases.back() != f.body()->phase) phases.push_back(f.body()->phase);
            return f.head() == nullptr;
        },
        9000))
        << "head life " << f.head()->hp;
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::arriving, Phase::fighting}));
    EXPECT_EQ(f.r.music()->boss, 2);
    ASSERT_TRUE(f.r.frames_until([&] { return f.a->phase() == actors::Arena::won; }, 200));
    // Printed for whoever tunes the fight; the frames and hits are not checked against anything.
    std::cout << "kappa beaten in " << pilot.frames << " frames, " << pilot.hits << " hits taken\n";
}

} // namespace
