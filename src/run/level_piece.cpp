/*
 * Makes the checkpoint autosave when a level piece crosses a narrow x window, and finds or counts
 * the living pieces for other kinds.
 */
#include "run/level_piece.hpp"

#include "runtime/engine.hpp"
#include "state/run_flow.hpp"

namespace run {

void lvl_parent::on_begin_step()
{
    // At 3 px per frame a piece cannot jump this 4 px window, but may be inside twice (231, then
    // 228); the exists() test below stops a second autosave.
    if (x < kCheckpointX0 || x >= kCheckpointX1) return;
    rt::World& w = rt::world();
    if (!w.exists<state::autosave>()) w.create<state::autosave>(0, 0);
}

void lvl_parent::fields(rt::Fields& f)
{
    rt::Instance::fields(f);
    f.field("activate", activate);
}

lvl_parent* only_piece()
{
    return rt::world().count<lvl_parent>() == 1 ? rt::world().first<lvl_parent>() : nullptr;
}

lvl_parent* first_piece()
{
    return rt::world().first<lvl_parent>();
}

int piece_count()
{
    return rt::world().count<lvl_parent>();
}

} // namespace run
