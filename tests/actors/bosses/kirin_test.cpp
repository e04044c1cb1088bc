// The kirin fight in the real run: the 199-frame cycle, its flame, gun and bolt, the head's
// defeat and the body's fade, a head beaten before the halt, and a death in the middle of it.
#include "actors/bosses/boss_run.hpp"
#include "actors/bosses/kirin.hpp"
#include "runtime/math.hpp"
#include "state/run_flow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using actors::kirin_body;
using boss_run::BossRun;
using Phase = kirin_body::Phase;

struct Fight : boss_run::ArenaFight {
    explicit Fight(bool fire = false) : ArenaFight("lvl_z_kirin", fire) {}
    kirin_body* body() { return r.w().first<kirin_body>(); }
    rt::Instance* head() { return r.g.first("kirin_head"); }
};

TEST(Kirin, StandsPinnedToTheArenaAndRunsItsCycleFromTheHalt)
{
    BossRun r;
    actors::arena* a = r.bring("lvl_z_kirin");
    ASSERT_NE(a, nullptr);
    r.frame();
    kirin_body* b = r.w().first<kirin_body>();
    rt::Instance* h = r.g.first("kirin_head");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_DOUBLE_EQ(b->x, a->x + 464);
    EXPECT_DOUBLE_EQ(b->y, a->y + 256);
    EXPECT_EQ(b->phase, Phase::waiting);
    const double standing_head = h->y - b->y;
    ASSERT_TRUE(r.until_halt());
    EXPECT_EQ(b->phase, Phase::standing) << "the halting frame starts the cycle";
    EXPECT_EQ(r.music()->boss, 1);
    // One cycle, pose by pose: how long each holds, and where the head is meanwhile.
    struct Held {
        Phase phase;
        int frames = 0;
        double head_dy = 0;
        bool head_still = true;
    };
    std::vector<Held> cycle{{Phase::standing, 1, h->y - b->y}};
    while (cycle.size() < 5) {
        r.frame();
        if (b->phase != cycle.back().phase) {
            cycle.push_back({b->phase, 0, h->y - b->y});
        }
        ++cycle.back().frames;
        cycle.back().head_still &= rt::eq(h->y - b->y, cycle.back().head_dy);
        EXPECT_DOUBLE_EQ(b->x, a->x + 464) << "held on the halted arena";
        ASSERT_LT(r.w().frame(), 2000);
    }
    const Phase order[] = {Phase::standing, Phase::sitting_down, Phase::seated, Phase::getting_up,
                           Phase::standing};
    const int lasts[] = {94, 5, 95, 5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cycle[i].phase, order[i]) << i;
        EXPECT_TRUE(cycle[i].head_still) << "a pose holds the head in one place " << i;
        if (i < 4) {
            EXPECT_EQ(cycle[i].frames, lasts[i]) << i;
        }
    }
    EXPECT_DOUBLE_EQ(cycle[0].head_dy, standing_head) << "it stands as it waited";
    // Seated, the head comes down within the robot's aim; getting up and down it is between.
    EXPECT_GT(cycle[2].head_dy, cycle[1].head_dy);
    EXPECT_GT(cycle[1].head_dy, cycle[0].head_dy);
    EXPECT_DOUBLE_EQ(cycle[3].head_dy, cycle[1].head_dy);
    EXPECT_NE(b->image, r.g.engine().assets.image_id("kirin_body_sit"));
}

TEST(Kirin, TheFirstFlameIsOnlyHeardAndTheSeatedKirinsGunFiresOneBoltACycle)
{
    Fight f;
    kirin_body* b = f.body();
    f.r.g.clear_sounds();
    ASSERT_TRUE(f.r.frames_until([&] { return f.r.plays("kirin_flame_sound") == 1; }, 20));
    EXPECT_EQ(b->phase, Phase::standing);
    EXPECT_EQ(f.r.count("kirin_flame"), 0) << "removed under the boss's title";
    // The gun comes out of the back as it sits, rises, charges and fires one bolt to the left,
    // and has sunk away before the kirin gets up.
    ASSERT_TRUE(f.r.frames_until([&] { return b->phase == Phase::seated; }, 120));
    rt::Instance* gun = f.r.g.first("kirin_gun");
    ASSERT_NE(gun, nullptr);
    const double out_at = gun->y;
    double highest = out_at;
    double bolt_speed = 0;
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            if (rt::Instance* g = f.r.g.first("kirin_gun")) highest = std::min(highest, g->y);
            if (rt::Instance* bolt = f.r.g.first("kirin_shot")) bolt_speed = bolt->hspeed;
            return b->phase == Phase::getting_up;
        },
        120));
    EXPECT_EQ(f.r.count("kirin_gun"), 0) << "gone before it gets up";
    EXPECT_DOUBLE_EQ(out_at - highest, 21) << "risen out of the back";
    EXPECT_EQ(f.r.plays("kirin_laser_sound"), 1) << "one bolt";
    EXPECT_EQ(f.r.g.created("kirin_shot"), 1);
    EXPECT_DOUBLE_EQ(bolt_speed, -14);
    // The next cycle's flame is seen: the title has gone.
    ASSERT_TRUE(f.r.frames_until([&] { return f.r.plays("kirin_flame_sound") == 2; }, 250));
    EXPECT_EQ(b->phase, Phase::standing);
    EXPECT_EQ(f.r.count("kirin_flame"), 1);
}

TEST(Kirin, FlamesAndBoltsBurstOnTheRobotAndHurtOnlyWhenItCanBeHurt)
{
    struct Case {
        const char* kind;
        double damage;
        int hurt;
    };
    const Case cases[] = {
        {"kirin_flame", 8, 0}, {"kirin_shot", 6, 0}, {"kirin_flame", 0, 10}, {"kirin_shot", 0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.hurt ? " invulnerable" : ""));
        Fight f;
        ASSERT_TRUE(f.r.frames_until([&] { return f.r.count("bossintro_txt") == 0; }, 200))
            << "the title gone";
        player::giga* g = f.r.robot();
        ASSERT_NE(g, nullptr);
        const int64_t hit = f.r.w().create(c.kind, g->x + 40, g->y + 20)->id;
        g->hurt = c.hurt;
        const double hp = g->hp;
        ASSERT_TRUE(f.r.frames_until([&] { return f.r.w().find(hit) == nullptr; }, 40));
        EXPECT_NEAR(g->hp, hp - c.damage * player::mc().damage_x, 1e-9);
        EXPECT_GE(f.r.count("explosion_sml"), 1);
    }
}

void beat(rt::Instance* head)
{
    ASSERT_NE(head, nullptr);
    static_cast<run::hittable*>(head)->hp = 0; // the robot's shots, as far as the head can tell
}

TEST(Kirin, BeatingTheHeadPaysTheRewardSparesAChargingBoltAndRemovesTheGun)
{
    struct Case {
        int at;           // the body's cycle when the head is shot down
        bool gun_was_out; // the gun goes with the head
        bool bolt_comes;  // a charge already in the air still fires
    };
    const Case cases[] = {{50, false, false}, {110, true, false}, {131, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        Fight f;
        kirin_body* b = f.body();
        ASSERT_TRUE(f.r.frames_until([&] { return b->ani == c.at; }, 250));
        EXPECT_EQ(f.r.count("kirin_gun"), c.gun_was_out ? 1 : 0);
        beat(f.head());
        f.r.frame();
        EXPECT_EQ(f.head(), nullptr);
        EXPECT_EQ(f.r.count("kirin_gun"), 0);
        EXPECT_EQ(f.r.music()->boss, 2);
        EXPECT_EQ(f.r.count("white_out"), 1);
        EXPECT_EQ(f.r.count("explosion_boss"), 1);
        EXPECT_EQ(b->phase, Phase::beaten);
        const int held = b->ani;
        f.r.frames(6);
        EXPECT_EQ(f.r.count("kirin_shot"), c.bolt_comes ? 1 : 0);
        EXPECT_EQ(b->ani, held) << "held in its last pose";
        EXPECT_EQ(b->blend, rt::kBlack);
        ASSERT_TRUE(f.r.frames_until([&] { return f.a->phase() == actors::Arena::won; }, 120));
        EXPECT_EQ(f.body(), nullptr);
        f.r.frame();
        EXPECT_EQ(f.r.robot()->run, 1);
    }
}

TEST(Kirin, AHeadBeatenBeforeTheHaltStillLetsTheRunGoOn)
{
    struct Case {
        int before_halt; // frames between the head's fall and the arena's halt
        bool halts;
    };
    // Far ahead, the fade ends first and the arena scrolls through; close to the halt, the halt
    // comes first but cannot wake a beaten kirin, and the fade still lets it go.
    const Case cases[] = {{150, false}, {40, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before_halt);
        BossRun r;
        actors::arena* a = r.bring("lvl_z_kirin");
        ASSERT_NE(a, nullptr);
        const int64_t id = a->id;
        // The arena halts after 261 steps from 525.
        r.frames(261 - c.before_halt);
        beat(r.g.first("kirin_head"));
        bool halted = false;
        ASSERT_TRUE(r.frames_until(
            [&] {
                halted |= a->phase() == actors::Arena::fight;
                return a->phase() == actors::Arena::won;
            },
            300));
        EXPECT_EQ(r.w().first<kirin_body>(), nullptr);
        // It scrolls on, past its threshold, and never halts again.
        ASSERT_TRUE(r.frames_until(
            [&] {
                halted |= a->phase() == actors::Arena::fight;
                return a->x < -300;
            },
            300));
        EXPECT_EQ(halted, c.halts);
        ASSERT_NE(r.w().find(id), nullptr);
        EXPECT_EQ(r.robot()->run, 1);
    }
}

TEST(Kirin, ARobotFiringFromItsPlaceBeatsTheBossPhaseByPhase)
{
    Fight f(true);
    EXPECT_EQ(f.r.plays(state::kBossIntro), 1) << "the arena's intro at the halt";
    kirin_body* b = f.body();
    std::vector<std::string> poses;
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            rt::Instance* h = f.head();
            if (!h) return true;
            const std::string& name = f.r.g.engine().assets.images()[static_cast<size_t>(b->image)].name;
            if (poses.empty() || poses.back() != name) poses.push_back(name);
            if (f.r.robot()) f.r.robot()->hp = 42;
            return false;
        },
        6000));
    ASSERT_GE(poses.size(), 4u);
    EXPECT_EQ(
        std::vector<std::string>(poses.begin(), poses.begin() + 4),
        (std::vector<std::string>{"kirin_body_stand", "kirin_body_ani", "kirin_body_sit", "kirin_body_ani"}));
    EXPECT_GE(f.r.plays(state::kBossTheme), 1) << "the theme after the intro";
    EXPECT_EQ(f.r.music()->boss, 2);
    f.r.fire = false;
    ASSERT_TRUE(f.r.frames_until([&] { return f.a->phase() == actors::Arena::won; }, 120));
    f.r.g.clear_sounds();
    ASSERT_TRUE(f.r.take_octet());
    EXPECT_EQ(f.r.music()->boss, 0);
    f.r.frame();
    EXPECT_EQ(f.r.plays(state::kLevelTheme), 1) << "the level theme again";
}

} // namespace
