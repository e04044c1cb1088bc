// Room transitions: a cover that grows opaque over a few frames, then a change of room (or a
// restore of a snapshot); and the two fade-ins that clear a cover at a screen's start.
#pragma once

#include "runtime/world.hpp"

#include <string>

namespace state {

struct TransitionDef {
    enum class Ends { at_least_110, above_110, at_110, at_0 };
    enum class Then {
        go_to_room,      // the room named in `room`
        go_back,         // the room before the current one in the room order
        continue_screen, // leaves the run for the continue screen
        load_checkpoint, // restores "autosave1"
        unpause,         // restores "pause"
        vanish,          // a fade-in removes itself
    };
    rt::Color color = rt::kBlack;
    int start = 0;
    int step = 15;
    Ends ends = Ends::at_least_110;
    Then then = Then::go_to_room;
    std::string room;
    bool sets_fps = true;        // back to 30 frames a second at creation
    bool flush_textures = false; // on the way to the main menu
};

struct transition : rt::Object<transition, rt::Instance> {
    using kind_data = TransitionDef;
    int ani = 0;
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void fields(rt::Fields& f) override;

    const TransitionDef& def() const;
};

void register_transitions(rt::World& w);

} // namespace state
