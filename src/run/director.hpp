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

// What a marker kind makes of the marker: its per-kind data (the plain marker has none).
enum class MarkerRole {
    director, // walks a slot table
    tester,   // the developer's chunk tester: places one chosen piece again and again
    legacy,   // the older generator: a regular piece, a lift every fifth, an arena every tenth
};
struct MarkerDef {
    MarkerRole role = MarkerRole::director;
    const DirectorDef* director = nullptr;
};

// The marker, its directors and both testers share one class: changing kind keeps every field.
struct lvl_marker : rt::Object<lvl_marker, rt::Instance> {
    using kind_data = MarkerDef;
    int countdown = 1;
    int lvl = 0;
    int boss = 0, trans = 0, boss_req = 10; // the legacy generator's draws and arena period

    void on_create() override;
    void on_key_pressed() override;
    void on_step() override;
    void on_draw() override {}
    void fields(rt::Fields& f) override;

    const MarkerDef* role() const { return kind->data_as<MarkerDef>(); }
    bool is(MarkerRole r) const { return role() && role()->role == r; }
    const DirectorDef* director() const;
    bool spot_free() const;
    // Creates the piece 3 px left of the spot if it is free; true if one was made.
    bool place_if_free(std::string_view piece);

private:
    void director_step(const DirectorDef& d);
    void tester_step();
    void legacy_step();
};

inline constexpr const char* kTesterKind = "lvl_marker_dev";
inline constexpr const char* kLegacyTesterKind = "object269";

// The slot tables, by director kind ("oc_easy" ...), as the game defines them.
const DirectorDef& director_def(std::string_view kind);
// Parses one table row ("- 02 01 L B1 ...") into slot kind names.
std::vector<std::string> parse_slot_row(std::string_view row);

} // namespace run
