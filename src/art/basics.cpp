// The full-screen cover, the test pattern and the fonts.

#include "art/optimize.hpp" // first: it sets how the rest is compiled

#include "art/families.hpp"
#include "art/fonts.hpp"
#include "art/image.hpp"
#include "art/names.hpp"

#include <iterator>

namespace art {

namespace {

// Bars of the palette's ramps over a grid, with corner marks: shows scaling, colour and origin at once.
Canvas test_pattern()
{
    constexpr int kW = 528, kH = 296;
    Canvas c(kW, kH, pal::night);
    // Every colour of the master palette, in index order.
    const int n = static_cast<int>(std::size(pal::kMaster));
    const int bw = 480 / n;
    for (int i = 0; i < n; ++i) c.rect(24 + i * bw, 40, bw, 120, pal::kMaster[i]);
    for (int x = 0; x < kW; x += 16) c.rect(x, 0, 1, kH, pal::far2);
    for (int y = 0; y < kH; y += 16) c.rect(0, y, kW, 1, pal::far2);
    for (int l = 0; l <= 16; ++l) {
        c.rect(24 + l * 28, 176, 28, 24, pal::ink);
        c.dither(24 + l * 28, 176, 28, 24, pal::cream, l);
    }
    c.gradient_v(24, 216, 480, 48, pal::night, pal::glow, 8);
    c.frame(0, 0, kW, kH, pal::white);
    c.disc(264, 148, 6, pal::white);
    c.line(0, 0, kW - 1, kH - 1, pal::rose);
    c.line(kW - 1, 0, 0, kH - 1, pal::rose);
    for (auto [x, y] : {Point{0, 0}, Point{kW - 8, 0}, Point{0, kH - 8}, Point{kW - 8, kH - 8}})
        c.rect(x, y, 8, 8, pal::magenta);
    return c;
}

} // namespace

void register_basics(rt::Assets& assets)
{
    // Drawn 33 x 20 times larger by the fades: 528 x 320 covers the screen.
    add(assets, ImageDef(names::kCover, Canvas(16, 16, pal::white)).none());
    add(assets, ImageDef(names::kTestPattern, test_pattern()).none());

    using namespace fonts;
    assets.add_font({kDefault, kSmall.file, kMenuSize});
    assets.add_font({kDigits, kBold.file, kDigitsSize});
    assets.add_font({kMenu, kSmall.file, kMenuSize, {{U' ', U')', kPriceGap}}});
    assets.add_font({kName, kPixel.file, kNameSize});
    assets.add_font({kHeading, kPixel.file, kHeadingSize});
    assets.add_font({kDevLabel, kSmall.file, kMenuSize});
}

} // namespace art
