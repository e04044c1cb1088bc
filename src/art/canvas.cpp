/*
 * Draws into a buffer of 32-bit pixels stored row by row, with alpha in the top byte. Drawing
 * methods change the canvas in place and return it, so calls chain and later ones paint over
 * earlier ones; mirroring, flipping, rotating and scaling build a new canvas instead. Larger
 * operations rest on smaller ones: frames use rectangles, thick lines use thin ones, and gradients
 * combine colour mixing, rectangles and dithering.
 */
#include "art/optimize.hpp" // first: it sets how the rest is compiled

#include "art/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace art {

// Interpolates the four 8-bit channels separately, alpha included, and rounds to nearest: 0 to 255
// at t = 0.5 gives 128. Keep t within 0 to 1, since a result outside 0 to 255 would spill into
// neighbouring channels.
Pixel mix(Pixel a, Pixel b, double t)
{
    auto ch = [&](int shift) {
        double va = (a >> shift) & 255, vb = (b >> shift) & 255;
        return static_cast<Pixel>(std::lround(va + (vb - va) * t)) << shift;
    };
    return ch(24) | ch(16) | ch(8) | ch(0);
}

Canvas::Canvas(int w, int h, Pixel fill)
    : w_(std::max(w, 0)), h_(std::max(h, 0)), px_(static_cast<size_t>(w_) * h_, fill)
{
}

Canvas& Canvas::fill(Pixel c)
{
    std::fill(px_.begin(), px_.end(), c);
    return *this;
}

Canvas& Canvas::rect(int x, int y, int w, int h, Pixel c)
{
    // Clips to the canvas as half-open ranges: x = -2 with w = 5 gives 0 to 3, so three columns
    // remain.
    int x0 = std::max(x, 0), y0 = std::max(y, 0), x1 = std::min(x + w, w_), y1 = std::min(y + h, h_);
    for (int yy = y0; yy < y1; ++yy)
        std::fill(px_.begin() + idx(x0, yy), px_.begin() + idx(x0, yy) + std::max(x1 - x0, 0), c);
    return *this;
}

Canvas& Canvas::frame(int x, int y, int w, int h, Pixel c, int t)
{
    // The border grows inward from the given box. Corners are painted twice, which is harmless
    // because rect overwrites rather than blends.
    rect(x, y, w, t, c);
    rect(x, y + h - t, w, t, c);
    rect(x, y, t, h, c);
    rect(x + w - t, y, t, h, c);
    return *this;
}

Canvas& Canvas::line(int x0, int y0, int x1, int y1, Pixel c)
{
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // Both tests use the error from before either update, so one step can move diagonally.
        // From (0,0) to (2,1) the error starts at 1 and the pixels are (0,0), (1,1), (2,1).
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    return *this;
}

Canvas& Canvas::thick_line(int x0, int y0, int x1, int y1, int width, Pixel c)
{
    // Width 3 gives offsets -1 to 1 and width 4 gives -1 to 2, the extra line falling on the
    // positive side.
    int lo = -(width - 1) / 2, hi = width / 2;
    bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    for (int o = lo; o <= hi; ++o) {
        if (steep)
            line(x0 + o, y0, x1 + o, y1, c);
        else
            line(x0, y0 + o, x1, y1 + o, c);
    }
    return *this;
}

Canvas& Canvas::ellipse(int x, int y, int w, int h, Pixel c)
{
    if (w <= 0 || h <= 0) return *this;
    double cx = x + w / 2.0, cy = y + h / 2.0, rx = w / 2.0, ry = h / 2.0;
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) {
            // Tests the pixel's centre, scaled so the ellipse becomes a unit circle; the small
            // tolerance keeps centres on the edge despite rounding.
            double nx = (xx + 0.5 - cx) / rx, ny = (yy + 0.5 - cy) / ry;
            if (nx * nx + ny * ny <= 1.0 + 1e-9) set(xx, yy, c);
        }
    return *this;
}

Canvas& Canvas::ellipse_ring(int x, int y, int w, int h, Pixel c, int t)
{
    if (w <= 0 || h <= 0) return *this;
    double cx = x + w / 2.0, cy = y + h / 2.0, rx = w / 2.0, ry = h / 2.0;
    double irx = std::max(rx - t, 0.0), iry = std::max(ry - t, 0.0);
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) {
            double px = xx + 0.5 - cx, py = yy + 0.5 - cy;
            double o = (px / rx) * (px / rx) + (py / ry) * (py / ry);
            // When the thickness uses up either radius there is no hole, and 2.0 makes every pixel
            // count as outside it, giving a filled ellipse.
            double i = irx > 0 && iry > 0 ? (px / irx) * (px / irx) + (py / iry) * (py / iry) : 2.0;
            if (o <= 1.0 + 1e-9 && i > 1.0) set(xx, yy, c);
        }
    return *this;
}

Canvas& Canvas::polygon(std::initializer_list<Point> pts, Pixel c)
{
    return polygon(std::vector<Point>(pts), c);
}

Canvas& Canvas::polygon(const std::vector<Point>& pts, Pixel c)
{
    if (pts.size() < 3) return *this;
    int ymin = h_, ymax = -1;
    for (auto p : pts) {
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    ymin = std::max(ymin, 0);
    ymax = std::min(ymax, h_ - 1);
    std::vector<double> xs;
    for (int y = ymin; y <= ymax; ++y) {
        double sy = y + 0.5;
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            Point a = pts[i], b = pts[(i + 1) % pts.size()];
            // Vertices have whole y values and sy lies halfway between, so no vertex is hit
            // exactly, horizontal edges drop out and the divisor below is never zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / double(b.y - a.y));
        }
        // Sorted crossings are taken in pairs, so overlapping parts follow the even-odd rule.
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Fills pixels whose centres lie from the left crossing up to, but not including, the
            // right one: 1.5 to 4.0 fills 1, 2 and 3.
            int from = static_cast<int>(std::ceil(xs[i] - 0.5)),
                to = static_cast<int>(std::ceil(xs[i + 1] - 0.5));
            for (int x = from; x < to; ++x) set(x, y, c);
        }
    }
    return *this;
}

namespace {
// Holds each of 0 to 15 once, so level n paints n pixels of every 4x4 tile; 0 paints none and 16
// all.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
}

Canvas& Canvas::dither(int x, int y, int w, int h, Pixel c, int level)
{
    // The pattern is tied to canvas coordinates, not the rectangle's corner, so the single rows
    // drawn by gradient_v join into one pattern.
    for (int yy = std::max(y, 0); yy < std::min(y + h, h_); ++yy)
        for (int xx = std::max(x, 0); xx < std::min(x + w, w_); ++xx)
            if (kBayer[yy & 3][xx & 3] < level) px_[idx(xx, yy)] = c;
    return *this;
}

Canvas& Canvas::gradient_v(int x, int y, int w, int h, Pixel top, Pixel bottom, int steps)
{
    if (h <= 0 || steps < 1) return *this;
    for (int yy = 0; yy < h; ++yy) {
        // With h = 9 and steps = 2, row 2 gives t = 0.5: band 0 is laid down and the next band's
        // colour dithered over it at level 8. The last row is exactly bottom; a single row is top.
        double t = h > 1 ? double(yy) / (h - 1) * steps : 0;
        int band = std::min(static_cast<int>(t), steps);
        double frac = t - band;
        Pixel a = mix(top, bottom, double(band) / steps);
        Pixel b = mix(top, bottom, double(std::min(band + 1, steps)) / steps);
        rect(x, y + yy, w, 1, a);
        dither(x, y + yy, w, 1, b, static_cast<int>(frac * 16));
    }
    return *this;
}

Canvas& Canvas::outline(Pixel c, bool diagonal)
{
    // Writes go to a copy so that fresh outline pixels are not taken for opaque neighbours and
    // spread further.
    std::vector<Pixel> out = px_;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (opaque(x, y)) continue;
            bool near = opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1);
            if (!near && diagonal)
                near = opaque(x - 1, y - 1) || opaque(x + 1, y - 1) || opaque(x - 1, y + 1) ||
                       opaque(x + 1, y + 1);
            if (near) out[idx(x, y)] = c;
        }
    px_ = std::move(out);
    return *this;
}

Canvas& Canvas::swap(std::initializer_list<std::pair<Pixel, Pixel>> map)
{
    return swap(std::vector<std::pair<Pixel, Pixel>>(map));
}

Canvas& Canvas::swap(const std::vector<std::pair<Pixel, Pixel>>& map)
{
    for (auto& p : px_)
        for (auto& [from, to] : map)
            if (p == from) {
                p = to;
                // Stopping at the first match lets a map exchange two colours without changing a
                // pixel back.
                break;
            }
    return *this;
}

Canvas& Canvas::fade(int a)
{
    for (auto& p : px_) {
        int pa = static_cast<int>(p >> 24) * a / 255;
        p = with_alpha(p, pa);
    }
    return *this;
}

Canvas& Canvas::blit(const Canvas& src, int x, int y)
{
    for (int sy = 0; sy < src.h(); ++sy)
        for (int sx = 0; sx < src.w(); ++sx) {
            Pixel s = src.px_[src.idx(sx, sy)];
            unsigned a = s >> 24;
            if (a == 0 || !inside(x + sx, y + sy)) continue;
            Pixel& d = px_[idx(x + sx, y + sy)];
            // An empty destination takes the source as is, so its hidden colour cannot tint the
            // result.
            if (a == 255 || (d >> 24) == 0) {
                d = s;
                continue;
            }
            double t = a / 255.0;
            Pixel blended = mix(d, s, t);
            unsigned da = d >> 24;
            // Coverage adds up: 128 over 128 gives 128 + 63 = 191.
            unsigned oa = std::min(255u, a + da * (255 - a) / 255);
            d = with_alpha(blended, static_cast<int>(oa));
        }
    return *this;
}

Canvas& Canvas::stamp(std::initializer_list<std::string_view> rows, Legend legend, int x, int y)
{
    int yy = y;
    for (auto row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            char ch = row[i];
            // These two characters always leave the canvas untouched, even if the legend lists
            // them; so do characters absent from the legend.
            if (ch == '.' || ch == ' ') continue;
            for (auto& ink : legend)
                if (ink.ch == ch) {
                    set(x + static_cast<int>(i), yy, ink.color);
                    break;
                }
        }
        ++yy;
    }
    return *this;
}

Canvas Canvas::mirrored() const
{
    Canvas out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) out.px_[idx(w_ - 1 - x, y)] = px_[idx(x, y)];
    return out;
}

Canvas Canvas::flipped() const
{
    Canvas out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) out.px_[idx(x, h_ - 1 - y)] = px_[idx(x, y)];
    return out;
}

Canvas Canvas::rotated90() const
{
    // Width and height trade places for a clockwise turn: in a 3x2 canvas the top-left pixel lands
    // at (1,0), the new top right.
    Canvas out(h_, w_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) out.set(h_ - 1 - y, x, px_[idx(x, y)]);
    return out;
}

Canvas Canvas::scaled(int k) const
{
    Canvas out(w_ * k, h_ * k);
    // Each source pixel becomes a k by k block. With k of zero or less the result is empty and the
    // division is never reached.
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x) out.px_[out.idx(x, y)] = px_[idx(x / k, y / k)];
    return out;
}

Canvas from_template(std::initializer_list<std::string_view> rows, Legend legend)
{
    int w = 0;
    // The widest row sets the width, so rows may differ in length.
    for (auto r : rows) w = std::max(w, static_cast<int>(r.size()));
    Canvas c(w, static_cast<int>(rows.size()));
    c.stamp(rows, legend);
    return c;
}

} // namespace art
