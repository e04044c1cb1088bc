#include "runtime/shape.hpp"

#include "runtime/math.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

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
    s.c = dcos(angle);
    s.s = dsin(angle);
    if (sx == 1 && sy == 1 && s.c == 1) {
        s.unit = true;
        s.kx = static_cast<int>(std::floor(0.5 - x + ox));
        s.ky = static_cast<int>(std::floor(0.5 - y + oy));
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
    return mask->test(static_cast<int>(std::floor(cx)), static_cast<int>(std::floor(cy)));
}

namespace {
// 64 mask bits of one canvas row starting at column start; columns off the canvas read as 0.
uint64_t window(const Mask& m, int row, int start)
{
    if (row < 0 || row >= m.h || start >= m.w || start <= -64) return 0;
    const uint64_t* r = &m.bits[static_cast<size_t>(row) * m.words];
    uint64_t out = 0;
    if (start < 0) {
        out = r[0] << (-start);
    } else {
        int w = start >> 6, b = start & 63;
        out = r[w] >> b;
        if (b && w + 1 < m.words) out |= r[w + 1] << (64 - b);
    }
    return out;
}
} // namespace

bool overlap(const Shape& a, const Shape& b)
{
    if (a.empty() || b.empty()) return false;
    int x0 = std::max(a.x0, b.x0), x1 = std::min(a.x1, b.x1);
    int y0 = std::max(a.y0, b.y0), y1 = std::min(a.y1, b.y1);
    if (x0 >= x1 || y0 >= y1) return false;
    if (a.unit && b.unit) {
        for (int py = y0; py < y1; ++py) {
            for (int px = x0; px < x1; px += 64) {
                uint64_t wa = window(*a.mask, py + a.ky, px + a.kx);
                uint64_t wb = window(*b.mask, py + b.ky, px + b.kx);
                uint64_t both = wa & wb;
                int n = x1 - px;
                if (n < 64) both &= (uint64_t{1} << n) - 1;
                if (both) return true;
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
    if (s.empty()) return false;
    return s.covers(static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py)));
}

} // namespace rt
