// The loading screen (room "loading_room"): the menus fall silent, the run's images and music are
// made ready, and the run fades in.
#pragma once

#include "runtime/world.hpp"

#include <string>
#include <vector>

namespace screens {

struct loading_obj : rt::Object<loading_obj, rt::Instance> {
    int ani = 0; // frames since the screen started
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void fields(rt::Fields& f) override;
};

// The images made ready before a run, in order: the opening piece, the regular pieces, the level
// end and the lifts, and nine arenas.
const std::vector<std::string>& loading_images();

void register_loading(rt::World& w);

} // namespace screens
