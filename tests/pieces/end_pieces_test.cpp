// The level end and the two lifts in the real run room, with the real robot riding them.
#include "pieces/end_pieces.hpp"
#include "player/robot.hpp"
#include "run/director.hpp"
#include "run/props.hpp"
#include "run/run_world.hpp"
#include "run/slots.hpp"
#include "run/targets.hpp"

#include "harness/harness.hpp"

#include <gtest/gtest.h>

namespace {

using player::giga;

constexpr double kFloor = 224; // the standard ground line
constexpr double kGravity = 1; // the robot's, added after the frame handlers
constexpr int kEasy = 1;
constexpr int kLiftSlot = 4; // EASY's first lift

// An EASY run in the real game, with a player who jumps whenever the robot is held back.
struct EasyRun {
    harness::Game g;
    std::vector<std::string> slots; // slot kinds started, in order
    int force_draw = -1;            // the value the next slot object draws, for the test

    EasyRun()
    {
        player::mc().player = 1;
        player::mc().runner_difficulty = kEasy;
        g.on_created([this](rt::Instance& i) {
            if (!dynamic_cast<run::slot_spawner*>(&i)) return;
            slots.push_back(std::string(i.kind->name()));
            // Moving the random source on until its next draw is the one wanted stands in for a
            // lucky seed.
            const int n = static_cast<int>(i.kind->data_as<run::SlotPool>()->entries.size());
            rt::Random& rng = g.engine().random;
            for (rt::Random ahead = rng; force_draw >= 0 && ahead.irandom(n - 1) != force_draw; ahead = rng)
                rng.next();
        });
        g.world().goto_room("the_game");
        g.run(1);
        EXPECT_TRUE(g.run_until([&] { return robot() != nullptr; }, 400));
        g.run(30); // landed at its place
    }

    giga* robot() { return g.world().first<giga>(); }
    run::lvl_marker* director() { return g.world().first<run::lvl_marker>(); }

    // The run's enemies and hazards are taken away as they come: these runs are about the pieces.
    void frame()
    {
        g.world().destroy_all<run::enemy_parent>();
        for (const char* k : {"nurikabe_wall", "enemy_shot"})
            if (const rt::Kind* kind = g.world().kind(k)) g.world().destroy_all(*kind);
        giga* r = robot();
        if (r && r->ground_below() && r->x < 153) g.press(rt::Key::space);
        g.run(1);
    }
    bool frames_until(const std::function<bool()>& pred, int max)
    {
        for (int f = 0; f < max; ++f) {
            if (pred()) return true;
            frame();
        }
        return pred();
    }
};

TEST(LevelEnd, AnEasyRunEndsAtTheTeleporterBehindTheLastPiece)
{
    EasyRun r;
    ASSERT_NE(r.robot(), nullptr);
    // The run as it stands after its last arena: count 30 with one piece, the opening piece here.
    r.director()->countdown = 30;
    r.frame();
    EXPECT_EQ(r.director()->countdown, 31);
    auto* end = r.g.world().first<pieces::lvl_x01>();
    rt::Instance* tp = r.g.first("teleporter");
    ASSERT_NE(end, nullptr);
    ASSERT_NE(tp, nullptr);
    EXPECT_FALSE(end->is<run::lvl_parent>()) << "scenery, not ground";
    EXPECT_EQ(run::piece_count(), 1) << "the last piece is still the only one";

    const int64_t tp_id = tp->id;
    int checkpoints_while_end_passes = 0;
    ASSERT_TRUE(r.frames_until(
        [&] {
            run::lvl_parent* last = run::first_piece();
            if (!last || r.g.world().find(tp_id) == nullptr) return true;
            EXPECT_DOUBLE_EQ(end->x, last->x + 960);
            EXPECT_DOUBLE_EQ(end->y, last->y);
            if (end->x >= 228 && end->x < 232) checkpoints_while_end_passes += r.g.count("autosave");
            return false;
        },
        600));
    EXPECT_EQ(checkpoints_while_end_passes, 0) << "the level end makes no checkpoint";
    EXPECT_EQ(r.g.world().find(tp_id), nullptr) << "the robot reached the teleporter";
    giga* g = r.robot();
    ASSERT_NE(g, nullptr);
    EXPECT_DOUBLE_EQ(g->alpha, 0) << "beamed away";
    EXPECT_DOUBLE_EQ(g->gravity, 0);
    EXPECT_NE(r.g.world().first<pieces::lvl_x01>(), nullptr);
    if (r.g.world().kind("game_clear")) {
        EXPECT_EQ(r.g.count("game_clear"), 1);
    }
}

// Runs the director to its first lift with the draw chosen; returns the lift.
run::lvl_parent* reach_lift(EasyRun& r, int draw)
{
    r.director()->countdown = kLiftSlot;
    r.force_draw = draw;
    const char* name = draw == 0 ? "lvl_y01" : "lvl_y02";
    EXPECT_TRUE(r.frames_until([&] { return r.g.count(name) == 1; }, 400));
    r.force_draw = -1;
    EXPECT_EQ(r.slots, std::vector<std::string>{"oc_trans_01"});
    return static_cast<run::lvl_parent*>(r.g.first(name));
}

TEST(LiftDown, CarriesTheRobotDownTheShaftAndTheRunGoesOnOnePieceAtATime)
{
    EasyRun r;
    run::lvl_parent* lift = reach_lift(r, 0);
    ASSERT_NE(lift, nullptr);
    EXPECT_DOUBLE_EQ(lift->y, -32);
    EXPECT_EQ(r.g.count("lvl_y01_bg"), 1);

    // Scrolling in, then the ride starts in the first frame at x -256 or less.
    double vspeed_before = 0;
    ASSERT_TRUE(r.frames_until(
        [&] {
            if (lift->phase() != run::Arena::scrolling_in) return true;
            vspeed_before = r.robot()->vspeed;
            return false;
        },
        400));
    giga* g = r.robot();
    ASSERT_NE(g, nullptr);
    EXPECT_DOUBLE_EQ(lift->x, -258);
    EXPECT_EQ(g->run, 0);
    // Its fall speed lowered by 12 (not set to -12), then its gravity for the frame.
    EXPECT_DOUBLE_EQ(g->vspeed, vspeed_before - 12 + kGravity) << "pushed up";

    int ride = 0;
    while (lift->phase() == run::Arena::fight && ride < 200) {
        r.frame();
        ++ride;
        ASSERT_NE(r.robot(), nullptr) << "frame " << ride;
        if (lift->phase() == run::Arena::fight) {
            EXPECT_LE(g->vspeed, -0.5 + kGravity) << "held against its gravity, frame " << ride;
        }
        EXPECT_GE(g->y, 0) << "never above the top of the room";
        if (lift->phase() == run::Arena::fight) {
            EXPECT_DOUBLE_EQ(lift->x, -258) << "held while riding";
        }
    }
    EXPECT_EQ(ride, 80) << "80 steps of 12, ended in the frame after the last";
    EXPECT_DOUBLE_EQ(lift->y, -992);
    EXPECT_EQ(lift->activate, 2);
    EXPECT_EQ(g->run, 1);
    EXPECT_DOUBLE_EQ(g->vspeed, 12 + kGravity) << "pushed down";
    // The push down lands it on the exit floor, and it runs on.
    ASSERT_TRUE(r.frames_until([&] { return g->ground_below(); }, 60));
    EXPECT_DOUBLE_EQ(g->y + 48, kFloor);
    EXPECT_EQ(r.g.first("lvl_y01_bg")->y, lift->y);

    // The director waits until the lift has scrolled off its spot, then starts the next slot.
    ASSERT_TRUE(r.frames_until([&] { return r.slots.size() == 2; }, 400));
    EXPECT_EQ(r.slots[1], "oc_spawn_01");
    EXPECT_LT(lift->x + 960, 531) << "not while the lift still covers the spot";
    EXPECT_EQ(run::piece_count(), 2);
    r.frame();
    EXPECT_EQ(r.slots.size(), 2u) << "one piece at a time";
    // Over the lift's end, at its place, onto the next piece.
    ASSERT_TRUE(r.frames_until([&] { return lift->x + 960 < 140; }, 200));
    ASSERT_NE(r.robot(), nullptr);
    EXPECT_DOUBLE_EQ(g->y + 48, kFloor);
    EXPECT_DOUBLE_EQ(g->x, 153);
}

TEST(LiftUp, CarriesTheRobotUpOnItsCarWhileTheStopperHoldsTheDirector)
{
    EasyRun r;
    run::lvl_parent* lift = reach_lift(r, 1);
    ASSERT_NE(lift, nullptr);
    EXPECT_DOUBLE_EQ(lift->y, -992) << "it lifts itself at once";
    rt::Instance* stopper = r.g.first("lvl_stopper");
    ASSERT_NE(stopper, nullptr);
    EXPECT_DOUBLE_EQ(stopper->x, 528);
    EXPECT_DOUBLE_EQ(stopper->y, -32);
    auto* car = static_cast<run::elev*>(r.g.first("elev"));
    ASSERT_NE(car, nullptr);
    const int64_t car_id = car->id;
    EXPECT_TRUE(car->is<run::lvl_parent>());

    // Scrolling in on its low floor; the car comes with it at screen height 224 and makes its own
    // checkpoint 352 pixels after the lift's.
    int lift_checkpoint_at = -1, car_checkpoint_at = -1, frame = 0;
    ASSERT_TRUE(r.frames_until(
        [&] {
            if (lift->phase() != run::Arena::scrolling_in) return true;
            if (lift->x >= 228 && lift->x < 232 && lift_checkpoint_at < 0) lift_checkpoint_at = frame;
            if (car->x >= 228 && car->x < 232 && car_checkpoint_at < 0) car_checkpoint_at = frame;
            ++frame;
            EXPECT_DOUBLE_EQ(car->x, lift->x + 352);
            EXPECT_DOUBLE_EQ(car->y, kFloor);
            EXPECT_DOUBLE_EQ(car->image_speed, 0);
            return false;
        },
        400));
    EXPECT_NEAR(car_checkpoint_at - lift_checkpoint_at, 117, 1);
    giga* g = r.robot();
    ASSERT_NE(g, nullptr);
    EXPECT_DOUBLE_EQ(lift->x, -258);
    EXPECT_EQ(g->run, 0);
    EXPECT_DOUBLE_EQ(car->image_speed, 0.4) << "the car works only while riding";

    int ride = 0;
    while (lift->phase() == run::Arena::fight && ride < 200) {
        r.frame();
        ++ride;
        ASSERT_NE(r.robot(), nullptr) << "frame " << ride;
        ASSERT_EQ(r.slots.size(), 1u) << "the stopper holds the director back, frame " << ride << " "
                                      << r.slots.back() << " stoppers " << r.g.count("lvl_stopper");
        EXPECT_DOUBLE_EQ(car->y, kFloor) << "frame " << ride;
        if (lift->phase() == run::Arena::fight) {
            EXPECT_DOUBLE_EQ(g->y + 48, kFloor) << "standing on the car, frame " << ride;
        }
    }
    EXPECT_EQ(ride, 80);
    EXPECT_DOUBLE_EQ(lift->y, -32) << "rests at -32, not a step past it";
    EXPECT_EQ(g->run, 1);
    EXPECT_DOUBLE_EQ(car->image_speed, 0);
    EXPECT_EQ(r.g.count("lvl_stopper"), 0) << "gone at the ride's end";
    EXPECT_DOUBLE_EQ(car->x, lift->x + 352);
    EXPECT_DOUBLE_EQ(car->y, kFloor);

    // Off the car onto the high floor, and the director waits for the lift to leave its spot.
    ASSERT_TRUE(r.frames_until([&] { return r.slots.size() == 2; }, 400));
    EXPECT_LT(lift->x + 960, 531);
    ASSERT_TRUE(r.frames_until([&] { return lift->x + 960 < 140; }, 200));
    ASSERT_NE(r.robot(), nullptr);
    EXPECT_DOUBLE_EQ(g->y + 48, kFloor);
    EXPECT_DOUBLE_EQ(g->x, 153);
    r.frames_until([&] { return r.g.world().find(car_id) == nullptr; }, 400);
    EXPECT_EQ(r.g.world().find(car_id), nullptr) << "the car goes once it has left the room";
}

TEST(Lifts, WithoutARobotTheyScrollOnUnriddenAndTheRunDoesNotStall)
{
    for (const char* name : {"lvl_y01", "lvl_y02"}) {
        run_world::RunWorld r(run_world::Options{});
        rt::World& w = r.world();
        w.destroy_all(*w.kind("lvl_a01"));
        r.run(1);
        auto* lift = static_cast<run::lvl_parent*>(w.create(name, 525, -32));
        const double y = lift->y;
        const int64_t id = lift->id;
        for (int f = 0; f < 700 && w.find(id); ++f) {
            r.run(1);
            if (!w.find(id)) break;
            EXPECT_EQ(lift->activate, 0) << name;
            EXPECT_DOUBLE_EQ(lift->y, y) << name;
        }
        EXPECT_EQ(w.find(id), nullptr) << name << " leaves the keep zone";
        r.run(2);
        EXPECT_EQ(r.g().count("lvl_stopper"), 0) << name;
        EXPECT_EQ(run::piece_count(), 0) << name << ": nothing is left to hold the director's spot";
    }
}

TEST(LiftDown, ARideFromAnOddHeightStillEndsAtTheExitHeightEvenWithNoRobot)
{
    run_world::RunWorld r(run_world::Options{});
    rt::World& w = r.world();
    auto* lift = static_cast<run::lvl_parent*>(w.create("lvl_y01", -258, -30));
    lift->enter(run::Arena::fight); // under way when the robot was lost
    ASSERT_TRUE(r.g().run_until([&] { return lift->phase() == run::Arena::won; }, 100));
    EXPECT_DOUBLE_EQ(lift->y, -992) << "its steps pass -992 at -1002; the exit height is set";
    EXPECT_DOUBLE_EQ(lift->x, -261);
    r.run(5);
    EXPECT_DOUBLE_EQ(lift->y, -992);
    EXPECT_DOUBLE_EQ(lift->x, -276);
    EXPECT_DOUBLE_EQ(r.g().first("lvl_y01_bg")->y, -992);
}

} // namespace
