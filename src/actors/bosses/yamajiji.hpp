// Yamajiji: a mountain hermit who paces his track toward the robot, shouts down a block from the
// sky, and leaps back. He never hurts the robot; the blocks are what fades last.
#pragma once

#include "actors/bosses/boss.hpp"
#include "actors/hostile.hpp"

namespace actors {

struct yama_track;

struct yamajiji : rt::Object<yamajiji, boss_parent>, ArenaBoss {
    // What the hermit is doing, read from where he stands on the track (dx from its left end).
    enum class Phase { riding_in, walking, shouting, leaping };
    Phase phase = Phase::riding_in;
    int phase_frames = 0;

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_track(yama_track& track);
    void on_outside_room() override {} // he leaps above the room and comes back
    void on_destroy() override;
    void fields(rt::Fields& f) override;
    // Every frame of the halt: the floor breaks, the track stops and animates, he walks.
    void on_arena_halt() override;

private:
    void enter(Phase p);
    void walk(double dx);
};

// The solid track he rides; it animates while the fight lasts.
struct yama_track : rt::Object<yama_track, rt::Instance> {
    int activate = run::kDormant; // active once the fight has started
    int flag = 0;                 // 1 once it has started animating
    double hp = 0;
    int frozen = -1;

    void on_create() override;
    void on_step() override;
    void on_outside_room() override;
    void on_end_step() override;
    void fields(rt::Fields& f) override;
};

// The trapdoor the arena breaks at the halt: its removal brings the intro.
struct yama_floor : rt::Object<yama_floor, rt::Instance> {
    double hp = 100;
    int activate = -3, frozen = -1;

    void on_create() override;
    void on_end_step() override;
    void on_destroy() override;
    void fields(rt::Fields& f) override;
};

// A block shouted down from the sky: lands on the track, slides left, and fades once he is beaten.
struct yama_block : rt::Object<yama_block, boss_piece>, ArenaLink {
    enum class State { falling = 0, sliding = 1, stopped = 3 };
    double hp = 100;
    int frozen = -1;
    int activate = 0;
    int blk = 1; // which of the fourteen looks

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_end_step() override;
    void on_outside_room() override;
    void fields(rt::Fields& f) override;
};

// Stands in for a block when he is beaten with none about: the same hundred frames, the same end.
struct yama_release : rt::Object<yama_release, boss_piece>, ArenaLink {
    void on_end_step() override;
};

void register_yamajiji(rt::World& w);

} // namespace actors
