// The legacy jump and fire controls: keys and touches only, touch tests on the current controls'
// areas, and the per-robot fire rows with their differences from the current control.
#include "player/old_buttons.hpp"
#include "player/rig.hpp"
#include "player/shoot_button.hpp"

#include <gtest/gtest.h>

#include <functional>

using player::giga;
using rig::Rig;

namespace {

// A current control's area that does nothing itself, so only the legacy control acts on touches there.
struct inert_fire_area : rt::Object<inert_fire_area, player::shoot_button> {
    // The three overrides cancel all that the current fire control does on input, while its kind,
    // place and touch area remain for the legacy control to test against.
    void hold() override {}
    void press() override {}
    void release() override {}
};
struct inert_jump_area : rt::Object<inert_jump_area, player::jump_button> {
    void hold() override {}
    void press() override {}
};

// Handed to the rig so that both kinds exist in its engine. They use the real controls' mask, so a
// touch hits or misses as it would in play, and they are never drawn.
void register_areas(rt::Engine& e)
{
    // Registered after the real controls, so they join the controls' kinds.
    e.world.add<inert_fire_area>({.name = "test_fire_area", .mask = player::kButtonArea, .visible = false});
    e.world.add<inert_jump_area>({.name = "test_jump_area", .mask = player::kButtonArea, .visible = false});
}

// One height serves both sides. The jump point is inside the standard jump area, which spans x
// from -32 to 112 and y from 136 to 304.
constexpr double kFireX = 450, kJumpX = 40, kTouchY = 250; // inside each area, standard layout

} // namespace

class OldButtons : public ::testing::Test {
public:
    Rig r{rt::Platform::mobile, register_areas};

    // Parts are equipped before the robot is made. The current controls must be destroyed before
    // the inert ones are created: those belong to the same kinds, so the other order would remove
    // them as well and leave the legacy controls no area to test.
    giga* setup(int robot, int weapon, int leg = 0)
    {
        r.fresh(rt::Platform::mobile);
        r.mc().equip_arm = weapon;
        r.mc().equip_leg = leg;
        giga* g = r.standing(robot);
        r.w().destroy_all<player::shoot_button>();
        r.w().destroy_all<player::jump_button>();
        r.w().create<inert_fire_area>(0, 0);
        r.w().create<inert_jump_area>(0, 0);
        r.w().create<player::old_shoot_button>(0, 0);
        r.w().create<player::old_jump_button>(0, 0);
        return g;
    }
    void touch_down(double x) { r.g().touch(1, true, x, kTouchY); }
    void touch_up(double x) { r.g().touch(1, false, x, kTouchY); }
    void small_shots(int n)
    {
        // Placed far off the playfield, so they count as live shots without touching anything.
        for (int i = 0; i < n; ++i) r.w().create("g_shot_2a", -100, -100);
    }
};

TEST_F(OldButtons, FireRowsActOnTouchesInTheFireArea)
{
    // `before` prepares the robot, `input` acts, and the loop then runs one frame before `check`.
    // An input that needs two frames runs the first one itself, so its touch-up falls into the
    // loop's frame.
    struct Case {
        const char* what;
        int robot, weapon;
        std::function<void(OldButtons&, giga&)> before;
        std::function<void(OldButtons&)> input; // one frame of touch input
        std::function<void(giga&)> check;
    };
    auto down = [](OldButtons& t) { t.touch_down(kFireX); };
    auto tap_up = [](OldButtons& t) {
        t.touch_down(kFireX);
        t.r.g().run(1);
        t.touch_up(kFireX);
    };
    const Case cases[] = {
        {"blast", 1, 0, {}, down, [](giga& g) { EXPECT_EQ(g.shoot_ani, 15); }},
        // Three small shots out keep the touch-down from firing, so the charge builds.
        {"charge kept on touch-up", 1, 1, [](OldButtons& t, giga&) { t.small_shots(3); }, tap_up,
         [](giga& g) { EXPECT_EQ(g.charge, 1) << "a touch-up never clears the charge"; }},
        {"charged shot on touch-up", 1, 1,
         [](OldButtons& t, giga& g) {
             // With three shots out the touch-down cannot fire, and the held frame raises the
             // charge from 44 to 45. The shots are removed before the touch-up, so the release is
             // free to fire. The charge still reads 45 afterwards, since firing does not clear it
             // either.
             t.small_shots(3);
             g.charge = 44;
         },
         [](OldButtons& t) {
             t.touch_down(kFireX);
             t.r.g().run(1);
             t.r.w().destroy_all(t.r.w().kind_or_throw("g_shot_2a"));
             t.touch_up(kFireX);
         },
         [](giga& g) {
             EXPECT_EQ(g.shoot_ani, 15);
             EXPECT_EQ(g.charge, 45);
         }},
        {"salvo on a held touch", 2, 1,
         [](OldButtons&, giga& g) { static_cast<player::tera&>(g).shot_count = 6; }, down,
         [](giga& g) {
             // Six counted shots turn the held touch into the salvo, which sets the count back to
             // 0 and starts the beam timer at 15.
             auto& t = static_cast<player::tera&>(g);
             EXPECT_EQ(t.shot_count, 0);
             EXPECT_EQ(t.terashot, 15);
         }},
        {"zetta shot with no live-shot test",
         4,
         0,
         {},
         down,
         [](giga& g) {
             EXPECT_EQ(g.shoot_ani, 20);
             EXPECT_EQ(static_cast<player::zetta&>(g).shoot_count, 10);
         }},
        {"kilo idle while a slash is out", 6, 0,
         [](OldButtons& t, giga& g) { t.r.w().create("m_shot", g.x, g.y); }, down,
         [](giga& g) { EXPECT_EQ(g.shoot_ani, -1) << "counted down from 0: nothing armed it"; }},
        {"yotta shield",
         8,
         0,
         {},
         down,
         [](giga& g) {
             EXPECT_EQ(g.shoot_ani, 15);
             EXPECT_EQ(static_cast<player::yatto&>(g).shoot_count, 15);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        giga* g = setup(c.robot, c.weapon);
        ASSERT_NE(g, nullptr);
        // A known start for the timer: the robot counts it down once per frame, so -1 after the
        // frame means that nothing fired. It comes before the case's own preparation, which may
        // change the robot further.
        g->shoot_ani = 0;
        if (c.before) c.before(*this, *g);
        c.input(*this);
        r.g().run(1);
        c.check(*g);
        // Lifts the finger and lets a frame see it, so the next case begins with a new touch-down.
        // The check comes first because the release may fire or change the robot.
        touch_up(kFireX);
        r.g().run(1);
    }
}

TEST_F(OldButtons, ATeraHeldTouchRefreshesTheBeamEveryFrame)
{
    // The cast relies on robot number 2 being a `tera`.
    auto* t = static_cast<player::tera*>(setup(2, 1));
    touch_down(kFireX);
    for (int f = 0; f < 5; ++f) {
        r.g().run(1);
        // The timer would drop below 15 if it were armed only on touch-down; the held touch sets
        // it again each frame.
        EXPECT_EQ(t->terashot, 15) << f;
    }
}

TEST_F(OldButtons, TouchesOutsideTheCurrentAreasDoNothing)
{
    giga* g = setup(1, 0, 1);
    // The inert areas are found through their base kinds. With them gone, the legacy controls have
    // nothing to test a touch against, while keys need no area.
    r.w().destroy_all<player::shoot_button>();
    r.w().destroy_all<player::jump_button>();
    g->shoot_ani = 0;
    touch_down(kFireX);
    r.g().run(1);
    EXPECT_EQ(g->shoot_ani, -1) << "counted down from 0: nothing armed it";
    touch_up(kFireX);
    r.g().run(1);
    r.g().press(rt::Key::enter);
    r.g().run(1);
    // The blast case reads 15 after a touch's frame; with the key the countdown has already taken
    // one off.
    EXPECT_EQ(g->shoot_ani, 14) << "Enter still fires; the robot counts it down in the next frame";
    r.g().press(rt::Key::space);
    r.g().run(1);
    EXPECT_EQ(g->djump, state::Jump::first_used);
}

TEST_F(OldButtons, AJetTouchThrustsWithTheEffectLower)
{
    giga* g = setup(1, 0, 3); // L.JET
    touch_down(kJumpX);
    r.g().run(1);
    EXPECT_EQ(g->djump, state::Jump::first_used) << "the held touch takes off";
    // A jet puff is made in most thrust frames (some vanish at once).
    bool seen = false;
    for (int f = 0; f < 10 && !seen; ++f) {
        // Looks before running another frame, so a puff from the take-off frame counts. The search
        // stops at the first puff, because its `ystart` is fixed while the robot's `yprevious`
        // changes every frame.
        if (rt::Instance* jet = r.g().first("jet_effect")) {
            seen = true;
            // The puff is placed from where the robot stood before this frame's move, hence
            // `yprevious` and not `y`.
            EXPECT_EQ(jet->ystart - g->yprevious, 44);
        }
        if (!seen) r.g().run(1);
    }
    EXPECT_TRUE(seen);
    auto* b = r.w().first<player::old_jump_button>();
    EXPECT_EQ(b->jet_length, 60);
    EXPECT_EQ(b->float_length, 15);
}

TEST(OldButtonsBeside, WithBothJumpControlsSpaceJumpsAndBoostsInOneFrame)
{
    Rig r;
    r.mc().equip_leg = 1; // L.BOOST
    giga* g = r.standing(1);
    r.w().create<player::old_jump_button>(0, 0);
    r.g().press(rt::Key::space);
    r.g().run(1);
    // A single key press reaches both controls: the first one jumps, and the second finds the jump
    // used and spends the boost.
    EXPECT_EQ(g->djump, state::Jump::spent);
    EXPECT_LT(g->vspeed, 0);
}

TEST(OldButtonsBeside, WithNoRobotNothingActs)
{
    Rig r(rt::Platform::mobile);
    r.w().create<player::jump_button>(0, 0);
    r.w().create<player::shoot_button>(0, 0);
    r.w().create<player::old_jump_button>(0, 0);
    r.w().create<player::old_shoot_button>(0, 0);
    // Fingers and keys together reach the hold, press and release paths of all four controls with
    // no robot to act on. Getting through the frames is the real test; the final line only
    // confirms that no robot appeared.
    r.g().touch(0, true, kFireX, kTouchY);
    r.g().touch(1, true, kJumpX, kTouchY);
    r.g().hold(rt::Key::space);
    r.g().hold(rt::Key::enter);
    r.g().run(3);
    r.g().touch(0, false, kFireX, kTouchY);
    r.g().run(1);
    EXPECT_EQ(r.robot(), nullptr);
}
