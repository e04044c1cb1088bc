// A level piece as its text file describes it: the terrain grid that is both its image and its
// ground, and the ordered list of what it sets out when it is created.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pieces {

// One grid cell is 16 x 16 pixels.
inline constexpr int kCell = 16;

// Grid characters.
inline constexpr char kEmpty = '.';
inline constexpr char kGround = '#'; // drawn and solid
inline constexpr char kHidden = '='; // solid but never drawn: the strip that holds the director back

struct Entry {
    std::string kind;
    int dx = 0, dy = 0;
};

struct PieceFile {
    std::string name;  // the kind, "lvl_b07"
    std::string image; // image and mask, "b07"
    std::string pool;  // "01".."10", or "a", "x", "y" for the opening, level-end and lift pieces
    int origin_x = 0;  // grid column 0 starts this far left of the piece's position
    int cols = 0, rows = 0;
    std::vector<std::string> grid; // rows of exactly cols characters
    std::vector<Entry> contents;   // in creation order

    int width() const { return cols * kCell; }
    int height() const { return rows * kCell; }
    char cell(int col, int row) const
    {
        if (row < 0 || row >= rows || col < 0 || col >= cols) return kEmpty;
        return grid[static_cast<size_t>(row)][static_cast<size_t>(col)];
    }
    bool solid(int col, int row) const
    {
        char c = cell(col, row);
        return c == kGround || c == kHidden;
    }
    // Is the piece-local pixel (lx, ly) ground?
    bool solid_px(int lx, int ly) const;
};

// Reads one piece file. On a malformed file, error says what and where, and the result is partial.
PieceFile parse_piece(std::string_view text, std::string* error);

// Every piece compiled into the game, parsed once, in name order.
const std::vector<PieceFile>& all_pieces();
const PieceFile* find_piece(std::string_view name);

} // namespace pieces
