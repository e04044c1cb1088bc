// A collision mask placed in the room: position, origin, scale (negative mirrors) and rotation.
#pragma once

#include "runtime/assets.hpp"

namespace rt {

struct Shape {
    const Mask* mask = nullptr;
    double x = 0, y = 0, ox = 0, oy = 0, sx = 1, sy = 1, angle = 0;
    // Room cells (pixels) that may be covered, right/bottom exclusive.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool unit = false; // scale 1 and no rotation: canvas = room cell + (kx, ky)
    int kx = 0, ky = 0;
    double c = 1, s = 0; // cos and sin of the angle

    bool empty() const { return !mask || mask->empty() || x0 >= x1 || y0 >= y1; }
    // Is the room cell (px, py) covered? Cells are sampled at their centres.
    bool covers(int px, int py) const;
};

Shape place(const Mask* mask, double x, double y, double ox, double oy, double sx, double sy, double angle);
bool overlap(const Shape& a, const Shape& b);
bool covers_point(const Shape& s, double px, double py);

} // namespace rt
