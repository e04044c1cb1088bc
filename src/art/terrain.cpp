#include "art/optimize.hpp" // first: it sets how the rest is compiled

#include "art/terrain.hpp"

#include "art/canvas.hpp"
#include "art/palette.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace art {

namespace {

constexpr int kCell = 16;
constexpr int kShadeFromRow = 16; // the standard floor's row

// Terrain colours: grey-blue stone with a cream lip where something can stand.
constexpr Pixel kMortar = pal::stone_dk;
constexpr Pixel kBrick = pal::stone;
constexpr Pixel kBrickLit = pal::stone_lt;
constexpr Pixel kLip = pal::cream;
constexpr Pixel kLipShade = pal::paper;
constexpr Pixel kEdge = pal::ink;

bool ground(const std::vector<std::string>& g, int c, int r)
{
    if (r < 0 || r >= static_cast<int>(g.size()) || g[r].empty()) return false;
    // The ground goes on into the next piece past either end, so a join draws no edge.
    c = std::clamp(c, 0, static_cast<int>(g[r].size()) - 1);
    return g[r][c] == '#';
}

bool solid(const std::vector<std::string>& g, int c, int r)
{
    if (r < 0 || r >= static_cast<int>(g.size()) || c < 0 || c >= static_cast<int>(g[r].size())) return false;
    return g[r][c] == '#' || g[r][c] == '=';
}

void draw_cell(std::vector<Pixel>& px, int w, int x0, int y0, const std::vector<std::string>& g, int c, int r,
               Dice& dice)
{
    // Deeper rows are darker by their height in the piece, not by the ground above them, so
    // the shading lines up across steps and across the seam to the next piece.
    double darken = std::clamp((r - kShadeFromRow) * 0.08, 0.0, 0.4);
    Pixel brick = mix(kBrick, pal::night, darken);
    Pixel lit = mix(kBrickLit, pal::night, darken);
    Pixel mortar = mix(kMortar, pal::night, darken);
    bool open_up = !ground(g, c, r - 1), open_down = !ground(g, c, r + 1);
    bool open_left = !ground(g, c - 1, r), open_right = !ground(g, c + 1, r);
    // Bricks 16 x 8, every other course shifted by half a brick: 0 brick, 1 lit edge, 2 mortar.
    static const auto pattern = [] {
        std::array<std::array<uint8_t, kCell>, kCell> p{};
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                int bx = (x + ((y / 8) % 2 ? 8 : 0)) % 16;
                bool seam = (y % 8 == 7) || bx == 15;
                p[y][x] = seam ? 2 : (y % 8 == 0 || bx == 0) ? 1 : 0;
            }
        return p;
    }();
    const Pixel ink[3] = {brick, lit, mortar};
    for (int y = 0; y < kCell; ++y) {
        Pixel* row = &px[static_cast<size_t>(y0 + y) * w + x0];
        const auto& pr = pattern[y];
        for (int x = 0; x < kCell; ++x) row[x] = ink[pr[x]];
    }
    // A few worn specks so long floors don't look printed.
    for (int i = 0; i < 2; ++i) {
        int sx = dice.range(1, 14), sy = dice.range(1, 14);
        px[static_cast<size_t>(y0 + sy) * w + x0 + sx] = mortar;
    }
    if (open_left)
        for (int y = 0; y < kCell; ++y) px[static_cast<size_t>(y0 + y) * w + x0] = kEdge;
    if (open_right)
        for (int y = 0; y < kCell; ++y) px[static_cast<size_t>(y0 + y) * w + x0 + kCell - 1] = kEdge;
    if (open_down)
        for (int x = 0; x < kCell; ++x) px[static_cast<size_t>(y0 + kCell - 1) * w + x0 + x] = kEdge;
    if (open_up) {
        for (int x = 0; x < kCell; ++x) {
            px[static_cast<size_t>(y0) * w + x0 + x] = kLip;
            px[static_cast<size_t>(y0 + 1) * w + x0 + x] = kLip;
            px[static_cast<size_t>(y0 + 2) * w + x0 + x] = kLipShade;
            px[static_cast<size_t>(y0 + 3) * w + x0 + x] = mortar;
        }
        if (open_left) px[static_cast<size_t>(y0) * w + x0] = kEdge;
        if (open_right) px[static_cast<size_t>(y0) * w + x0 + kCell - 1] = kEdge;
    }
}

rt::Image blank_image(const std::string& name, int w, int h, int frames)
{
    rt::Image img;
    img.name = name;
    img.w = w;
    img.h = h;
    img.frames.assign(static_cast<size_t>(frames), std::vector<Pixel>(static_cast<size_t>(w) * h, kClear));
    return img;
}

} // namespace

int add_terrain(rt::Assets& assets, const std::string& name, const std::vector<std::string>& grid,
                int origin_x)
{
    int rows = static_cast<int>(grid.size());
    int cols = rows ? static_cast<int>(grid.front().size()) : 0;
    rt::Image img;
    img.name = name;
    img.w = cols * kCell;
    img.h = rows * kCell;
    img.origin_x = origin_x;
    rt::Mask mask = rt::Mask::blank(img.w, img.h);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (!solid(grid, c, r)) continue;
            // Cells are 16-px aligned, so each cell row is 16 bits of one mask word.
            uint64_t bits = uint64_t{0xFFFF} << ((c * kCell) % 64);
            for (int y = 0; y < kCell; ++y)
                mask.bits[static_cast<size_t>(r * kCell + y) * mask.words + (c * kCell) / 64] |= bits;
        }
    img.custom_masks.push_back(std::move(mask));
    // A piece is over a megabyte of pixels, most of it sky: painted when first drawn, from the same grid.
    img.paint = [name, grid, w = img.w, h = img.h, rows, cols] {
        rt::Image canvas = blank_image(name, w, h, 1);
        Dice dice(0x7E55A1u + static_cast<uint32_t>(name.size()) * 977u + static_cast<uint32_t>(name.back()));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (solid(grid, c, r) && ground(grid, c, r))
                    draw_cell(canvas.frames[0], w, c * kCell, r * kCell, grid, c, r, dice);
        return std::move(canvas.frames);
    };
    return assets.add_image(std::move(img));
}

int add_shape_mask(rt::Assets& assets, const std::string& name, int w, int h)
{
    rt::Image img = blank_image(name, w, h, 1);
    img.custom_masks.push_back(rt::Mask::box(w, h, 0, 0, w, h));
    return assets.add_image(std::move(img));
}

} // namespace art
