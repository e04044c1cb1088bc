// Tanuki: carried in above the arena, it drops onto the ground and repeats a 250-frame cycle of
// three sliding leaves, a dash and a roll back, throwing a bottle every 50 frames. Only the body
// can be hurt; its wheels fade out after the defeat.
#pragma once

#include "actors/bosses/boss.hpp"
#include "actors/hostile.hpp"

namespace actors {

struct tanuki_body : rt::Object<tanuki_body, boss_parent>, ArenaBoss {
    // Its `activate`: carried in until the arena's halt. The phases follow the cycle counter `ani`.
    enum class Halt { carried_in = 0, halted = 2 };
    enum class Phase { carried_in, dropping, landed, leaves, wind_up, dash, roll_back };
    Phase phase = Phase::carried_in;
    int phase_frames = 0;
    int sake = 0; // frames to the next bottle, counted up
    int64_t tail_id = 0, wheels_id = 0, eyes_id = 0;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    // Carried in above the room: being outside it is no reason to go.
    void on_outside_room() override {}
    void on_destroy() override;
    void fields(rt::Fields& f) override;
    void on_arena_halt() override { enter(Phase::dropping); }

private:
    void enter(Phase p);
    bool halted() const { return activate == static_cast<int>(Halt::halted); }
    void defeat();
    void cycle_events();
    void dash();
    void roll_back();
    void throw_bottle();
};

// The tail, the glowing eyes: placed on the body every frame, gone with it.
struct tanuki_part : rt::Object<tanuki_part, rt::Instance> {
    void on_create() override;
    void on_end_step() override;
};

// The wheels: on the body while it lives, then the fading part that lets the arena go.
struct tanuki_wheels : rt::Object<tanuki_wheels, boss_piece>, ArenaLink {
    void on_create() override;
    void on_end_step() override;
};

// A leaf blinks in by the body, turns invisible, slides left at its speed to the stop line and
// blinks out; it bursts on the robot, and no shot removes it.
struct tanuki_leaf : rt::Object<tanuki_leaf, shot_parent>, ArenaLink {
    double xsave = 0; // x at the previous end-frame
    void on_create() override;
    void on_begin_step() override // its alpha is its blinking
    {
        blend = rt::kWhite;
        count_freeze();
    }
    void on_step() override;
    void on_end_step() override;
    void on_outside_room() override {}
    void fields(rt::Fields& f) override;
    const Freeze& freeze() const override;
};

// A spinning bottle thrown up and across, falling at 1 a frame.
struct tanuki_sake : rt::Object<tanuki_sake, enemy_parent> {
    void on_create() override;
    void on_step() override;
    void on_outside_room() override { destroy(); }
    void on_terrain(run::lvl_parent&);
    void on_robot(giga& robot);
};

void register_tanuki(rt::World& w);

} // namespace actors
