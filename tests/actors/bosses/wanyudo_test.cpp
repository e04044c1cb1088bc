// The wanyudo fight in the real run: the face's ride in and halt, the wheel on its loop, the ring
// and the launch schedule, the fast phase, the defeat and fade, and a death in the middle of it.
#include "actors/bosses/boss_run.hpp"
#include "actors/bosses/wanyudo.hpp"
#include "runtime/math.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

using actors::wanyudo_flame;
using actors::wanyudo_mask;
using actors::wanyudo_wheel;
using boss_run::BossRun;
using Phase = wanyudo_wheel::Phase;

// A halted arena with the face, the wheel and its flames in place. The accessors search the room
// at each call and give null for what is gone, so a test can go on asking after the defeat or a
// restored run.
struct Fight : boss_run::ArenaFight {
    explicit Fight(bool fire = false) : ArenaFight("lvl_z_wanyudo", fire) {}
    wanyudo_mask* mask() { return r.w().first<wanyudo_mask>(); }
    wanyudo_wheel* wheel() { return r.w().first<wanyudo_wheel>(); }
    // The flames are separate objects named by number, 1 to 8, and the cast relies on that name.
    // In these tests activate is 2 for a flame sent out and 0 for one back on the ring.
    wanyudo_flame* flame(int n)
    {
        rt::Instance* f = r.g.first("wanyudo_flame" + std::to_string(n));
        return f ? static_cast<wanyudo_flame*>(f) : nullptr;
    }
    // Refills the robot's life and renews its invulnerability. It has to be called again before
    // each frame of a long wait, since hurt is set to just 5.
    void keep_robot_safe()
    {
        if (auto* g = r.robot()) {
            g->hp = 42;
            g->hurt = 5;
        }
    }
    // The flames ordered out over the next frames, in order.
    std::vector<int> launches(int frames)
    {
        std::vector<int> out;
        for (int i = 0; i < frames; ++i) {
            std::vector<int> before(9);
            for (int n = 1; n <= 8; ++n) before[n] = flame(n) ? flame(n)->activate : -1;
            keep_robot_safe();
            r.frame();
            for (int n = 1; n <= 8; ++n)
                if (flame(n) && flame(n)->activate == 2 && before[n] != 2) out.push_back(n);
        }
        return out;
    }
};

TEST(Wanyudo, TheFaceRidesInUprightThenStopsTurnsAndBringsTheWheelInTheHaltingFrame)
{
    BossRun r;
    actors::arena* a = r.bring("lvl_z_wanyudo");
    ASSERT_NE(a, nullptr);
    auto* m = r.w().first<wanyudo_mask>();
    ASSERT_NE(m, nullptr);
    r.frames(20);
    EXPECT_DOUBLE_EQ(m->x, a->x + 690);
    EXPECT_DOUBLE_EQ(m->y, a->y + 144);
    EXPECT_DOUBLE_EQ(m->angle, 360);
    EXPECT_EQ(r.count("wanyudo_wheel"), 0);
    r.g.clear_sounds();
    ASSERT_TRUE(r.until_halt());
    auto* w = r.w().first<wanyudo_wheel>();
    ASSERT_NE(w, nullptr) << "in the very frame of the halt";
    EXPECT_DOUBLE_EQ(m->hspeed, 0);
    EXPECT_DOUBLE_EQ(m->x, w->x);
    EXPECT_NEAR(w->x, 433, 2) << "where the face halted";
    EXPECT_NEAR(w->y, 112, 1);
    EXPECT_EQ(r.count("wanyudo_flame"), 8);
    EXPECT_EQ(r.plays("oni_flame_shot"), 1);
    EXPECT_EQ(r.music()->boss, 1);
    EXPECT_EQ(r.robot()->run, 0);
    // The angle is read after the halting frame, so ten frames at one degree each must leave ani
    // exactly 10 lower.
    const double turn = m->ani;
    r.frames(10);
    EXPECT_DOUBLE_EQ(m->ani, turn - 10) << "clockwise, a degree a frame";
    EXPECT_DOUBLE_EQ(m->x, w->x) << "rides the hub";
    EXPECT_DOUBLE_EQ(m->y, w->y);
    EXPECT_EQ(r.count("wanyudo_wheel"), 1) << "once a fight";
}

TEST(Wanyudo, TheWheelFadesInAndRollsASlowLoopKeptInsideTheView)
{
    Fight f;
    wanyudo_wheel* w = f.wheel();
    EXPECT_EQ(w->phase, Phase::fading_in);
    f.r.frames(50);
    EXPECT_EQ(w->alph, 100);
    EXPECT_EQ(w->phase, Phase::rolling);
    const double x0 = w->x, y0 = w->y;
    double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9;
    // Set once the wheel is within 0.3 pixels of where it started rolling. The first 100 frames do
    // not count, or the wheel would pass for returned before it had left. The extremes are
    // gathered up to that frame, so they cover the whole loop.
    bool back = false;
    for (int i = 0; i < 1500 && !back; ++i) {
        f.keep_robot_safe();
        f.r.frame();
        min_x = std::min(min_x, w->x);
        max_x = std::max(max_x, w->x);
        min_y = std::min(min_y, w->y);
        max_y = std::max(max_y, w->y);
        back = i > 100 && rt::point_distance(w->x, w->y, x0, y0) < 0.3;
    }
    EXPECT_TRUE(back) << "a closed loop";
    EXPECT_GE(min_x, 300);
    EXPECT_LE(max_x, 470);
    EXPECT_GE(min_y, 100);
    EXPECT_LE(max_y, 170);
}

TEST(Wanyudo, TheFlamesStandClockwiseInNumberOrderAndTheirPlacesTurnWithTheWheel)
{
    struct Case {
        int sector, number, position;
    };
    // A flame numbered past the sector comes round through the negative side.
    const Case cases[] = {{0, 8, 1}, {0, 4, 5}, {0, 1, 0}, {0, 2, 7}, {3, 8, 4}, {7, 1, 7}, {7, 8, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(wanyudo_flame::ring_position(c.sector, c.number), c.position)
            << "sector " << c.sector << " flame " << c.number;
    Fight f;
    wanyudo_wheel* w = f.wheel();
    f.r.frames(80);
    EXPECT_EQ(w->sector(), 1);
    // Each flame hovers about its place: within a few pixels of hub plus its offset.
    const double r = rt::point_distance(f.flame(3)->x, f.flame(3)->y, w->x, w->y);
    // The ring's radius is about 46; the leeway of 6 takes in the flame's hovering about its
    // place.
    EXPECT_NEAR(r, 46, 6);
}

// The wheel's counter, flame, opens a window at 101, 201 and so on up to 801, and each window
// belongs to one flame in the order 8, 4, 7, 3, 6, 2, 5, 1.
TEST(Wanyudo, AFlameIsOrderedEveryHundredFramesInTheLapsOrderAndEveryFiftyOnceTheFaceIsLow)
{
    Fight f;
    wanyudo_wheel* w = f.wheel();
    EXPECT_EQ(f.launches(99), (std::vector<int>{}));
    EXPECT_EQ(f.launches(2), (std::vector<int>{8})) << "counter 101";
    EXPECT_EQ(f.launches(703), (std::vector<int>{4, 7, 3, 6, 2, 5, 1}));
    // 99 + 2 + 703 makes 804 frames. Flame 1 goes in the 801st and sets the counter to 0, and the
    // three frames left over bring it to 3.
    EXPECT_EQ(w->flame, 3) << "after the first flame the counter starts over";
    // Down to 200: two counts a frame and a spark each frame.
    f.mask()->hp = 200;
    f.r.g.clear_created();
    // A hundred frames at two counts each carry the counter from 3 past 101 and 201, hence two
    // launches where the slow pace would give one at most.
    const auto fast = f.launches(100);
    EXPECT_EQ(fast.size(), 2u);
    EXPECT_EQ(w->phase, Phase::fast);
    EXPECT_EQ(f.r.g.created("wanyudo_flame_effect"), 100);
    // One point above the limit takes the wheel back to rolling: the phase follows the face's life
    // and is not locked once fast.
    f.mask()->hp = 201;
    f.r.frame();
    EXPECT_EQ(w->phase, Phase::rolling);
}

TEST(Wanyudo, AGoneFlamesWindowCostsOneFrameAndAFlameStillFlyingSkipsItsTurn)
{
    struct Case {
        int counter; // set before the frame
        std::vector<int> gone;
        int counter_after; // after the frame
        int ordered;       // flame ordered in that frame, 0 none
    };
    // The frame adds 1 before it looks for a window, so 200 is tested as 201 and orders flame 4.
    // If that flame is gone, the counter is put at 300, and the next frame's 301 opens the
    // following window.
    const Case cases[] = {
        {200, {}, 201, 4},  {200, {4}, 300, 0}, // window 2 open and empty: straight to just below window 3
        {300, {4}, 301, 7},                     // which opens the next frame
        {700, {5}, 800, 0}, {800, {}, 0, 1},    // the first flame closes the lap
        {800, {1}, 100, 0},                     // without it the quiet stretch goes too
        {100, {8}, 200, 0},                     // one jump a frame: window 2 opens only at 201
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("counter " + std::to_string(c.counter));
        Fight f;
        // After 50 frames the wheel has faded in but nothing has been ordered yet, so a flame
        // found flying below was sent by the one frame under test.
        f.r.frames(50);
        for (int n : c.gone) f.flame(n)->destroy();
        f.wheel()->flame = c.counter;
        f.keep_robot_safe();
        f.r.frame();
        EXPECT_EQ(f.wheel()->flame, c.counter_after);
        int ordered = 0;
        for (int n = 1; n <= 8; ++n)
            if (f.flame(n) && f.flame(n)->activate == 2) ordered = n;
        EXPECT_EQ(ordered, c.ordered);
    }
    // In flight when its window opens: not ordered again in that lap.
    Fight f;
    f.r.frames(50);
    // Marked as flying by hand, just before its window. The nine frames take the counter from 100
    // to 109, and launches would list flame 8 if it were ordered afresh in them.
    f.flame(8)->activate = 2;
    f.wheel()->flame = 100;
    EXPECT_EQ(f.launches(9), (std::vector<int>{}));
}

TEST(Wanyudo, AFlameFliesStraightAtTheRobotHurtsItOnceAndComesBackToTheRing)
{
    Fight f;
    player::giga* g = f.r.robot();
    f.r.frames(60);
    wanyudo_flame* fl = f.flame(8);
    // Puts the counter just below the window of flame 8; the next frame makes it 101 and sends
    // that flame, without waiting out the quiet stretch.
    f.wheel()->flame = 100;
    g->hurt = 0;
    const double hp = g->hp;
    f.r.frames(2);
    ASSERT_EQ(fl->activate, 2);
    const double dir = fl->direction();
    EXPECT_NEAR(fl->speed(), 5, 1e-9);
    int hits = 0;
    double last = g->hp;
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            // A hit is any drop of hp since the last look. The count goes on until the flame is
            // back on the ring, so a second hit on the same flight would make it 2.
            if (g->hp < last) ++hits;
            last = g->hp;
            if (g->hurt <= 0 && hits > 0) g->hurt = 0; // it could hurt again, if it were to
            return fl->activate == 0;
        },
        300));
    EXPECT_NEAR(fl->direction(), dir, 40) << "it was never steered in flight";
    EXPECT_EQ(hits, 1);
    EXPECT_DOUBLE_EQ(hp - g->hp, 10 * player::mc().damage_x);
    EXPECT_DOUBLE_EQ(fl->x, f.wheel()->x) << "left the room and came back through the hub";
}

TEST(Wanyudo, BeatenTheFlamesVanishAndTheWheelDarkensAndFadesBeforeTheArenaGoesOn)
{
    Fight f;
    f.r.frames(60);
    // The face's life decides the fight, not the wheel's: one frame after it is used up, the face
    // and flames are gone while the wheel stays behind to fade.
    f.mask()->hp = 0;
    f.r.frame();
    EXPECT_EQ(f.mask(), nullptr);
    EXPECT_EQ(f.r.count("wanyudo_flame"), 0);
    EXPECT_EQ(f.r.count("explosion_mid"), 0) << "without a burst";
    EXPECT_EQ(f.r.count("white_out"), 1);
    EXPECT_EQ(f.r.count("explosion_boss"), 1);
    EXPECT_EQ(f.r.music()->boss, 2);
    EXPECT_EQ(f.r.count("mon_boss"), actors::kRewardCoins);
    wanyudo_wheel* w = f.wheel();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->phase, Phase::fading_out);
    EXPECT_EQ(w->blend, rt::kBlack);
    int frames = 1;
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            ++frames;
            return f.a->activate == 2;
        },
        200));
    EXPECT_EQ(frames - 1, 101) << "counting the face's last frame";
    EXPECT_EQ(f.wheel(), nullptr);
    f.r.frame();
    EXPECT_EQ(f.r.robot()->run, 1);
}

TEST(Wanyudo, AFaceBeatenOnTheWayInPaysInFullBringsNoWheelAndTheArenaScrollsThrough)
{
    BossRun r;
    actors::arena* a = r.bring("lvl_z_wanyudo");
    ASSERT_NE(a, nullptr);
    r.frames(30);
    r.w().first<wanyudo_mask>()->hp = 0;
    r.frame();
    EXPECT_EQ(r.count("white_out"), 1);
    EXPECT_EQ(r.music()->boss, 2);
    bool halted = false;
    ASSERT_TRUE(r.frames_until(
        [&] {
            // Gathered over every frame, so even a halt that lasted a single frame would be
            // remembered.
            halted |= a->activate != 0;
            // The face normally halts near 433, which is 690 from the arena's corner, so the arena
            // stops at about -257. Below -300 it has clearly scrolled past that point.
            return a->x < -300;
        },
        400));
    EXPECT_FALSE(halted);
    // Counts creations over the run, not what stands in the room now, so a wheel that came and
    // went would show as well.
    EXPECT_EQ(r.g.created("wanyudo_wheel"), 0);
    EXPECT_EQ(r.g.created("bossintro"), 0);
}

// This wheel is a type of its own, object174, created by hand here. It differs from the ring wheel
// of the other tests: it hurries at 100, not 200, and throws no sparks.
TEST(Wanyudo, TheWheelWithoutARouteDriftsToItsColumnBobsAboutItsLineAndLetsTheArenaGo)
{
    BossRun r;
    actors::arena* a = r.bring("lvl_z_wanyudo");
    ASSERT_NE(a, nullptr);
    r.frame();
    auto* w = static_cast<actors::object174*>(r.w().create("object174", 260, a->y + 100));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(r.count("wanyudo_flame"), 8) << "it brings the eight flames";
    EXPECT_EQ(r.g.created("wanyudo_wheel"), 0);
    r.frame();
    EXPECT_NEAR(w->hspeed, -0.1, 1e-9);
    EXPECT_NEAR(w->gravity, 0.002, 1e-12);
    // The gravity turns with the side of the line the wheel is on. At 100 below the arena's top it
    // is above the line at 140 and is pulled down, 270; at 180 it is pulled up, 90. This makes it
    // bob.
    EXPECT_DOUBLE_EQ(w->gravity_direction, 270) << "above its line, 140 below the arena's top";
    EXPECT_EQ(w->alph, 2);
    EXPECT_DOUBLE_EQ(w->alpha, 0.02) << "the alpha of this frame's change";
    EXPECT_EQ(w->ani, 1);
    w->y = a->y + 180;
    r.frame();
    EXPECT_DOUBLE_EQ(w->gravity_direction, 90) << "below it";
    // Fast while the one face is down to 100.
    wanyudo_mask* m = r.w().first<wanyudo_mask>();
    ASSERT_NE(m, nullptr);
    for (double hp : {101.0, 100.0}) {
        m->hp = hp;
        const int before = w->flame;
        r.frame();
        EXPECT_EQ(w->flame - before, hp <= 100 ? 2 : 1) << hp;
    }
    EXPECT_EQ(r.count("wanyudo_flame_effect"), 0) << "no sparks";
    w->x = 200;
    r.frame();
    EXPECT_DOUBLE_EQ(w->hspeed, 0) << "stops at its column";
    EXPECT_DOUBLE_EQ(w->x, 200);
    // The face gone: it fades, white, by 1 a frame, then lets the arena go.
    m->hp = 0;
    // Read before the fade begins, as the length of the fade depends on how far the wheel had
    // faded in by then.
    const int alph = w->alph;
    int frames = 0;
    ASSERT_TRUE(r.frames_until(
        [&] {
            // Tested before w is read, because the wheel destroys itself at the end of the fade
            // and the pointer is then no longer valid.
            if (!r.w().exists<actors::object174>()) return true;
            EXPECT_EQ(w->blend, rt::kWhite);
            ++frames;
            return false;
        },
        200));
    EXPECT_EQ(frames, alph + 1);
    EXPECT_EQ(a->activate, 2);
}

TEST(Wanyudo, WhileADeathFadesTheFaceBringsNoWheelAndNoIntro)
{
    BossRun r;
    actors::arena* a = r.bring("lvl_z_wanyudo");
    ASSERT_NE(a, nullptr);
    // Just short of the halt, which comes at about -257, so the death is already in the room when
    // the arena stops.
    ASSERT_TRUE(r.frames_until([&] { return a->x <= -240; }, 400));
    r.w().create("death", 0, 0);
    ASSERT_TRUE(r.until_halt());
    r.frames(3);
    EXPECT_EQ(r.count("wanyudo_wheel"), 0);
    EXPECT_EQ(r.g.created("bossintro"), 0);
}

TEST(Wanyudo, TheFlameWeaponsTouchOnTheWheelCutsTheFaceToItsFastPhase)
{
    struct Case {
        // The touch leaves the smaller of the old life and 200: 300 and 201 both drop to 200,
        // while 150 stays as it is.
        double hp, after;
    };
    for (const Case& c : {Case{300, 200}, Case{201, 200}, Case{200, 200}, Case{150, 150}}) {
        SCOPED_TRACE(c.hp);
        Fight f;
        f.r.frames(60);
        wanyudo_wheel* w = f.wheel();
        f.mask()->hp = c.hp;
        // Lets the wheel take its phase from the life just set. For 200 and 150 it is then already
        // fast before the fire comes, and was_fast tells those cases apart.
        f.r.frame();
        const int before = w->flame;
        const bool was_fast = w->phase == Phase::fast;
        // On the rim, left of the face at the hub.
        rt::Instance* fire = f.r.w().create("p_shot", w->x - 50, w->y);
        ASSERT_NE(fire, nullptr);
        f.r.frame();
        EXPECT_DOUBLE_EQ(f.mask()->hp, c.after);
        EXPECT_EQ(w->flame - before, was_fast ? 2 : 1) << "the fast count starts with the next frame";
        f.keep_robot_safe();
        f.r.frame();
        EXPECT_EQ(w->phase, Phase::fast);
    }
}

TEST(Wanyudo, ABulletHitsEveryFlameItTouchesAndGoesNoFurther)
{
    Fight f;
    f.r.frames(60);
    wanyudo_flame* fl = f.flame(3);
    // Just short of it: the bullet's first move carries it onto the flame.
    rt::Instance* bullet = f.r.w().create("z_shot", fl->x - 16, fl->y - 2);
    ASSERT_NE(bullet, nullptr);
    const int64_t id = bullet->id;
    f.keep_robot_safe();
    f.r.frame();
    // A flame starts with a life of 125 and the bullet takes 40, so 85 are left. The flame
    // survives, and the bullet is used up all the same.
    EXPECT_DOUBLE_EQ(fl->hp, 125 - 40);
    EXPECT_EQ(f.r.w().find(id), nullptr);
}

// The pilot of the real fight: fires all the time and jumps whenever the face rides above the
// line of a standing robot's shots.
TEST(Wanyudo, ARobotFiringFromItsPlaceBeatsTheFaceThroughEveryPhase)
{
    Fight f;
    std::vector<Phase> phases{f.wheel()->phase};
    int hits = 0, frames = 0;
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            // Comes before all the rest, since the jump below reads the face's position. It also
            // keeps fading_out off the list, because the wheel takes that phase when the face is
            // gone.
            if (!f.mask()) return true;
            if (++frames % 2 == 0) f.r.g.press(rt::Key::enter); // GIGA fires a shot a press
            if (phases.back() != f.wheel()->phase) phases.push_back(f.wheel()->phase);
            player::giga* g = f.r.robot();
            // Goes into the printed line alone; no check depends on it.
            if (g->hurt == 30) ++hits;
            g->hp = 42; // the fight is what is under test here, not how long the robot lasts
            // A jump starts only from the ground, and only if the face's line is above the shots'
            // line. With the robot at y 200 that line is 216, so it jumps while the face is above
            // 197.
            if (g->ground_below() && f.mask()->y + 19 < g->y + 16) f.r.g.press(rt::Key::space);
            return false;
        },
        6000));
    std::printf("wanyudo beaten by GIGA's shots in %d frames, %d hits taken\n", frames, hits);
    // Each phase appears once: the robot's shots only lower the face's life, so after dropping to
    // 200 the wheel does not go back to rolling.
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::fading_in, Phase::rolling, Phase::fast}));
    EXPECT_EQ(f.r.music()->boss, 2);
    EXPECT_EQ(f.r.count("mon_boss"), actors::kRewardCoins);
    ASSERT_NE(f.wheel(), nullptr);
    EXPECT_EQ(f.wheel()->phase, Phase::fading_out);
    ASSERT_TRUE(f.r.frames_until([&] { return f.a->activate == 2; }, 120));
    f.r.frames(2);
    EXPECT_EQ(f.r.robot()->run, 1);
}

TEST(Wanyudo, ADeathInTheFightAndABoughtContinueRestoreTheRunBeforeTheArena)
{
    Fight f;
    f.r.frames(120);
    ASSERT_TRUE(f.r.die_and_buy_continue());
    // The arena is asked for again, not taken from f.a, which was set for the fight before the
    // death.
    auto* a = f.r.arena();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->activate, 0) << "scrolling in again";
    ASSERT_NE(f.mask(), nullptr);
    EXPECT_DOUBLE_EQ(f.mask()->hp, 400);
    EXPECT_EQ(f.wheel(), nullptr);
    EXPECT_EQ(f.r.count("wanyudo_flame"), 0);
    EXPECT_EQ(f.r.robot()->hp, 42);
    // 1 is the fight's music, set at the halt, and 2 the defeat's. A restored run that is still
    // scrolling must not be in the fight's state.
    EXPECT_NE(f.r.music()->boss, 1);
    EXPECT_TRUE(f.r.until_halt());
    EXPECT_EQ(f.r.count("wanyudo_wheel"), 1);
}

// Fire on the wheel cuts the face down to where the wheel hurries, never up.
TEST(Wanyudo, FireOnTheWheelCutsTheFaceToItsFastLife)
{
    Fight f;
    for (auto [life, after] : {std::pair{400.0, 200.0}, std::pair{200.0, 200.0}, std::pair{150.0, 150.0}}) {
        f.mask()->hp = life;
        // Calls the handler directly, with no shot and no frame in between, so nothing else can
        // change the life. The life is set anew for each row, and so 400 gives 200 and 150 stays
        // 150 whatever the order.
        f.wheel()->on_burned();
        EXPECT_EQ(f.mask()->hp, after) << life;
    }
}

} // namespace
