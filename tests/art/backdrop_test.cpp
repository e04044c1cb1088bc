// The panels behind the run read as background: darker and flatter than the terrain, and the
// robot and the white hints stand out clearly against every part of them.
#include "app/subsystems.hpp"
#include "art/palette.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

const rt::Assets& assets()
{
    static const rt::Assets a = [] {
        rt::Assets out;
        art::register_all(out);
        return out;
    }();
    return a;
}

double linear(int c)
{
    double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double luminance(rt::Pixel p)
{
    return 0.2126 * linear((p >> 16) & 255) + 0.7152 * linear((p >> 8) & 255) + 0.0722 * linear(p & 255);
}
double contrast(rt::Pixel a, rt::Pixel b)
{
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Opaque colours of an image's first frame, with how often each is used.
std::map<rt::Pixel, int> colours(const char* name)
{
    std::map<rt::Pixel, int> out;
    const rt::Image* im = assets().image(name);
    if (!im) return out;
    for (rt::Pixel p : assets().pixels(assets().image_id(name)).at(0))
        if (p >> 24) ++out[p | 0xFF000000u];
    return out;
}

rt::Pixel commonest(const std::map<rt::Pixel, int>& c)
{
    auto it = std::max_element(c.begin(), c.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return it == c.end() ? 0 : it->first;
}

double mean_luminance(const std::map<rt::Pixel, int>& c)
{
    double sum = 0, n = 0;
    for (auto [p, k] : c) sum += luminance(p) * k, n += k;
    return n ? sum / n : 0;
}

TEST(ArtBackdrop, PanelsSitBehindTheTerrainAndLetTheRobotAndHintsStandOut)
{
    const rt::Pixel robot = commonest(colours("giga_stand")), white = 0xFFFFFFFFu;
    const double terrain = luminance(art::pal::stone); // the bricks of all ground
    for (const char* panel : {"pannel", "pannel2"}) {
        SCOPED_TRACE(panel);
        auto c = colours(panel);
        ASSERT_FALSE(c.empty());
        for (auto [p, k] : c) {
            EXPECT_GE(contrast(robot, p), 4.0) << std::hex << p;
            EXPECT_GE(contrast(white, p), 6.0) << std::hex << p;
        }
        EXPECT_LT(mean_luminance(c), terrain);
    }
}

} // namespace
