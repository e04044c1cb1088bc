// The mokumokuren fight in the real run: the screen's fade in, the life rule, the eyes' cycle and
// shots, the defeat test, a win before any eye, and a death in the middle of it.
#include "actors/bosses/boss_run.hpp"
#include "actors/bosses/fighter.hpp"
#include "actors/bosses/mokumokuren.hpp"
#include "runtime/math.hpp"

#include <gtest/gtest.h>

#include <iostream>

#include <set>

namespace {

using actors::moku_eye;
using actors::moku_screen;
using boss_run::BossRun;
using Phase = moku_screen::Phase;

// Checks the mokumokuren screen and its eyes by running the fight and reading life, phase and
// position after chosen frames. The screen's life is 225 plus the eyes' hp, which goes negative as
// they are hit, so tests write an eye's hp to set the life. Further eyes come out only when eye 1
// starts a cycle, hence until_eyes and until_cycle_start before most checks. The until helper
// shelters the robot before each frame, while the bare frame calls leave it exposed.
struct Fight : boss_run::ArenaFight {
    explicit Fight(bool fire = false) : ArenaFight("lvl_z_mokumokuren", fire) {}
    moku_screen* screen() { return r.w().first<moku_screen>(); }
    moku_eye* eye(int n)
    {
        return static_cast<moku_eye*>(r.g.first(("moku_eyes" + std::to_string(n)).c_str()));
    }
    // The robot out of the shots' way and unhurt, so a test can run the fight for long.
    void shelter()
    {
        if (player::giga* g = r.robot()) {
            g->hp = 42;
            g->hurt = 30;
        }
    }
    bool until(const std::function<bool()>& pred, int max = 400)
    {
        // The predicate is asked before each frame and once more after the last, so a condition
        // that already holds costs no frame.
        for (int i = 0; i < max; ++i) {
            if (pred()) return true;
            shelter();
            r.frame();
        }
        return pred();
    }
    bool until_eyes()
    {
        return until([&] { return eye(1) != nullptr; }, 100);
    }
    // Until eye 1 is about to choose a cell (its begin-frame of the next frame does).
    bool until_cycle_start()
    {
        return until([&] { return eye(1) && eye(1)->cycle() == moku_eye::Cycle::choosing; }, 200);
    }
};

TEST(Mokumokuren, TheHaltBringsTheScreenWhichFadesInStartsTheIntroAndThenTheFirstEye)
{
    Fight f;
    moku_screen* s = f.screen();
    ASSERT_NE(s, nullptr) << "created in the halting frame";
    f.r.frame();
    EXPECT_DOUBLE_EQ(s->x, f.a->x + 448);
    EXPECT_DOUBLE_EQ(s->y, f.a->y + 64);
    EXPECT_EQ(s->alph, 2);
    EXPECT_EQ(f.r.count("bossintro_txt"), 0);
    f.r.frame();
    EXPECT_EQ(f.r.count("bossintro_txt"), 1) << "in its second frame";
    EXPECT_EQ(f.r.music()->boss, 1);
    int frames = 2;
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            ++frames;
            return f.eye(1) != nullptr;
        },
        100));
    // The counter runs one ahead of the frames really run. The fade agrees: alph gains 2 a frame,
    // so it is 2 in frame 1 and 100 in frame 50, when eye 1 appears.
    EXPECT_EQ(frames - 1, 50);
    EXPECT_EQ(s->alph, 100);
    EXPECT_EQ(s->phase(), Phase::fight);
    EXPECT_EQ(f.r.count("moku_eyes2") + f.r.count("moku_eyes3"), 0);
}

TEST(Mokumokuren, AnEyeOpensForEightyNineFramesFiresTwiceAtFiftyAndMovesOnEveryNinetyOne)
{
    Fight f;
    ASSERT_TRUE(f.until_eyes());
    moku_eye* e = f.eye(1);
    std::vector<int> halves, shots;
    int before = 0;
    f.r.g.clear_sounds();
    // 182 frames are two full cycles of 91, so each expected figure below appears twice.
    for (int i = 1; i <= 182; ++i) {
        f.shelter();
        f.r.frame();
        if (rt::eq(e->alpha, 0.5)) halves.push_back(i);
        const int n = f.r.count("moku_shot");
        // Only a rise in the number of live shots is noted, by its size; a pair fired together is
        // one entry of 2.
        if (n > before) shots.push_back(n - before);
        before = n;
    }
    EXPECT_EQ(halves.size(), 2u * 89) << "89 frames half seen in each of two cycles";
    EXPECT_EQ(shots, (std::vector<int>{2, 2}));
    EXPECT_EQ(f.r.plays("moku_shot_sound"), 2);
    const double y = e->y - f.screen()->y;
    // The four rows open to eye 1, 32 apart and measured from the screen's top.
    EXPECT_TRUE(y == 64 || y == 96 || y == 128 || y == 160) << y;
}

TEST(Mokumokuren, DamageToTheEyesIsTheScreensLifeAndBringsTheOtherEyesOnlyAtACycleStart)
{
    Fight f;
    ASSERT_TRUE(f.until_eyes());
    f.r.frames(5);
    // 225 - 75 leaves the screen 150, and that much damage is enough for the second eye but not
    // for the third. The 10 taken from eye 2 later makes 140.
    f.eye(1)->hp = -75;
    f.r.frame();
    EXPECT_DOUBLE_EQ(f.screen()->hp, 150);
    EXPECT_EQ(f.eye(2), nullptr) << "not before eye 1 starts a cycle";
    ASSERT_TRUE(f.until_cycle_start());
    f.r.frame();
    ASSERT_NE(f.eye(2), nullptr);
    EXPECT_EQ(f.eye(3), nullptr);
    f.eye(2)->hp = -10;
    f.r.frame();
    EXPECT_DOUBLE_EQ(f.screen()->hp, 140) << "both eyes count";

    // 150 or more before a cycle starts: the second and third eyes come together.
    Fight g;
    ASSERT_TRUE(g.until_eyes());
    g.r.frames(5);
    // Past both thresholds at once, so a single cycle start brings out two eyes.
    g.eye(1)->hp = -160;
    ASSERT_TRUE(g.until_cycle_start());
    g.r.frame();
    EXPECT_NE(g.eye(2), nullptr);
    EXPECT_NE(g.eye(3), nullptr);
}

TEST(Mokumokuren, TheThirdEyeAlsoUsesTheTwoTopRows)
{
    Fight f;
    ASSERT_TRUE(f.until_eyes());
    f.eye(1)->hp = -160;
    ASSERT_TRUE(f.until([&] { return f.eye(3) != nullptr; }, 200));
    std::set<double> rows;
    // Thirty cycles of 91 frames, since the eye chooses a new cell in each and one cycle alone
    // might miss the top rows.
    for (int i = 0; i < 91 * 30; ++i) {
        f.shelter();
        f.r.frame();
        if (f.eye(3)) rows.insert(f.eye(3)->y - f.screen()->y);
    }
    EXPECT_TRUE(rows.count(0) || rows.count(32)) << "a top row in 30 cycles";
    EXPECT_FALSE(rows.count(-32));
}

TEST(Mokumokuren, AHitOnTheScreenCountsOnlyInItsOwnFrame)
{
    struct Case {
        double eye_damage;
        bool ends;
    };
    // The two cases sit on either side of the shot's 60: 225 - 170 leaves 55, which the shot uses
    // up, while 225 - 164 leaves 61, so 1 remains and the next frame rebuilds the life to 61 from
    // the eyes alone.
    for (const Case& c : {Case{170, true}, Case{164, false}}) {
        Fight f;
        ASSERT_TRUE(f.until_eyes());
        f.eye(1)->hp = -c.eye_damage;
        f.r.frame();
        ASSERT_DOUBLE_EQ(f.screen()->hp, 225 - c.eye_damage);
        // A heavy shot's 60 on the screen itself, landing in the collision stage.
        rt::Instance* shot = f.r.w().create("g_shot_2c", f.screen()->x + 40, f.screen()->y + 100);
        ASSERT_NE(shot, nullptr);
        f.r.g.run(1);
        if (c.ends) {
            EXPECT_EQ(f.screen()->phase(), Phase::beaten) << c.eye_damage;
            EXPECT_EQ(f.eye(1), nullptr);
            EXPECT_EQ(f.r.count("white_out"), 1) << "the first eye pays";
        } else {
            EXPECT_EQ(f.screen()->phase(), Phase::fight) << c.eye_damage;
            f.r.frame();
            EXPECT_DOUBLE_EQ(f.screen()->hp, 225 - c.eye_damage) << "rebuilt";
        }
    }
}

TEST(Mokumokuren, AScreenBeatenBeforeAnyEyeStillPaysTheRewardStopsTheTuneAndLetsTheArenaGo)
{
    Fight f;
    f.r.frames(10);
    ASSERT_EQ(f.screen()->phase(), Phase::fading_in);
    f.screen()->hp = 0; // four heavy hits during the fade in
    f.r.frame();
    EXPECT_EQ(f.screen()->phase(), Phase::beaten);
    EXPECT_EQ(f.r.count("white_out"), 1);
    EXPECT_EQ(f.r.count("mon_boss"), actors::kRewardCoins);
    EXPECT_EQ(f.r.music()->boss, 2);
    // The first eye would come in frame 50 of the fade, so 60 more frames go well past its time.
    f.r.frames(60);
    EXPECT_EQ(f.eye(1), nullptr) << "no eye comes out of a beaten screen";
    ASSERT_TRUE(f.r.frames_until([&] { return f.a->phase() == actors::Arena::won; }, 200));
    EXPECT_EQ(f.screen(), nullptr);
}

TEST(Mokumokuren, AShotAimedStraightUpOrDownIsGoneInItsFirstFrame)
{
    Fight f;
    player::giga* g = f.r.robot();
    // Only the ids are kept, because the first shot is destroyed within the frame and a pointer to
    // it could not be used afterwards.
    const int64_t up = f.r.w().create("moku_shot", g->x + 48, g->y + 200)->id;
    const int64_t ahead = f.r.w().create("moku_shot", g->x + 300, g->y + 16)->id;
    f.r.g.run(1);
    EXPECT_EQ(f.r.w().find(up), nullptr);
    EXPECT_NE(f.r.w().find(ahead), nullptr);
}

TEST(Mokumokuren, ARobotJumpingAndFiringFromItsPlaceBeatsTheEyesAndTheScreenFadesBeforeTheArenaGoesOn)
{
    Fight f;
    boss_run::Fighter pilot{f.r, true};
    std::vector<Phase> phases{f.screen()->phase()};
    int most_eyes = 0;
    // The message below is built only on failure, and then the predicate was false, so the screen
    // still exists and its life can be read.
    ASSERT_TRUE(pilot.until(
        [&] {
            if (f.screen() && phases.back() != f.screen()->phase()) phases.push_back(f.screen()->phase());
            // The peak of the three counts added within one frame, so 3 means that all the eyes
            // were out together.
            most_eyes = std::max(most_eyes,
                                 f.r.count("moku_eyes1") + f.r.count("moku_eyes2") + f.r.count("moku_eyes3"));
            return !f.screen() || f.screen()->phase() == Phase::beaten;
        },
        6000))
        << "screen life " << f.screen()->hp;
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::fading_in, Phase::fight, Phase::beaten}));
    EXPECT_EQ(most_eyes, 3);
    EXPECT_EQ(f.r.count("white_out"), 1);
    EXPECT_EQ(f.r.music()->boss, 2);
    int frames = 0;
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            ++frames;
            return f.a->phase() == actors::Arena::won;
        },
        200));
    // The screen takes about a hundred frames to fade, and the arena is won only after that; the
    // tolerance of 1 covers the extra call of the predicate.
    EXPECT_NEAR(frames, 100, 1);
    std::cout << "mokumokuren beaten in " << pilot.frames << " frames, " << pilot.hits << " hits taken\n";
}

} // namespace
