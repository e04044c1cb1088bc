// Health pickups and coins: what each gives with and without B.BOLSTER, the caps, halting with
// the scroll, and when each is taken away uncollected.
#include "actors/field.hpp"
#include "runtime/engine.hpp"
#include "state/codes.hpp"
#include "state/run_flow.hpp"

#include <gtest/gtest.h>

namespace {

constexpr int kBolster = static_cast<int>(state::Body::bolster);
constexpr int kBattery = static_cast<int>(state::Body::battery);

TEST(Pickups, EachGivesItsGiftDoubledOnlyWhereBolsterDoublesIt)
{
    struct Case {
        const char* kind;
        int body;
        double hp_before, hp_after; // at the end of the frame, after the robot's cap
        int64_t coins;
        const char* sound;
        const char* effect;
    };
    const Case cases[] = {
        {"bit", 0, 30, 32, 0, "bit_sound", "heal_effect"},
        {"bit", kBolster, 30, 34, 0, "bit_sound", "heal_effect"},
        {"byte", 0, 30, 38, 0, "byte_sound", "heal_effect"},
        {"byte", kBolster, 20, 36, 0, "byte_sound", "heal_effect"},
        {"byte", 0, 40, 42, 0, "byte_sound", "heal_effect"},        // capped at 42
        {"byte", kBattery, 80, 84, 0, "byte_sound", "heal_effect"}, // B.BATTERY's cap
        {"octet", kBolster, 10, 42, 0, "octet_sound", "heal_effect"},
        {"octet", kBattery, 60, 60, 0, "octet_sound", "heal_effect"}, // never lowers
        {"mon", 0, 42, 42, 1, "mn_sound", "mon_effect"},
        {"mon", kBolster, 42, 42, 2, "mn_sound", "mon_effect"},
        {"mon_boss", kBolster, 42, 42, 2, "mn_sound", "mon_effect"},
        {"object559", kBolster, 42, 42, 2, "mn_sound", "mon_effect"},
        {"mon_boss2", kBolster, 42, 42, 1, "mn_sound", "mon_effect"},
        {"monx", kBolster, 42, 42, 20, "mn_sound", "mon_effect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " body " + std::to_string(c.body));
        field::Field f;
        player::giga* robot = f.standing();
        ASSERT_NE(robot, nullptr);
        f.mc().equip_body = c.body;
        f.mc().account_mon = 100;
        robot->hp = c.hp_before;
        f.g().clear_sounds();
        f.make(c.kind, robot->x + 4, robot->y + 16);
        f.run(1);
        EXPECT_EQ(f.count(c.kind), 0);
        EXPECT_NEAR(robot->hp, c.hp_after, 0.05); // B.BATTERY's charge decays a little each frame
        EXPECT_EQ(f.mc().account_mon, 100 + c.coins);
        EXPECT_EQ(f.sounds(c.sound), 1);
        EXPECT_EQ(f.count(c.effect), 1);
    }
}

TEST(Pickups, TheOctetBringsBackTheLevelTheme)
{
    field::Field f;
    player::giga* robot = f.standing();
    auto* music = f.make<state::music_object>("music_object", 0, 0);
    state::music_object::set(state::Music::silent);
    f.make("octet", robot->x + 4, robot->y + 16);
    f.run(1);
    EXPECT_EQ(music->boss, static_cast<int>(state::Music::level));
}

// The health waits while the only piece is halted and moves on when it resumes; coins do not wait.
TEST(Pickups, HealthHaltsWithTheOnlyPieceAndCoinsSlideOn)
{
    struct Case {
        const char* kind;
        double halted_speed;
    };
    for (Case c : {Case{"bit", 0}, Case{"byte", 0}, Case{"octet", 0}, Case{"mon", -3}}) {
        SCOPED_TRACE(c.kind);
        field::Field f;
        field::ground* arena = f.floor();
        arena->enter(run::Arena::fight);
        rt::Instance* p = f.make(c.kind, 400, 150);
        f.run(40); // the coin has landed by now
        double x = p->x;
        f.run(1);
        EXPECT_DOUBLE_EQ(p->x - x, c.halted_speed);
        arena->enter(run::Arena::won);
        f.run(1);
        x = p->x;
        f.run(1);
        EXPECT_DOUBLE_EQ(p->x - x, -3);
        // A second piece: the halt is no longer read.
        arena->enter(run::Arena::fight);
        f.block(600, 0, 16, 16);
        f.run(1);
        x = p->x;
        f.run(1);
        EXPECT_DOUBLE_EQ(p->x - x, -3);
    }
}

TEST(Pickups, LeftOfTheRoomOrInsideTheTerrainTheyAreTakenAway)
{
    struct Case {
        const char* kind;
        double x, y;
        int frames;
        bool gone;
    };
    const Case cases[] = {
        {"bit", -1, 100, 1, true},
        {"byte", -1, 100, 1, true},
        {"octet", -30, 100, 5, false}, // only the level end takes it
        {"mon", -1, 100, 1, true},
        {"mon", 300, 260, 1, true}, // inside the floor at the end of its first frame
        {"mon", 300, 100, 1, false},
        {"mon_boss", 300, 230, 1, true},
        {"mon_boss", -20, 100, 1, true}, // outside the room on the left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        field::Field f;
        f.floor();
        f.make(c.kind, c.x, c.y);
        f.run(c.frames);
        EXPECT_EQ(f.count(c.kind) == 0, c.gone);
    }
}

TEST(Pickups, BossCoinsFlyOutBetween45And110DegreesLandAndSlideUntilTheArenaResumes)
{
    field::Field f({}, 7);
    field::ground* arena = f.floor();
    arena->enter(run::Arena::fight);
    std::vector<rt::Instance*> coins;
    std::vector<double> launch_h;
    for (int i = 0; i < 20; ++i) {
        rt::Instance* c = f.make("mon_boss", 200, 120);
        EXPECT_GE(c->direction(), 45 - 1e-9);
        EXPECT_LE(c->direction(), 110 + 1e-9);
        coins.push_back(c);
        launch_h.push_back(c->hspeed);
    }
    f.run(90);
    for (size_t i = 0; i < coins.size(); ++i) {
        if (!f.alive(coins[i])) continue; // one that slid off the room's right stays out there
        EXPECT_DOUBLE_EQ(coins[i]->vspeed, 0) << "landed";
        EXPECT_EQ(coins[i]->shape().y1, field::kGroundTop) << "flush on the ground";
        EXPECT_DOUBLE_EQ(coins[i]->hspeed, launch_h[i]) << "keeps its launch speed while halted";
    }
    arena->enter(run::Arena::won);
    f.run(2);
    for (rt::Instance* c : coins)
        if (f.alive(c)) {
            EXPECT_DOUBLE_EQ(c->hspeed, -3);
        }
}

} // namespace
