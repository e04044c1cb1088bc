// The regular enemy: the hittable part as the pieces place it, scrolling in dormant until its zone
// wakes it. Each enemy file gives its row and the handlers that differ.
#pragma once

#include "actors/hostile.hpp"
#include "run/level_piece.hpp"

namespace actors {

// How a part holds still while a freeze lasts, and what it takes back when the freeze ends.
struct Freeze {
    bool save_h = false, save_v = false; // the speeds kept every frame and given back on thawing
    double thaw_gravity = -1;            // gravity given back on thawing, or -1 none
    const char* thaw_image = nullptr;
    double thaw_image_speed = -1;
    bool drifts = false;     // while frozen: left with the ground, no vertical speed, no gravity
    bool keeps_v = false;    // drifting, but the vertical speed is left alone
    double frozen_ani = 1e9; // the counter held while frozen, unless 1e9
    const char* frozen_image = nullptr;
};

struct EnemyRow {
    double hp;
    double aim_x, aim_y;
    double damage;     // contact damage before the body factor; 0 none
    double bit_chance; // in 10, for a `bit` rather than a `mon`; -1 no such draw
    double drop_x, drop_y;
    double boom_x, boom_y; // where its explosion_mid goes
    double gravity;        // downward, from creation
    Freeze freeze;
    const char* always = nullptr; // what it drops every time instead of drawing
};

// Not a kind of its own: every regular enemy is a direct member of enemy_parent.
struct enemy : enemy_parent {
    virtual const EnemyRow& row() const = 0;

    // Creation: the row's start values, left at the scroll speed.
    void on_create() override;
    // The freeze block, after every other handler of the frame.
    void on_end_step() override { freeze_block(); }
    // The player hit rule with the row's damage.
    void on_robot(giga& robot);
    // Standing on the terrain: straight down onto it, at most 15 pixels.
    void on_land(run::lvl_parent& piece);

protected:
    // The death test with the row's explosion; the handler goes on after it.
    bool beaten() { return hittable::beaten(row().boom_x, row().boom_y); }
    void drop_reward() override;
    void freeze_block();
    bool touches(std::string_view zone) const { return state::touches(*this, zone); }
};

inline constexpr int kLandReach = 15;

} // namespace actors
