#include "run/level_piece.hpp"

#include "runtime/engine.hpp"
#include "state/links.hpp"

namespace run {

void lvl_parent::on_begin_step()
{
    if (x < kCheckpointX0 || x >= kCheckpointX1) return;
    const rt::Kind* autosave = rt::world().kind("autosave");
    if (autosave && !rt::world().exists(*autosave)) rt::world().create(*autosave, 0, 0);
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

bool touches(const rt::Instance& i, std::string_view zone_kind)
{
    const rt::Kind* k = rt::world().kind(zone_kind);
    return k && i.meeting(i.x, i.y, *k) != nullptr;
}

rt::Instance* create_if_known(std::string_view kind, double x, double y)
{
    return state::create_named(kind, x, y);
}

} // namespace run
