// The obstacles of the run: the falling walls and the tutorial block, the spikes and the lamp.
#pragma once

#include "actors/enemy.hpp"

namespace actors {

// One class for the falling wall, the standing wall and the tutorial block in both forms, so a
// fall turns into its wall in place and keeps every field. The kind's row tells them apart.
struct WallRow {
    bool standing;       // the wall form
    bool tutorial;       // the tutorial block: it stops at a fixed height and has no eyes
    const char* becomes; // the wall kind a falling form turns into
};

struct falling_wall : rt::Object<falling_wall, enemy_parent> {
    using kind_data = WallRow;
    const WallRow& wall() const { return *kind->data_as<WallRow>(); }
    double fell_from = 0; // the height before this frame's drop
    bool dropped = false;

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_land(run::lvl_parent& piece);
    void on_zone(run::zone& z);
    void on_end_step() override;
    void on_outside_room() override;
    void fields(rt::Fields& f) override;
    const Freeze& freeze() const override;

private:
    void turn_into_wall();
    void watch_robot();
};

// Hangs from a ceiling or stands on the ground, whichever the terrain beside it says.
struct spike : rt::Object<spike, enemy> {
    const EnemyRow& row() const override;
    void on_create() override;
    void on_step() override;
};

// A harmless lantern that always leaves a byte.
struct lamp : rt::Object<lamp, enemy> {
    const EnemyRow& row() const override;
    void on_create() override;
    void on_step() override;
    void on_zone(run::zone& z);
};

void register_falling_walls(rt::World& w);
void register_hazards(rt::World& w);

} // namespace actors
