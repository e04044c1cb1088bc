// The level pieces' text files, compiled in.
#pragma once

#include <string_view>
#include <vector>

namespace pieces {

struct EmbeddedPiece {
    std::string_view name;
    std::string_view text;
};

const std::vector<EmbeddedPiece>& embedded_pieces();

} // namespace pieces
