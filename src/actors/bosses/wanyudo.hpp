// Wanyudo: a burning cartwheel with a face at its hub. The wheel rolls a slow loop over the arena
// and throws its eight flames at the robot one at a time; only the face can be hurt.
#pragma once

#include "actors/bosses/boss.hpp"
#include "actors/hostile.hpp"

namespace actors {

// The face: the reward part. It rides in upright, turns once the fight starts, brings the wheel,
// and from then on rides on the wheel's hub.
struct wanyudo_mask : rt::Object<wanyudo_mask, boss_parent>, ArenaBoss {
    // riding_in upright at the arena's pace; turning from the halt, still, a degree a frame
    // clockwise, with the wheel under it. `activate`, the scenario's field: 0, then 1.
    enum class Phase { riding_in, turning };
    // The wheel hurries once the face is down to this (the flame weapon's cut brings it here).
    static constexpr double kFastAtOrBelow = 200;
    Phase phase = Phase::riding_in;
    int phase_frames = 0;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_outside_room() override {}
    void on_destroy() override;
    // Every frame of the halt: the face turns and brings the wheel.
    void on_arena_halt() override;
    void fields(rt::Fields& f) override;

private:
    void enter(Phase p);
    void turn();
};

// The wheel: the fading part. It rolls its route, orders the launches and sheds sparks when fast.
struct wanyudo_wheel : rt::Object<wanyudo_wheel, rt::Instance>, ArenaLink {
    enum class Phase { fading_in, rolling, fast, fading_out };
    double hp = 0; // nothing hurts the wheel; the flame weapon's touch hurries the face instead
    int ani = 0;   // turn in degrees, 0 and then 1 to 358
    int flame = 0; // the launch counter
    int alph = 0;
    double flamehp = 125; // what each flame starts with
    Phase phase = Phase::fading_in;
    int phase_frames = 0;

    void on_create() override;
    void on_step() override;
    // Fire on the wheel hurries the face into its fast phase.
    void on_burned();
    void fields(rt::Fields& f) override;

    // The flames' sector, 0 to 7 as the wheel turns; -1 at `ani` 0.
    int sector() const;

private:
    void enter(Phase p);
};

// The wheel without a route: nothing creates it. It drifts left to a column and bobs about a
// line; its turn, launch schedule and end are the wheel's. Not a wanyudo_wheel, so its flames
// take neither their life nor their ring centre from it.
struct object174 : rt::Object<object174, rt::Instance>, ArenaLink {
    static constexpr double kFastAtOrBelow = 100;
    int ani = 0;
    int flame = 0;
    int alph = 0;

    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

// One of the eight flames on the ring; the number in its kind's name picks its place and window.
struct wanyudo_flame : rt::Object<wanyudo_flame, shot_parent> {
    enum class State { ring = 0, ordered = 1, flying = 2 }; // `activate`; a freeze lowers it by 5
    int number() const;

    void on_create() override;
    void on_step() override;
    const Freeze& freeze() const override;
    void on_outside_room() override;
    void on_robot(giga& robot);
    void on_bullet(rt::Instance& bullet);
    void fields(rt::Fields& f) override;

    // The flame's place on the ring: (sector - number + 1) modulo 8, never negative.
    static int ring_position(int sector, int number);
};

// A spark off the fast wheel: rises and fades, only where it lands on the wheel.
struct wanyudo_flame_effect : rt::Object<wanyudo_flame_effect, rt::Instance> {
    double ani_alpha = 60;
    int ani_color = 0;
    int spawn_x = 0, spawn_y = 0;
    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

void register_wanyudo(rt::World& w);

} // namespace actors
