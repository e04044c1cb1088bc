// The screenshot writer: files any PNG reader takes, with every pixel where it was.
#include "sdl/support.hpp"

#include <gtest/gtest.h>

namespace {

TEST(PngWriter, ChecksumsMatchTheirStandardValues)
{
    const std::string digits = "123456789";
    auto* d = reinterpret_cast<const uint8_t*>(digits.data());
    EXPECT_EQ(rt::png::crc32(d, digits.size()), 0xCBF43926u);
    const std::string word = "Wikipedia";
    EXPECT_EQ(rt::png::adler32(reinterpret_cast<const uint8_t*>(word.data()), word.size()), 0x11E60398u);
    // A long run of high bytes: the sums must be folded before they overflow.
    std::vector<uint8_t> ff(100000, 0xFF);
    uint32_t a = 1, b = 0;
    for (uint8_t x : ff) a = (a + x) % 65521, b = (b + a) % 65521;
    EXPECT_EQ(rt::png::adler32(ff.data(), ff.size()), (b << 16) | a);
}

TEST(PngWriter, PicturesReadBackExactly)
{
    // 1x1, one row, and one large enough to need several stored blocks (over 64 KiB of rows).
    for (auto [w, h] : {std::pair{1, 1}, std::pair{7, 1}, std::pair{200, 120}}) {
        std::vector<uint32_t> px(static_cast<size_t>(w) * h);
        for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint32_t>(i * 2654435761u) | 0x01000000u;
        std::vector<uint8_t> bytes = rt::png::encode(w, h, px.data());
        auto pic = sdltest::read_png(std::string(bytes.begin(), bytes.end()));
        ASSERT_TRUE(pic) << w << "x" << h;
        EXPECT_EQ(pic->w, w);
        EXPECT_EQ(pic->h, h);
        EXPECT_EQ(pic->px, px) << w << "x" << h;
    }
}

TEST(PngWriter, EndsWithTheStandardEndChunk)
{
    uint32_t px = 0xFF102030;
    std::vector<uint8_t> bytes = rt::png::encode(1, 1, &px);
    std::vector<uint8_t> iend = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    ASSERT_GE(bytes.size(), iend.size());
    EXPECT_TRUE(std::equal(iend.begin(), iend.end(), bytes.end() - static_cast<long>(iend.size())));
}

} // namespace
