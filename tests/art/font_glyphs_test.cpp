// The fonts' faces have a real glyph (not the missing-glyph box) for every letter the texts use,
// read straight from the font file's character map.
#include "art/fonts.hpp"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

class CharMap {
public:
    explicit CharMap(std::vector<uint8_t> data) : d_(std::move(data)) {}

    // The glyph index of a code point, 0 when the face has none; nullopt when the map is unreadable.
    std::optional<uint32_t> glyph(uint32_t cp) const
    {
        auto cmap = table("cmap");
        if (!cmap) return std::nullopt;
        const size_t n = u16(*cmap + 2);
        std::optional<size_t> best;
        int best_rank = -1;
        for (size_t i = 0; i < n; ++i) {
            size_t rec = *cmap + 4 + i * 8;
            int platform = u16(rec), encoding = u16(rec + 2);
            size_t sub = *cmap + u32(rec + 4);
            int format = u16(sub);
            int rank = (platform == 3 && encoding == 10 && format == 12)  ? 3
                       : (platform == 3 && encoding == 1 && format == 4)  ? 2
                       : (platform == 0 && (format == 4 || format == 12)) ? 1
                                                                          : -1;
            if (rank > best_rank) best_rank = rank, best = sub;
        }
        if (!best) return std::nullopt;
        return u16(*best) == 12 ? format12(*best, cp) : format4(*best, cp);
    }

private:
    uint32_t u16(size_t at) const { return at + 1 < d_.size() ? (d_[at] << 8) | d_[at + 1] : 0; }
    uint32_t u32(size_t at) const { return (u16(at) << 16) | u16(at + 2); }

    std::optional<size_t> table(const char* tag) const
    {
        const size_t n = u16(4);
        for (size_t i = 0; i < n; ++i) {
            size_t rec = 12 + i * 16;
            if (rec + 16 > d_.size()) break;
            if (std::string(d_.begin() + rec, d_.begin() + rec + 4) == tag) return u32(rec + 8);
        }
        return std::nullopt;
    }

    uint32_t format4(size_t sub, uint32_t cp) const
    {
        if (cp > 0xFFFF) return 0;
        const size_t segs = u16(sub + 6) / 2;
        const size_t ends = sub + 14, starts = ends + segs * 2 + 2, deltas = starts + segs * 2,
                     ranges = deltas + segs * 2;
        for (size_t i = 0; i < segs; ++i) {
            if (u16(ends + i * 2) < cp) continue;
            uint32_t start = u16(starts + i * 2);
            if (start > cp) return 0;
            uint32_t delta = u16(deltas + i * 2), range = u16(ranges + i * 2);
            if (range == 0) return (cp + delta) & 0xFFFF;
            uint32_t g = u16(ranges + i * 2 + range + 2 * (cp - start));
            return g ? (g + delta) & 0xFFFF : 0;
        }
        return 0;
    }

    uint32_t format12(size_t sub, uint32_t cp) const
    {
        const size_t groups = u32(sub + 12);
        for (size_t i = 0; i < groups; ++i) {
            size_t g = sub + 16 + i * 12;
            uint32_t lo = u32(g), hi = u32(g + 4);
            if (cp >= lo && cp <= hi) return u32(g + 8) + (cp - lo);
        }
        return 0;
    }

    std::vector<uint8_t> d_;
};

// UTF-8 to code points (the texts are UTF-8).
std::vector<uint32_t> code_points(const std::string& s)
{
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t cp = len == 1 ? c : c & (0x3F >> (len - 1));
        for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

TEST(ArtFonts, FacesHaveEveryAccentedLetterAndPrintableAscii)
{
    // The faces with a character map in the file itself; the 6 x 9 face is checked by drawing it.
    for (const art::fonts::Face& face : {art::fonts::kPixel, art::fonts::kBold}) {
        SCOPED_TRACE(face.file);
        std::ifstream in(face.file, std::ios::binary | std::ios::ate);
        if (!in) GTEST_SKIP() << face.package << " is not installed";
        std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        CharMap map(std::move(bytes));
        std::string letters = "ÁÂÃÇÉÊÍÓÔÕÚàáãçéêíóõú";
        for (char c = 32; c < 127; ++c) letters += c;
        for (uint32_t cp : code_points(letters)) {
            auto g = map.glyph(cp);
            ASSERT_TRUE(g.has_value()) << "no character map";
            EXPECT_NE(*g, 0u) << "missing U+" << std::hex << cp;
        }
        // And the map is read right: a code point no Latin face has falls back to the missing glyph.
        EXPECT_EQ(map.glyph(0xE000), std::optional<uint32_t>(0));
    }
}

} // namespace
