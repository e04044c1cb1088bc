// The jump control: every input source, the hold-before-press order, and what each leg part
// makes of a jump, measured on flat ground (the level data is built on these numbers).
#include "player/rig.hpp"
#include "runtime/math.hpp"
#include "runtime/shape.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using player::giga;
using rig::kStandY;
using rig::Rig;

namespace {

// What `fly` measures. Rise is positive upwards although y grows downwards, hence the subtraction
// from the standing height.
struct Flight {
    double rise = 0; // highest point above the standing height
    int airtime = 0; // frames from take-off to landing
};

// Jumps from standing; `input(k)` scripts the k-th frame (0 is the take-off frame).
Flight fly(Rig& r, const std::function<void(int)>& input, int max_frames = 400)
{
    giga* robot = r.robot();
    Flight f;
    for (int k = 0; k < max_frames; ++k) {
        // Input is set before the frame runs, so a script that reads the robot sees the state the
        // previous frame left.
        input(k);
        r.g().run(1);
        f.rise = std::max(f.rise, kStandY - robot->y);
        // The take-off frame is skipped because a robot that has not left the ground yet would
        // pass for landed. Landing needs both the leg given back and the exact standing height. If
        // that never happens within `max_frames`, airtime stays 0 and fails any test that expects
        // a number.
        if (k > 0 && robot->djump == state::Jump::ready && robot->y == kStandY) {
            f.airtime = k;
            return f;
        }
    }
    return f;
}

void space_on(Rig& r, bool down)
{
    if (down)
        r.g().hold(rt::Key::space);
    else
        r.g().release(rt::Key::space);
}

} // namespace

TEST(PlayerJump, APlainJumpIsTheSameWithEveryLegPartThatHasOne)
{
    Rig r;
    // Leg 3, the jet, is left out: it has no plain jump and answers to a hold instead.
    for (int leg : {0, 1, 2, 4}) {
        r.fresh();
        r.mc().equip_leg = leg;
        r.standing();
        Flight f = fly(r, [&](int k) { space_on(r, k == 0); });
        // Sixty comes from rounding y each frame: speeds -10.5, -9.5, -8.5 and so on take y
        // through 166, 156, 148, 140, 134, 128, 124, 120, 118 to 116, and 176 - 116 = 60.
        EXPECT_EQ(f.rise, 60) << "leg " << leg;
        EXPECT_EQ(f.airtime, 22) << "leg " << leg;
    }
}

TEST(PlayerJump, TheRiseOfEachFrameFollowsGravityBeforeTheMove)
{
    Rig r;
    giga* robot = r.standing();
    r.g().press(rt::Key::space);
    r.g().run(1);
    EXPECT_EQ(robot->vspeed, -10.5);
    EXPECT_EQ(robot->y, 166) << "176 - 10.5, the tie rounded to even";
    EXPECT_EQ(robot->djump, state::Jump::first_used);
    r.g().run(1);
    // The speed is now -9.5 and 166 - 9.5 = 156.5, again a tie, which goes to the even 156.
    // Rounding ties away from zero would give 157 and change the rise of every jump.
    EXPECT_EQ(robot->y, 156);
}

TEST(PlayerJump, BoostAtTheTopOfAJump)
{
    Rig r;
    r.mc().equip_leg = 1;
    giga* robot = r.standing();
    bool boosted = false;
    Flight f = fly(r, [&](int k) {
        // True once, in the first frame after the speed stops being negative. Space was released
        // after frame 0, so this counts as a new press and not as a held key.
        bool boost_now = !boosted && k > 0 && robot->vspeed >= 0;
        space_on(r, k == 0 || boost_now);
        boosted = boosted || boost_now;
    });
    // The plain jump peaks at 60. The boost sets -10, gravity makes it -9, and the steps 9 + 8 +
    // ... + 1 add 45, which gives 105.
    EXPECT_EQ(f.rise, 105);
    EXPECT_EQ(f.airtime, 37);
    EXPECT_EQ(r.sounds("j_boost_sound"), 1);
}

TEST(PlayerJump, TwoPressSourcesInOneFrameJumpAndBoostAtOnce)
{
    Rig r;
    r.mc().equip_leg = 1;
    giga* robot = r.standing();
    r.g().press(rt::Key::space);
    r.g().press(rt::PadButton::face1);
    // Each source delivers its own press within the frame: the first finds the leg ready and
    // jumps, the second finds it `first_used` and boosts. Merged into one press, the two would
    // give only the plain jump.
    r.g().run(1);
    EXPECT_EQ(robot->vspeed, -9) << "-11.5, then -10, then gravity";
    EXPECT_EQ(robot->djump, state::Jump::spent);
    EXPECT_EQ(r.sounds("j_boost_sound"), 1);
    EXPECT_EQ(r.g().count("j_boost_effect"), 1);
    EXPECT_EQ(r.g().count("boost_effect"), 1);
    r.g().run(1);
    EXPECT_EQ(robot->blend, rt::rgb(192, 192, 192)) << "spent: drawn grey";
    r.g().run(1);
    EXPECT_EQ(r.g().count("j_boost_effect"), 1);
    r.g().run(1);
    EXPECT_EQ(r.g().count("j_boost_effect"), 0) << "the flash shows in three frames";
}

TEST(PlayerJump, DriftHeldWhileFallingSinksTwoPixelsAFrame)
{
    Rig r;
    r.mc().equip_leg = 2;
    giga* robot = r.standing();
    std::vector<double> ys;
    int most_streaks = 0;
    Flight f = fly(r, [&](int k) {
        space_on(r, true);
        // The top is reached after about ten frames, so from 15 on the robot is falling steadily.
        // The value stored is y before this frame runs.
        if (k > 14) ys.push_back(robot->y);
        auto streaks = r.g().all("drift_effect");
        most_streaks = std::max(most_streaks, static_cast<int>(streaks.size()));
        for (size_t i = 0; i < streaks.size(); ++i)
            for (size_t j = i + 1; j < streaks.size(); ++j)
                EXPECT_FALSE(rt::overlap(streaks[i]->shape(), streaks[j]->shape()))
                    << "a new streak never overlaps";
    });
    ASSERT_GT(ys.size(), 10u);
    // The last difference is left out, because the floor may cut the final step short of 2 pixels.
    for (size_t i = 1; i + 1 < ys.size(); ++i) EXPECT_EQ(ys[i] - ys[i - 1], 2) << i;
    EXPECT_EQ(f.rise, 60);
    EXPECT_EQ(f.airtime, 42);
    EXPECT_GE(most_streaks, 2);
    EXPECT_EQ(robot->djump, state::Jump::ready) << "the drift never spends the leg";
}

TEST(PlayerJump, FloatHoversForItsFifteenKicks)
{
    Rig r;
    r.mc().equip_leg = 4;
    giga* robot = r.standing();
    int float_effects_on_take_off = -1;
    Flight f = fly(r, [&](int k) {
        space_on(r, true);
        // The script for frame 1 runs before that frame, so this counts what the take-off frame
        // left behind. The hold handler ran while the leg was still `ready`, made no kick, and
        // only then did the press start the jump.
        if (k == 1) float_effects_on_take_off = r.g().count("float_effect");
    });
    EXPECT_EQ(float_effects_on_take_off, 0) << "the hold ran before the press: djump was still 0";
    EXPECT_EQ(f.rise, 61);
    EXPECT_EQ(f.airtime, 66);
    EXPECT_EQ(robot->djump, state::Jump::ready);
    // The count of kicks lives in `mc`, not in the robot, and goes back to 0 on landing.
    EXPECT_EQ(r.mc().float_time, 0) << "landing gives the kicks back";
}

TEST(PlayerJump, FloatStopsKickingAndFadesAfterItsBudget)
{
    Rig r;
    r.mc().equip_leg = 4;
    giga* robot = r.standing();
    space_on(r, true);
    ASSERT_TRUE(r.g().run_until([&] { return robot->djump == state::Jump::spent; }, 200));
    EXPECT_EQ(r.mc().float_time, 15);
    // Twelve frames give the bubbles made before the budget ran out time to vanish, while space
    // stays held the whole time.
    r.g().run(12);
    EXPECT_EQ(r.g().count("float_effect"), 0) << "no new bubbles once spent";
}

TEST(PlayerJump, JetTakesOffOnHoldAndClimbsOnItsBudget)
{
    Rig r;
    r.mc().equip_leg = 3;
    giga* robot = r.standing();
    r.g().press(rt::Key::space); // one frame down: the hold, not a plain jump
    r.g().run(1);
    EXPECT_NEAR(robot->vspeed, -3.3, 1e-9) << "take-off -3, thrust -1.3, gravity +1";
    // 176 - 3.3 = 172.7, which rounds to 173.
    EXPECT_EQ(robot->y, 173);
    EXPECT_EQ(r.g().count("f_drift_effect"), 1);
    EXPECT_EQ(r.mc().float_time, 1);

    // A second rig, so that the climb starts from the ground with its whole budget and not in the
    // middle of the flight above.
    Rig climb;
    climb.mc().equip_leg = 3;
    giga* c = climb.standing();
    int puffs = 0;
    Flight f = fly(
        climb,
        [&](int) {
            space_on(climb, true);
            puffs = std::max(puffs, climb.g().count("jet_effect"));
        },
        200);
    EXPECT_GT(puffs, 0) << "about one puff in three stays";
    // Read in the very frame of landing, where `fly` returns; space is still down, so running
    // further frames could start the next climb.
    EXPECT_EQ(climb.mc().float_time, 0);
    EXPECT_EQ(f.rise, 423) << "far above the top of the room, which it may leave";
    EXPECT_EQ(f.airtime, 132);
    (void)c;
}

TEST(PlayerJump, JetSpendsSixtyThrustFramesThenOnlyFalls)
{
    Rig r;
    r.mc().equip_leg = 3;
    giga* robot = r.standing();
    space_on(r, true);
    // No thrust while already rising at 6 or faster, so the budget lasts longer than 60 frames.
    ASSERT_TRUE(r.g().run_until([&] { return r.mc().float_time >= 59; }, 100));
    EXPECT_EQ(robot->djump, state::Jump::first_used);
    ASSERT_TRUE(r.g().run_until([&] { return r.mc().float_time == 60; }, 3));
    EXPECT_EQ(robot->djump, state::Jump::spent);
    double v = robot->vspeed;
    r.g().run(1);
    // Space is still held, yet gravity alone acts: the speed grows by 1 and the counter stays at
    // 60 instead of running on.
    EXPECT_EQ(robot->vspeed, v + 1);
    EXPECT_EQ(r.mc().float_time, 60);
}

TEST(PlayerJump, TwoHeldSourcesThrustTwice)
{
    Rig r;
    r.mc().equip_leg = 3;
    giga* robot = r.standing();
    r.g().hold(rt::Key::space);
    r.g().hold(rt::PadButton::face4);
    r.g().run(1);
    // The take-off speed of -3 is applied once, by the first hold; the second source finds the
    // robot already airborne and only thrusts. That is -4.6 after gravity, with two units of
    // budget gone in a single frame.
    EXPECT_NEAR(robot->vspeed, -3 - 1.3 - 1.3 + 1, 1e-9);
    EXPECT_EQ(r.mc().float_time, 2);
}

TEST(PlayerJump, JetMeetingACeilingEndsTheJet)
{
    Rig r;
    r.mc().equip_leg = 3;
    giga* robot = r.standing();
    r.ground(0, 60, 400, 40); // ceiling bottom at 100
    space_on(r, true);
    ASSERT_TRUE(r.g().run_until([&] { return robot->djump == state::Jump::spent; }, 60));
    // The ceiling is reached long before sixty thrusts, so 60 here means the counter was set to
    // its limit on contact. That is what stops the held key from pushing on.
    EXPECT_EQ(r.mc().float_time, 60);
    EXPECT_LE(robot->y + 4 - 100, 8) << "up against the ceiling";
}

TEST(PlayerJump, EverySourceOnItsPlatform)
{
    // One input on one platform and layout, and whether it should lift the robot within a single
    // frame.
    struct Case {
        const char* what;
        rt::Platform platform;
        int layout;
        std::function<void(harness::Game&)> input;
        bool jumps;
    };
    const auto touch_at = [](double x, double y) {
        // Coordinates are captured by value, because the returned function is called long after
        // this one has ended.
        return [x, y](harness::Game& g) { g.touch(0, true, x, y); };
    };
    const Case cases[] = {
        {"space", rt::Platform::desktop, 0, [](auto& g) { g.press(rt::Key::space); }, true},
        {"space on a phone", rt::Platform::mobile, 0, [](auto& g) { g.press(rt::Key::space); }, true},
        {"face 1", rt::Platform::desktop, 0, [](auto& g) { g.press(rt::PadButton::face1); }, true},
        {"face 4", rt::Platform::mobile, 0, [](auto& g) { g.press(rt::PadButton::face4); }, true},
        {"face 2", rt::Platform::desktop, 0, [](auto& g) { g.press(rt::PadButton::face2); }, false},
        {"right mouse anywhere", rt::Platform::desktop, 0,
         [](auto& g) {
             // The cursor is moved far from the jump area first: the right button jumps wherever
             // it points, unlike a touch.
             g.mouse_move(500, 20);
             g.hold(rt::MouseButton::right);
         },
         true},
        {"right mouse on a phone", rt::Platform::mobile, 0, [](auto& g) { g.hold(rt::MouseButton::right); },
         false},
        {"left mouse on the jump area", rt::Platform::desktop, 0, [](auto& g) { g.click(40, 250); }, false},
        {"touch on a desktop", rt::Platform::desktop, 0, touch_at(40, 250), false},
        {"touch inside the standard area", rt::Platform::mobile, 0, touch_at(40, 250), true},
        {"touch at the area's corner", rt::Platform::mobile, 0, touch_at(-31, 137), true},
        {"touch right of the standard area", rt::Platform::mobile, 0, touch_at(120, 250), false},
        {"touch above the standard area", rt::Platform::mobile, 0, touch_at(40, 130), false},
        {"touch inside the mirrored area", rt::Platform::mobile, 1, touch_at(450, 250), true},
        {"touch on the standard side, mirrored", rt::Platform::mobile, 1, touch_at(40, 250), false},
    };
    Rig r;
    // The touch rows probe the area's edges. In the standard layout it spans x from -32 to 112 and
    // y from 136 to 304, so (-31, 137) lies just inside, x 120 is outside and y 130 is above.
    // Mirrored, it starts at x 384.
    for (const Case& c : cases) {
        r.fresh(c.platform);
        r.mc().options_cont_mobile = c.layout;
        giga* robot = r.standing();
        c.input(r.g());
        r.g().run(1);
        EXPECT_EQ(robot->vspeed < 0, c.jumps) << c.what;
    }
}

TEST(PlayerJump, ASecondFingerHoldsAgainAndPressesOnce)
{
    Rig r(rt::Platform::mobile);
    r.mc().equip_leg = 3;
    giga* robot = r.standing();
    r.g().touch(0, true, 40, 250);
    r.g().run(1);
    EXPECT_EQ(r.mc().float_time, 1);
    r.g().touch(1, true, 60, 200);
    r.g().run(1);
    // The first finger's second frame and the new finger's first frame each spend one unit, so 1 +
    // 2 = 3.
    EXPECT_EQ(r.mc().float_time, 3) << "two fingers down: two holds";

    Rig b(rt::Platform::mobile);
    b.mc().equip_leg = 1;
    giga* boost = b.standing();
    b.g().touch(0, true, 40, 250);
    // Three frames with the same finger down: if a held touch pressed again, the boost would
    // already be spent here.
    b.g().run(3);
    EXPECT_EQ(boost->djump, state::Jump::first_used) << "a held finger presses only once";
    b.g().touch(1, true, 60, 200);
    b.g().run(1);
    EXPECT_EQ(boost->djump, state::Jump::spent) << "the new finger's press boosts";
    (void)robot;
}

TEST(PlayerJump, HoldingLightsTheIconByTheShowOption)
{
    // Robot number 0 leaves the controls without a robot: holding still lights the icon.
    for (int robot : {1, 0})
        for (int show : {0, 1}) {
            Rig r;
            r.mc().options_cont_show = show;
            r.standing(robot);
            ASSERT_NE(r.button(), nullptr);
            rt::Instance* icon = r.w().create(r.w().kind_or_throw("show_jump_button"), 8, 200);
            // The icon is created after the robot stands, so its resting alpha is set by hand to
            // match the option.
            icon->alpha = 0.25 * show;
            r.g().hold(rt::Key::space);
            r.g().run(1);
            EXPECT_DOUBLE_EQ(icon->alpha, 0.75 * show) << "robot " << robot;
            // Only a hold sets `jet_length`; it is 0 on a button that has not been used. It is set
            // even with no robot, so the hold handler must do this before or apart from any work
            // on the robot.
            EXPECT_EQ(r.button()->jet_length, 60) << "robot " << robot;
        }
}

TEST(PlayerJump, TheButtonStandsWhereTheLayoutSaysWithATripleArea)
{
    for (int layout : {0, 1}) {
        Rig r(rt::Platform::mobile);
        r.mc().options_cont_mobile = layout;
        r.standing();
        auto* b = r.button();
        EXPECT_EQ(b->x, layout ? 384 : -32);
        EXPECT_EQ(b->y, 136);
        rt::Shape s = b->shape();
        EXPECT_EQ(s.x1 - s.x0, 144);
        EXPECT_EQ(s.y1 - s.y0, 168);
        EXPECT_EQ(b->jet_length, 0);
        // Switching the option on a live button must not move it; only a button created afterwards
        // takes the new side.
        r.mc().options_cont_mobile = 1 - layout;
        r.g().run(1);
        EXPECT_EQ(b->x, layout ? 384 : -32) << "the layout is read once";
    }
}

TEST(PlayerJump, TheJetBudgetSpentInTheLastRunLastsUntilTheFirstLanding)
{
    Rig r;
    r.mc().equip_leg = 3;
    // Set before the spawn: `mc` outlives the robot, so a new robot starts with whatever count is
    // stored there.
    r.mc().float_time = 60; // what the last run left
    r.floor();
    giga* robot = r.spawn();
    r.g().hold(rt::Key::space);
    double v = robot->vspeed;
    for (int f = 0; f < 5; ++f) {
        r.g().run(1);
        EXPECT_EQ(robot->vspeed, v + 1) << "no thrust in the spawn fall";
        v = robot->vspeed;
    }
    EXPECT_EQ(r.mc().float_time, 60);
    EXPECT_EQ(robot->djump, state::Jump::spent);
    // Space stays held, so the order shows in one go: the landing resets the counter, the next
    // hold takes off, and a negative speed proves that thrust is back.
    ASSERT_TRUE(r.g().run_until([&] { return robot->vspeed < 0; }, 30)) << "the landing gives it back";
    EXPECT_LT(r.mc().float_time, 60);
}

TEST(PlayerJump, ATapBetweenFramesJumpsButIsNeverAHoldSoTheJetStaysDown)
{
    struct Source {
        const char* name;
        std::function<void(rt::Input&, bool)> set;
    };
    const Source sources[] = {
        {"space", [](rt::Input& in, bool d) { in.key(rt::Key::space, d); }},
        {"right mouse button", [](rt::Input& in, bool d) { in.mouse_button(rt::MouseButton::right, d); }},
        {"pad face 1", [](rt::Input& in, bool d) { in.pad_button(rt::PadButton::face1, d); }},
        {"pad face 4", [](rt::Input& in, bool d) { in.pad_button(rt::PadButton::face4, d); }},
    };
    constexpr int kJet = static_cast<int>(state::Leg::jet);
    Rig r;
    for (const Source& s : sources)
        for (int leg : {0, kJet}) {
            SCOPED_TRACE(std::string(s.name) + ", leg " + std::to_string(leg));
            r.fresh();
            r.mc().equip_leg = leg;
            giga* robot = r.standing();
            rt::Input& in = r.g().engine().input;
            // Down and up go straight into the input with no frame between them. The press is
            // remembered for the next frame, but the key is no longer down when that frame looks
            // for holds.
            s.set(in, true);
            s.set(in, false);
            r.g().run(1);
            if (leg == kJet) {
                EXPECT_EQ(robot->djump, state::Jump::ready) << "standing with the jet, a tap does nothing";
                EXPECT_EQ(robot->y, kStandY);
                EXPECT_EQ(r.made("jet_effect"), 0);
            } else {
                EXPECT_EQ(robot->djump, state::Jump::first_used) << "the press alone makes the plain jump";
                EXPECT_EQ(robot->vspeed, -10.5);
            }
            // Down over one frame is a hold: the jet takes off in that frame.
            r.g().run(30);
            // Only the jet goes on to the hold check; other legs would just jump again.
            if (leg != kJet) continue;
            s.set(in, true);
            r.g().run(1);
            s.set(in, false);
            EXPECT_EQ(robot->djump, state::Jump::first_used);
            EXPECT_LT(robot->vspeed, 0);
        }
}
