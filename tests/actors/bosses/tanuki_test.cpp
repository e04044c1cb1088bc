// The tanuki fight in the real run: the drop, the cycle of leaves, dash and roll back, the
// bottles, the defeat and what follows it, and a death in the middle of it.
#include "actors/bosses/boss_run.hpp"
#include "actors/bosses/fighter.hpp"
#include "actors/bosses/tanuki.hpp"
#include "runtime/math.hpp"

#include <gtest/gtest.h>

#include <iostream>
#include <map>

namespace {

using actors::tanuki_body;
using boss_run::BossRun;
using Phase = tanuki_body::Phase;

// An arena halted with its tanuki woken.
struct Fight : boss_run::ArenaFight {
    explicit Fight(bool fire = false) : ArenaFight("lvl_z_tanuki", fire) {}
    // Looked up afresh at each call, so it turns null once the tanuki is destroyed; the defeat
    // test waits for exactly that.
    tanuki_body* body() { return r.w().first<tanuki_body>(); }
    std::vector<Phase> phases{Phase::dropping}; // as the frames below see them
    // Wraps the wanted condition so that each look also notes the phase when it differs from the
    // last one noted. The list therefore holds changes of phase, not frames. Frames run straight
    // through r are not sampled, so a phase that came and went within them would be missing from
    // the list.
    bool until(const std::function<bool()>& pred, int max = 400)
    {
        return r.frames_until(
            [&] {
                if (body() && phases.back() != body()->phase) phases.push_back(body()->phase);
                return pred();
            },
            max);
    }
    // Runs until the body's cycle counter reads `ani` (after its frame handler).
    bool until_ani(int ani, int max = 400)
    {
        return until([&] { return body() && body()->ani == ani; }, max);
    }
    // Frames until the body stands still.
    int frames_to_stop()
    {
        int n = 0;
        until(
            [&] {
                ++n;
                return rt::eq(body()->hspeed, 0);
            },
            60);
        return n - 1;
    }
};

TEST(Tanuki, RidesInAboveTheViewThenDropsLandsOnItsWheelsAndStartsTheIntro)
{
    BossRun r;
    actors::arena* a = r.bring("lvl_z_tanuki");
    ASSERT_NE(a, nullptr);
    tanuki_body* b = r.w().first<tanuki_body>();
    ASSERT_NE(b, nullptr);
    r.frames(20);
    EXPECT_DOUBLE_EQ(b->x, a->x + 496) << "keeps its place on the arena";
    EXPECT_DOUBLE_EQ(b->y, a->y - 200);
    EXPECT_EQ(r.count("tanuki_tail") + r.count("tanuki_eyes") + r.count("tanuki_wheels"), 3);
    ASSERT_TRUE(r.until_halt());
    EXPECT_EQ(b->phase, Phase::dropping) << "woken in the halting frame";
    EXPECT_EQ(b->activate, 2);
    EXPECT_EQ(r.robot()->run, 0);
    EXPECT_EQ(r.count("bossintro_txt"), 0) << "the landing brings the intro, not the halt";
    r.g.clear_sounds();
    // Starts at 1 and has 1 taken off again below, so the checked figure is the number of looks at
    // the condition: 33 looks leave frames at 34. The other tests that start their count at 1 work
    // the same way.
    int frames = 1;
    ASSERT_TRUE(r.frames_until(
        [&] {
            ++frames;
            return b->phase == Phase::landed;
        },
        60));
    EXPECT_EQ(frames - 1, 33) << "the landing comes in the 33rd frame of the fight";
    EXPECT_DOUBLE_EQ(b->y, a->y + 80);
    EXPECT_DOUBLE_EQ(b->x, a->x + 496);
    EXPECT_EQ(r.plays("nurikabe_land_sound"), 1);
    EXPECT_EQ(r.music()->boss, 1);
    EXPECT_EQ(r.count("bossintro_txt"), 1);
    r.frame();
    rt::Instance* wheels = r.g.first("tanuki_wheels");
    EXPECT_DOUBLE_EQ(wheels->x, b->x);
    // The body came to rest at 80 below the arena's top and the wheels' own origin is at 216, so
    // they ride 136 below the body.
    EXPECT_DOUBLE_EQ(wheels->y + 40, a->y + 256) << "the wheels stand on the ground";
}

// One full cycle is followby its counter, ani: leaves at 1, 31 and 61, the dash from 135, the roll
// back under way by 185. The second dash is measured too, because the roll back ends 2 pixels to
// the right of where the first dash began.
TEST(Tanuki, TheCycleSendsThreeLeavesThenDashesAndRollsBackToItsLimits)
{
    Fight f;
    tanuki_body* b = f.body();
    const double ax = f.a->x;
    int frames = 1;
    ASSERT_TRUE(f.until([&] {
        ++frames;
        return b->ani == 1;
    }));
    EXPECT_EQ(frames - 1, 101) << "the first leaf in the 101st frame of the fight";
    EXPECT_EQ(f.r.count("tanuki_leaf1"), 1);
    EXPECT_EQ(f.r.g.first("tanuki_eyes")->alpha, 1) << "the eyes glow";
    ASSERT_TRUE(f.until_ani(31));
    EXPECT_EQ(f.r.count("tanuki_leaf2"), 1);
    ASSERT_TRUE(f.until_ani(61));
    EXPECT_EQ(f.r.count("tanuki_leaf3"), 1);
    ASSERT_TRUE(f.until_ani(85));
    EXPECT_EQ(f.r.g.first("tanuki_eyes")->alpha, 0);
    ASSERT_TRUE(f.until_ani(134));
    EXPECT_DOUBLE_EQ(b->x, ax + 496);
    f.r.g.clear_sounds();
    // At 134 the body is still at its place. This frame gets the dash going first, since
    // frames_to_stop would end on its first look at a body that stands still.
    f.r.frame();
    // 64 pixels in 8 frames is 8 a frame. The roll back covers 66 pixels in 33 frames, 2 a frame,
    // and the second dash 72 pixels in 9 frames, again 8 a frame.
    EXPECT_EQ(f.frames_to_stop(), 8) << "the first dash: +496 to +432 in 8 frames";
    EXPECT_DOUBLE_EQ(b->x, ax + 432);
    EXPECT_EQ(f.r.plays("tanuki_stop"), 1);
    ASSERT_TRUE(f.until_ani(185));
    EXPECT_EQ(f.frames_to_stop(), 33) << "33 frames of rolling back";
    EXPECT_DOUBLE_EQ(b->x, ax + 498);
    EXPECT_EQ(f.r.g.first("tanuki_wheels")->frame, 0) << "the wheels held at rest";
    // The next cycle's dash starts from +498 and runs one frame longer.
    ASSERT_TRUE(f.until([&] { return b->ani == 135 && b->phase == Phase::dash; }));
    EXPECT_EQ(f.frames_to_stop(), 9);
    EXPECT_DOUBLE_EQ(b->x, ax + 426);
    EXPECT_EQ(f.phases,
              (std::vector<Phase>{Phase::dropping, Phase::landed, Phase::leaves, Phase::wind_up, Phase::dash,
                                  Phase::roll_back, Phase::leaves, Phase::wind_up, Phase::dash}));
}

TEST(Tanuki, TheDashNeverHurtsOnlyLeavesAndBottlesDo)
{
    Fight f;
    ASSERT_TRUE(f.until_ani(135));
    player::giga* g = f.r.robot();
    // The robot stands in the tanuki's way; nothing else can reach it.
    g->x = f.body()->x - 40;
    // Clears the robot's invulnerability; with it left on, an unchanged hp would prove nothing
    // about the dash.
    g->hurt = 0;
    state::destroy_every("tanuki_sake");
    for (const char* leaf : {"tanuki_leaf1", "tanuki_leaf2", "tanuki_leaf3"}) state::destroy_every(leaf);
    const double hp = g->hp;
    // Twenty frames outlast the whole dash of 8 or 9. Bottles keep coming during the fight, so
    // they are cleared before each frame and not just once.
    for (int i = 0; i < 20; ++i) {
        state::destroy_every("tanuki_sake");
        f.r.frame();
    }
    EXPECT_DOUBLE_EQ(g->hp, hp);
}

TEST(Tanuki, LeavesCostTheRobotEightMultipliedOnlyForTheFirstAndBurstEvenWhenItIsInvulnerable)
{
    struct Case {
        const char* leaf;
        // The factor in player::mc() and the hp the robot should lose. The base is 8 for each
        // leaf, and only the first takes the factor: 8 * 1.5 = 12, while the other two stay at 8.
        double damage_x, expected;
    };
    const Case cases[] = {
        {"tanuki_leaf1", 1, 8},
        {"tanuki_leaf1", 1.5, 12},
        {"tanuki_leaf2", 1.5, 8},
        {"tanuki_leaf3", 1.5, 8},
    };
    for (const Case& c : cases) {
        // A new fight for each case, so that the invulnerability and lost hp left by one leaf do
        // not carry over to the next.
        Fight f;
        player::giga* g = f.r.robot();
        player::mc().damage_x = c.damage_x;
        g->hurt = 0;
        const double hp = g->hp;
        // The id is kept instead of the pointer, because the leaf is expected to be gone after the
        // next frame and can then only be asked for by id.
        const int64_t leaf = f.r.w().create(c.leaf, g->x + 4, g->y + 4)->id;
        f.r.g.run(1);
        EXPECT_EQ(f.r.w().find(leaf), nullptr) << c.leaf;
        EXPECT_DOUBLE_EQ(g->hp, hp - c.expected) << c.leaf << " at " << c.damage_x;
        // A second leaf into the now invulnerable robot: gone all the same, no damage.
        const int64_t again = f.r.w().create(c.leaf, g->x + 4, g->y + 4)->id;
        f.r.g.run(1);
        EXPECT_EQ(f.r.w().find(again), nullptr);
        EXPECT_DOUBLE_EQ(g->hp, hp - c.expected);
    }
}

TEST(Tanuki, LeavesSlideToTheStopLineHiddenStayUntilTheyBlinkOutAndNoShotRemovesThem)
{
    Fight f;
    ASSERT_TRUE(f.until_ani(31));
    rt::Instance* leaf = f.r.g.first("tanuki_leaf2"); // it passes over a standing robot
    ASSERT_NE(leaf, nullptr);
    const int64_t id = leaf->id;
    f.r.frames(20);
    EXPECT_EQ(leaf->alpha, 0) << "invisible once blinked in";
    auto* as_hit = static_cast<actors::shot_parent*>(leaf);
    // A life far below zero would finish off a thing that tests it. The leaf must still be there
    // at 155 for the check below to hold.
    as_hit->hp = -50;
    ASSERT_TRUE(f.r.frames_until(
        [&] { return !f.r.w().find(id) || (rt::eq(leaf->hspeed, 0) && as_hit->ani > 45); }, 100));
    ASSERT_NE(f.r.w().find(id), nullptr);
    EXPECT_DOUBLE_EQ(leaf->x, f.a->x + 392) << "exactly on the line";
    ASSERT_TRUE(f.r.frames_until([&] { return !f.r.w().find(id) || as_hit->ani >= 155; }, 200));
    ASSERT_NE(f.r.w().find(id), nullptr) << "its life is never tested";
    EXPECT_DOUBLE_EQ(leaf->x, f.a->x + 392);
    f.r.frame();
    EXPECT_EQ(f.r.w().find(id), nullptr) << "gone at 156";
}

TEST(Tanuki, WithTheFirstLeafGoneBeforeItsTurnTheCycleHasNoThirdLeaf)
{
    Fight f;
    // At 40 the second leaf is already out, since it came at 31, and the third is not due until
    // 61. Removing the first in between shows that the third one's turn depends on it.
    ASSERT_TRUE(f.until_ani(40));
    state::destroy_every("tanuki_leaf1");
    ASSERT_TRUE(f.until_ani(62));
    EXPECT_EQ(f.r.count("tanuki_leaf2"), 1);
    EXPECT_EQ(f.r.count("tanuki_leaf3"), 0);
}

TEST(Tanuki, BottlesComeEveryFiftyFramesAndFlyAtMinusOneTwiceAsOftenButNeverStraightUp)
{
    Fight f;
    int frames = 1;
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            ++frames;
            return f.r.count("tanuki_sake") > 0;
        },
        60));
    EXPECT_EQ(frames - 1, 50) << "the first bottle in the 50th frame of the fight";
    std::map<int, int> seen;
    constexpr int kDraws = 1600;
    for (int i = 0; i < kDraws; ++i) {
        rt::Instance* s = f.r.w().create("tanuki_sake", 300, 0);
        ++seen[static_cast<int>(s->hspeed)];
        EXPECT_DOUBLE_EQ(s->vspeed, -10);
        // Each bottle is removed as soon as its speed is noted, so 1600 of them never stand in the
        // room together and none gets to move.
        s->destroy();
    }
    // The absent 0 and the two ends are checked before seen is read with brackets, because a
    // bracket read of a missing key would add that key to the map.
    EXPECT_EQ(seen.count(0), 0u);
    EXPECT_EQ(seen.begin()->first, -2);
    EXPECT_EQ(seen.rbegin()->first, 5);
    // The draws are taken as eight equal shares, two of them for -1: 400 expected there and 200
    // for 3, each with a leeway of 100.
    EXPECT_NEAR(seen[-1], 2 * kDraws / 8, kDraws / 16) << "-1 twice as often";
    EXPECT_NEAR(seen[3], kDraws / 8, kDraws / 16);
    // A bottle on the robot: 1 times the damage factor, with a burst.
    player::giga* g = f.r.robot();
    player::mc().damage_x = 1.5;
    g->hurt = 0;
    const double hp = g->hp;
    rt::Instance* s = f.r.w().create("tanuki_sake", g->x + 8, g->y + 20);
    // Without speed and gravity the bottle stays where it was put, on the robot, for the one frame
    // that matters.
    s->set_speed(0);
    s->gravity = 0;
    const int64_t id = s->id;
    f.r.g.run(1);
    EXPECT_EQ(f.r.w().find(id), nullptr);
    EXPECT_DOUBLE_EQ(g->hp, hp - 1.5);
}

TEST(Tanuki, ARobotJumpingAndFiringFromItsPlaceBeatsItAndTheWheelsFadeBeforeTheArenaGoesOn)
{
    Fight f;
    boss_run::Fighter pilot{f.r, true}; // the body stands above its shots' line
    ASSERT_TRUE(pilot.until(
        [&] {
            // The pilot runs the frames here, not Fight::until, so the phases are noted by hand
            // under the same rule. The body is tested for null first because the last look comes
            // after it is gone.
            if (tanuki_body* b = f.body(); b && f.phases.back() != b->phase) f.phases.push_back(b->phase);
            return f.body() == nullptr;
        },
        3000));
    // Every phase in its order, round the cycle as often as the fight lasts.
    const std::vector<Phase> cycle{Phase::leaves, Phase::wind_up, Phase::dash, Phase::roll_back};
    const auto& phases = f.phases;
    ASSERT_GE(phases.size(), 6u) << "a whole cycle before the defeat";
    EXPECT_EQ(phases[0], Phase::dropping);
    EXPECT_EQ(phases[1], Phase::landed);
    // The first two phases happen once, so the cycle is counted from index 2: index 5 is
    // roll_back, and index 6 gives (6 - 2) % 4 = 0, leaves again.
    for (size_t i = 2; i < phases.size(); ++i) EXPECT_EQ(phases[i], cycle[(i - 2) % cycle.size()]) << i;
    EXPECT_EQ(f.r.music()->boss, 2);
    EXPECT_EQ(f.r.count("white_out"), 1);
    EXPECT_EQ(f.r.count("explosion_boss"), 1);
    // The wheels are left out of this sum on purpose: they outlive the body and are still fading
    // when the other parts and the leaves are gone.
    EXPECT_EQ(f.r.count("tanuki_tail") + f.r.count("tanuki_eyes") + f.r.count("tanuki_leaf1") +
                  f.r.count("tanuki_leaf2") + f.r.count("tanuki_leaf3"),
              0);
    int frames = 1;
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            ++frames;
            return f.a->phase() == actors::Arena::won;
        },
        200));
    EXPECT_EQ(frames - 1, 100) << "the wheels' fade";
    EXPECT_EQ(f.r.count("tanuki_wheels"), 0);
    f.r.frame();
    EXPECT_EQ(f.r.robot()->run, 1);
    std::cout << "tanuki beaten in " << pilot.frames << " frames, " << pilot.hits << " hits taken\n";
}

} // namespace
