// The menreiki fight in the real run: the stones waking, the turns of the three masks, each
// mask's attack, the defeat, a fight won on the way in, and a death in the middle of it.
#include "actors/bosses/boss_run.hpp"
#include "actors/bosses/menreiki.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

namespace {

using actors::menreiki_mask;
using actors::menreiki_parent;
using boss_run::BossRun;

// Drives the menreiki fight frame by frame and holds the masks, the dispatcher and the arena to
// exact frame numbers. Fight starts from an arena that has already halted, while two tests take a
// bare BossRun to see the scroll before that. Its mask getters look the instance up anew at each
// call, so they give nullptr once a mask is gone. Most waits go through next_send, which stops in
// an attack's first frame, and attack_over, which runs until no mask is out. Tests force outcomes
// by writing hp, hurt or positions directly, then let the next frame react.
struct Fight : boss_run::ArenaFight {
    explicit Fight(bool fire = false) : ArenaFight("lvl_z_menreiki", fire) {}
    menreiki_parent* d() { return r.w().first<menreiki_parent>(); }
    menreiki_mask* mask(const char* colour)
    {
        rt::Instance* m = r.g.first(std::string("menreiki_") + colour + "_mask");
        return m ? static_cast<menreiki_mask*>(m) : nullptr;
    }
    menreiki_mask* red() { return mask("r"); }
    menreiki_mask* blue() { return mask("b"); }
    menreiki_mask* yellow() { return mask("y"); }
    // The mask out on its attack, or nullptr.
    menreiki_mask* out()
    {
        // The order matters when two masks are out at once, as after an idle one is beaten
        // mid-attack: red hides blue, and blue hides yellow.
        for (menreiki_mask* m : {red(), blue(), yellow()})
            if (m && m->flag == 1) return m;
        return nullptr;
    }
    void keep_robot_safe()
    {
        if (auto* g = r.robot()) {
            g->hp = 42;
            // A hurt above zero makes hits cost nothing. It is renewed at each check, so it cannot
            // run out during a long wait; a test that wants damage has to set it back to 0 first.
            g->hurt = 5;
        }
    }
    // Until a mask is sent; its colour letter, and whether the call was heard.
    std::pair<char, bool> next_send(int max = 800)
    {
        // The play count is cumulative, so it is read before the wait; only a rise during the wait
        // means this send was called.
        const int calls = r.plays("menreiki_activate_sound");
        const bool sent = r.frames_until(
            [&] {
                keep_robot_safe();
                return out() != nullptr && out()->count == 1;
            },
            max);
        if (!sent) return {'-', false};
        // The prefix "menreiki_" is 9 characters long, so index 9 is the colour letter:
        // "menreiki_b_mask" gives 'b'.
        return {out()->kind->name()[9], r.plays("menreiki_activate_sound") > calls};
    }
    // Until the mask out now is back home.
    bool attack_over(int max = 800)
    {
        // With two masks out, both have to be home, or destroyed, before this holds.
        return r.frames_until(
            [&] {
                keep_robot_safe();
                return out() == nullptr;
            },
            max);
    }
};

TEST(Menreiki, TheMasksRideInAsStonesAtTheirHomesInsideTheRoomAndWakeAtTheHalt)
{
    BossRun r;
    actors::arena* a = r.bring("lvl_z_menreiki");
    ASSERT_NE(a, nullptr);
    auto* d = r.w().first<menreiki_parent>();
    ASSERT_NE(d, nullptr);
    EXPECT_DOUBLE_EQ(d->x, 400);
    EXPECT_DOUBLE_EQ(d->y, a->y + 80) << "80 below the arena's top";
    // The homes are right of the room while it scrolls in: none of them is lost for it.
    r.frames(60);
    // Counting the parent kind takes in the three coloured kinds.
    EXPECT_EQ(r.count("menreiki_mask"), 3);
    rt::Instance* red = r.g.first("menreiki_r_mask");
    EXPECT_DOUBLE_EQ(red->x, a->x + 656);
    EXPECT_DOUBLE_EQ(red->y, a->y + 112);
    EXPECT_DOUBLE_EQ(r.g.first("menreiki_b_mask")->x, a->x + 624);
    EXPECT_DOUBLE_EQ(r.g.first("menreiki_y_mask")->y, a->y + 112);
    EXPECT_DOUBLE_EQ(static_cast<menreiki_mask*>(red)->hp, 300);
    ASSERT_TRUE(r.until_halt());
    EXPECT_EQ(d->phase(), menreiki_parent::Phase::waking);
    EXPECT_EQ(r.music()->boss, 1);
    EXPECT_EQ(r.robot()->run, 0);
    for (rt::Instance* m : r.g.all("menreiki_mask")) {
        EXPECT_GE(m->x, 300);
        EXPECT_LE(m->x + 48, 528) << "home inside the room";
    }
    // Frame 15 of the waking lights the stones; frame 75 stills them and the count begins.
    r.frames(13);
    // The halting frame is frame 1 of the waking: 13 more reach frame 14, with the stones still
    // unlit, the next is 15, and 60 after that make 75.
    EXPECT_DOUBLE_EQ(red->image_speed, 0);
    r.frame();
    EXPECT_DOUBLE_EQ(red->image_speed, 1);
    r.frames(60);
    EXPECT_EQ(d->phase(), menreiki_parent::Phase::fighting);
    EXPECT_DOUBLE_EQ(red->image_speed, 0);
    EXPECT_EQ(d->count, 1);
    // The first attack 104 frames after the halt's frame.
    r.frames(28);
    // The dispatcher's count stood at 1 when the fighting began. 28 frames bring it to 29, and the
    // next one to 30, which sends red.
    EXPECT_EQ(static_cast<menreiki_mask*>(red)->flag, 0);
    r.frame();
    EXPECT_EQ(static_cast<menreiki_mask*>(red)->flag, 1);
    EXPECT_EQ(static_cast<menreiki_mask*>(red)->count, 1);
}

TEST(Menreiki, SendsTheLivingMasksInTurnAndCallsOnlyTheFirstRound)
{
    struct Case {
        std::set<char> beaten;
        std::vector<std::pair<char, bool>> sends;
    };
    const Case cases[] = {
        {{}, {{'r', true}, {'b', true}, {'y', true}, {'r', true}}},
        // With yellow gone, a red turn after a blue one comes through the silent second round.
        {{'y'}, {{'r', true}, {'b', true}, {'r', false}, {'b', true}}},
        {{'r', 'b'}, {{'y', true}, {'y', true}}},
        {{'r'}, {{'b', true}, {'y', true}, {'b', true}}},
    };
    for (const Case& c : cases) {
        // A set keeps its letters sorted, so the case written as r, b is traced as "br".
        SCOPED_TRACE(std::string(c.beaten.begin(), c.beaten.end()));
        Fight f;
        // The masks go during the waking, before any turn is chosen. The temporary string lives
        // until the whole statement ends, long enough for mask() to build the full name from it.
        for (char col : c.beaten) f.mask(std::string(1, col).c_str())->destroy();
        std::vector<std::pair<char, bool>> sends;
        for (size_t i = 0; i < c.sends.size(); ++i) {
            sends.push_back(f.next_send());
            ASSERT_TRUE(f.attack_over());
        }
        // Compared only after all the turns, so a failure prints the whole sequence and not just
        // the first wrong send.
        EXPECT_EQ(sends, c.sends);
    }
}

// giga_colide decides how the charge ends. Once it is set, red stops at x 64 and goes home at full
// health; if it stays 0, red runs out of the room and loses 50.
TEST(Menreiki, TheRedChargeStopsAtTheEdgeOnceItHasMetTheRobotAndCostsFiftyWhenItMisses)
{
    Fight f;
    menreiki_mask* red = f.red();
    ASSERT_EQ(f.next_send().first, 'r');
    // Into the robot while it is still invulnerable: no damage, but it has met it.
    player::giga* g = f.r.robot();
    const double hp = g->hp;
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            g->hurt = 5;
            return red->giga_colide == 1;
        },
        200));
    EXPECT_DOUBLE_EQ(g->hp, hp);
    EXPECT_EQ(f.r.count("menreiki_jet"), 1);
    ASSERT_TRUE(f.r.frames_until([&] { return red->x <= 64; }, 20));
    // Red moves in steps and may land left of 64, so the wait accepts anything up to 64 and one
    // more frame lets the hold put it exactly there.
    f.r.frame();
    EXPECT_DOUBLE_EQ(red->x, 64) << "held at the edge";
    EXPECT_EQ(f.r.count("menreiki_jet"), 0);
    EXPECT_EQ(f.r.count("menreiki_r_effect"), 0);
    ASSERT_TRUE(f.attack_over(40));
    EXPECT_DOUBLE_EQ(red->hp, 300) << "no loss";
    // Cleared on the way home; left at 1, it would make the next charge count as a hit even if it
    // met nothing.
    EXPECT_EQ(red->giga_colide, 0);
    // The next red charge meets nothing (the robot is lifted out of its way): out of the room.
    ASSERT_EQ(f.next_send().first, 'b');
    ASSERT_TRUE(f.attack_over());
    ASSERT_EQ(f.next_send().first, 'y');
    ASSERT_TRUE(f.attack_over());
    // Red comes round again only as the fourth send, which is why blue and yellow have to play out
    // their turns first.
    ASSERT_EQ(f.next_send().first, 'r');
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            // Height and vspeed are both reset at each check; otherwise gravity would pull the
            // robot back down into the charge's path.
            f.r.robot()->y = 20;
            f.r.robot()->vspeed = 0;
            return red->flag == 0;
        },
        300));
    EXPECT_DOUBLE_EQ(red->hp, 250);
    EXPECT_EQ(f.r.count("menreiki_jet"), 0);
}

TEST(Menreiki, ARedChargeIntoTheRobotHurtsItTwelveTimesTheDamageFactor)
{
    Fight f;
    ASSERT_EQ(f.next_send().first, 'r');
    player::giga* g = f.r.robot();
    // next_send has just left hurt at 5, which would swallow the hit.
    g->hurt = 0;
    const double hp = g->hp;
    ASSERT_TRUE(f.r.frames_until([&] { return f.red()->giga_colide == 1; }, 200));
    EXPECT_DOUBLE_EQ(g->hp, hp - 12 * player::mc().damage_x);
}

TEST(Menreiki, BeatingAnIdleMaskDuringAnAttackTakesTheJetAndSendsTheNextThirtyFramesLater)
{
    Fight f;
    ASSERT_EQ(f.next_send().first, 'r');
    // Red is at count 1 here, so these frames take it to 26, by when its jet is out.
    f.r.frames(25);
    ASSERT_EQ(f.r.count("menreiki_jet"), 1);
    f.yellow()->hp = 0;
    f.r.frame();
    EXPECT_EQ(f.yellow(), nullptr);
    EXPECT_EQ(f.r.count("menreiki_jet"), 0);
    EXPECT_EQ(f.r.count("explosion_boss"), 1);
    // The restarted count has to climb to 30 again: 29 frames leave blue at home and the thirtieth
    // sends it, whether or not red is back.
    EXPECT_EQ(f.d()->count, 0) << "restarted";
    f.r.frames(29);
    EXPECT_EQ(f.blue()->flag, 0);
    f.r.frame();
    EXPECT_EQ(f.blue()->flag, 1) << "sent while red is still out";
    EXPECT_EQ(f.red()->flag, 1);
}

TEST(Menreiki, TheBlueMaskKeepsOneIceShotOutAndFiresTheNextAsSoonAsOneIsShotDown)
{
    Fight f;
    f.red()->destroy();
    ASSERT_EQ(f.next_send().first, 'b');
    menreiki_mask* blue = f.blue();
    ASSERT_TRUE(f.r.frames_until([&] { return f.r.count("menreiki_b_shot") == 1; }, 200));
    EXPECT_EQ(blue->count, 115);
    for (int i = 0; i < 40; ++i) {
        f.keep_robot_safe();
        f.r.frame();
        EXPECT_LE(f.r.count("menreiki_b_shot"), 1);
    }
    rt::Instance* ice = f.r.g.first("menreiki_b_shot");
    ASSERT_NE(ice, nullptr);
    // The id is kept because the shot is about to be destroyed; comparing ids tells a new shot
    // from the old one without touching a dead instance.
    const int64_t id = ice->id;
    static_cast<actors::menreiki_shot*>(ice)->hp = 0;
    f.r.frames(2); // it goes in its own handler, after the mask's: the next comes in the frame after
    ASSERT_NE(f.r.g.first("menreiki_b_shot"), nullptr);
    EXPECT_NE(f.r.g.first("menreiki_b_shot")->id, id) << "the next at once";
    int last = 0;
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            f.keep_robot_safe();
            // The reset frame already shows flag 0, so this keeps the last count seen while the
            // mask was still out.
            if (blue->flag == 1) last = blue->count;
            return blue->flag == 0;
        },
        400));
    EXPECT_EQ(last, 360) << "the reset comes with count 361";
    EXPECT_EQ(f.d()->count, 0) << "the next turn counted from here";
}

TEST(Menreiki, AnIceShotCreepsThenFliesAndHurtsTheRobotOnce)
{
    Fight f;
    player::giga* g = f.r.robot();
    auto* ice = static_cast<actors::menreiki_b_shot*>(f.r.w().create("menreiki_b_shot", g->x + 200, g->y));
    ASSERT_NE(ice, nullptr);
    // The shot picks its own height, up to 39 below the one it was created with, so the test
    // checks the range and then pins it to 4 below the robot's y to make the hit certain.
    EXPECT_GE(ice->y, g->y);
    EXPECT_LE(ice->y, g->y + 39);
    ice->y = g->y + 4;
    EXPECT_DOUBLE_EQ(ice->hspeed, -1);
    f.r.g.clear_sounds();
    f.r.frames(12);
    EXPECT_EQ(f.r.plays("menreiki_ice_sound"), 1);
    f.r.frame();
    // Twelve frames at 1 pixel bring the shot from 200 to 188 away. At 12 a frame it needs about
    // 16 more, well inside the limit of 40.
    EXPECT_DOUBLE_EQ(ice->hspeed, -12);
    g->hurt = 0;
    const double hp = g->hp;
    const int64_t id = ice->id;
    ASSERT_TRUE(f.r.frames_until([&] { return f.r.w().find(id) == nullptr; }, 40));
    EXPECT_DOUBLE_EQ(g->hp, hp - 5 * player::mc().damage_x);
    EXPECT_GE(f.r.plays("shot_hit_sound"), 1);
}

TEST(Menreiki, ABoltDroppedLowSplitsAtOnceAndItsHalvesSweepTheFloorBothWays)
{
    Fight f;
    // Where a yellow mask drifted down from its home drops it: 208 below the arena's top.
    rt::Instance* bolt = f.r.w().create("menreiki_y_shot1", 300, f.a->y + 208);
    ASSERT_NE(bolt, nullptr);
    const int64_t id = bolt->id;
    f.r.frame();
    EXPECT_EQ(f.r.w().find(id), nullptr);
    rt::Instance* left = f.r.g.first("menreiki_y_shot2");
    rt::Instance* right = f.r.g.first("menreiki_y_shot3");
    ASSERT_TRUE(left && right);
    // The bolt started at 208, already below the line. Its halves are set on the line itself and
    // do not inherit the bolt's height.
    EXPECT_DOUBLE_EQ(left->y, f.a->y + 200) << "the floor line, 200 below the arena's top";
    EXPECT_DOUBLE_EQ(left->hspeed, -32);
    EXPECT_DOUBLE_EQ(right->hspeed, 32);
}

TEST(Menreiki, TheYellowMaskDashesDropsThreeBoltsAndLeavesAtTheRight)
{
    Fight f;
    f.red()->destroy();
    f.blue()->destroy();
    ASSERT_EQ(f.next_send().first, 'y');
    // created counts every instance made since this call, so bolts that have vanished by the end
    // of the attack are still counted.
    f.r.g.clear_created();
    ASSERT_TRUE(f.attack_over());
    EXPECT_EQ(f.r.g.created("menreiki_y_shot1"), 3);
    // One left half for each bolt, so all three reached the floor line and split.
    EXPECT_EQ(f.r.g.created("menreiki_y_shot2"), 3);
    EXPECT_DOUBLE_EQ(f.yellow()->hp, 300);
}

TEST(Menreiki, BeatenTheDispatcherPaysOnceAndLetsTheArenaGoAHundredFramesLater)
{
    Fight f;
    f.r.frames(10);
    for (menreiki_mask* m : {f.red(), f.blue(), f.yellow()}) m->hp = 0;
    f.r.frame();
    EXPECT_EQ(f.r.count("menreiki_mask"), 0);
    EXPECT_EQ(f.r.count("explosion_boss"), 3) << "one for each mask";
    // The masks go in one frame and the dispatcher finds none left in the next, so the reward
    // comes one frame after the explosions.
    f.r.frame();
    EXPECT_EQ(f.d()->dead, 1);
    EXPECT_EQ(f.r.count("white_out"), 1);
    EXPECT_EQ(f.r.music()->boss, 2);
    EXPECT_EQ(f.r.count("mon_boss"), actors::kRewardCoins);
    // Counting the reward's frame as the first, these 98 end at frame 99 with the arena still
    // held; frame 100 releases it, and the robot runs one frame later.
    f.r.frames(98);
    EXPECT_EQ(f.a->activate, 1);
    f.r.frame();
    EXPECT_EQ(f.a->activate, 2);
    EXPECT_EQ(f.d(), nullptr);
    f.r.frame();
    EXPECT_EQ(f.r.robot()->run, 1);
    EXPECT_EQ(f.r.g.created("white_out"), 1);
}

TEST(Menreiki, AFightWonOnTheWayInPaysOnceAndLeavesTheMusicSilent)
{
    BossRun r;
    actors::arena* a = r.bring("lvl_z_menreiki");
    ASSERT_NE(a, nullptr);
    r.frames(20);
    // The arena is still scrolling in after 20 frames, so the fight is decided before it could
    // halt.
    for (rt::Instance* m : r.g.all("menreiki_mask")) static_cast<menreiki_mask*>(m)->hp = 0;
    bool halted = false;
    const int64_t id = a->id;
    ASSERT_TRUE(r.frames_until(
        [&] {
            // Accumulated over every check, since a halt of a few frames would no longer show in
            // activate at the end.
            halted |= a->activate == 1;
            return a->activate == 2 && a->x < -300;
        },
        400));
    EXPECT_NE(r.w().find(id), nullptr);
    EXPECT_FALSE(halted);
    EXPECT_EQ(r.g.created("white_out"), 1);
    EXPECT_EQ(r.g.created("bossintro"), 0);
    EXPECT_EQ(r.music()->boss, 2) << "no boss theme until the next health";
    EXPECT_EQ(r.robot()->run, 1);
}

// The pilot of the real fight: fires all the time, jumps the red charge and the floor shots, and
// jumps to reach the yellow mask, which flies above the line of a standing robot's shots.
bool jump_now(Fight& f)
{
    player::giga* g = f.r.robot();
    // Jumps only with ground below, so the pilot never presses for a second jump in the air.
    if (!g || !g->ground_below()) return false;
    if (menreiki_mask* red = f.red();
        red && red->flag == 1 && red->count >= 100 && red->x > g->x && red->x - g->x < 200)
        return true;
    for (const char* k : {"menreiki_y_shot2", "menreiki_y_shot1"})
        for (rt::Instance* s : f.r.g.all(k))
            if (s->x > g->x && s->x - g->x < 130) return true;
    menreiki_mask* yellow = f.yellow();
    return yellow && yellow->flag == 1 && yellow->count > 60;
}

TEST(Menreiki, ARobotFiringFromItsPlaceBeatsTheThreeMasksInTurn)
{
    Fight f;
    std::vector<menreiki_parent::Phase> phases{f.d()->phase()};
    std::vector<char> attacks;
    int hits = 0, frames = 0;
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            menreiki_parent* d = f.d();
            if (!d || d->dead == 1) return true;
            if (++frames % 2 == 0) f.r.g.press(rt::Key::enter); // GIGA fires a shot a press
            if (phases.back() != d->phase()) phases.push_back(d->phase());
            // count is 1 for a single frame of each attack, so an attack is logged once.
            if (menreiki_mask* m = f.out(); m && m->count == 1) attacks.push_back(m->kind->name()[9]);
            player::giga* g = f.r.robot();
            // hurt stands at 30 right after a hit, so this counts hits and not the invulnerable
            // frames that follow.
            if (g->hurt == 30) ++hits;
            g->hp = 42; // the fight is what is under test here, not how long the robot lasts
            if (jump_now(f)) f.r.g.press(rt::Key::space);
            return false;
        },
        6000));
    std::printf("menreiki beaten by GIGA's shots in %d frames, %d hits taken, attacks %s\n", frames, hits,
                std::string(attacks.begin(), attacks.end()).c_str());
    EXPECT_EQ(phases, (std::vector<menreiki_parent::Phase>{menreiki_parent::Phase::waking,
                                                           menreiki_parent::Phase::fighting}));
    // Needed before the slice below: begin() + 3 on a shorter vector would be undefined behaviour.
    ASSERT_GE(attacks.size(), 3u);
    EXPECT_EQ(std::string(attacks.begin(), attacks.begin() + 3), "rby");
    EXPECT_EQ(f.r.music()->boss, 2);
    EXPECT_EQ(f.r.count("mon_boss"), actors::kRewardCoins);
    ASSERT_TRUE(f.r.frames_until([&] { return f.a->activate == 2; }, 120));
    EXPECT_EQ(f.r.g.created("white_out"), 1);
    f.r.frames(2);
    EXPECT_EQ(f.r.robot()->run, 1);
}

TEST(Menreiki, ADeathInTheFightAndABoughtContinueRestoreTheRunBeforeTheArena)
{
    Fight f;
    // Long enough to pass the waking and the first send, so the death has a running fight to undo.
    f.r.frames(150);
    ASSERT_TRUE(f.r.die_and_buy_continue());
    // Looked up again, because f.a was taken before the death and the restored run may hold
    // another instance.
    auto* a = f.r.arena();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->activate, 0) << "scrolling in again";
    ASSERT_NE(f.d(), nullptr);
    EXPECT_EQ(f.d()->phase(), menreiki_parent::Phase::waiting);
    EXPECT_EQ(f.r.count("menreiki_mask"), 3);
    // Counts cannot be negative, so a sum of 0 proves that neither kind was left over.
    EXPECT_EQ(f.r.count("menreiki_jet") + f.r.count("menreiki_b_shot"), 0);
    EXPECT_EQ(f.r.robot()->hp, 42);
    EXPECT_NE(f.r.music()->boss, 1);
    EXPECT_TRUE(f.r.until_halt());
}

} // namespace
