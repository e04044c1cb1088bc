// The level-piece kind: every piece and arena of a run is one, and their shapes are the ground.
// Also the run room's zones, and the two ways other kinds read the pieces.
#pragma once

#include "runtime/world.hpp"
#include "state/links.hpp"

#include <string_view>

namespace run {

// A piece's `activate`: an arena scrolls in, halts for its fight, goes on once it is won, and the
// final one is done; a lift's ride is its fight.
enum class Arena { scrolling_in = 0, fight = 1, won = 2, final_done = 3 };

struct lvl_parent : rt::Object<lvl_parent, rt::Instance> {
    int activate = 0;

    Arena phase() const { return static_cast<Arena>(activate); }
    void enter(Arena p) { activate = static_cast<int>(p); }

    void on_begin_step() override; // the checkpoint rule
    void fields(rt::Fields& f) override;
};

// The zones of the run room: shape-only, no handlers. One class, four kinds.
struct zone : rt::Object<zone, rt::Instance> {
    void on_draw() override {}
};

// The one-piece rule: the piece whose activate may be read, only while it is the only level piece.
lvl_parent* only_piece();
// The earliest-created level piece still alive.
lvl_parent* first_piece();
int piece_count();

inline constexpr double kScroll = 3;         // pixels per frame, right to left
inline constexpr double kCheckpointX0 = 228; // a piece makes its checkpoint while x is in [228, 232)
inline constexpr double kCheckpointX1 = 232;

} // namespace run
