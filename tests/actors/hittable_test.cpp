// The rules every hittable part shares: the hit tint, death one frame after the hit, the reward
// of every removal, removal outside the room once active, the freeze, and the player hit rule.
#include "actors/field.hpp"
#include "actors/hostile.hpp"
#include "runtime/engine.hpp"

#include <gtest/gtest.h>

namespace {

// A part built only from the shared rules: dies with an explosion at (7, 10), drops at (0, 8)
// with a chance of 2 in 10 for health, and costs 4 on contact.
struct test_part : rt::Object<test_part, run::enemy_parent> {
    void on_create() override { hp = 10; }
    void on_step() override { beaten(7, 10); }
    void on_touch(player::giga& robot) { actors::hurt_robot(robot, 4); }
    void drop_reward() override { drop_bit_or_mon(2, 0, 8); }
};

// A robot's shot, as far as the parts are concerned: takes `damage`, tints, and is gone.
struct test_shot : rt::Object<test_shot, player::shots_parent> {
    double damage = 10;
    void on_hit(run::enemy_parent& part)
    {
        part.hp -= damage;
        part.blend = run::kHitTint;
        destroy();
    }
};

struct stand_in : rt::Object<stand_in, rt::Instance> {};

void kinds(rt::Engine& e)
{
    rig::add_box(e.assets, "test_part_box", 16, 16);
    e.world.add<test_part>({.name = "test_part", .image = "test_part_box"})
        .collides<player::giga>(&test_part::on_touch);
    e.world.add<test_shot>({.name = "test_shot", .image = "test_part_box"})
        .collides<run::enemy_parent>(&test_shot::on_hit);
    for (const char* k : {"bit", "mon"})
        if (!e.world.kind(k)) e.world.add_data<stand_in>({.name = k}, nullptr);
}

const rt::DrawCmd* drawn(harness::Game& g, const rt::Instance& i)
{
    for (const rt::DrawCmd& c : g.engine().draw.world())
        if (c.image == i.image && c.x == i.x && c.y == i.y) return &c;
    return nullptr;
}

TEST(HittablePart, IsDrawnTintedInTheFrameOfTheHitThenDiesWithExplosionAndDrop)
{
    field::Field f(kinds);
    auto* part = f.make<test_part>("test_part", 300, 100);
    f.run(1);
    f.make("test_shot", 300, 100);
    f.run(1);
    ASSERT_TRUE(part->alive()) << "death is seen by the next frame handler";
    EXPECT_LE(part->hp, 0);
    const rt::DrawCmd* c = drawn(f.g(), *part);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->blend, run::kHitTint);
    double x = part->x, y = part->y;
    f.run(1);
    EXPECT_EQ(f.count("test_part"), 0);
    rt::Instance* boom = f.g().first("explosion_mid");
    ASSERT_NE(boom, nullptr);
    EXPECT_EQ(boom->xstart, x + 7);
    EXPECT_EQ(boom->ystart, y + 10);
    EXPECT_EQ(f.count("bit") + f.count("mon"), 1);
}

TEST(HittablePart, TintLastsOneFrameWhenThePartSurvives)
{
    field::Field f(kinds);
    auto* part = f.make<test_part>("test_part", 300, 100);
    f.make<test_shot>("test_shot", 300, 100)->damage = 3;
    f.run(1);
    EXPECT_EQ(part->blend, run::kHitTint);
    f.run(1);
    ASSERT_TRUE(part->alive());
    EXPECT_EQ(part->hp, 7);
    EXPECT_EQ(drawn(f.g(), *part)->blend, rt::kWhite);
}

TEST(HittablePart, LeavesTheRoomOnlyOnceActiveAndDropsWhereItWas)
{
    struct Case {
        int activate;
        bool removed;
    };
    for (Case c : {Case{0, false}, Case{1, true}}) {
        field::Field f(kinds);
        auto* part = f.make<test_part>("test_part", 700, 100);
        part->activate = c.activate;
        f.run(3);
        EXPECT_EQ(f.count("test_part") == 0, c.removed) << c.activate;
        EXPECT_EQ(f.count("bit") + f.count("mon"), c.removed ? 1 : 0);
        if (c.removed) {
            rt::Instance* reward = f.count("bit") ? f.g().first("bit") : f.g().first("mon");
            EXPECT_EQ(reward->xstart, 700);
            EXPECT_EQ(reward->ystart, 108);
        }
    }
}

TEST(HittablePart, DropsHealthTwiceInTenOverManyRemovals)
{
    field::Field f(kinds);
    int bits = 0;
    constexpr int kParts = 400;
    for (int i = 0; i < kParts; ++i) {
        f.make<test_part>("test_part", 300, 100)->destroy();
        bits = f.count("bit");
    }
    EXPECT_EQ(f.count("bit") + f.count("mon"), kParts) << "every removal drops";
    EXPECT_NEAR(bits / double(kParts), 0.2, 0.06);
}

constexpr double kFree = 1e9; // the speed the part had before the freeze

struct FreezeCase {
    const char* kind;
    const char* frozen_image;
    double frozen_h, frozen_v; // while frozen; kFree: as it was
    double frozen_ani;         // kFree: stands still
    const char* thaw_image;    // nullptr: the frozen image stays until the part's own handler
    double thaw_image_speed;   // -1: not set
    double thaw_gravity;       // -1: left off
    int thaw_activate;         // what the thaw gives back to `activate`
};

// Every way a part holds still: drifting with the ground, drifting on its own height, held where
// it hangs, or standing as it stands; and what each takes back at the thaw.
const FreezeCase kFreezes[] = {
    {"neko", "neko_frozen", -3, 0, 0, nullptr, -1, 1, 0},
    {"tengu", "tengu_frozen", -3, kFree, kFree, "tengu_ani", 0.2, -1, 0},
    {"paracannon", "paracannon_frozen", -3, 0, -10, "paracannon_ani1", 0.5, -1, 0},
    {"turret", "turret_frozen", kFree, kFree, 15, "turret_ani1", -1, -1, 0},
    {"lamp", "lamp_frozen", kFree, kFree, kFree, "lamp_ani", 0.2, -1, 0},
    {"nurikabe_fall", "nurikabe_frozen", -3, 0, 0, "nurikabe_ani1_left", -1, -1, 0},
    {"tanuki_leaf1", "tanuki_leaf_frozen", 0, 0, kFree, "tanuki_leaf_sprite", 0.6, -1, 5},
    {"kappa_torpedo", "kappa_torpedo_frozen", -3, 0, kFree, "kappa_torpedo_ani", 1, 1, 0},
};

TEST(HittablePart, AFreezeHoldsThePartAsItsKindSaysAndTheThawGivesItsSpeedsBack)
{
    for (const FreezeCase& c : kFreezes) {
        SCOPED_TRACE(c.kind);
        field::Field f;
        auto* p = f.make<run::hittable>(c.kind, 100, -100);
        ASSERT_NE(p, nullptr);
        p->gravity = 0;
        p->hspeed = 2;
        p->vspeed = 1;
        p->activate = 7; // no phase of any of them: only the freeze moves it
        f.run(1);
        const double h = p->hspeed, v = p->vspeed, ani = p->ani;
        p->frozen = 3;
        for (int frame = 1; frame <= 2; ++frame) {
            f.run(1);
            ASSERT_TRUE(f.alive(p));
            EXPECT_EQ(p->frozen, 3 - frame);
            EXPECT_EQ(p->image, f.g().engine().assets.image_id(c.frozen_image)) << frame;
            EXPECT_DOUBLE_EQ(p->hspeed, c.frozen_h == kFree ? h : c.frozen_h) << frame;
            EXPECT_DOUBLE_EQ(p->vspeed, c.frozen_v == kFree ? v : c.frozen_v) << frame;
            if (c.frozen_h == -3 && c.frozen_v == 0) {
                EXPECT_EQ(p->gravity, 0) << frame;
            }
            EXPECT_DOUBLE_EQ(p->ani, c.frozen_ani == kFree ? ani : c.frozen_ani) << frame;
        }
        f.run(1);
        EXPECT_EQ(p->frozen, 0);
        EXPECT_DOUBLE_EQ(p->hspeed, h);
        EXPECT_DOUBLE_EQ(p->vspeed, v);
        EXPECT_EQ(p->activate, 7 + c.thaw_activate);
        if (c.thaw_image) {
            EXPECT_EQ(p->image, f.g().engine().assets.image_id(c.thaw_image));
        }
        if (c.thaw_image_speed >= 0) {
            EXPECT_DOUBLE_EQ(p->image_speed, c.thaw_image_speed);
        }
        if (c.thaw_gravity >= 0) {
            EXPECT_DOUBLE_EQ(p->gravity, c.thaw_gravity);
            EXPECT_EQ(p->gravity_direction, 270);
        }
    }
}

// The moving platforms are terrain, not hittable parts, but freeze the same way: held, and let go.
TEST(HittablePart, AFrozenPlatformStopsAndMovesOnAtTheThaw)
{
    field::Field f;
    auto* p = f.make<run::lvl_parent>("kappa_platform", 100, 100);
    f.run(1);
    EXPECT_EQ(p->hspeed, -3);
    rt::write_number(*p, "frozen", 2);
    f.run(1);
    EXPECT_EQ(p->hspeed, 0);
    EXPECT_EQ(p->image, f.g().engine().assets.image_id("kappa_platform_frozen"));
    const double x = p->x;
    f.run(1);
    EXPECT_EQ(p->x, x) << "held through its last frozen frame";
    EXPECT_EQ(p->hspeed, -3);
    EXPECT_EQ(p->image, f.g().engine().assets.image_id("kappa_platform_ani"));
    f.run(1);
    EXPECT_EQ(p->x, x - 3);
}

// `frozen` falls every frame from -1 on, except in the parts that never thaw once frozen.
TEST(HittablePart, FrozenCountsDownEveryFrameWhereTheKindCountsIt)
{
    struct Case {
        const char* kind;
        bool counts;
    };
    for (Case c :
         {Case{"neko", true}, Case{"spike", true}, Case{"tanuki_leaf2", true}, Case{"kappa_torpedo", true},
          Case{"bakezori", false}, Case{"burabura", false}, Case{"enemy_shot", false}}) {
        field::Field f;
        auto* p = f.make<run::hittable>(c.kind, 100, 100);
        p->activate = 7;
        f.run(3);
        ASSERT_TRUE(f.alive(p)) << c.kind;
        EXPECT_EQ(p->frozen, c.counts ? -4 : -1) << c.kind;
    }
}

TEST(PlayerHitRule, CostsDamageTimesTheBodyFactorOncePerInvulnerableWindow)
{
    struct Case {
        double damage_x, lost;
    };
    for (Case c : {Case{1, 4}, Case{1.5, 6}}) {
        field::Field f(kinds);
        player::giga* robot = f.standing();
        ASSERT_NE(robot, nullptr);
        f.mc().damage_x = c.damage_x;
        // Two parts on the robot in the same frame, and they stay there.
        for (int i = 0; i < 2; ++i) {
            auto* p = f.make<test_part>("test_part", robot->x, robot->y + 10);
            p->hp = 1000;
        }
        double hp = robot->hp;
        f.run(1);
        EXPECT_DOUBLE_EQ(robot->hp, hp - c.lost) << "two contacts in one frame count once";
        EXPECT_EQ(robot->hurt, actors::kHurtFrames);
        EXPECT_EQ(f.count("crash"), 1);
        std::vector<int> hits;
        for (int frame = 1; frame <= 70; ++frame) {
            double before = robot->hp;
            for (auto* p : f.g().all("test_part")) {
                p->x = robot->x;
                p->y = robot->y + 10;
            }
            f.run(1);
            if (robot->hp < before) hits.push_back(frame);
        }
        EXPECT_EQ(hits, (std::vector<int>{30, 60})) << "a hit counts again 30 frames later";
    }
}

} // namespace
