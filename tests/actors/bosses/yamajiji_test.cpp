// The yamajiji fight in the real run: the ride in, the walk, scream, drop and leap, the robot
// running on unharmed, the defeat with its blocks' fade, and a death in the middle of it.
#include "actors/bosses/boss_run.hpp"
#include "actors/bosses/yamajiji.hpp"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using actors::yama_block;
using actors::yama_track;
using actors::yamajiji;
using boss_run::BossRun;
using Phase = yamajiji::Phase;
constexpr int kSliding = static_cast<int>(yama_block::State::sliding);

// Starts each test with the fight already on: the boss has halted, is walking, and stands 296
// pixels right of the track's x. The accessors search the world afresh on each call, so boss()
// becomes null once he is beaten, where a kept pointer would dangle.
struct Fight : boss_run::ArenaFight {
    explicit Fight(bool fire = false) : ArenaFight("lvl_z_yamajiji", fire) {}
    yamajiji* boss() { return r.w().first<yamajiji>(); }
    yama_track* track() { return r.w().first<yama_track>(); }
    // Measured from the track rather than the room, so the track's scrolling cancels out. It reads
    // both objects and needs the boss alive.
    double dx() { return boss()->x - track()->x; }
    // The pointers hold only until a frame removes a block, so callers collect them again after
    // running frames. The defeat test relies on the older block coming first.
    std::vector<yama_block*> blocks()
    {
        std::vector<yama_block*> out;
        r.w().each<yama_block>([&](yama_block& b) { out.push_back(&b); });
        return out;
    }
};

TEST(Yamajiji, RidesInOnHisTrackAndTheHaltBreaksTheFloorAndStartsTheMusic)
{
    BossRun r;
    actors::arena* a = r.bring("lvl_z_yamajiji");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(r.count("yama_floor"), 1);
    yamajiji* y = r.w().first<yamajiji>();
    yama_track* t = r.w().first<yama_track>();
    ASSERT_TRUE(y && t);
    r.frames(40);
    EXPECT_DOUBLE_EQ(y->x - t->x, 296) << "keeps his place on the track as it scrolls";
    EXPECT_DOUBLE_EQ(y->y + 96, t->y) << "stands on it";
    EXPECT_EQ(y->phase, Phase::riding_in);
    ASSERT_TRUE(r.until_halt());
    EXPECT_DOUBLE_EQ(a->x, -255) << "one step before the other arenas";
    EXPECT_EQ(r.count("yama_floor"), 0);
    EXPECT_GE(r.count("explosion_mid"), 3);
    EXPECT_EQ(r.music()->boss, 1);
    EXPECT_EQ(r.count("bossintro_txt"), 1);
    EXPECT_EQ(r.robot()->run, 1) << "the robot runs on in this fight";
    r.frames(2);
    EXPECT_EQ(t->flag, 1);
    EXPECT_DOUBLE_EQ(t->image_speed, 0.5);
    EXPECT_DOUBLE_EQ(t->hspeed, 0);
}

// Each frame is bracketed by readings: the position and the sound counts are taken before it, and
// a count that rises during it files the earlier position under that event.
TEST(Yamajiji, ScreamsDropsAndLeapsOnceAPassAtFixedPlacesAndNeverHurtsTheRobot)
{
    Fight f;
    player::giga* g = f.r.robot();
    const double hp = g->hp;
    std::vector<double> screams, drops, leaps;
    // Seeded with the current phase, so the loop adds only changes and a phase lasting many frames
    // is one entry.
    std::vector<Phase> phases{f.boss()->phase};
    int blocks_before = 0;
    f.r.g.clear_sounds();
    for (int i = 0; i < 260; ++i) {
        const double before = f.dx();
        const int sounds = f.r.plays("yama_screem_sound"), jumps = f.r.plays("yama_jump_sound");
        f.r.frame();
        if (f.r.plays("yama_screem_sound") > sounds) screams.push_back(before);
        if (f.r.plays("yama_jump_sound") > jumps) leaps.push_back(before);
        // Counts creations, not living blocks, so one sliding off the end in the same frame can't
        // hide a new drop.
        const int blocks = f.r.g.created("yama_block");
        if (blocks > blocks_before) drops.push_back(before);
        blocks_before = blocks;
        if (phases.back() != f.boss()->phase) phases.push_back(f.boss()->phase);
    }
    // The halt finds him at 296; each frame's test sees where he stood before that frame's step.
    ASSERT_GE(screams.size(), 2u);
    // From 296 he covers 105 pixels to the scream at 191, 30 more to the drop at 161 and 123 more
    // to the leap at 38.
    EXPECT_DOUBLE_EQ(screams[0], 191);
    EXPECT_DOUBLE_EQ(drops.at(0), 161);
    EXPECT_DOUBLE_EQ(leaps.at(0), 38);
    // The second pass starts where the leap lands.
    EXPECT_EQ(screams.size(), drops.size());
    EXPECT_EQ(leaps.size(), 2u);
    // One pass is walking, shouting, walking, leaping; 260 frames hold two of them and the start
    // of a third.
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::walking, Phase::shouting, Phase::walking, Phase::leaping,
                                          Phase::walking, Phase::shouting, Phase::walking, Phase::leaping,
                                          Phase::walking}));
    EXPECT_DOUBLE_EQ(g->hp, hp) << "neither he nor his blocks touch the robot's life";
    EXPECT_EQ(g->hurt <= 0, true);
}

TEST(Yamajiji, ABlockFallsOntoTheTrackWithASoundAndSlidesLeftUntilItDropsOffTheEnd)
{
    Fight f;
    ASSERT_TRUE(f.r.frames_until([&] { return !f.blocks().empty(); }, 100));
    yama_block* b = f.blocks().front();
    EXPECT_DOUBLE_EQ(b->x, 368);
    EXPECT_GE(b->blk, 1);
    EXPECT_LE(b->blk, 14);
    f.r.g.clear_sounds();
    ASSERT_TRUE(f.r.frames_until([&] { return b->activate == kSliding; }, 100));
    EXPECT_EQ(f.r.plays("nurikabe_land_sound"), 1);
    f.r.frames(2);
    EXPECT_DOUBLE_EQ(b->y + 32, f.track()->y) << "sits on the track";
    const double x = b->x;
    f.r.frame();
    EXPECT_DOUBLE_EQ(b->x, x - 3);
    // b dangles once the block is removed, so its end is watched by id, for which find() then
    // gives null.
    const int64_t id = b->id;
    ASSERT_TRUE(f.r.frames_until([&] { return f.r.w().find(id) == nullptr; }, 300)) << "falls and goes";
    EXPECT_EQ(f.r.plays("nurikabe_land_sound"), 1);
}

TEST(Yamajiji, BeatenHisBlocksStopAndFadeTogetherAndEachLetsTheArenaGo)
{
    Fight f;
    // A block sliding on the track and the next one still in the air.
    ASSERT_TRUE(
        f.r.frames_until([&] { return !f.blocks().empty() && f.blocks()[0]->activate == kSliding; }, 100));
    // Made by hand at the x where the boss's own blocks appear, 368, and at y -16, so that it is
    // still falling when he is beaten.
    ASSERT_NE(f.r.w().create<yama_block>(368, -16), nullptr);
    f.r.frame();
    ASSERT_EQ(f.blocks().size(), 2u);
    f.boss()->hp = 0;
    // Clears the first block's landing sound, so the zero expected further down speaks for the
    // falling block alone.
    f.r.g.clear_sounds();
    f.r.frame();
    EXPECT_EQ(f.boss(), nullptr);
    EXPECT_EQ(f.r.count("white_out"), 1);
    EXPECT_EQ(f.r.count("explosion_boss"), 1);
    EXPECT_EQ(f.r.music()->boss, 2);
    EXPECT_EQ(f.r.robot()->run, 0) << "stands to watch";
    EXPECT_DOUBLE_EQ(f.track()->image_speed, 1);
    std::vector<double> xs;
    for (yama_block* b : f.blocks()) {
        EXPECT_EQ(b->activate, 3);
        // The defeat frame already counts as the first of the fade: this one, then 60, 38 and 1
        // more make 100.
        EXPECT_EQ(b->alph, 99);
        xs.push_back(b->x);
    }
    f.r.frames(60);
    auto blocks = f.blocks();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_DOUBLE_EQ(blocks[0]->x, xs[0]) << "no more sliding";
    EXPECT_DOUBLE_EQ(blocks[1]->y + 32, f.track()->y) << "the falling one landed";
    EXPECT_EQ(f.r.plays("nurikabe_land_sound"), 0) << "silently";
    EXPECT_EQ(f.a->phase(), actors::Arena::fight);
    f.r.frames(38);
    EXPECT_EQ(f.blocks().size(), 2u);
    EXPECT_EQ(f.a->phase(), actors::Arena::fight);
    f.r.frame(); // the hundredth frame of the fade
    EXPECT_TRUE(f.blocks().empty()) << "all in the same frame";
    EXPECT_EQ(f.a->phase(), actors::Arena::won);
    f.r.frame();
    EXPECT_EQ(f.r.robot()->run, 1);
    EXPECT_DOUBLE_EQ(f.track()->x - f.a->x, 368) << "carried on by the arena";
}

TEST(Yamajiji, BeatenWithNoBlockAboutTheArenaStillGoesOnAHundredFramesLater)
{
    Fight f;
    ASSERT_TRUE(f.blocks().empty());
    // Ten frames leave him short of his first drop, so the defeat finds no block whose fade could
    // release the arena.
    f.r.frames(10);
    f.boss()->hp = 0;
    f.r.frame();
    ASSERT_EQ(f.boss(), nullptr);
    // The counter starts at 1 and each test of the condition adds one, so taking 1 off leaves the
    // number of tests made until the arena was won.
    int frames = 1;
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            ++frames;
            return f.a->phase() == actors::Arena::won;
        },
        200));
    EXPECT_EQ(frames - 1, 100);
    f.r.frame();
    EXPECT_EQ(f.r.robot()->run, 1);
    const double x = f.a->x;
    f.r.frame();
    EXPECT_DOUBLE_EQ(f.a->x, x - 3);
    EXPECT_DOUBLE_EQ(f.track()->x - f.a->x, 368);
}

TEST(Yamajiji, ARobotFiringFromItsPlaceBeatsHimThroughEveryPhase)
{
    Fight f;
    std::vector<Phase> phases{f.boss()->phase};
    const double hp = f.r.robot()->hp;
    int frames = 0;
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            yamajiji* y = f.boss();
            if (!y) return true;
            // Pressing on even frames only gives a separate press every second frame rather than
            // one in each.
            if (++frames % 2 == 0) f.r.g.press(rt::Key::enter); // GIGA fires a shot a press
            if (phases.back() != y->phase) phases.push_back(y->phase);
            return false;
        },
        3000));
    std::printf("yamajiji beaten by GIGA's shots in %d frames\n", frames);
    // Guards the range below: begin() + 4 on a shorter list would be undefined. Only the first
    // four phases are compared, since how far the fight goes after them depends on how fast the
    // shots wear him down.
    ASSERT_GE(phases.size(), 4u);
    EXPECT_EQ(std::vector<Phase>(phases.begin(), phases.begin() + 4),
              (std::vector<Phase>{Phase::walking, Phase::shouting, Phase::walking, Phase::leaping}));
    EXPECT_DOUBLE_EQ(f.r.robot()->hp, hp) << "nothing in this fight hurts the robot";
    EXPECT_EQ(f.r.music()->boss, 2);
    ASSERT_TRUE(f.r.frames_until([&] { return f.a->phase() == actors::Arena::won; }, 200));
    EXPECT_EQ(f.r.music()->boss, 2) << "silent until the health is taken";
    f.r.frames(2);
    EXPECT_EQ(f.r.robot()->run, 1);
}

} // namespace
