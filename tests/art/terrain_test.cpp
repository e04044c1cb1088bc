// Piece terrain as drawn: pieces laid end to end read as one ground, with no outline at the join.
#include "art/palette.hpp"
#include "harness/harness.hpp"
#include "pieces/piece_file.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ArtTerrain, GroundRunsThroughTheJoinOfTwoPiecesWithoutAnOutline)
{
    harness::Game g;
    const rt::Assets& a = g.engine().assets;
    int pieces_seen = 0;
    for (const pieces::PieceFile& p : pieces::all_pieces()) {
        SCOPED_TRACE(p.image);
        int id = a.image_id(p.image);
        ASSERT_GE(id, 0);
        const rt::Image& im = *a.image(id);
        const std::vector<rt::Pixel>& px = a.pixels(id).at(0);
        int ground_rows = 0, inked = 0;
        for (int y = 0; y < im.h; ++y)
            for (int x : {0, im.w - 1}) {
                rt::Pixel c = px[static_cast<size_t>(y) * im.w + x];
                if (!(c >> 24)) continue;
                ++ground_rows;
                // An outline along the ground's underside runs through the edge; a seam runs down it.
                rt::Pixel inner = px[static_cast<size_t>(y) * im.w + (x == 0 ? 1 : im.w - 2)];
                inked += c == art::pal::ink && inner != art::pal::ink;
            }
        EXPECT_GT(ground_rows, 0);
        EXPECT_EQ(inked, 0) << "ink down the piece's edge";
        // Inside the piece an edge open to the air keeps its outline.
        bool outlined = false;
        for (int y = 0; y < im.h && !outlined; ++y)
            for (int x = 1; x + 1 < im.w && !outlined; ++x)
                outlined = px[static_cast<size_t>(y) * im.w + x] == art::pal::ink;
        EXPECT_TRUE(outlined);
        a.release_pixels(id);
        ++pieces_seen;
    }
    EXPECT_GT(pieces_seen, 80);
}

} // namespace
