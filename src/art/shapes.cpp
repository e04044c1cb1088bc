/*
 * Draws the shared shapes on a fresh transparent-backed canvas by stacking simple fills from the
 * outside in, so each later call lands on top of the earlier ones. Sizes come from integer
 * division of the requested size.
 */
#include "art/optimize.hpp" // first: it sets how the rest is compiled

#include "art/shapes.hpp"

#include <cmath>
#include <vector>

namespace art {

Canvas bolt(int w, int h, Pixel body, Pixel core)
{
    Canvas c(w, h);
    c.ellipse(0, 0, w, h, body);
    c.rect(w / 4, h / 2 - std::max(h / 6, 1) + (h % 2 == 0 ? 0 : 0), w - w / 4 - 1, std::max(h / 3, 1), core);
    // The nose stops one column short of the right edge: at 16 by 8 it covers columns 13 and 14.
    c.rect(w - std::max(w / 5, 2), h / 4, std::max(w / 5, 2) - 1, std::max(h / 2, 1), core);
    return c;
}

Canvas orb(int size, Pixel outer, Pixel inner, Pixel core)
{
    Canvas c(size, size);
    c.ellipse(0, 0, size, size, with_alpha(outer, 160));
    c.ellipse(size / 6, size / 6, size - size / 3, size - size / 3, inner);
    // Taking both margins off the size keeps the core centred: 16 gives 5 + 6 + 5.
    c.ellipse(size / 3, size / 3, size - 2 * (size / 3), size - 2 * (size / 3), core);
    return c;
}

Canvas burst(int size, int points, Pixel outer, Pixel mid, Pixel core, uint32_t seed)
{
    Canvas c(size, size);
    Dice d(seed);
    const double cx = size / 2.0, cy = size / 2.0;
    auto star = [&](double r_out, double r_in, Pixel col) {
        std::vector<Point> pts;
        for (int i = 0; i < points * 2; ++i) {
            double a = M_PI * i / points;
            // Even corners are jittered tips, odd ones fixed notches. Both stars draw from one
            // Dice, so swapping the star calls changes the shape.
            double r = (i % 2 ? r_in : r_out * (0.8 + 0.2 * d.unit()));
            pts.push_back({static_cast<int>(std::lround(cx + r * std::cos(a))),
                           static_cast<int>(std::lround(cy + r * std::sin(a)))});
        }
        c.polygon(pts, col);
    };
    star(size * 0.5, size * 0.28, outer);
    star(size * 0.36, size * 0.2, mid);
    c.disc(size / 2, size / 2, size / 7, core);
    return c;
}

Canvas sparkle(int size, Pixel col)
{
    Canvas c(size, size);
    int m = size / 2;
    // Odd sizes have a middle column, even ones a middle pair: 7 fills column 3, 8 fills columns 3
    // and 4.
    c.rect(m - 1 + (size % 2), 0, size % 2 ? 1 : 2, size, col);
    c.rect(0, m - 1 + (size % 2), size, size % 2 ? 1 : 2, col);
    c.rect(m - 1, m - 1, 2 + size % 2, 2 + size % 2, pal::white);
    return c;
}

} // namespace art
