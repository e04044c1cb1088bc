// The pixel and sound toolkits the generators rest on.
#include "art/canvas.hpp"
#include "art/image.hpp"
#include "art/lettering.hpp"
#include "art/synth.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using art::Canvas;

// Compares whole pixel values, so a colour with a different alpha doesn't count.
int count(const Canvas& c, art::Pixel p)
{
    int n = 0;
    for (auto v : c.pixels()) n += v == p;
    return n;
}

TEST(ArtCanvas, TemplatesFollowTheirLegendAndLeaveDotsClear)
{
    const art::Pixel red = art::hex(0xFF0000), blue = art::hex(0x0000FF);
    // Coordinates are x then y: (1, 0) is a dot, (0, 1) a space and (1, 2) the letter q, which has
    // no colour in the legend.
    Canvas c = art::from_template({"r.b", " rr", "bq."}, {{'r', red}, {'b', blue}});
    EXPECT_EQ(c.w(), 3);
    EXPECT_EQ(c.h(), 3);
    EXPECT_EQ(c.get(0, 0), red);
    EXPECT_EQ(c.get(2, 0), blue);
    EXPECT_EQ(c.get(1, 0), art::kClear);
    EXPECT_EQ(c.get(0, 1), art::kClear);
    EXPECT_EQ(c.get(1, 2), art::kClear) << "a letter outside the legend draws nothing";
}

TEST(ArtCanvas, ShapesAreSymmetricAndFillWhatTheyCover)
{
    const art::Pixel w = art::pal::white;
    // Odd sizes have a middle pixel and even ones have their axis between two pixels, so rounding
    // that favours one side shows up in one or the other.
    for (int size : {5, 8, 13, 16}) {
        Canvas e(size, size);
        e.ellipse(0, 0, size, size, w);
        EXPECT_EQ(e.mirrored().pixels(), e.pixels()) << size;
        EXPECT_EQ(e.flipped().pixels(), e.pixels()) << size;
    }
    Canvas r(10, 10);
    r.polygon({{2, 2}, {8, 2}, {8, 6}, {2, 6}}, w);
    // The far edges are left out: x from 2 to 8 fills columns 2 to 7, and y from 2 to 6 fills rows
    // 2 to 5.
    EXPECT_EQ(count(r, w), 6 * 4);
    Canvas t(8, 8); // vertices lie on pixel corners: the apex at x 4 is the canvas's middle
    t.polygon({{0, 8}, {4, 0}, {8, 8}}, w);
    EXPECT_EQ(t.mirrored().pixels(), t.pixels());
    // Drawing off the canvas is clipped, never a fault.
    Canvas small(4, 4);
    // The rect alone covers all 16 pixels, the line repaints some of them in the same colour, and
    // the disc lies wholly outside.
    small.rect(-10, -10, 100, 100, w).line(-5, -5, 20, 20, w).disc(100, 100, 30, w);
    EXPECT_EQ(count(small, w), 16);
}

TEST(ArtCanvas, OutlineRingsOnlyTheClearNeighbours)
{
    const art::Pixel w = art::pal::white, k = art::pal::ink;
    Canvas c(5, 5);
    c.set(2, 2, w);
    c.outline(k);
    EXPECT_EQ(count(c, w), 1);
    // By default only the four side neighbours are inked; passing true below adds the four
    // corners, making 8.
    EXPECT_EQ(count(c, k), 4);
    Canvas d(5, 5);
    d.set(2, 2, w);
    d.outline(k, true);
    EXPECT_EQ(count(d, k), 8);
}

TEST(ArtCanvas, DitherLevelsPaintTheirShare)
{
    for (int level : {0, 4, 8, 16}) {
        Canvas c(8, 8);
        c.dither(0, 0, 8, 8, art::pal::white, level);
        // Levels are sixteenths of the area: on 64 pixels, level 4 paints 16 and level 8 paints
        // 32, with 0 painting none and 16 all.
        EXPECT_EQ(count(c, art::pal::white), 64 * level / 16) << level;
    }
}

TEST(ArtCanvas, SwapsAndMirrorsKeepTheShape)
{
    const art::Pixel a = art::hex(0x112233), b = art::hex(0x445566);
    Canvas c(6, 3);
    c.rect(0, 0, 2, 3, a);
    Canvas m = c.mirrored();
    // Column 0 lands on column 5, so the strip at x 0 and 1 is now at 4 and 5.
    EXPECT_EQ(m.get(5, 1), a);
    EXPECT_EQ(m.mirrored().pixels(), c.pixels());
    // Changes c in place, so it has to follow the comparison with the mirrored copy, which still
    // has the old colour.
    c.swap({{a, b}});
    EXPECT_EQ(count(c, b), 6);
    EXPECT_EQ(count(c, a), 0);
}

TEST(ArtImage, DeclaredShapesBecomeTheImagesMasks)
{
    Canvas c(16, 8, art::pal::white);
    art::ImageDef box_def("box", c);
    auto box = std::move(box_def.box(2, 1, 10, 7)).build();
    EXPECT_EQ(box.mask_mode, rt::MaskMode::box);
    ASSERT_TRUE(box.mask_rect.has_value());
    // The third argument is the right edge, not a width; a width of 10 starting at x 2 would end
    // further right.
    EXPECT_EQ(box.mask_rect->right, 10);
    art::ImageDef disc_def("disc", c);
    auto disc = std::move(disc_def.centre().disc(8, 4, 10)).build();
    EXPECT_EQ(disc.origin_x, 8);
    EXPECT_EQ(disc.origin_y, 4);
    ASSERT_EQ(disc.custom_masks.size(), 1u);
    // Clamped to stay whole inside the canvas: radius 3 about (8, 4).
    rt::Mask m = disc.custom_masks[0];
    m.finish();
    // Three pixels each side of the centre one make 7. A radius of 4 about y 4 would need rows 0
    // to 8, and the canvas ends at row 7.
    EXPECT_EQ(m.right - m.left, 7);
    EXPECT_EQ(m.bottom - m.top, 7);
    // Frames of a different size are fitted to the first one's canvas.
    auto fit = art::ImageDef("fit", std::vector<Canvas>{Canvas(4, 4), Canvas(8, 2)}).build();
    ASSERT_EQ(fit.frames.size(), 2u);
    EXPECT_EQ(fit.frames[1].size(), 16u);
}

TEST(ArtImage, BigImagesAreHeldPackedAndGiveTheSamePixelsAndMasks)
{
    // A screen-sized backdrop of a few colours, its lower half solid.
    Canvas c(320, 240);
    // Alternates two colours along diagonals, few enough to pack, and leaves rows 0 to 119 clear
    // so that the mask has a top edge to find.
    for (int y = 120; y < 240; ++y)
        for (int x = 0; x < 320; ++x) c.set(x, y, (x + y) % 3 ? art::pal::white : art::hex(0x203040));
    rt::Assets a;
    const int id = art::add(a, art::ImageDef("backdrop", c).exact());
    const rt::Image* im = a.image(id);
    ASSERT_NE(im, nullptr);
    EXPECT_TRUE(im->frames.empty()) << "held packed until drawn";
    ASSERT_EQ(im->masks.size(), 1u);
    // The mask is there although the frames are still packed. Its bottom is one past the last
    // solid row, 239.
    EXPECT_EQ(std::vector<int>({im->masks[0].top, im->masks[0].bottom}), std::vector<int>({120, 240}));
    ASSERT_EQ(a.pixels(id).size(), 1u);
    // Asking for the pixels unpacks them, and after release_pixels the next request must unpack
    // the same ones again.
    EXPECT_EQ(a.pixels(id)[0], c.pixels());
    a.release_pixels(id);
    EXPECT_TRUE(im->frames.empty());
    EXPECT_EQ(a.pixels(id)[0], c.pixels()) << "and again after the platform let them go";

    // More colours than a palette holds: kept as it is.
    Canvas many(320, 240);
    // Each pixel gets its own number from 0 to 76799, so no two share a colour.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) many.set(x, y, art::hex(static_cast<uint32_t>(y * 320 + x)));
    const int kept = art::add(a, art::ImageDef("many", many).none());
    EXPECT_EQ(a.image(kept)->frames.size(), 1u);
    // Small images stay as they are.
    const int small = art::add(a, art::ImageDef("small", Canvas(16, 16, art::pal::white)).none());
    EXPECT_EQ(a.image(small)->frames.size(), 1u);
}

TEST(ArtImage, SwayGoesOutAndComesBack)
{
    Canvas dot(8, 4);
    dot.set(0, 0, art::pal::white);
    auto f = art::sway(dot, 4, 2, 0);
    ASSERT_EQ(f.size(), 4u);
    // The dot moves out by 2 and back, and the last frame is one pixel from the first, so the
    // cycle repeats without a jump.
    const int xs[] = {0, 1, 2, 1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f[i].get(xs[i], 0), art::pal::white) << i;
}

TEST(ArtLettering, KnownLettersDrawAndUnknownOnesShowABox)
{
    // Three letters 5 wide with a one-pixel gap between them: 15 + 2, and no gap after the last.
    EXPECT_EQ(art::lettering_width("ABC", 1), 17);
    Canvas c(6, 7);
    art::lettering(c, "~", 0, 0, 1, art::pal::white);
    // Two rows of 5 and two columns of 7 count each of the four corners twice, hence the 4 taken
    // off: 20 pixels.
    EXPECT_EQ(count(c, art::pal::white), 5 * 2 + 7 * 2 - 4) << "the box of an unknown letter";
}

TEST(ArtSynth, NotesTuneToConcertPitch)
{
    EXPECT_NEAR(art::note_hz("A4"), 440.0, 1e-9);
    EXPECT_NEAR(art::note_hz("A5"), 880.0, 1e-9);
    // Nine semitones below A4 in equal temperament: 440 × 2^(-9/12).
    EXPECT_NEAR(art::note_hz("C4"), 261.6256, 1e-3);
    EXPECT_NEAR(art::note_hz("F#5"), art::note_hz("Gb5"), 1e-9);
    // A rest, a letter that names no note and a note without its octave all give 0 rather than an
    // error.
    EXPECT_EQ(art::note_hz("."), 0);
    EXPECT_EQ(art::note_hz("H4"), 0);
    EXPECT_EQ(art::note_hz("C"), 0);
}

TEST(ArtSynth, RenderedLengthIsExactAndOneShotsEndQuiet)
{
    art::Tone t;
    t.seconds = 0.5;
    // The half-second tone is longer than the first two renders and shorter than the last two, so
    // the length must come from the argument, rounded to the nearest sample.
    for (double secs : {0.04, 0.1, 1.0, 16.8}) {
        auto pcm = art::render(secs, {t});
        EXPECT_EQ(static_cast<long>(pcm.size()), std::lround(secs * art::kSampleRate)) << secs;
    }
    auto pcm = art::render(0.5, {t});
    EXPECT_EQ(pcm.back(), 0);
}

TEST(ArtSynth, SequencerPlacesNotesOnTheGridAndLoopsWrap)
{
    art::Song s;
    s.step_seconds = 0.25;
    s.steps = 8;
    art::Track tr;
    // C5 takes steps 0 and 1, the dot rests on 2, E5 starts on 3 and is held through 4, and G5
    // takes 5 to 7. The bar line takes no step, so G5 starts at 5 × 0.25 = 1.25 s.
    tr.notes = "C5/2 . E5 | - G5/3";
    tr.gate = 1;
    s.tracks = {tr};
    auto tones = art::sequence(s);
    ASSERT_EQ(tones.size(), 3u);
    EXPECT_DOUBLE_EQ(tones[0].start, 0);
    EXPECT_DOUBLE_EQ(tones[0].seconds, 0.5);
    EXPECT_DOUBLE_EQ(tones[1].start, 0.75);
    EXPECT_DOUBLE_EQ(tones[1].seconds, 0.5) << "a hold lengthens the note before it";
    EXPECT_DOUBLE_EQ(tones[2].start, 1.25);
    EXPECT_DOUBLE_EQ(s.seconds(), 2.0);
    // A note ringing past the end of a looping tune carries on at its start.
    art::Tone tail;
    // Ends at 2.2 s, which is 0.2 s past the end of the render. Looped, that remainder is heard
    // from sample 0, so sample 100 falls inside it; otherwise it is cut off.
    tail.start = 1.9;
    tail.seconds = 0.3;
    tail.env = {0, 0, 1, 0};
    auto looped = art::render(2.0, {tail}, true);
    auto once = art::render(2.0, {tail}, false);
    EXPECT_NE(looped[100], 0);
    EXPECT_EQ(once[100], 0);
}

} // namespace
