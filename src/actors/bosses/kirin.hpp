// Kirin: a beast that stands on the arena and attacks on a fixed cycle, a slow flame breathed
// while standing, then, seated, a gun raised from its back that charges and fires one bolt. Only
// its head can be hurt.
#pragma once

#include "actors/bosses/boss.hpp"
#include "actors/enemies.hpp"
#include "actors/hostile.hpp"

namespace actors {

// Runs the cycle, carries the head, and fades after the win.
struct kirin_body : rt::Object<kirin_body, boss_piece>, ArenaBoss {
    // The halt starts the cycle, a pose a phase, from standing to getting up; the head's defeat
    // ends it. `activate` keeps the fight's code: 0 waiting, 1 in the cycle, 2 beaten.
    enum class Phase { waiting, standing, sitting_down, seated, getting_up, beaten };
    Phase phase = Phase::waiting;
    int phase_frames = 0;
    int activate = 0;
    int ani = 0; // the cycle, 1 to 199 while fighting
    int64_t head_id = 0;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void fields(rt::Fields& f) override;
    // A head beaten before the halt stays beaten: the halt cannot wake the fight again.
    void on_arena_halt() override;
    void head_beaten() { enter(Phase::beaten); }

private:
    void enter(Phase p);
    void hold_pose();
    void stand();
    void fade_away();
};

// The only part that takes damage; its removal wins the fight.
struct kirin_head : rt::Object<kirin_head, boss_parent> {
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_outside_room() override {}
};

// Rises out of the back, charges, sinks away.
struct kirin_gun : rt::Object<kirin_gun, rt::Instance> {
    int ani = 0;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

// Grows for five frames, then fires the bolt.
struct kirin_charge : rt::Object<kirin_charge, rt::Instance> {
    int ani = 0;
    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

// What the kirin throws: the flame grows and fades, the bolt flies fast; both are gone at a touch.
struct kirin_attack : rt::Object<kirin_attack, boss_parent> {
    double damage = 0; // on the robot, before the body factor
    void on_outside_room() override { destroy(); }

protected:
    // On the robot: the burst, and the hit if the robot can be hurt now.
    void strike(giga& robot);
};

struct kirin_flame : rt::Object<kirin_flame, kirin_attack> {
    int alph = 100, sz = 100;
    void on_create() override;
    void on_step() override;
    void on_robot(giga& robot) { strike(robot); }
    void fields(rt::Fields& f) override;
};

struct kirin_shot : rt::Object<kirin_shot, kirin_attack> {
    void on_create() override;
    void on_step() override;
    void on_robot(giga& robot) { strike(robot); }
    void on_terrain(run::lvl_parent&) { burst(*this); }
    void on_burabura(burabura&) { burst(*this); }
};

void register_kirin(rt::World& w);

} // namespace actors
