// The opening piece: the run's first checkpoint, the silent scroll-in, the robot's spawn and the
// two tutorial hints.
#pragma once

#include "pieces/regular_piece.hpp"

namespace pieces {

struct lvl_a01 : rt::Object<lvl_a01, regular_piece> {
    void on_create() override;
    void on_begin_step() override; // in place of the checkpoint rule
    void on_step() override;
};

// Windows on the piece's own x.
inline constexpr double kSpawnAbove = 0, kSpawnAtMost = 3;        // 0 < x <= 3
inline constexpr double kJumpHintFrom = -90, kJumpHintTo = -70;   // -90 < x < -70
inline constexpr double kFireHintFrom = -335, kFireHintTo = -325; // -335 < x < -325
inline constexpr double kOpeningX = 150, kOpeningY = -32;         // where the run room has it

} // namespace pieces
