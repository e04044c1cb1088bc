/*
 * Runs the opening from the piece's own x as it falls from 150: silence, then music and the spawn,
 * then the hints.
 */
#include "pieces/opening_piece.hpp"

#include "runtime/engine.hpp"
#include "state/links.hpp"
#include "state/run_flow.hpp"

namespace pieces {

void lvl_a01::on_create()
{
    rt::world().create<state::autosave>(0, 0);
    enter(run::Arena::scrolling_in);
    create_contents();
}

void lvl_a01::on_begin_step()
{
    if (x > kSpawnAtMost) state::music_object::set(state::Music::silent);
    // Nothing here remembers an earlier spawn: each frame with x in this window makes one, so its
    // width has to suit the scroll step.
    if (x > kSpawnAbove && x <= kSpawnAtMost) {
        state::music_object::set(state::Music::level);
        state::create_named("character_spawn", 0, 0);
    }
}

void lvl_a01::on_step()
{
    leave_if_off_keep_zone(); // the hints below still run in the frame it goes
    if (x > kJumpHintFrom && x < kJumpHintTo) state::create_once("jump_notice");
    if (x > kFireHintFrom && x < kFireHintTo) state::create_once("fire_notice");
}

} // namespace pieces
