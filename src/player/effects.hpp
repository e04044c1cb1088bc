// Decoration the robot and its controls make: the spawn and teleport beams.
#pragma once

#include "player/links.hpp"

namespace player {

// The robot's beam: stretched 40 times in height, narrowing over five frames.
struct character_spawn_effect : rt::Object<character_spawn_effect, rt::Instance> {
    int counter = 100;
    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;

protected:
    virtual void ended();
};

// The same beam at the level's end; it leaves the life bar alone.
struct character_teleport_effect : rt::Object<character_teleport_effect, character_spawn_effect> {
protected:
    void ended() override {}
};

void register_effects(rt::World& w);

} // namespace player
