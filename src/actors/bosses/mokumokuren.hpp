// Mokumokuren: a paper screen full of eyes. The screen fades in at the halt and brings out its
// first eye; each eye opens in a cell, fires twice at the robot and closes again. The screen's
// life is 225 less the damage done to the eyes; the second and third eyes join at 150 and 75.
#pragma once

#include "actors/bosses/boss.hpp"
#include "actors/enemies.hpp"

namespace actors {

// Only the heaviest shots touch the screen itself, and their damage lasts only for that frame.
struct moku_screen : rt::Object<moku_screen, rt::Instance>, ArenaBoss {
    enum class Phase { fading_in = 0, fight = 1, beaten = 2 }; // its `activate`
    double hp = 225;
    int activate = 0;
    int alph = 0;
    int phase_frames = 0;

    Phase phase() const { return static_cast<Phase>(activate); }

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_end_step() override;
    void fields(rt::Fields& f) override;
    // The halt makes the screen: coming into being is its waking.
    void on_arena_halt() override {}

private:
    void enter(Phase p);
    void fade_in();
    void fade_out();
};

// An eye: chooses a cell, opens, fires, closes, moves on; 91 frames a cycle. Its `hp` only falls.
struct moku_eye : rt::Object<moku_eye, enemy_parent> {
    enum class Cycle { choosing = 0, chosen = 1, open = 3, fading_out = 4 }; // its `activate`
    int alph = 0;
    int xspot = 0, yspot = 0;

    Cycle cycle() const { return static_cast<Cycle>(activate); }
    void set(Cycle c) { activate = static_cast<int>(c); }

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_outside_room() override {}
    void on_destroy() override;
    void fields(rt::Fields& f) override;

private:
    void bring_more_eyes();
    void open_cycle();
};

// Aimed once just ahead of the robot.
struct moku_shot : hostile_shot<moku_shot, enemy_parent> {
    void on_create() override;
    void on_burabura(burabura&) { burst(*this); }

protected:
    double damage() const override;
};

void register_mokumokuren(rt::World& w);

} // namespace actors
