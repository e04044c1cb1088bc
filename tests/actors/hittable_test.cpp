// The rules every hittable part shares: the hit tint, death one frame after the hit, the reward
// of every removal, removal outside the room once active, and the player hit rule.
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
