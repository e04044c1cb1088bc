// The stand-in fight of an arena whose boss is not built yet: a target that wakes at the halt,
// can be shot down, gives up by itself after a while so a run always goes on, and then pays the
// reward and lets the arena go like any beaten boss. A boss, once built, replaces it simply by
// registering its own part named in the arena's row.
#pragma once

#include "actors/bosses/boss.hpp"
#include "actors/hostile.hpp"

namespace actors {

struct arena;

struct boss_stand_in : rt::Object<boss_stand_in, boss_parent> {
    enum class Phase { waiting, fighting, fading };
    int alph = 100;
    Phase phase = Phase::waiting;
    int phase_frames = 0;
    int64_t arena_id = 0;

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_outside_room() override {}
    void on_destroy() override;
    void on_end_step() override;
    void fields(rt::Fields& f) override;

private:
    void enter(Phase p);
};

void place_stand_in(arena& a);
void wake_stand_in(arena& a);
void register_stand_in(rt::World& w);

} // namespace actors
