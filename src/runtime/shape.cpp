#include "runtime/shape.hpp"

#include "runtime/math.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
constexpr double kFarthest = 1 << 30; // pixels from the room's origin
}

Shape place(const Mask* mask, double x, double y, double ox, double oy, double sx, double sy, double angle)
{
    Shape s;
    s.mask = mask;
    s.x = x;
    s.y = y;
    s.ox = ox;
    s.oy = oy;
    s.sx = sx;
    s.sy = sy;
    s.angle = angle;
    if (!mask || mask->empty() || sx == 0 || sy == 0) {
        s.mask = nullptr;
        return s;
    }
    // Room cells are ints: a mask placed further out than this covers no cell at all, so the
    // cell arithmetic below never overflows (masks are far smaller than the margin left).
    if (!(std::abs(x) < kFarthest && std::abs(y) < kFarthest)) {
        s.mask = nullptr;
        return s;
    }
    // Unrotated is by far the most common; dcos(0) and dsin(0) are exactly 1 and 0.
    if (angle != 0) {
        s.c = dcos(angle);
        s.s = dsin(angle);
    }
    if (sx == 1 && sy == 1 && s.c == 1) {
        s.unit = true;
        s.kx = floor_int(0.5 - x + ox);
        s.ky = floor_int(0.5 - y + oy);
        s.x0 = mask->left - s.kx;
        s.x1 = mask->right - s.kx;
        s.y0 = mask->top - s.ky;
        s.y1 = mask->bottom - s.ky;
        return s;
    }
    double minx = 1e300, miny = 1e300, maxx = -1e300, maxy = -1e300;
    for (int i = 0; i < 4; ++i) {
        double lx = ((i & 1) ? mask->right : mask->left) - ox;
        double ly = ((i & 2) ? mask->bottom : mask->top) - oy;
        lx *= sx;
        ly *= sy;
        double wx = x + lx * s.c + ly * s.s;
        double wy = y - lx * s.s + ly * s.c;
        minx = std::min(minx, wx);
        maxx = std::max(maxx, wx);
        miny = std::min(miny, wy);
        maxy = std::max(maxy, wy);
    }
    if (!(minx > -kFarthest && maxx < kFarthest && miny > -kFarthest && maxy < kFarthest)) {
        s.mask = nullptr;
        return s;
    }
    s.x0 = static_cast<int>(std::ceil(minx - 0.5));
    s.x1 = static_cast<int>(std::ceil(maxx - 0.5));
    s.y0 = static_cast<int>(std::ceil(miny - 0.5));
    s.y1 = static_cast<int>(std::ceil(maxy - 0.5));
    return s;
}

bool Shape::covers(int px, int py) const
{
    if (!mask) return false;
    if (unit) return mask->test(px + kx, py + ky);
    double dx = px + 0.5 - x, dy = py + 0.5 - y;
    double lx = dx * c - dy * s, ly = dx * s + dy * c;
    double cx = lx / sx + ox, cy = ly / sy + oy;
    return mask->test(floor_int(cx), floor_int(cy));
}

namespace {
// 64 mask bits of each canvas row, from a column on; columns off the canvas read as 0. Where to
// read is worked out once for the whole strip of rows.
class Strip {
public:
    Strip(const Mask& m, int start) : m_(m)
    {
        if (start >= m.w || start <= -64) {
            none_ = true;
        } else if (start < 0) {
            left_of_ = true;
            shift_ = -start;
        } else {
            word_ = start >> 6;
            shift_ = start & 63;
            carry_ = shift_ && word_ + 1 < m.words;
        }
    }
    bool none() const { return none_; }
    uint64_t row(int r) const
    {
        if (none_ || r < 0 || r >= m_.h) return 0;
        const uint64_t* bits = &m_.bits[static_cast<size_t>(r) * m_.words];
        if (left_of_) return bits[0] << shift_;
        uint64_t out = bits[word_] >> shift_;
        if (carry_) out |= bits[word_ + 1] << (64 - shift_);
        return out;
    }

private:
    const Mask& m_;
    int word_ = 0, shift_ = 0;
    bool carry_ = false, left_of_ = false, none_ = false;
};
} // namespace

bool overlap(const Shape& a, const Shape& b)
{
    if (a.empty() || b.empty()) return false;
    int x0 = std::max(a.x0, b.x0), x1 = std::min(a.x1, b.x1);
    int y0 = std::max(a.y0, b.y0), y1 = std::min(a.y1, b.y1);
    if (x0 >= x1 || y0 >= y1) return false;
    if (a.unit && b.unit) {
        // The common area lies inside both masks' bounding boxes, so a box mask covers all of it.
        bool a_box = a.mask->is_box, b_box = b.mask->is_box;
        if (a_box && b_box) return true;
        for (int px = x0; px < x1; px += 64) {
            Strip sa(*a.mask, px + a.kx), sb(*b.mask, px + b.kx);
            if ((!a_box && sa.none()) || (!b_box && sb.none())) continue;
            int n = x1 - px;
            uint64_t keep = n < 64 ? (uint64_t{1} << n) - 1 : ~uint64_t{0};
            for (int py = y0; py < y1; ++py) {
                uint64_t wa = a_box ? keep : sa.row(py + a.ky);
                uint64_t wb = b_box ? keep : sb.row(py + b.ky);
                if (wa & wb & keep) return true;
            }
        }
        return false;
    }
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px)
            if (a.covers(px, py) && b.covers(px, py)) return true;
    return false;
}

bool covers_point(const Shape& s, double px, double py)
{
    if (s.empty() || !(std::abs(px) < kFarthest && std::abs(py) < kFarthest)) return false;
    return s.covers(floor_int(px), floor_int(py));
}

} // namespace rt
