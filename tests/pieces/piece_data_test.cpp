// Every piece file against the piece tables: kinds, counts, offset grids and ranges, the lists
// given in full, and the terrain the director, a continue and the plain jump rely on.
#include "pieces/piece_file.hpp"
#include "pieces/piece_tables.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using pieces::PieceFile;

struct Range {
    int dx0, dx1, dy0, dy1;
};
const std::map<std::string, Range> kRanges = {
    {"pannel", {0, 928, 0, 272}},       {"pannel2", {0, 928, -32, 368}},
    {"bakezori", {160, 928, 112, 256}}, {"burabura", {16, 912, 48, 192}},
    {"cauldron", {80, 864, 64, 208}},   {"karakasa", {64, 976, 16, 208}},
    {"neko", {96, 816, 112, 240}},      {"nurikabe_fall", {32, 864, 16, 24}},
    {"paracannon", {80, 944, 48, 208}}, {"shachi", {64, 1008, 80, 224}},
    {"spike", {48, 928, 32, 288}},      {"tengu", {32, 976, 32, 256}},
    {"turret", {32, 992, 56, 216}},     {"wheelie_kozo", {112, 1008, 80, 240}},
    {"bit", {72, 776, 96, 176}},        {"byte", {224, 872, 52, 264}},
    {"lamp", {256, 928, 64, 208}},
};

int grid_of(const std::string& kind)
{
    if (kind == "pannel" || kind == "pannel2") return 16;
    if (kind == "bit" || kind == "byte") return 4;
    return 8;
}

constexpr int kFloorRow = 16; // the standard floor top, room y 224
constexpr int kMaxStepCells = 3;
constexpr int kMaxPitCells = 3;
constexpr int kEndCells = 3;
// A spike is 32 px square (its aim point, 16 16, is its middle): the rows set out 32 px apart at
// dy 256 stand in pits whose floor is at 288.
constexpr int kSpike = 32;

// The top of the ground that reaches the piece's bottom in a column, or -1 over a pit.
int surface(const PieceFile& p, int col)
{
    if (!p.solid(col, p.rows - 1)) return -1;
    int r = p.rows - 1;
    while (r > 1 && p.solid(col, r - 1)) --r;
    return r;
}

// The first terrain at or below pixel row y in a pixel column, or -1.
int first_terrain_below(const PieceFile& p, int lx, int y)
{
    for (int ly = std::max(y, 0); ly < p.height(); ++ly)
        if (p.solid_px(lx, ly)) return ly;
    return -1;
}

bool box_clear(const PieceFile& p, int x, int y, int w, int h)
{
    for (int ly = y; ly < y + h; ++ly)
        for (int lx = x; lx < x + w; ++lx)
            if (p.solid_px(lx, ly)) return false;
    return true;
}

const PieceFile& piece(const std::string& name)
{
    const PieceFile* p = pieces::find_piece(name);
    if (!p) throw std::runtime_error("no piece file " + name);
    return *p;
}

TEST(PieceTables, TotalsAreThoseOfTheDesign)
{
    // A transcription slip in the tables shows up here first.
    const auto& rows = piece_tables::rows();
    ASSERT_EQ(rows.size(), 82u);
    std::map<std::string, int> per_kind;
    int all = 0, low = 0, lo = 1000, hi = 0;
    std::set<std::string> names;
    for (const auto& r : rows) {
        int n = 0;
        for (const auto& [k, c] : r.counts) {
            per_kind[k] += c;
            n += c;
        }
        all += n;
        if (std::string(r.pool) <= "05") low += n;
        lo = std::min(lo, n);
        hi = std::max(hi, n);
        names.insert(r.piece);
    }
    EXPECT_EQ(names.size(), 82u);
    EXPECT_EQ(all, 1560);
    EXPECT_EQ(low, 661);
    EXPECT_EQ(all - low, 899);
    EXPECT_EQ(lo, 6);
    EXPECT_EQ(hi, 45);
    const std::map<std::string, int> expected = {
        {"pannel", 274},  {"pannel2", 594}, {"bakezori", 23},      {"burabura", 95},     {"cauldron", 13},
        {"karakasa", 64}, {"neko", 23},     {"nurikabe_fall", 73}, {"paracannon", 34},   {"shachi", 19},
        {"spike", 117},   {"tengu", 69},    {"turret", 38},        {"wheelie_kozo", 63}, {"bit", 11},
        {"byte", 20},     {"lamp", 30},
    };
    EXPECT_EQ(per_kind, expected);
}

TEST(PieceFiles, EveryPieceHasItsFileAndImageName)
{
    for (const auto& r : piece_tables::rows()) {
        const PieceFile* p = pieces::find_piece(r.piece);
        ASSERT_NE(p, nullptr) << r.piece;
        EXPECT_EQ(p->image, std::string(r.piece).substr(4)) << r.piece;
        EXPECT_EQ(p->pool, r.pool) << r.piece;
    }
    for (const char* other : {"lvl_a01", "lvl_x01", "lvl_y01", "lvl_y02"})
        EXPECT_NE(pieces::find_piece(other), nullptr);
    EXPECT_EQ(pieces::all_pieces().size(), 86u);
}

TEST(PieceFiles, ContentsKeepTheMemberTableCountsGridsAndRanges)
{
    for (const auto& r : piece_tables::rows()) {
        const PieceFile& p = piece(r.piece);
        std::map<std::string, int> counts;
        std::set<std::tuple<std::string, int, int>> off_grid;
        for (const auto& e : p.contents) {
            ++counts[e.kind];
            auto range = kRanges.find(e.kind);
            ASSERT_NE(range, kRanges.end()) << r.piece << " sets out " << e.kind;
            const Range& g = range->second;
            EXPECT_TRUE(e.dx >= g.dx0 && e.dx <= g.dx1 && e.dy >= g.dy0 && e.dy <= g.dy1)
                << r.piece << " " << e.kind << " at " << e.dx << "," << e.dy;
            int step = grid_of(e.kind);
            if (e.dx % step || e.dy % step) off_grid.insert({e.kind, e.dx, e.dy});
        }
        EXPECT_EQ(counts, r.counts) << r.piece;
        std::set<std::tuple<std::string, int, int>> expected(r.off_grid.begin(), r.off_grid.end());
        EXPECT_EQ(off_grid, expected) << r.piece;
    }
}

TEST(PieceFiles, ListsGivenInFullAreCopiedExactly)
{
    for (const auto& [name, list] : piece_tables::full_lists()) {
        const PieceFile& p = piece(name);
        ASSERT_EQ(p.contents.size(), list.size()) << name;
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(p.contents[i].kind, std::get<0>(list[i])) << name << " #" << i + 1;
            EXPECT_EQ(p.contents[i].dx, std::get<1>(list[i])) << name << " #" << i + 1;
            EXPECT_EQ(p.contents[i].dy, std::get<2>(list[i])) << name << " #" << i + 1;
        }
    }
    // lvl_b47: eight columns of three pannel2, 96 apart from dx 48 to 720, and two lamps.
    const PieceFile& b47 = piece("lvl_b47");
    std::set<int> columns;
    int lamps = 0;
    for (const auto& e : b47.contents) {
        if (e.kind == "pannel2") columns.insert(e.dx);
        if (e.kind == "lamp") {
            ++lamps;
            EXPECT_TRUE((e.dx == 288 || e.dx == 720) && e.dy == 112);
        }
    }
    EXPECT_EQ(columns, (std::set<int>{48, 144, 240, 336, 432, 528, 624, 720}));
    EXPECT_EQ(lamps, 2);
}

TEST(PieceFiles, StatedEntriesArePresent)
{
    struct Stated {
        const char* piece;
        const char* kind;
        int dx, dy;
    };
    const Stated stated[] = {
        {"lvl_b68", "tengu", 912, 208},
        {"lvl_b30", "karakasa", 976, -1},
        {"lvl_b34", "turret", 976, -1},
        {"lvl_b50", "turret", 992, -1},
    };
    for (const Stated& s : stated) {
        const PieceFile& p = piece(s.piece);
        bool found = std::any_of(p.contents.begin(), p.contents.end(), [&](const pieces::Entry& e) {
            return e.kind == s.kind && e.dx == s.dx && (s.dy < 0 || e.dy == s.dy);
        });
        EXPECT_TRUE(found) << s.piece << " " << s.kind << " " << s.dx;
    }
    auto has_pannel2_at = [](const char* name, int dy) {
        const PieceFile& p = piece(name);
        return std::any_of(p.contents.begin(), p.contents.end(),
                           [&](const pieces::Entry& e) { return e.kind == "pannel2" && e.dy == dy; });
    };
    for (const char* n : {"lvl_b10", "lvl_b27", "lvl_b34", "lvl_b36", "lvl_b47"})
        EXPECT_TRUE(has_pannel2_at(n, -16)) << n;
    for (const char* n : {"lvl_b27", "lvl_b34"}) EXPECT_TRUE(has_pannel2_at(n, -32)) << n;
    for (const char* n : {"lvl_b27", "lvl_b34", "lvl_b68"}) EXPECT_TRUE(has_pannel2_at(n, 304)) << n;
    EXPECT_TRUE(has_pannel2_at("lvl_b18", 368));
}

// The director's spot is held by the hidden top row; a continue lands the robot on a seam, so
// both ends are flat standard floor.
TEST(PieceTerrain, TopRowIsSolidAndBothEndsAreFlatFloor)
{
    std::vector<std::string> names;
    for (const auto& r : piece_tables::rows()) names.push_back(r.piece);
    names.push_back("lvl_a01");
    for (const std::string& name : names) {
        const PieceFile& p = piece(name);
        ASSERT_EQ(p.cols * pieces::kCell - p.origin_x, 960) << name;
        for (int c = 0; c < p.cols; ++c) EXPECT_TRUE(p.solid(c, 0)) << name << " col " << c;
        auto flat = [&](int c) {
            for (int r = 1; r < kFloorRow; ++r)
                if (p.solid(c, r)) return false;
            return p.solid(c, kFloorRow);
        };
        for (int i = 0; i < kEndCells; ++i) {
            EXPECT_TRUE(flat(p.origin_x / pieces::kCell + i)) << name << " start col " << i;
            EXPECT_TRUE(flat(p.cols - 1 - i)) << name << " end col " << i;
        }
    }
}

// Everything is passable with the plain jump: no step up over 48 px, no pit over 48 px wide, and
// headroom over every surface.
TEST(PieceTerrain, PlainJumpCrossesEveryPiece)
{
    std::vector<std::string> names;
    for (const auto& r : piece_tables::rows()) names.push_back(r.piece);
    names.push_back("lvl_a01");
    for (const std::string& name : names) {
        const PieceFile& p = piece(name);
        int pit = 0, last = -1;
        for (int c = 0; c < p.cols; ++c) {
            int s = surface(p, c);
            if (s < 0) {
                EXPECT_LE(++pit, kMaxPitCells) << name << " pit at col " << c;
                continue;
            }
            pit = 0;
            // Room for the robot (44 px) to run along the surface.
            for (int r = std::max(1, s - 3); r < s; ++r)
                EXPECT_FALSE(p.solid(c, r)) << name << " low ceiling at col " << c;
            if (last >= 0) {
                EXPECT_LE(last - s, kMaxStepCells) << name << " step up at col " << c;
            }
            last = s;
        }
    }
}

// Contents fit their terrain: standers over ground, walls over a flat landing, flyers in the air.
TEST(PieceTerrain, ContentsFitTheTerrain)
{
    const std::set<std::string> standers = {"wheelie_kozo", "neko",     "shachi",
                                            "turret",       "cauldron", "bakezori"};
    const std::set<std::string> flyers = {"burabura", "tengu", "paracannon", "karakasa",
                                          "lamp",     "bit",   "byte"};
    for (const auto& r : piece_tables::rows()) {
        const PieceFile& p = piece(r.piece);
        for (const auto& e : p.contents) {
            std::string at =
                std::string(r.piece) + " " + e.kind + " " + std::to_string(e.dx) + "," + std::to_string(e.dy);
            if (standers.count(e.kind) && e.dx + 8 >= p.width()) {
                // Beyond the piece it stands on the next piece's flat entry floor.
                EXPECT_LE(e.dy + 16, 256) << at;
            } else if (standers.count(e.kind)) {
                EXPECT_TRUE(box_clear(p, e.dx, e.dy, 16, 16)) << at;
                EXPECT_GE(first_terrain_below(p, e.dx + 8, e.dy), 0) << at << " stands over a pit";
            } else if (e.kind == "nurikabe_fall") {
                // It lands on the first terrain under its 64 px; the 3 px it moves left at creation
                // may hang over an edge.
                int land = first_terrain_below(p, e.dx, e.dy + 64);
                EXPECT_GE(land, 0) << at;
                for (int lx = e.dx; lx < e.dx + 61; lx += 4)
                    EXPECT_EQ(first_terrain_below(p, lx, e.dy + 64), land)
                        << at << " lands unevenly at " << lx;
                for (int lx = e.dx - 3; lx < e.dx; ++lx) {
                    int under = first_terrain_below(p, lx, e.dy + 64);
                    EXPECT_TRUE(under < 0 || under >= land) << at << " lands on a ledge at " << lx;
                }
            } else if (flyers.count(e.kind) && e.kind != "tengu") {
                EXPECT_TRUE(box_clear(p, e.dx, e.dy, 16, 16)) << at;
            } else if (e.kind == "spike") {
                // A spike takes its hanging or standing image from terrain 10 px above or below
                // it; one with neither would float.
                EXPECT_TRUE(box_clear(p, e.dx, e.dy + 2, kSpike, kSpike - 4)) << at;
                EXPECT_TRUE(!box_clear(p, e.dx, e.dy - 10, kSpike, kSpike) ||
                            !box_clear(p, e.dx, e.dy + 10, kSpike, kSpike))
                    << at << " has no terrain to hang from or stand on";
            }
        }
    }
}

TEST(PieceFiles, OpeningPieceListAndGround)
{
    const PieceFile& a = piece("lvl_a01");
    std::vector<pieces::Entry> expected = {{"pannel", 672, -16}, {"pannel", 768, -16}};
    for (int dx = -48; dx <= 816; dx += 96) expected.push_back({"pannel", dx, 80});
    for (int dx = 0; dx <= 864; dx += 96) expected.push_back({"pannel", dx, 176});
    expected.push_back({"tutblock_fall", 755, 24});
    ASSERT_EQ(a.contents.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(a.contents[i].kind, expected[i].kind);
        EXPECT_EQ(a.contents[i].dx, expected[i].dx);
        EXPECT_EQ(a.contents[i].dy, expected[i].dy);
    }
    // The robot appears at local x 137..143 and walks on; the block stands on local 752..815.
    for (int lx = 137; lx < 320; lx += 4) EXPECT_EQ(first_terrain_below(a, lx, 32), 256) << lx;
    for (int lx = 752; lx < 816; lx += 4) EXPECT_EQ(first_terrain_below(a, lx, 32), 256) << lx;
}

TEST(PieceFiles, ParserReportsMalformedFiles)
{
    std::string err;
    pieces::parse_piece("piece lvl_t\nimage t\npool 01\nterrain 3 2\n===\n..\nend\ncontents\nend\n", &err);
    EXPECT_NE(err.find("line 6"), std::string::npos) << err;
    pieces::parse_piece("piece lvl_t\nimage t\npool 01\nterrain 3 1\n===\nend\ncontents\npannel 1\nend\n",
                        &err);
    EXPECT_NE(err.find("kind dx dy"), std::string::npos) << err;
    pieces::parse_piece("piece lvl_t\nimage t\npool 01\nterrain 3 1\n===\nend\ncontents\n", &err);
    EXPECT_NE(err.find("not closed"), std::string::npos) << err;
    PieceFile ok =
        pieces::parse_piece("piece lvl_t\nimage t\npool 01\norigin 16\nterrain 3 1\n#=.\nend\ncontents\n"
                            "pannel -16 8\nend\n",
                            &err);
    EXPECT_EQ(err, "");
    EXPECT_TRUE(ok.solid_px(-16, 0));
    EXPECT_TRUE(ok.solid_px(15, 15));
    EXPECT_FALSE(ok.solid_px(16, 0));
    ASSERT_EQ(ok.contents.size(), 1u);
    EXPECT_EQ(ok.contents[0].dx, -16);
}

TEST(PieceTerrain, LiftsKeepTheirShaftsCarColumnAndTheDirectorsSpotCovered)
{
    // lvl_y01 rides at x -258 with the robot at room x 153 to 170: local 411 to 428, held within
    // 40 px of the floor line as the piece climbs from y -32 to -992.
    const PieceFile& down = piece("lvl_y01");
    for (int col = 0; col < down.cols; ++col)
        EXPECT_TRUE(down.solid(col, 0)) << "spot while scrolling in, " << col;
    for (int row = 0; row <= 60; ++row)
        EXPECT_TRUE(down.solid(49, row)) << "spot while riding and after, row " << row; // local 784
    EXPECT_TRUE(box_clear(down, 404, 288, 40, 1216 - 288)) << "the shaft";
    for (int col = 0; col < 25; ++col) EXPECT_EQ(first_terrain_below(down, col * 16 + 8, 16), 256) << col;
    // After the ride the exit floor runs on to the end with room to run above it.
    for (int col = 20; col < down.cols; ++col)
        EXPECT_EQ(first_terrain_below(down, col * 16 + 8, 976), 1216) << col;

    // lvl_y02 scrolls in at y -992 (its floor at local 1216) and its car stands at local 352 to 447.
    const PieceFile& up = piece("lvl_y02");
    for (int col = 0; col < 22; ++col) EXPECT_EQ(surface(up, col), 76) << "entry floor, " << col;
    EXPECT_TRUE(box_clear(up, 352, 144, 96, 1216 - 144)) << "the car's column";
    for (int col = 28; col < up.cols; ++col) EXPECT_TRUE(up.solid(col, 16) && !up.solid(col, 15)) << col;
    for (int col = 49; col < up.cols; ++col) EXPECT_TRUE(up.solid(col, 0)) << "spot after the ride, " << col;
}

} // namespace
