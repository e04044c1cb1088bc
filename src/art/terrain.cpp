#include "art/terrain.hpp"

#include "art/canvas.hpp"
#include "art/palette.hpp"

#include <algorithm>

namespace art {

namespace {

constexpr int kCell = 16;

// Terrain colours: grey-blue stone with a cream lip where something can stand.
constexpr Pixel kMortar = pal::stone_dk;
constexpr Pixel kBrick = pal::stone;
constexpr Pixel kBrickLit = pal::stone_lt;
constexpr Pixel kLip = pal::cream;
constexpr Pixel kLipShade = pal::paper;
constexpr Pixel kEdge = pal::ink;

bool ground(const std::vector<std::string>& g, int c, int r)
{
    if (r < 0 || r >= static_cast<int>(g.size()) || c < 0 || c >= static_cast<int>(g[r].size())) return false;
    return g[r][c] == '#';
}

bool solid(const std::vector<std::string>& g, int c, int r)
{
    if (r < 0 || r >= static_cast<int>(g.size()) || c < 0 || c >= static_cast<int>(g[r].size())) return false;
    return g[r][c] == '#' || g[r][c] == '=';
}

// Depth below the nearest open cell above: deep stone is darker, so the ground reads as a mass.
int depth_below_surface(const std::vector<std::string>& g, int c, int r)
{
    int d = 0;
    while (d < 6 && ground(g, c, r - d - 1)) ++d;
    return d;
}

void draw_cell(std::vector<Pixel>& px, int w, int x0, int y0, const std::vector<std::string>& g, int c, int r,
               Dice& dice)
{
    int deep = depth_below_surface(g, c, r);
    double darken = std::min(0.45, deep * 0.09);
    Pixel brick = mix(kBrick, pal::night, darken);
    Pixel lit = mix(kBrickLit, pal::night, darken);
    Pixel mortar = mix(kMortar, pal::night, darken);
    bool open_up = !ground(g, c, r - 1), open_down = !ground(g, c, r + 1);
    bool open_left = !ground(g, c - 1, r), open_right = !ground(g, c + 1, r);
    for (int y = 0; y < kCell; ++y) {
        Pixel* row = &px[static_cast<size_t>(y0 + y) * w + x0];
        // Bricks 16 x 8, every other course shifted by half a brick (by the cell's column too).
        int course = (r * 2 + y / 8);
        int shift = (course % 2) ? 8 : 0;
        for (int x = 0; x < kCell; ++x) {
            int bx = (x + shift + c * kCell) % 16;
            bool seam = (y % 8 == 7) || bx == 15;
            Pixel p = seam ? mortar : brick;
            if (!seam && (y % 8 == 0 || bx == 0)) p = lit;
            row[x] = p;
        }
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

rt::Image from_canvases(const std::string& name, const std::vector<Canvas>& frames)
{
    rt::Image img;
    img.name = name;
    img.w = frames.front().w();
    img.h = frames.front().h();
    for (const Canvas& c : frames) img.frames.push_back(c.pixels());
    return img;
}

bool missing(const rt::Assets& a, std::string_view name)
{
    return a.image_id(name) < 0;
}

// A paper screen in a wooden frame: the old town's walls, kept soft so it stays behind the ground.
Canvas shoji_panel()
{
    Canvas c(96, 96);
    c.rect(0, 0, 96, 96, with_alpha(pal::wood_dk, 200));
    c.rect(4, 4, 88, 88, with_alpha(pal::paper, 120));
    for (int i = 1; i < 4; ++i) {
        c.rect(4 + i * 22, 4, 2, 88, with_alpha(pal::wood, 190));
        c.rect(4, 4 + i * 22, 88, 2, with_alpha(pal::wood, 190));
    }
    c.frame(0, 0, 96, 96, with_alpha(pal::ink, 200), 1);
    return c;
}

// A lattice facade: dark slats over a dim interior.
Canvas lattice_panel()
{
    Canvas c(96, 96);
    c.rect(0, 0, 96, 96, with_alpha(pal::far1, 190));
    for (int x = 2; x < 96; x += 8) c.rect(x, 0, 3, 96, with_alpha(pal::wood_dk, 220));
    c.rect(0, 0, 96, 4, with_alpha(pal::wood, 220));
    c.rect(0, 46, 96, 4, with_alpha(pal::wood, 220));
    c.rect(0, 92, 96, 4, with_alpha(pal::wood, 220));
    return c;
}

Canvas lift_car(int frame)
{
    Canvas c(96, 32);
    c.rect(0, 0, 96, 32, pal::stone_dk);
    c.rect(0, 0, 96, 3, pal::cream);
    c.rect(0, 3, 96, 2, pal::paper);
    for (int x = 6; x < 96; x += 12) c.rect(x, 8, 6, 18, pal::wood);
    // The running light moves while the car rides.
    c.rect(6 + (frame % 2) * 42, 28, 42, 2, pal::fire_lt);
    c.frame(0, 0, 96, 32, pal::ink, 1);
    return c;
}

// A shrine gate standing on the ground line: the run's end.
Canvas shrine_gate()
{
    Canvas c(176, 176);
    c.rect(8, 16, 160, 14, pal::red);
    c.rect(0, 10, 176, 8, pal::red_dk);
    c.rect(20, 44, 136, 10, pal::red);
    c.rect(30, 30, 14, 146, pal::red);
    c.rect(132, 30, 14, 146, pal::red);
    c.rect(80, 30, 16, 14, pal::red_dk);
    c.rect(26, 166, 22, 10, pal::stone_dk);
    c.rect(128, 166, 22, 10, pal::stone_dk);
    c.outline(pal::ink);
    return c;
}

Canvas shaft(int w, int h)
{
    Canvas c(w, h, pal::night);
    for (int y = 0; y < h; y += 64) c.rect(0, y, w, 2, pal::far1);
    for (int x = 0; x < w; x += 96) c.rect(x, 0, 2, h, pal::far1);
    return c;
}

Canvas teleporter_pad(int frame)
{
    Canvas c(32, 32);
    int glow = 6 + frame * 3;
    c.ellipse(16 - glow, 22 - glow / 2, glow * 2, glow, with_alpha(pal::cyan, 90));
    c.rect(2, 24, 28, 8, pal::stone_lt);
    c.rect(2, 24, 28, 2, pal::cream);
    c.rect(6, 22, 20, 2, pal::cyan);
    c.frame(2, 24, 28, 8, pal::ink, 1);
    return c;
}

} // namespace

int add_terrain(rt::Assets& assets, const std::string& name, const std::vector<std::string>& grid,
                int origin_x)
{
    int rows = static_cast<int>(grid.size());
    int cols = rows ? static_cast<int>(grid.front().size()) : 0;
    rt::Image img = blank_image(name, cols * kCell, rows * kCell, 1);
    img.origin_x = origin_x;
    rt::Mask mask = rt::Mask::blank(img.w, img.h);
    Dice dice(0x7E55A1u + static_cast<uint32_t>(name.size()) * 977u + static_cast<uint32_t>(name.back()));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (!solid(grid, c, r)) continue;
            for (int y = 0; y < kCell; ++y)
                for (int x = 0; x < kCell; ++x) mask.set(c * kCell + x, r * kCell + y);
            if (ground(grid, c, r)) draw_cell(img.frames[0], img.w, c * kCell, r * kCell, grid, c, r, dice);
        }
    img.custom_masks.push_back(std::move(mask));
    return assets.add_image(std::move(img));
}

int add_shape_mask(rt::Assets& assets, const std::string& name, int w, int h)
{
    rt::Image img = blank_image(name, w, h, 1);
    img.custom_masks.push_back(rt::Mask::box(w, h, 0, 0, w, h));
    return assets.add_image(std::move(img));
}

void add_run_props(rt::Assets& assets)
{
    auto add = [&](rt::Image img, rt::MaskMode mode) {
        if (!missing(assets, img.name)) return;
        img.mask_mode = mode;
        assets.add_image(std::move(img));
    };
    add(from_canvases("pannel", {shoji_panel()}), rt::MaskMode::box);
    add(from_canvases("pannel2", {lattice_panel()}), rt::MaskMode::box);
    add(from_canvases("elev_ani", {lift_car(0), lift_car(1)}), rt::MaskMode::box);
    add(from_canvases("lvl_x01_bg", {shrine_gate()}), rt::MaskMode::box);
    add(from_canvases("lvl_y01_bg", {shaft(960, 1296)}), rt::MaskMode::none);
    add(from_canvases("lvl_y02_bg", {shaft(960, 1296)}), rt::MaskMode::none);
    if (missing(assets, "teleporter")) {
        rt::Image t = from_canvases("teleporter", {teleporter_pad(0), teleporter_pad(1), teleporter_pad(2)});
        t.origin_x = 16;
        t.mask_mode = rt::MaskMode::none;
        assets.add_image(std::move(t));
    }
}

} // namespace art
