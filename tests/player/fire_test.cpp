// The fire control and the sixteen weapons: which action arms each, its cap, its pace, and
// where its shots appear.
#include "player/rig.hpp"
#include "player/shoot_button.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using player::giga;
using rig::Rig;

namespace {

// A standing robot of a number with a weapon, in a fresh run of the rig's game.
giga* armed(Rig& r, int robot, int weapon, rt::Platform platform = rt::Platform::desktop)
{
    // The order matters: a new run first, then the weapon, then the robot that is to carry it.
    // Tests call this several times on one Rig, so robot and shot pointers from before the call
    // must be fetched again.
    r.fresh(platform);
    r.mc().equip_arm = weapon;
    return r.standing(robot);
}

int alive(Rig& r, const char* kind)
{
    // Counts what exists now. r.made() goes on counting shots that are gone, so caps are mostly
    // checked with this and pace with made().
    return r.g().count(kind);
}

double field(rt::Instance& i, std::string_view name)
{
    // No test expects -9999, so a read that leaves the variable untouched fails the comparison
    // instead of passing as flag 0.
    double got = -9999;
    rt::read_number(i, name, got);
    return got;
}

} // namespace

TEST(PlayerFire, BlastFiresOnEachPressFromTheMuzzleUpToThreeShots)
{
    Rig r;
    giga* robot = armed(r, 1, 0);
    r.g().press(rt::Key::enter);
    r.g().run(1);
    ASSERT_EQ(alive(r, "g_shot"), 1);
    rt::Instance* shot = r.g().first("g_shot");
    EXPECT_EQ(shot->xstart, robot->x + 22);
    EXPECT_EQ(shot->ystart, robot->y + 16);
    EXPECT_EQ(robot->shoot, 1);
    EXPECT_EQ(r.g().engine().assets.image(robot->image)->name.substr(0, 8), "giga_run");
    EXPECT_EQ(r.g().engine().assets.image(robot->image)->name.back(), 's');
    // Presses fall in frames 1, 3, 5 and 7, with a frame between them so that each is a new press.
    // The one in frame 7 finds three shots out and adds none.
    for (int i = 0; i < 3; ++i) {
        r.g().run(1);
        r.g().press(rt::Key::enter);
        r.g().run(1);
    }
    EXPECT_EQ(alive(r, "g_shot"), 3) << "a fourth press meets the cap";
    r.g().run(15); // the shooting images are over, the first shot still short of the edge
    EXPECT_EQ(robot->shoot, 0);
    r.g().press(rt::Key::enter);
    r.g().run(1);
    EXPECT_EQ(robot->shoot, 0) << "no shooting image for a press the cap refused";
}

TEST(PlayerFire, ShootingImagesLastFifteenFrames)
{
    Rig r;
    giga* robot = armed(r, 4 + 1, 0); // DECA: every press shows them
    r.g().press(rt::Key::enter);
    int frames = 0;
    // Watches 30 frames, twice the expected length, so an image that stays too long raises the
    // count above 15 instead of going unseen.
    for (int f = 0; f < 30; ++f) {
        r.g().run(1);
        frames += robot->shoot == 1;
    }
    EXPECT_EQ(frames, 15);
}

TEST(PlayerFire, ChargeFiresSmallAtOnceAndTheHeldShotOnRelease)
{
    struct Case {
        int held; // frames held after the press frame
        const char* fired;
    };
    Rig r;
    // The charge is 0 in the press frame and grows by 1 a frame, so it equals the frames held. The
    // cases fix only that 10 is too little, 30 gives g_shot_2b and 60 gives g_shot_2c; the exact
    // thresholds between them are not tested.
    for (Case c : {Case{10, nullptr}, Case{30, "g_shot_2b"}, Case{60, "g_shot_2c"}}) {
        giga* robot = armed(r, 1, 1);
        EXPECT_EQ(alive(r, "g_shot_2"), 1) << "the charge glow comes with the robot";
        r.g().hold(rt::Key::enter);
        r.g().run(1);
        EXPECT_EQ(alive(r, "g_shot_2a"), 1) << "a press always fires the small shot";
        EXPECT_EQ(robot->charge, 0);
        r.g().run(c.held);
        EXPECT_EQ(robot->charge, c.held);
        r.g().release(rt::Key::enter);
        r.g().run(1);
        if (c.fired) {
            EXPECT_EQ(alive(r, c.fired), 1) << c.held;
            EXPECT_EQ(r.g().first(c.fired)->xstart, robot->x + (c.held < 60 ? 14 : 6));
        } else {
            EXPECT_EQ(alive(r, "g_shot_2b") + alive(r, "g_shot_2c"), 0);
        }
        EXPECT_EQ(robot->charge, 0);
    }

    // Three small shots in the air: the charged release fires nothing and loses the charge.
    giga* robot = armed(r, 1, 1);
    // These three are made by hand, and the press adds a fourth, since the small shot ignores the
    // cap. That is why four are expected at the release.
    for (int i = 0; i < 3; ++i) r.w().create(r.w().kind_or_throw("g_shot_2a"), 0, 0);
    r.g().hold(rt::Key::enter);
    r.g().run(1);
    // Slowed, so all four are still in the air at the release.
    for (rt::Instance* s : r.g().all("g_shot_2a")) s->hspeed = 1;
    // A charge of 39 would be enough for g_shot_2b, as 30 was above, so its absence comes from the
    // shots in the air and not from a short hold.
    r.g().run(39);
    EXPECT_EQ(alive(r, "g_shot_2a"), 4);
    r.g().release(rt::Key::enter);
    r.g().run(1);
    EXPECT_EQ(alive(r, "g_shot_2b"), 0);
    EXPECT_EQ(robot->charge, 0);
}

TEST(PlayerFire, EverySourceOnItsPlatformAndTwoHeldCountTwice)
{
    struct Case {
        const char* what;
        rt::Platform platform;
        int layout;
        std::function<void(harness::Game&)> input;
        int charge_per_frame;
    };
    const auto touch_at = [](double x, double y) {
        // Captures x and y by value: the function is stored in the table and called long after
        // touch_at has returned, when references to them would dangle.
        return [x, y](harness::Game& g) { g.touch(2, true, x, y); };
    };
    // The last number is how much charge one frame of the input adds, 0 meaning that it does not
    // fire. The point 40,250 appears under both layouts to show that the fire area changes sides:
    // nothing in layout 0, one a frame in layout 1.
    const Case cases[] = {
        {"enter", rt::Platform::desktop, 0, [](auto& g) { g.hold(rt::Key::enter); }, 1},
        {"left mouse anywhere", rt::Platform::desktop, 0,
         [](auto& g) {
             g.mouse_move(10, 10);
             g.hold(rt::MouseButton::left);
         },
         1},
        {"enter and left mouse", rt::Platform::desktop, 0,
         [](auto& g) {
             g.hold(rt::Key::enter);
             g.hold(rt::MouseButton::left);
         },
         2},
        {"face 2", rt::Platform::mobile, 0, [](auto& g) { g.hold(rt::PadButton::face2); }, 1},
        {"face 3", rt::Platform::desktop, 0, [](auto& g) { g.hold(rt::PadButton::face3); }, 1},
        {"face 4", rt::Platform::desktop, 0, [](auto& g) { g.hold(rt::PadButton::face4); }, 1},
        {"face 1 jumps only", rt::Platform::desktop, 0, [](auto& g) { g.hold(rt::PadButton::face1); }, 0},
        {"touch on a desktop", rt::Platform::desktop, 0, touch_at(450, 250), 0},
        {"touch inside the standard area", rt::Platform::mobile, 0, touch_at(450, 250), 1},
        {"touch on the jump side", rt::Platform::mobile, 0, touch_at(40, 250), 0},
        {"touch inside the mirrored area", rt::Platform::mobile, 1, touch_at(40, 250), 1},
        {"right mouse", rt::Platform::desktop, 0, [](auto& g) { g.hold(rt::MouseButton::right); }, 0},
    };
    Rig r;
    for (const Case& c : cases) {
        // Inputs are held and never released within a case, so the new run must also drop them, or
        // the cases that expect 0 would charge from the input before.
        r.fresh(c.platform);
        r.mc().options_cont_mobile = c.layout;
        r.mc().equip_arm = 1;
        giga* robot = r.standing(1);
        c.input(r.g());
        r.g().run(1); // the press frame fires and clears the charge
        r.g().run(10);
        // The press frame adds nothing, so ten frames give 10 for one source and 20 for enter and
        // left mouse together.
        EXPECT_EQ(robot->charge, 10 * c.charge_per_frame) << c.what;
    }
}

TEST(PlayerFire, FaceFourFiresAndJumps)
{
    Rig r;
    giga* robot = armed(r, 1, 0);
    r.g().press(rt::PadButton::face4);
    r.g().run(1);
    EXPECT_EQ(alive(r, "g_shot"), 1);
    // y grows downward, so a negative vspeed means the robot is rising.
    EXPECT_LT(robot->vspeed, 0);
}

TEST(PlayerFire, BeamEverySecondFrameAtMostFiveAlive)
{
    Rig r;
    giga* robot = armed(r, 2, 0);
    r.g().hold(rt::Key::enter);
    std::vector<int> made;
    // Shots appear in frames 1, 3, 5, 7 and 9. The fire key stays down to frame 14, but the total
    // stays at 5 because those five are still alive.
    for (int f = 0; f < 14; ++f) {
        r.g().run(1);
        made.push_back(r.made("t_shot"));
    }
    EXPECT_EQ((std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5, 5}), made);
    EXPECT_EQ(robot->shoot, 1);
    r.g().release(rt::Key::enter);
    r.g().run(16);
    EXPECT_EQ(robot->shoot, 0) << "the image lasts 15 frames past the last hold";
}

TEST(PlayerFire, SalvoThreeShotsThreeFramesApartAndRearmedAfterFifteen)
{
    Rig r;
    armed(r, 2, 1);
    auto* tera = r.w().first<player::tera>();
    ASSERT_EQ(tera->shot_count, 6) << "armed within the first frames";
    r.g().press(rt::Key::enter);
    // Each entry is two digits, the t_shot_2a total and then the t_shot_2b total: "10" in frame 1,
    // "11" from frame 4 and "12" from frame 7, so the three shots are three frames apart.
    std::vector<std::string> timeline;
    for (int f = 0; f < 8; ++f) {
        r.g().run(1);
        timeline.push_back(std::to_string(r.made("t_shot_2a")) + std::to_string(r.made("t_shot_2b")));
    }
    EXPECT_EQ((std::vector<std::string>{"10", "10", "10", "11", "11", "11", "12", "12"}), timeline);
    EXPECT_EQ(r.g().first("t_shot_2a")->xstart, tera->x + 22);
    r.g().run(2);
    r.g().press(rt::Key::enter); // 10 frames after the first
    r.g().run(1);
    EXPECT_EQ(r.made("t_shot_2a"), 1) << "a press during the salvo is lost";
    r.g().run(5);
    r.g().press(rt::Key::enter); // 16 frames after the first
    r.g().run(1);
    EXPECT_EQ(r.made("t_shot_2a"), 1);
    // The press in frame 17 makes nothing in its own frame, unlike the first press of the test;
    // its salvo has begun by frame 19.
    r.g().run(2);
    EXPECT_EQ(r.made("t_shot_2a"), 2) << "the next salvo starts 2 frames later";
}

TEST(PlayerFire, FlameShrinksFromItsHundredthHoldAndRecoversAfterRelease)
{
    Rig r;
    armed(r, 3, 0);
    auto* peta = r.w().first<player::peta>();
    r.g().hold(rt::Key::enter);
    // Entry f - 1 holds the range after frame f, hence the "- 1" in the checks. The range is still
    // 13 after frame 108, falls to 11 in frame 109, and then loses 2 every ten frames until it
    // reads 5 in frame 139.
    std::vector<int> range_at;
    for (int f = 1; f <= 140; ++f) {
        r.g().run(1);
        range_at.push_back(peta->fire_range);
    }
    EXPECT_EQ(range_at[108 - 1], 13);
    EXPECT_EQ(range_at[109 - 1], 11);
    EXPECT_EQ(range_at[119 - 1], 9);
    EXPECT_EQ(range_at[129 - 1], 7);
    EXPECT_EQ(range_at[139 - 1], 5);
    EXPECT_EQ(range_at[140 - 1], 5);
    EXPECT_EQ(r.made("p_shot"), 140) << "one flame a frame";
    r.g().release(rt::Key::enter);
    r.g().run(15);
    EXPECT_EQ(peta->fire_range, 13);
    EXPECT_EQ(peta->burn, 0);
}

TEST(PlayerFire, InfernoRingOnOnePressLetGoOnTheNext)
{
    Rig r;
    armed(r, 3, 1);
    r.g().press(rt::Key::enter);
    r.g().run(1);
    EXPECT_EQ(r.made("p_shot_2a"), 8) << "the whole ring";
    EXPECT_EQ(r.made("p_shot_2h"), 1);
    r.g().run(2);
    r.g().press(rt::Key::enter);
    r.g().run(1);
    // Checked with made() because a ring that ended and was replaced would still show eight alive.
    EXPECT_EQ(r.made("p_shot_2a"), 8) << "no second ring";
    EXPECT_EQ(field(*r.g().first("p_shot_2a"), "flag"), 2) << "let go: flying from the press on";
}

TEST(PlayerFire, ZettaShotFiveFramesAfterThePressAndRearmedAfterTen)
{
    Rig r;
    armed(r, 4, 0);
    r.g().press(rt::Key::enter);
    r.g().run(5);
    EXPECT_EQ(r.made("z_shot"), 0);
    r.g().run(1);
    EXPECT_EQ(r.made("z_shot"), 1) << "in the 6th frame, 5 after the press frame";
    r.g().run(1);
    r.g().press(rt::Key::enter); // 7 frames after the first: still re-arming
    r.g().run(10);
    EXPECT_EQ(r.made("z_shot"), 1);
    // Removed by hand so that a shot still out cannot be what holds back the next press; only the
    // re-arming time is left to matter.
    r.g().first("z_shot")->destroy();
    r.g().run(3);
    r.g().press(rt::Key::enter); // 21 frames after the first, the shot gone
    r.g().run(6);
    EXPECT_EQ(r.made("z_shot"), 2);
}

TEST(PlayerFire, SnipeBeamAtTheBarrelRearmedAfterThirty)
{
    Rig r;
    giga* robot = armed(r, 4, 1);
    r.g().press(rt::Key::enter);
    r.g().run(6);
    ASSERT_EQ(r.made("z_shot_2"), 1);
    EXPECT_EQ(r.g().first("z_shot_2")->xstart, robot->x + 27);
    // The second press falls 26 frames after the first and is refused, and the ten frames that
    // follow show it is not kept for later. The third falls 36 frames after the first and fires,
    // so the re-arming ends somewhere between the two.
    r.g().run(20);
    r.g().press(rt::Key::enter);
    r.g().run(10);
    EXPECT_EQ(r.made("z_shot_2"), 1);
    r.g().press(rt::Key::enter);
    r.g().run(6);
    EXPECT_EQ(r.made("z_shot_2"), 2);
}

TEST(PlayerFire, DecaCapsMissilesAtFourAndTorpedoesAtThree)
{
    Rig r;
    // The kinds are numbered the other way round from the weapons: weapon 0 fires d_shot_2 and
    // weapon 1 fires d_shot. Six presses go past either cap.
    for (auto [weapon, kind, cap] : {std::tuple{0, "d_shot_2", 4}, std::tuple{1, "d_shot", 3}}) {
        armed(r, 5, weapon);
        for (int i = 0; i < 6; ++i) {
            r.g().press(rt::Key::enter);
            r.g().run(2);
        }
        EXPECT_EQ(alive(r, kind), cap) << kind;
    }
}

TEST(PlayerFire, KiloSlashesAtOnceOrTenFramesLaterWhenOneIsOut)
{
    Rig r;
    giga* robot = armed(r, 6, 0);
    r.g().press(rt::Key::enter);
    r.g().run(1);
    ASSERT_EQ(r.made("m_shot"), 1);
    EXPECT_EQ(r.g().first("m_shot")->xstart, robot->x - 8);
    r.g().run(11); // past the cooldown, the slash still out
    r.g().press(rt::Key::enter);
    r.g().run(1);
    EXPECT_EQ(r.made("m_shot"), 1);
    // The second press was in frame 13 and its slash comes in frame 23. The first slash is already
    // gone from here on, so the wait is a fixed ten frames and does not end early when the way is
    // free.
    r.g().first("m_shot")->destroy();
    r.g().run(9);
    EXPECT_EQ(r.made("m_shot"), 1);
    r.g().run(1);
    EXPECT_EQ(r.made("m_shot"), 2) << "the deferred slash, 10 frames after its press";

    // K.CUT: at most one every 15 frames.
    armed(r, 6, 1);
    // Eight presses in frames 1, 3 and so on to 15; the last is 14 frames after the cut and still
    // refused. The press after the loop falls in frame 17, 16 frames after it, and is taken.
    for (int i = 0; i < 8; ++i) {
        r.g().press(rt::Key::enter);
        r.g().run(2);
    }
    EXPECT_EQ(r.made("m_shot_2"), 1) << "presses every 2nd frame: none taken for 15 frames";
    r.g().press(rt::Key::enter);
    r.g().run(1);
    EXPECT_EQ(r.made("m_shot_2"), 2);
}

TEST(PlayerFire, ExaBurstOfFiveAndTheMineThatThePressDetonates)
{
    Rig r;
    armed(r, 7, 0);
    r.g().press(rt::Key::enter);
    r.g().run(1);
    for (const char* k : {"e_shot_a", "e_shot_b", "e_shot_c", "e_shot_d", "e_shot_e"})
        EXPECT_EQ(r.made(k), 1) << k;

    giga* robot = armed(r, 7, 1);
    r.g().press(rt::Key::enter);
    r.g().run(2);
    ASSERT_EQ(r.made("e_shot_2"), 1);
    // This press only detonates: the mine total stays at 1 below, so the same press does not also
    // lay a new one.
    r.g().press(rt::Key::enter);
    r.g().run(1);
    EXPECT_EQ(r.g().count("e_shot_2"), 0) << "the press detonates it within the same frame";
    EXPECT_EQ(r.g().count("e_shot_2a"), 8);
    EXPECT_EQ(r.made("e_shot_2"), 1);
    // While its fragments fly (slowed here, so they last) a press only shows the shooting image.
    for (rt::Instance* f : r.g().all("e_shot_2a")) {
        f->hspeed = 0.5;
        f->vspeed = 0;
    }
    r.g().run(20);
    // Without fragments in the air the next press would not test the case at all, so the test
    // stops here if they have run out.
    ASSERT_GT(r.g().count("e_shot_2a"), 0);
    r.g().press(rt::Key::enter);
    r.g().run(1);
    EXPECT_EQ(r.made("e_shot_2"), 1);
    EXPECT_EQ(robot->shoot, 1);
}

TEST(PlayerFire, YottaShieldFormsOnPressLaunchesOnReleaseAndRearmsAfterFifteen)
{
    Rig r;
    armed(r, 8, 0);
    r.g().press(rt::Key::enter);
    r.g().run(1);
    EXPECT_EQ(r.made("y_shot_a"), 5) << "one shield of five";
    EXPECT_EQ(r.made("y_shot_e"), 1);
    EXPECT_EQ(field(*r.g().first("y_shot_a"), "flag"), 0);
    // Nothing calls release() here: a key given with press() is down for one frame, and this
    // second frame is the one that sees it let go.
    r.g().run(1);
    EXPECT_EQ(field(*r.g().first("y_shot_a"), "flag"), 1) << "the release lets the shield go";
    r.g().run(4);
    // This press comes 6 frames after the first and is lost; the next one, 18 frames after the
    // first, forms the second shield and brings the total to 10.
    r.g().press(rt::Key::enter);
    r.g().run(2);
    EXPECT_EQ(r.made("y_shot_a"), 5);
    r.g().run(10);
    r.g().press(rt::Key::enter);
    r.g().run(1);
    EXPECT_EQ(r.made("y_shot_a"), 10);

    armed(r, 8, 1);
    for (int i = 0; i < 3; ++i) {
        r.g().press(rt::Key::enter);
        r.g().run(2);
    }
    EXPECT_EQ(alive(r, "y_shot_2"), 1) << "one lance at a time";
}

TEST(PlayerFire, ATapOnThePhoneFormsTheShieldAndItsLiftingLetsItGo)
{
    // The finger lifted where it touched launches the shield; one slid off the area does not.
    struct Case {
        int layout;
        double down_x, up_x;
        bool launches;
    };
    // The first two rows touch and lift inside the fire area of their layout. The third lifts at
    // 250, outside it, so the shield forms but its flag stays 0.
    const Case cases[] = {{0, 450, 450, true}, {1, 40, 40, true}, {0, 450, 250, false}};
    Rig r;
    for (const Case& c : cases) {
        r.fresh(rt::Platform::mobile);
        r.mc().options_cont_mobile = c.layout;
        r.standing(8);
        r.g().touch(1, true, c.down_x, 250);
        r.g().run(1);
        ASSERT_EQ(r.made("y_shot_a"), 5) << c.layout;
        r.g().touch(1, false, c.up_x, 250);
        r.g().run(1);
        EXPECT_EQ(field(*r.g().first("y_shot_a"), "flag"), c.launches ? 1 : 0) << c.layout << " " << c.up_x;
    }
}

TEST(PlayerFire, AWriteThroughAnotherRobotsNameChangesNothing)
{
    Rig r;
    // GIGA with weapon 1 runs; the TERA salvo and ZETTA steps of the press find no robot of theirs.
    giga* robot = armed(r, 1, 1);
    r.g().press(rt::Key::enter);
    r.g().run(1);
    EXPECT_EQ(r.made("t_shot_2a") + r.made("z_shot_2"), 0);
    // One frame of the shooting image is spent and fourteen are left, so the press did reach GIGA
    // while the other robots' steps did nothing.
    EXPECT_EQ(robot->shoot_ani, 14);
}

TEST(PlayerFire, RemovingTheControlStopsTheChargeSounds)
{
    Rig r;
    armed(r, 1, 1);
    r.g().clear_sounds();
    // No key was held, so the two stops are expected even though no charge was building when the
    // robot is destroyed and takes the control with it.
    r.robot()->hp = 0;
    r.g().run(1);
    EXPECT_EQ(r.g().count("shoot_button"), 0);
    int stops = 0;
    for (const auto& e : r.g().audio_events())
        if (e.type == rt::AudioEvent::Type::stop &&
            (e.name == "g_shot_2_sound" || e.name == "g_shot_2a_sound"))
            ++stops;
    EXPECT_EQ(stops, 2);
}
