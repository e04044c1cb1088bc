// The regular piece: one behaviour for every lvl_bNN, driven by its piece file.
#pragma once

#include "pieces/piece_file.hpp"
#include "run/level_piece.hpp"

namespace pieces {

struct regular_piece : rt::Object<regular_piece, run::lvl_parent> {
    using kind_data = PieceFile;
    void on_create() override;
    void on_step() override;
    void on_end_step() override;

    const PieceFile* data() const { return kind->data_as<PieceFile>(); }
    // Sets out the contents list at (x + dx, y + dy), in list order; unknown kinds are left out.
    void create_contents();
    // The keep-zone rule; true when the piece has removed itself.
    bool leave_if_off_keep_zone();
};

} // namespace pieces
