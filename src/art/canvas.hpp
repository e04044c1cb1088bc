// A pixel canvas and the few primitives every generator draws with.
#pragma once

#include "art/palette.hpp"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace art {

struct Point {
    int x, y;
};

// One character of an ASCII template and the colour it stands for; '.' and ' ' are always clear.
struct Ink {
    char ch;
    Pixel color;
};
using Legend = std::initializer_list<Ink>;

class Canvas {
public:
    Canvas() = default;
    Canvas(int w, int h, Pixel fill = kClear);

    int w() const { return w_; }
    int h() const { return h_; }
    const std::vector<Pixel>& pixels() const { return px_; }
    std::vector<Pixel>&& take() { return std::move(px_); }

    Pixel get(int x, int y) const { return inside(x, y) ? px_[idx(x, y)] : kClear; }
    void set(int x, int y, Pixel c)
    {
        if (inside(x, y)) px_[idx(x, y)] = c;
    }
    bool opaque(int x, int y) const { return (get(x, y) >> 24) != 0; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    Canvas& fill(Pixel c);
    Canvas& rect(int x, int y, int w, int h, Pixel c);
    Canvas& frame(int x, int y, int w, int h, Pixel c, int thickness = 1);
    Canvas& line(int x0, int y0, int x1, int y1, Pixel c);
    Canvas& thick_line(int x0, int y0, int x1, int y1, int width, Pixel c);
    // Filled ellipse inside the box (x, y, w, h): even sizes stay symmetric.
    Canvas& ellipse(int x, int y, int w, int h, Pixel c);
    Canvas& ellipse_ring(int x, int y, int w, int h, Pixel c, int thickness = 1);
    Canvas& disc(int cx, int cy, int r, Pixel c) { return ellipse(cx - r, cy - r, 2 * r + 1, 2 * r + 1, c); }
    // Even-odd fill of a closed polygon, sampled at pixel centres.
    Canvas& polygon(std::initializer_list<Point> pts, Pixel c);
    Canvas& polygon(const std::vector<Point>& pts, Pixel c);
    // Ordered 4x4 dither of c over a box: level 0 paints nothing, 16 everything.
    Canvas& dither(int x, int y, int w, int h, Pixel c, int level);
    // A vertical gradient from top to bottom colour, banded to `steps` colours with dithered seams.
    Canvas& gradient_v(int x, int y, int w, int h, Pixel top, Pixel bottom, int steps = 6);
    // 1-px ring of c on the clear pixels next to opaque ones (4-neighbours; corners too when diagonal).
    Canvas& outline(Pixel c, bool diagonal = false);
    // Replaces colours: every pixel equal to a `from` becomes its `to`.
    Canvas& swap(std::initializer_list<std::pair<Pixel, Pixel>> map);
    Canvas& swap(const std::vector<std::pair<Pixel, Pixel>>& map);
    // Multiplies every opaque pixel's alpha by a (0..255).
    Canvas& fade(int a);
    // Draws src over this one with its top-left at (x, y), alpha blended.
    Canvas& blit(const Canvas& src, int x, int y);
    // An ASCII template drawn with its top-left at (x, y).
    Canvas& stamp(std::initializer_list<std::string_view> rows, Legend legend, int x = 0, int y = 0);

    Canvas mirrored() const;
    Canvas flipped() const;
    Canvas rotated90() const; // clockwise
    Canvas scaled(int k) const;

private:
    size_t idx(int x, int y) const { return static_cast<size_t>(y) * w_ + x; }
    int w_ = 0, h_ = 0;
    std::vector<Pixel> px_;
};

// A template as a canvas of its own size.
Canvas from_template(std::initializer_list<std::string_view> rows, Legend legend);

// A small deterministic random source so noise in art is the same on every start.
class Dice {
public:
    explicit Dice(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
    uint32_t next()
    {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1)); }
    double unit() { return (next() & 0xFFFFFF) / double(0x1000000); }

private:
    uint32_t s_;
};

} // namespace art
