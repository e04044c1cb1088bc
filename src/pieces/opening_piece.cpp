#include "pieces/opening_piece.hpp"

#include "runtime/engine.hpp"
#include "state/run_flow.hpp"

namespace pieces {

namespace {
void create_once(const char* kind)
{
    const rt::Kind* k = rt::world().kind(kind);
    if (k && !rt::world().exists(*k)) rt::world().create(*k, 0, 0);
}
} // namespace

void lvl_a01::on_create()
{
    run::create_if_known("autosave", 0, 0);
    activate = 0;
    create_contents();
}

void lvl_a01::on_begin_step()
{
    if (x > kSpawnAtMost) state::music_object::set(state::Music::silent);
    if (x > kSpawnAbove && x <= kSpawnAtMost) {
        state::music_object::set(state::Music::level);
        run::create_if_known("character_spawn", 0, 0);
    }
}

void lvl_a01::on_step()
{
    leave_if_off_keep_zone(); // the hints below still run in the frame it goes
    if (x > kJumpHintFrom && x < kJumpHintTo) create_once("jump_notice");
    if (x > kFireHintFrom && x < kFireHintTo) create_once("fire_notice");
}

} // namespace pieces
