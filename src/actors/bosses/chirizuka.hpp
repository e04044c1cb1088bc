// Chirizuka, the last boss of a HARD run: a head on a spring in a box with a crank and a lid.
// A prelude in the dark (the lullaby and its lines) ends when the tune does; then the head springs
// out and hovers, emptying the box drops it within reach, and a thrower sends bakas and karakasa.
// Beating the head fades the box away and the run is won.
#pragma once

#include "actors/bosses/boss.hpp"
#include "actors/hostile.hpp"

namespace actors {

// The boss: launched it bobs near the top of the screen; dropped it rests within the robot's reach.
struct chirizuka_head : rt::Object<chirizuka_head, boss_parent> {
    // Its `active`: launched, it bobs near the top; dropped, it rests within the robot's reach.
    enum class Phase { dropped = 0, launched = 1 };
    int active = 1;
    int phase_frames = 0;
    double ang = 0; // its tilt, 0 down to -10 while dropped

    Phase phase() const { return static_cast<Phase>(active); }

    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void fields(rt::Fields& f) override;

    // Out of the box again, from its mouth.
    void launch(double from_x, double from_y);
    // The box emptied: it falls within reach.
    void drop();

private:
    void enter(Phase p);
    void hover();
    void rest();
    void defeat();
};

// The head's spring, kept under it.
struct chirizuka_spring : rt::Object<chirizuka_spring, rt::Instance> {
    void on_create() override;
    void on_step() override;
};

// The box: held unhurt through the prelude, then each time it is emptied the head drops for a
// while; after the defeat it fades and lets the arena end the run.
struct chirizuka_box : rt::Object<chirizuka_box, enemy_parent>, ArenaBoss {
    // full: it can be shot empty (held full through the prelude's dark); empty: the head is down
    // while its count runs, then a refill throws it back out; fading: from the head's defeat until
    // it lets the arena go.
    enum class Phase { full, empty, fading };
    double set_hp = 200; // what every relaunch refills
    int ani_count = 60;  // the empty box shows again from this frame of its empty phase
    int alph_ = 100;     // the fade after the defeat
    int phase_frames = 0;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void fields(rt::Fields& f) override;
    // The halt: the prelude's lines begin and the crank turns.
    void on_arena_halt() override;
    // The head is beaten.
    void fade_out();

    Phase phase() const { return phase_; }

private:
    Phase phase_ = Phase::full;
    void enter(Phase p);
    void full();
    void empty();
    void fading();
    bool count_empty();
    void refill();
};

// The lid rests on the box until the last line has run, then spins away upward.
struct chirizuka_lid : rt::Object<chirizuka_lid, rt::Instance> {
    int activate = 0; // 1 flying off
    double ani = 0;   // its spin
    void on_step() override;
    void on_outside_room() override;
    void fields(rt::Fields& f) override;
};

// The crank: still until the arena halts, then turning (the arena sets its image going).
struct chirizuka_handle : rt::Object<chirizuka_handle, rt::Instance> {
    void on_create() override;
};

// The prelude's lines, one at a time over the dark; the run music removes it when the lullaby has
// ended, and that removal starts the fight.
struct chirizuka_text : rt::Object<chirizuka_text, rt::Instance> {
    double alph = 0;
    int ani = 0;
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
    void fields(rt::Fields& f) override;
};

// The line the prelude shows at a text frame, or none between the lines (a field of the game
// state, so the language decides the words).
const std::string* chirizuka_line(int ani);

// The dark of the prelude, growing over 100 frames.
struct chirizuka_fade : rt::Object<chirizuka_fade, rt::Instance> {
    int ani = 0;
    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

// The healer: floats beside the box and sends it a pulse of life every 15 frames.
struct chirizuka_bura : rt::Object<chirizuka_bura, enemy_parent> {
    double alph = 0;
    int count_effect = 0;
    double hold_point = 96; // the line it bobs about, set at creation
    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_end_step() override;
    void fields(rt::Fields& f) override;
};

// One heal pulse: heals the box as it is made, then swells and fades on its way down.
struct chirizuka_bura_effect : rt::Object<chirizuka_bura_effect, rt::Instance> {
    double ani = 0, alph = 100;
    int flick = 0;
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void fields(rt::Fields& f) override;
};

// The thrower's schedule: a count that runs faster as the head weakens, with a wave at set counts.
struct chirizuka_baka_spawn : rt::Object<chirizuka_baka_spawn, rt::Instance> {
    double count = -80;
    void on_step() override;
    void on_end_step() override;
    void fields(rt::Fields& f) override;
};

// A baka hops up from the bottom edge and falls back; shots only tint it.
struct chirizuka_baka : rt::Object<chirizuka_baka, enemy_parent> {
    void on_create() override;
    void on_begin_step() override {} // keeps the tint of its first hit
    void on_step() override;
    void on_robot(giga& robot);
};

// A karakasa rising out of the box: a show of what is to come, harmless.
struct chirizuka_kara_spring : rt::Object<chirizuka_kara_spring, enemy_parent> {
    void on_create() override;
    void on_step() override;
};

// A swooping karakasa: dives in from the top right and climbs out again; the two kinds differ by
// their row.
struct KaraSwoop {
    double vspeed, gravity;
};
struct chirizuka_kara_fall : rt::Object<chirizuka_kara_fall, enemy_parent> {
    using kind_data = KaraSwoop;
    void on_create() override;
    void on_robot(giga& robot);
};

void register_chirizuka(rt::World& w);

} // namespace actors
