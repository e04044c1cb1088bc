// The pieces that are not regular: the level end that stands behind the last arena, the two lifts
// that carry the robot down (lvl_y01) or up (lvl_y02), and the stopper that holds the director
// back while lvl_y02 rides.
#pragma once

#include "pieces/regular_piece.hpp"
#include "run/level_piece.hpp"
#include "run/targets.hpp"

namespace pieces {

// Scenery, not ground: it must not count as a piece, so the last arena stays the only one while
// it fights.
struct lvl_x01 : rt::Object<lvl_x01, rt::Instance> {
    int activate = run::kDormant;

    void on_create() override;
    void on_end_step() override;
    void on_outside_room() override;
    void on_activate_zone(run::zone&) { activate = run::kActive; }
    void fields(rt::Fields& f) override;
};

// The scene streams up 960 pixels past the robot, which sinks slowly down the shaft.
struct lvl_y01 : rt::Object<lvl_y01, regular_piece> {
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
};

// The scene streams down 960 pixels while the robot stands on the car.
struct lvl_y02 : rt::Object<lvl_y02, regular_piece> {
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
};

// Shape only: it covers the director's spot while lvl_y02 rides far above it. Its lift removes
// it when the ride is over; should the lift leave without riding (no robot to carry), it goes
// with it rather than hold the director back for good.
struct lvl_stopper : rt::Object<lvl_stopper, run::lvl_parent> {
    void on_begin_step() override {}
    void on_step() override;
};

inline constexpr double kEndDx = 960;               // the level end stands this far right of the first piece
inline constexpr double kRideFromX = -256;          // a ride starts once the lift's x is at most this
inline constexpr double kRiderAhead = 400;          // ... and the robot is further right of it than this
inline constexpr double kRideStep = 12;             // pixels per frame while riding
inline constexpr double kLowY = -32, kHighY = -992; // the director's y, and 960 above it
inline constexpr double kUpPush = 12, kDownPushUp = 12, kDownPushDown = 5;
inline constexpr double kSinkAtMost = -0.5; // the robot's slowest rise while lvl_y01 streams up
inline constexpr double kCarDx = 352, kCarDyLow = 1216, kCarDyHigh = 256;
inline constexpr double kCeilingDy = 144; // lvl_y02's ceiling over the car, coming down with it
inline constexpr double kCarAnimSpeed = 0.4;
inline constexpr double kStopperX = 528, kStopperY = -32; // the director's spot
inline constexpr const char* kStopperMask = "mask_lvl_stopper";
inline constexpr int kStopperW = 16, kStopperH = 16;

} // namespace pieces
