#include "state/links.hpp"

#include "art/names.hpp"

#include <algorithm>
#include <string>

namespace state {

void draw_cover(rt::Color color, double ani)
{
    if (ani <= 0) return;
    // A 16-pixel square drawn 33 by 20 times over covers the 528 by 296 screen.
    static constexpr double kAcross = 33, kDown = 20;
    const int image = rt::assets().image_id(art::names::kCover);
    rt::draw().image(image, 0, 0, 0, kAcross, kDown, 0, color, std::min(1.0, ani / 100));
}

} // namespace state
