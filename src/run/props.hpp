// Props: what travels with the level pieces without being ground (the lift car excepted), and the
// level end's teleporter.
#pragma once

#include "run/level_piece.hpp"
#include "run/targets.hpp"

namespace run {

// Touching activate_zone arms a prop; once armed, leaving the room removes it.
struct pannel : rt::Object<pannel, rt::Instance> {
    int activate = kDormant;

    void on_create() override;
    void on_step() override;
    void on_outside_room() override;
    void on_activate_zone(zone&) { activate = kActive; }
    void fields(rt::Fields& f) override;
};
// Its own image, everything else as pannel.
struct pannel2 : rt::Object<pannel2, pannel> {};

// The lift car: a level piece the robot rides on, moved by its lift.
struct elev : rt::Object<elev, lvl_parent> {
    void on_create() override;
    void on_outside_room() override;
    void on_activate_zone(zone&) { activate = kActive; }
};

// A lift's background lives as long as its lift.
struct lift_bg : rt::Object<lift_bg, rt::Instance> {
    void on_step() override;
};

struct lvl_x01_bg : rt::Object<lvl_x01_bg, rt::Instance> {
    int activate = kDormant;

    void on_end_step() override;
    void on_outside_room() override;
    void on_activate_zone(zone&) { activate = kActive; }
    void fields(rt::Fields& f) override;
};

struct teleporter : rt::Object<teleporter, rt::Instance> {
    int count = 0;

    void on_step() override;
    void on_end_step() override;
    void fields(rt::Fields& f) override;
};

// Where the level-end props stand, from the first level piece.
inline constexpr double kEndBgDx = 784, kEndBgDy = 80;
inline constexpr double kTeleporterDx = 892, kTeleporterDy = 224;
inline constexpr int kSparkleEvery = 5; // frames between teleporter sparkles

} // namespace run
