/*
 * Turns the parsed piece files into terrain images and object kinds, then puts the opening piece
 * in the run room. Both functions work from all_pieces(), and a piece's name picks its class. The
 * contents check looks kinds up in the world, so it has to run after every kind that a piece sets
 * out is registered.
 */
#include "app/subsystems.hpp"
#include "art/terrain.hpp"
#include "pieces/end_pieces.hpp"
#include "pieces/opening_piece.hpp"
#include "pieces/piece_file.hpp"
#include "pieces/regular_piece.hpp"
#include "runtime/engine.hpp"

#include "state/codes.hpp"
#include <memory>
#include <stdexcept>
#include <string>

namespace pieces {

namespace {
namespace depth = state::depth;
} // namespace

// Gathers the missing kinds of all pieces before throwing, so one failed start lists the whole
// set; a kind set out twice is listed twice.
void check_contents(const rt::World& w)
{
    std::string unknown;
    for (const PieceFile& p : all_pieces())
        for (const Entry& e : p.contents)
            if (!w.kind(e.kind)) unknown += "\n  " + p.name + ": " + e.kind;
    if (!unknown.empty()) throw std::logic_error("pieces set out kinds nobody registers:" + unknown);
}

void register_kinds(rt::World& w)
{
    rt::Assets& assets = w.engine().assets;
    // Every piece's image and mask come from its own grid, so what is drawn is what is stood on.
    for (const PieceFile& p : all_pieces()) art::add_terrain(assets, p.image, p.grid, p.origin_x);

    // Special pieces are matched by name before the pool test. A file that fits no branch keeps
    // the image made above but gets no kind.
    for (const PieceFile& p : all_pieces()) {
        if (p.name == "lvl_a01")
            w.add_data<lvl_a01>(
                {.name = p.name, .image = p.image, .parent = "lvl_parent", .depth = depth::kPiece}, p);
        else if (p.name == "lvl_x01")
            w.add<lvl_x01>({.name = p.name, .image = p.image, .depth = depth::kLevelEnd})
                .collides("activate_zone", &lvl_x01::on_activate_zone);
        else if (p.name == "lvl_y01")
            w.add_data<lvl_y01>(
                {.name = p.name, .image = p.image, .parent = "lvl_parent", .depth = depth::kPiece}, p);
        else if (p.name == "lvl_y02")
            w.add_data<lvl_y02>(
                {.name = p.name, .image = p.image, .parent = "lvl_parent", .depth = depth::kPiece}, p);
        else if (p.pool.size() == 2) // the regular pools 01..10
            w.add_data<regular_piece>({.name = p.name, .image = p.image, .depth = depth::kPiece}, p);
    }
    art::add_shape_mask(assets, kStopperMask, kStopperW, kStopperH);
    w.add<lvl_stopper>({.name = "lvl_stopper", .mask = kStopperMask, .visible = false});

    // A world without this room still gets the kinds.
    if (rt::Room* room = w.room("the_game")) room->place("lvl_a01", kOpeningX, kOpeningY);
}

} // namespace pieces
