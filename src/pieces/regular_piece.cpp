#include "pieces/regular_piece.hpp"

#include "runtime/engine.hpp"
#include "state/links.hpp"

namespace pieces {

void regular_piece::on_create()
{
    enter(run::Arena::scrolling_in);
    create_contents();
}

void regular_piece::create_contents()
{
    const PieceFile* p = data();
    if (!p) return;
    // Read the position once: a content kind that moves itself must not move the rest.
    double ox = x, oy = y;
    for (const Entry& e : p->contents) state::create_named(e.kind, ox + e.dx, oy + e.dy);
}

bool regular_piece::leave_if_off_keep_zone()
{
    if (state::touches(*this, "keep_zone")) return false;
    destroy();
    return true;
}

void regular_piece::on_step()
{
    leave_if_off_keep_zone();
}

void regular_piece::on_end_step()
{
    x -= run::kScroll;
}

} // namespace pieces
