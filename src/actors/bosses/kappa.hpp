// Kappa: a jet-driven body over the water with its head on it. At the halt it fades in, patrols
// and bobs while waves of moving platforms come in from the right for the robot to ride; every
// 260 frames the head spits three fireballs or three homing torpedoes. Only the head can be hurt;
// the body fades out after the defeat.
#pragma once

#include "actors/bosses/boss.hpp"
#include "actors/enemies.hpp"
#include "run/level_piece.hpp"

namespace actors {

struct kappa_body : rt::Object<kappa_body, boss_piece>, ArenaBoss {
    // Its `activate`: the fight is written by the arena, the head's defeat by the head.
    enum class Stage { carried_in, fight, head_beaten };
    enum class Phase { carried_in, arriving, fighting, fading };
    Phase phase = Phase::carried_in;
    int phase_frames = 0;
    int activate = 0;
    Stage stage() const { return static_cast<Stage>(activate); }
    void set(Stage s) { activate = static_cast<int>(s); }
    int fire = 0;      // the attack counter; the first cycle starts further back
    int firetype = -1; // 0 fireballs, 1 torpedoes

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_outside_room() override {}
    void fields(rt::Fields& f) override;
    void on_arena_halt() override { set(Stage::fight); }

private:
    void enter(Phase p);
    Phase due() const;
    void bob();
    void patrol();
    void attack();
};

struct kappa_head : rt::Object<kappa_head, boss_parent> {
    int mus = 0; // 1 once it has started the intro
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_outside_room() override {}
    void on_destroy() override;
    void fields(rt::Fields& f) override;
};

// A jet flame under the body, mirrored while the body moves right.
struct kappa_jet : rt::Object<kappa_jet, rt::Instance> {
    void on_step() override;
};

// The sea's shine over the view, as bright as the body is there.
struct kappa_water : rt::Object<kappa_water, rt::Instance> {
    void on_create() override;
    void on_step() override;
};

// A moving level piece: the robot stands and runs on it, shots and torpedoes burst on it, and it
// bursts itself when its leading side runs into the robot. It never makes a checkpoint.
struct kappa_platform : rt::Object<kappa_platform, run::lvl_parent>, ArenaLink {
    double hp = 31;
    double aim_x = 0, aim_y = 0;
    int frozen = -1;
    double hspd = 0;

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_end_step() override;
    void fields(rt::Fields& f) override;
};

// A fireball: a straight course down and left, through the terrain.
struct kappa_fireball : hostile_shot<kappa_fireball, enemy_parent> {
    void on_create() override;

protected:
    double damage() const override;
};

// A torpedo: leaves the head going left and steers at the robot half a degree a frame; it stays
// in play outside the room, circling back.
struct kappa_torpedo : rt::Object<kappa_torpedo, enemy_parent> {
    void on_create() override;
    void on_step() override;
    const Freeze& freeze() const override;
    void on_outside_room() override {}
    void on_terrain(run::lvl_parent&);
    void on_robot(giga& robot);
};

void register_kappa(rt::World& w);

} // namespace actors
