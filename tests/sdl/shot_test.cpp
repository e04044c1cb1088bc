// The drawing the window and tools/shot share, seen in the pictures tools/shot writes: where
// images land, how they turn, mirror, tint and fade, gradients, text placement and the overlay.
#include "sdl/support.hpp"

#include <gtest/gtest.h>

namespace {

using namespace sdltest;

struct Probe {
    Picture x1, x2;
};

// The fixed probe scene, drawn once for the whole suite.
const Probe& probe()
{
    static const Probe p = [] {
        fs::path dir = scratch("probe");
        Outcome r = run({program("shot").string(), "--scene", "probe", "--out", dir.string()});
        EXPECT_EQ(r.code, 0) << r.err;
        Probe out;
        auto a = read_png_file(dir / "probe_x1.png"), b = read_png_file(dir / "probe_x2.png");
        if (a) out.x1 = *a;
        if (b) out.x2 = *b;
        fs::remove_all(dir);
        return out;
    }();
    return p;
}

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kBlack = 0xFF000000;

void expect_block(const Picture& p, int x0, int y0, int x1, int y1, uint32_t colour, const char* what)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) ASSERT_EQ(p.at(x, y), colour) << what << " at " << x << "," << y;
}

TEST(ShotPictures, AreTheLogicalScreenAtEachScale)
{
    const Probe& p = probe();
    ASSERT_EQ(p.x1.w, 528);
    ASSERT_EQ(p.x1.h, 296);
    ASSERT_EQ(p.x2.w, 1056);
    ASSERT_EQ(p.x2.h, 592);
    // Crisp pixels: the 2x picture is the 1x one with every pixel doubled, nothing smoothed.
    for (int y = 0; y < p.x2.h; ++y)
        for (int x = 0; x < p.x2.w; ++x) ASSERT_EQ(p.x2.at(x, y), p.x1.at(x / 2, y / 2)) << x << "," << y;
}

TEST(ShotPictures, ImagesLandByOriginMirrorTurnAndScale)
{
    const Picture& p = probe().x1;
    ASSERT_EQ(p.w, 528);
    expect_block(p, 10, 10, 13, 13, kRed, "plain left half");
    expect_block(p, 14, 10, 17, 13, kGreen, "plain right half");
    expect_block(p, 22, 10, 25, 13, kGreen, "mirrored about its origin");
    expect_block(p, 26, 10, 29, 13, kRed, "mirrored about its origin");
    // Turned 90 degrees counter-clockwise about the origin: the image now points up.
    expect_block(p, 50, 16, 53, 19, kRed, "turned");
    expect_block(p, 50, 12, 53, 15, kGreen, "turned");
    EXPECT_EQ(p.at(54, 18), kBlack);
    EXPECT_EQ(p.at(51, 20), kBlack);
    expect_block(p, 100, 10, 107, 17, kRed, "scaled 2");
    expect_block(p, 108, 10, 115, 17, kGreen, "scaled 2");
    expect_block(p, 70, 10, 73, 13, 0xFF8040FF, "blend colour multiplied"); // origin (2,2) at (72,12)
    EXPECT_EQ(p.at(69, 10), kBlack);
    expect_block(p, 120, 10, 127, 13, kBlue, "frame 1");
    expect_block(p, 130, 10, 137, 13, kBlue, "frame 3 of 2 wraps to 1");
}

TEST(ShotPictures, AlphaAndGradientsBlend)
{
    const Picture& p = probe().x1;
    ASSERT_EQ(p.w, 528);
    uint32_t half = p.at(81, 11); // white at alpha 0.5 over black
    for (int c : {red(half), green(half), blue(half)}) EXPECT_NEAR(c, 128, 2);
    // Left colour red, right colour blue, fading across.
    uint32_t left = p.at(10, 45), right = p.at(109, 45), mid = p.at(60, 45);
    EXPECT_GE(red(left), 245);
    EXPECT_LE(blue(left), 10);
    EXPECT_GE(blue(right), 245);
    EXPECT_LE(red(right), 10);
    EXPECT_NEAR(red(mid), 128, 12);
    EXPECT_NEAR(blue(mid), 128, 12);
    EXPECT_EQ(p.at(110, 45), kBlack) << "x2 is the first pixel outside";
    EXPECT_EQ(p.at(60, 50), kBlack) << "y2 is the first row outside";
    uint32_t g = p.at(125, 45);
    EXPECT_NEAR(green(g), 128, 2);
    EXPECT_EQ(red(g), 0);
}

TEST(ShotPictures, SeeThroughPixelsShowWhatIsBelowAndOpaqueOnesCoverIt)
{
    const Picture& p = probe().x1;
    ASSERT_EQ(p.w, 528);
    expect_block(p, 150, 10, 153, 10, 0xFFFFFFFF, "the ring");
    expect_block(p, 151, 11, 152, 12, kGreen, "through the hole");
    // Drawn by tiles: the opaque ones and the one with the gap; held, or painted when first drawn.
    for (int top : {30, 35}) {
        expect_block(p, 0, top, 299, top + 3, kBlue, "a wide image");
        expect_block(p, 300, top, 303, top + 3, kRed, "through its gap");
        expect_block(p, 304, top, 527, top + 3, kBlue, "a wide image after its gap");
    }
}

TEST(ShotPictures, OverlayDrawsOverTheWorld)
{
    const Picture& p = probe().x1;
    ASSERT_EQ(p.w, 528);
    expect_block(p, 0, 280, 15, 295, 0xFFFFFFFF, "overlay");
    expect_block(p, 16, 280, 31, 295, kRed, "world");
}

struct Ink {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
Ink ink(const Picture& p, int x0, int y0, int x1, int y1)
{
    Ink k;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (p.lit(x, y)) {
                k.left = std::min(k.left, x), k.right = std::max(k.right, x);
                k.top = std::min(k.top, y), k.bottom = std::max(k.bottom, y);
            }
    return k;
}

TEST(ShotPictures, TextAlignsToItsPointWithYAtTheTop)
{
    const Picture& p = probe().x1;
    ASSERT_EQ(p.w, 528);
    Ink right = ink(p, 150, 55, 250, 90); // "MM" right-aligned at (200, 60)
    EXPECT_LE(right.right, 199);
    EXPECT_GE(right.right, 192);
    EXPECT_GE(right.top, 60);
    EXPECT_LE(right.top, 66);
    Ink left = ink(p, 250, 55, 350, 90); // "MM" left-aligned at (300, 60)
    EXPECT_GE(left.left, 300);
    EXPECT_LE(left.left, 303);
    Ink centre = ink(p, 150, 95, 380, 130); // "MMMM" centred on x 264
    ASSERT_GE(centre.right, 0);
    EXPECT_NEAR((centre.left + centre.right) / 2.0, 264, 2.5);
    // "M#M" with 40-px lines: two lines, the second 40 px below the first.
    Ink first = ink(p, 395, 55, 440, 95), second = ink(p, 395, 96, 440, 140);
    ASSERT_GE(first.bottom, 0);
    ASSERT_GE(second.bottom, 0);
    EXPECT_EQ(second.top - first.top, 40);
}

TEST(ShotTool, EveryFontDrawsTheAccentsAndAscii)
{
    Outcome r = run({program("shot").string(), "--check-fonts"});
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find(" 0 missing glyphs"), std::string::npos) << r.out;
    // At every size the game draws: accents kept, digits unlike each other and the letters.
    EXPECT_NE(r.out.find("\n0 glyphs that read as another"), std::string::npos) << r.out;
}

TEST(ShotTool, MissingFontNamesItsPackageInOneLine)
{
    fs::path dir = scratch("nofont");
    Outcome r = run({program("shot").string(), "--scene", "fonts", "--font-dir", (dir / "absent").string(),
                     "--out", dir.string()});
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.err.find("install the Debian package xfonts-base"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(fs::exists(dir / "fonts_x1.png"));
    fs::remove_all(dir);
}

TEST(ShotTool, RoomPicturesAtTheFramesAsked)
{
    fs::path dir = scratch("room");
    Outcome r = run({program("shot").string(), "--room", "the_game", "--frames", "3,40", "--scales", "1",
                     "--out", dir.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char* f : {"the_game_f3_x1.png", "the_game_f40_x1.png"}) {
        auto pic = read_png_file(dir / f);
        ASSERT_TRUE(pic) << f;
        EXPECT_EQ(pic->w, 528);
    }
    EXPECT_FALSE(fs::exists(dir / "the_game_f3_x2.png"));
    Outcome bad = run({program("shot").string(), "--room", "no_such_room", "--out", dir.string()});
    EXPECT_EQ(bad.code, 2);
    fs::remove_all(dir);
}

} // namespace
