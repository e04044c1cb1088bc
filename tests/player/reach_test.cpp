// How far each leg part carries the robot over scrolling terrain: the widest gap it crosses and
// the highest step it climbs. The level pieces are drawn to these numbers.
#include "player/rig.hpp"

#include <gtest/gtest.h>

#include <functional>

using player::giga;
using rig::kGroundTop;
using rig::Rig;

namespace {

constexpr double kEdge = 400; // where the near ground ends when the trial starts

// How the player uses the leg part: from the press frame on.
enum class Play { tap, boost_at_top, hold };

struct Trial {
    int leg;
    Play play;
    int gap;  // pixels between the near ground's end and the far ground
    int step; // how much higher the far ground is
};

// One jump, pressed `delay` frames after the start; true when the robot ends up standing on
// the far ground.
bool crosses(Rig& r, const Trial& t, int delay)
{
    r.fresh();
    r.mc().equip_leg = t.leg;
    auto* floor = r.floor();
    giga* robot = r.spawn();
    r.g().run(30);
    floor->destroy();
    // Created after the robot, like the pieces of a run, so they move after it each frame.
    r.ground(-300, kGroundTop, static_cast<int>(kEdge) + 300, 72, 3);
    r.ground(kEdge + t.gap, kGroundTop - t.step, 1200, 72 + t.step, 3);
    bool boosted = false;
    for (int f = 0; f < 200; ++f) {
        const int k = f - delay;
        bool down = k == 0;
        if (t.play == Play::hold) down = k >= 0;
        if (t.play == Play::boost_at_top && k > 0 && !boosted && robot->vspeed >= 0) down = boosted = true;
        if (down)
            r.g().hold(rt::Key::space);
        else
            r.g().release(rt::Key::space);
        r.g().run(1);
        if (!r.robot() || robot->y + 48 > kGroundTop + 40) return false; // fell into the gap
        const double far_edge = r.w().members_copy(*r.w().kind("rig_block")).back()->x;
        if (k > 0 && robot->djump == state::Jump::ready && robot->x + 2 >= far_edge &&
            robot->y + 48 == kGroundTop - t.step)
            return true;
    }
    return false;
}

// The press frames, out of those that make sense, that carry the robot across.
int good_presses(Rig& r, const Trial& t)
{
    int good = 0;
    // The near ground's end reaches the robot's front after about 77 frames.
    for (int delay = 55; delay < 85; ++delay) good += crosses(r, t, delay);
    return good;
}

} // namespace

TEST(PlayerReach, PlainJumpGapsAndSteps)
{
    Rig r;
    struct Expect {
        int gap, step;
        bool crossable;
    };
    const Expect cases[] = {
        {32, 0, true}, {64, 0, true}, {96, 0, false}, {16, 48, true}, {16, 56, true}, {16, 64, false},
    };
    for (const Expect& e : cases) {
        const int n = good_presses(r, {0, Play::tap, e.gap, e.step});
        EXPECT_EQ(n > 0, e.crossable) << "gap " << e.gap << " step " << e.step;
    }
}

TEST(PlayerReach, WidestGapOfEachLegPart)
{
    Rig r;
    struct Part {
        const char* name;
        int leg;
        Play play;
        int widest; // in steps of 16 pixels
    };
    const Part parts[] = {{"none", 0, Play::tap, 80},
                          {"L.BOOST at the top", 1, Play::boost_at_top, 112},
                          {"L.DRIFT held", 2, Play::hold, 128},
                          {"L.JET held", 3, Play::hold, 352},
                          {"L.FLOAT held", 4, Play::hold, 208}};
    for (const Part& p : parts) {
        EXPECT_GT(good_presses(r, {p.leg, p.play, p.widest, 0}), 0) << p.name << " crosses " << p.widest;
        EXPECT_EQ(good_presses(r, {p.leg, p.play, p.widest + 16, 0}), 0)
            << p.name << " falls short of " << p.widest + 16;
    }
}
