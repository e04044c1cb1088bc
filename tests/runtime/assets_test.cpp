// Images painted on demand: collisions work before a pixel exists; the pixels come and go.
#include "runtime/assets.hpp"

#include <gtest/gtest.h>

TEST(Assets, PaintedOnDemandImagesCollideAtOnceAndPaintWhenAsked)
{
    rt::Assets a;
    int paints = 0;
    rt::Image img;
    img.name = "big";
    img.w = 64;
    img.h = 32;
    // The mask covers the lower half, rows 16 to 31, which is why (10, 20) hits and (10, 2) does
    // not.
    img.custom_masks.push_back(rt::Mask::box(64, 32, 0, 16, 64, 32));
    img.paint = [&paints] {
        ++paints;
        return std::vector<std::vector<rt::Pixel>>{std::vector<rt::Pixel>(64 * 32, 0xFF102030u)};
    };
    int id = a.add_image(std::move(img));
    const rt::Image* im = a.image(id);
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(im->frame_count(), 1);
    EXPECT_TRUE(im->masks.at(0).test(10, 20));
    EXPECT_FALSE(im->masks.at(0).test(10, 2));
    EXPECT_EQ(a.pixels(id).at(0).at(5), 0xFF102030u);
    // The pixels are still held from the call above, so the painter is not run a second time.
    a.pixels(id);
    EXPECT_EQ(paints, 1);
    // Releasing drops the frames but keeps the painter, so the next call for pixels paints anew
    // and the count goes to 2.
    a.release_pixels(id);
    EXPECT_TRUE(im->frames.empty());
    EXPECT_EQ(a.pixels(id).size(), 1u);
    EXPECT_EQ(paints, 2);
}

TEST(Assets, AnImageWithoutDeclaredMasksIsPaintedAtOnceForItsMask)
{
    rt::Assets a;
    rt::Image img;
    img.name = "small";
    img.w = img.h = 4;
    // With no mask declared, the painter has to run on adding. All 16 pixels are opaque, so the
    // mask comes out as a box.
    img.paint = [] { return std::vector<std::vector<rt::Pixel>>{std::vector<rt::Pixel>(16, 0xFFFFFFFFu)}; };
    int id = a.add_image(std::move(img));
    EXPECT_EQ(a.image(id)->frames.size(), 1u);
    EXPECT_TRUE(a.image(id)->masks.at(0).is_box);
    a.release_pixels(id); // still paintable again
    EXPECT_EQ(a.pixels(id).size(), 1u);
}
