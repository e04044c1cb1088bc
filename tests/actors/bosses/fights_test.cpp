// What every boss fight shares, arena by arena: a death in the fight and a bought continue bring
// the run back before the arena with the boss asleep at full life, and the fight fought again is
// won, paid and let go like any other.
#include "actors/bosses/boss.hpp"
#include "actors/bosses/boss_run.hpp"
#include "runtime/fields.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using actors::Arena;
using boss_run::BossRun;

struct Count {
    const char* kind;
    int n;
};

struct FightRow {
    const char* arena;
    int reward; // coins the win throws
    const char* part;
    double life;         // the part's life, fresh
    const char* sleeper; // the part the halt wakes, with the field that is 0 while it sleeps
    const char* field;
    std::vector<const char*> gone; // what the fight made: none after the continue
    std::vector<Count> fresh;      // what the arena brings again
    std::vector<Count> at_halt;    // what the halt brings again
};

const std::vector<FightRow>& fights()
{
    const int coins = actors::kRewardCoins;
    static const std::vector<FightRow> rows = {
        {"lvl_z_wanyudo",
         coins,
         "wanyudo_mask",
         400,
         "wanyudo_mask",
         "activate",
         {"wanyudo_wheel", "wanyudo_flame"},
         {},
         {{"wanyudo_wheel", 1}}},
        {"lvl_z_oni_tank",
         coins,
         "tank_mask",
         300,
         "tank_wheels",
         "activate",
         {"tank_shot1"},
         {{"tank_wall", 1}},
         {}},
        {"lvl_z_mokumokuren",
         coins,
         "moku_screen",
         225,
         nullptr,
         nullptr,
         {"moku_screen", "moku_eyes1"},
         {},
         {{"moku_screen", 1}}},
        {"lvl_z_tanuki",
         coins,
         "tanuki_body",
         400,
         "tanuki_body",
         "activate",
         {"tanuki_leaf1", "tanuki_sake"},
         {},
         {}},
        {"lvl_z_kappa", coins, "kappa_head", 600, "kappa_body", "activate", {"kappa_platform"}, {}, {}},
        {"lvl_z_yamajiji",
         coins,
         "yamajiji",
         1000,
         "yamajiji",
         "activate",
         {"yama_block"},
         {{"yama_floor", 1}},
         {}},
        {"lvl_z_jorogumo", coins, "joro_mask", 500, "joro_mask", "activate", {"joro_spider_180"}, {}, {}},
        {"lvl_z_kirin",
         coins,
         "kirin_head",
         700,
         "kirin_body",
         "activate",
         {"kirin_gun", "kirin_flame"},
         {},
         {}},
        {"lvl_z_menreiki",
         coins,
         "menreiki_r_mask",
         300,
         "menreiki_parent",
         "active",
         {"menreiki_jet", "menreiki_b_shot"},
         {{"menreiki_mask", 3}},
         {}},
        // The last boss pays nothing: the clear screen does.
        {"lvl_z_chirizuka",
         0,
         "chirizuka_box",
         200,
         nullptr,
         nullptr,
         {"chirizuka_head", "chirizuka_text"},
         {},
         {}},
    };
    return rows;
}

// The robot's shots, as far as the boss can tell: its last life taken at once (the oni tank's
// mask first, then its cannon in the same frame).
void beat(BossRun& r)
{
    for (const char* part : {"joro_mask", "kirin_head", "chirizuka_head", "tanuki_body", "tank_mask",
                             "tank_cannon", "moku_screen", "kappa_head", "yamajiji", "wanyudo_mask"})
        if (rt::Instance* p = r.g.first(part)) rt::write_number(*p, "hp", 0);
    for (rt::Instance* mask : r.g.all("menreiki_mask")) rt::write_number(*mask, "hp", 0);
}

double life_of(BossRun& r, const char* kind)
{
    double hp = -1;
    if (rt::Instance* p = r.g.first(kind)) rt::read_number(*p, "hp", hp);
    return hp;
}

void die_and_fight_again(const FightRow& f)
{
    {
        BossRun r;
        r.fire = true;
        actors::arena* a = r.bring(f.arena);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(r.until_halt());
        r.frames(120);

        ASSERT_TRUE(r.die_and_buy_continue());
        r.fire = false;
        a = r.arena();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->phase(), Arena::scrolling_in) << "scrolling in again";
        EXPECT_GT(a->x, a->row().halt_x);
        EXPECT_EQ(r.robot()->hp, 42);
        EXPECT_NE(r.music()->boss, 1) << "no boss music before the halt";
        if (f.sleeper) {
            double awake = -1;
            ASSERT_NE(r.g.first(f.sleeper), nullptr);
            rt::read_number(*r.g.first(f.sleeper), f.field, awake);
            EXPECT_EQ(awake, 0) << "asleep again";
        }
        for (const char* k : f.gone) EXPECT_EQ(r.count(k), 0) << k;
        for (const Count& c : f.fresh) EXPECT_EQ(r.count(c.kind), c.n) << c.kind;
        if (r.g.first(f.part)) {
            EXPECT_DOUBLE_EQ(life_of(r, f.part), f.life) << "at full life";
        }

        ASSERT_TRUE(r.until_halt());
        for (const Count& c : f.at_halt) EXPECT_EQ(r.count(c.kind), c.n) << c.kind;
        r.frames(40); // the oni tank's wall has broken
        // Every part the win needs has come out (the last boss's head only once the lullaby ends).
        ASSERT_TRUE(r.frames_until(
            [&] { return r.g.first(f.part) && (f.reward > 0 || r.g.first("chirizuka_head")); }, 700));
        EXPECT_DOUBLE_EQ(life_of(r, f.part), f.life);

        r.g.clear_sounds();
        beat(r);
        const Arena let_go = f.reward > 0 ? Arena::won : Arena::final_done;
        ASSERT_TRUE(r.frames_until([&] { return a->phase() == let_go; }, 200));
        EXPECT_EQ(r.g.created("white_out"), 1) << "paid once";
        EXPECT_EQ(r.count("mon_boss"), f.reward);
        EXPECT_EQ(r.music()->boss, 2) << "silent";
        r.frames(2);
        if (f.reward > 0) {
            ASSERT_NE(r.robot(), nullptr);
            EXPECT_EQ(r.robot()->run, 1) << "runs on";
        }
    }
}

TEST(BossFights, ADeathAndABoughtContinueBringTheFightBackAsNewAndItIsWonAllTheSame)
{
    for (const FightRow& f : fights()) {
        SCOPED_TRACE(f.arena);
        die_and_fight_again(f);
    }
}

} // namespace
