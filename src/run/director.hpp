// The run marker and the four directors it turns into: each walks its slot table and, whenever its
// spot is free of level pieces, starts the slot object of the current slot there.
#pragma once

#include "runtime/world.hpp"

#include <string>
#include <vector>

namespace run {

enum class Counting {
    on_start,      // EASY: the count rises only when a slot starts
    on_free_frame, // the others: it rises in every frame the spot is free
};

struct DirectorDef {
    int start_count = 0;
    Counting counting = Counting::on_free_frame;
    std::vector<std::string> slots;   // slot object kind per slot; empty: no slot
    int end_count = -1;               // with exactly one piece left at this count: the level end
    int loop_from = -1, loop_to = -1; // a count of loop_from goes back to loop_to
};

// The marker and its directors share one class: changing kind keeps the count.
struct lvl_marker : rt::Object<lvl_marker, rt::Instance> {
    int countdown = 1;
    int lvl = 0;

    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void fields(rt::Fields& f) override;

    const DirectorDef* director() const;
    bool spot_free() const;
};

// The slot tables, by director kind ("oc_easy" ...), as the game defines them.
const DirectorDef& director_def(std::string_view kind);
// Parses one table row ("- 02 01 L B1 ...") into slot kind names.
std::vector<std::string> parse_slot_row(std::string_view row);

} // namespace run
