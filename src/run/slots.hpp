// The slot objects: one-shot choosers that draw one entry of their pool, create that piece 3 pixels
// left of themselves and remove themselves, all in their creation handler.
#pragma once

#include "runtime/world.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace run {

struct SlotPool {
    std::vector<std::string> entries; // by draw value
};

struct slot_spawner : rt::Object<slot_spawner, rt::Instance> {
    using kind_data = SlotPool;
    int lvl = 0;

    void on_create() override;
    void fields(rt::Fields& f) override;
};

struct SlotTable {
    std::string kind; // "oc_spawn_01" ...
    SlotPool pool;
};
// The eighteen slot objects and their pools, in draw-value order.
const std::vector<SlotTable>& slot_tables();

// Starts painting, beside the game, the biggest pictures (a lift and its shaft) that the pieces of
// slot kind `slot` may show: painting one takes longer than a frame lasts, so the director asks
// for them while the piece before goes by.
void paint_ahead(std::string_view slot);

} // namespace run
