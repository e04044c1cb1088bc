// Jorogumo: a spider woman's mask that drops onto the arena and lays eggs that hatch into spiders
// crawling at the robot. Only the mask can be hurt; its body and legs fade out after the defeat.
#pragma once

#include "actors/bosses/boss.hpp"
#include "actors/hostile.hpp"

namespace actors {

struct joro_mask : rt::Object<joro_mask, boss_parent> {
    // The arena writes `activate` 1 at the halt; the mask settles to 2 by itself.
    enum class Phase { scrolling_in = 0, descending = 1, laying = 2 };
    int flag = 0;      // frames to the next volley
    int countdown = 0; // volleys left; the last one ends the fight
    int spawn = 0;     // the volley's pattern, drawn every frame
    int phase_frames = 0;

    Phase phase() const { return static_cast<Phase>(activate); }

    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    // It drops in from above the room: being outside it is no reason to go.
    void on_outside_room() override {}
    void fields(rt::Fields& f) override;

private:
    void enter(Phase p);
    void descend();
    void count_to_volley();
    void lay_volley();
    Phase seen_ = Phase::scrolling_in;
};

// The body shudders before each volley and puffs after it; it is the part that fades last.
struct joro_body : rt::Object<joro_body, boss_piece> {
    void on_step() override;
    void on_end_step() override;
};

// A leg steps through its frames before each volley; the two differ by their place.
struct joro_leg : rt::Object<joro_leg, boss_piece> {
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
};

// An egg fades in and hatches its kind's spider.
struct joro_egg : rt::Object<joro_egg, rt::Instance> {
    int alph = 0;
    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

// A spider crawls at the robot, turning at most 2 degrees a frame, and bursts on it.
struct joro_spider : rt::Object<joro_spider, boss_parent> {
    void on_create() override;
    void on_step() override;
    const Freeze& freeze() const override;
    void on_outside_room() override { destroy(); }
    void on_robot(giga& robot);
};

void register_jorogumo(rt::World& w);

} // namespace actors
