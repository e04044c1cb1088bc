// The regular enemy: the hittable part as the pieces place it, scrolling in dormant until its zone
// wakes it. Each enemy file gives its row and the handlers that differ.
#pragma once

#include "actors/hostile.hpp"
#include "run/level_piece.hpp"

namespace actors {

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
    // The player hit rule with the row's damage.
    void on_robot(giga& robot);
    // Standing on the terrain: straight down onto it, at most 15 pixels.
    void on_land(run::lvl_parent& piece);

protected:
    // The death test with the row's explosion; the handler goes on after it.
    bool beaten() { return hittable::beaten(row().boom_x, row().boom_y); }
    void drop_reward() override;
    const Freeze& freeze() const override { return row().freeze; }
    bool touches(std::string_view zone) const { return state::touches(*this, zone); }
};

inline constexpr int kLandReach = 15;

} // namespace actors
