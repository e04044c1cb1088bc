// The health pickups and the coins: one behaviour, a row per kind.
#pragma once

#include "actors/hostile.hpp"
#include "run/level_piece.hpp"

namespace actors {

// How a pickup moves.
enum class Flight {
    drift,  // left with the scroll, stopping while the only piece is halted (the health)
    hop,    // up from a beaten enemy, then down onto the ground it rides (`mon`)
    burst,  // out of a beaten boss, sliding until the arena resumes (`mon_boss` and kin)
    bounce, // up, then onto whatever is solid below, held by its own tests (`monx`)
};

struct PickupRow {
    const char* kind;
    const char* image;
    double health = 0;   // added to the robot's `hp`
    bool fills = false;  // raises `hp` to full instead, and brings back the level theme
    double coins = 0;    // added to the balance
    bool bolster = true; // doubled by B.BOLSTER
    const char* sound;
    Flight flight;
    bool gone_left = true;   // removed in its frame handler once left of the room
    bool rounds = false;     // set on whole pixels when made
    double launch_from = 45; // `burst`: the lowest heading, and how far above it the draw goes
    int launch_spread = 65;
    bool lands_unless_battery = false; // `object559` stops its fall only without B.BATTERY
    bool any_solid_ends = true;        // `burst`: ended inside any solid, not just the terrain
    bool resume_sets_h_only = false;   // `object559` keeps its vertical speed on resuming
    bool outside_left_ends = false;    // `mon_boss`: removed outside the room at x < 0
    bool restarts_sound = true;        // cuts its sound short to play it anew
};

struct pickup : rt::Object<pickup, rt::Instance> {
    using kind_data = PickupRow;
    double d = 0; // the heading draw of a boss coin

    const PickupRow& row() const { return *kind->data_as<PickupRow>(); }
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_outside_room() override;
    void on_land(run::lvl_parent& piece);
    void on_robot(giga& robot);
    void fields(rt::Fields& f) override;
};

const std::vector<PickupRow>& pickup_rows();
void register_pickups(rt::World& w);

} // namespace actors
