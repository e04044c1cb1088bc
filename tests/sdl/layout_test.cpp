// Where the logical screen sits in a window, and how texts break into lines.
#include "runtime/assets.hpp"
#include "runtime/sdl/layout.hpp"
#include "runtime/sdl/touch.hpp"

#include <gtest/gtest.h>

namespace {

using rt::sdl::fit_view;
using rt::sdl::View;

TEST(WindowView, LargestWholeScaleCentredInBlack)
{
    struct Case {
        int w, h;
        View want;
    } cases[] = {
        {528, 296, {1, 0, 0, 528, 296}},       {1056, 592, {2, 0, 0, 1056, 592}},
        {1920, 1080, {3, 168, 96, 1584, 888}}, // full HD: x3, bars on every side
        {1055, 592, {1, 263, 148, 528, 296}},  // one pixel short of x2
        {2560, 600, {2, 752, 4, 1056, 592}},   // wide: the height decides
        {3840, 2160, {7, 72, 44, 3696, 2072}},
    };
    for (const Case& c : cases) {
        View v = fit_view(c.w, c.h, 528, 296);
        EXPECT_EQ(v.scale, c.want.scale) << c.w << "x" << c.h;
        EXPECT_EQ(v.x, c.want.x) << c.w << "x" << c.h;
        EXPECT_EQ(v.y, c.want.y) << c.w << "x" << c.h;
        EXPECT_EQ(v.w, c.want.w) << c.w << "x" << c.h;
        EXPECT_EQ(v.h, c.want.h) << c.w << "x" << c.h;
    }
}

TEST(WindowView, SmallWindowShrinksTheScreenToFit)
{
    View v = fit_view(264, 200, 528, 296);
    EXPECT_DOUBLE_EQ(v.scale, 0.5);
    EXPECT_EQ(v.w, 264);
    EXPECT_EQ(v.h, 148);
    EXPECT_EQ(v.y, 26);
}

TEST(WindowView, PointsMapThroughTheLetterbox)
{
    View v = fit_view(1920, 1080, 528, 296); // x3 at (168, 96)
    double x, y;
    rt::sdl::to_logical(v, 168, 96, x, y);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 0);
    rt::sdl::to_logical(v, 168 + 264 * 3, 96 + 148 * 3, x, y);
    EXPECT_DOUBLE_EQ(x, 264);
    EXPECT_DOUBLE_EQ(y, 148);
    // In the black bar left of the screen: outside it, not pinned to its edge.
    rt::sdl::to_logical(v, 0, 96, x, y);
    EXPECT_LT(x, 0);
}

TEST(TextLines, Utf8DecodesAccentsAndSurvivesBrokenBytes)
{
    std::string s = "Aé\xE2\x82\xAC\xF0\x9F\x98\x80\xC3";
    std::vector<char32_t> got;
    for (size_t i = 0; i < s.size();) got.push_back(rt::sdl::next_code_point(s, i));
    std::vector<char32_t> want = {U'A', U'é', U'€', U'\U0001F600', U'\uFFFD'};
    EXPECT_EQ(got, want);
}

TEST(TextLines, HashBreaksAndWordsWrapAtTheWidth)
{
    // Every character 6 px wide, as the menu font is laid out.
    auto width = [](std::string_view t) {
        double n = 0;
        for (size_t i = 0; i < t.size();) rt::sdl::next_code_point(t, i), ++n;
        return n * 6;
    };
    struct Case {
        const char* text;
        double wrap;
        std::vector<std::string> lines;
    } cases[] = {
        {"TAP TO#JUMP", -1, {"TAP TO", "JUMP"}},
        {"no break at all", -1, {"no break at all"}},
        {"#", -1, {"", ""}},
        {"aaa bbb ccc", 42, {"aaa bbb", "ccc"}}, // "aaa bbb" is exactly 42 px
        {"aaa bbb ccc", 41, {"aaa", "bbb", "ccc"}},
        {"enormousword x", 30, {"enormousword", "x"}}, // a word wider than the line keeps its own
        {"até mísseis guiados", 60, {"até", "mísseis", "guiados"}}, // accents count as one character
        {"ab cd#ef gh", 30, {"ab cd", "ef gh"}},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::sdl::break_lines(c.text, c.wrap, width), c.lines) << c.text;
}

TEST(TextLines, AFacesExtraRoomCutsALineOnlyBetweenItsPair)
{
    const std::vector<rt::Kern> kerns = {{U' ', U')', 7}};
    auto width = [](std::string_view t) { return t.size() * 6.0; };
    auto pieces = rt::sdl::kerned_pieces("(250x )", kerns);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].text, "(250x ");
    EXPECT_EQ(pieces[1].text, ")");
    EXPECT_EQ(pieces[1].before, 7);
    EXPECT_EQ(rt::sdl::kerned_width("(250x )", kerns, width), 7 * 6 + 7);
    // No pair, or a bracket with no space before it: one piece, the plain width.
    for (const char* t : {"ENGLISH (US)", ")", "", "a )b )"}) {
        const size_t n = rt::sdl::kerned_pieces(t, kerns).size();
        EXPECT_EQ(n, std::string_view(t) == "a )b )" ? 3u : 1u) << t;
    }
    EXPECT_EQ(rt::sdl::kerned_width("ENGLISH (US)", kerns, width), 12 * 6);
}

} // namespace

namespace {

TEST(TouchPoints, FingersKeepTheirPointUntilLifted)
{
    rt::sdl::FingerSlots s;
    auto down = [&](int64_t f) {
        int slot = s.slot(f, true);
        s.set(slot, f, true);
        return slot;
    };
    auto up = [&](int64_t f) {
        int slot = s.slot(f, false);
        s.set(slot, f, false);
        return slot;
    };
    EXPECT_EQ(down(700), 0);
    EXPECT_EQ(down(701), 1);
    EXPECT_EQ(s.slot(701, false), 1) << "a moving finger keeps its point";
    EXPECT_EQ(up(700), 0);
    EXPECT_EQ(s.slot(700, false), -1) << "a lifted finger holds nothing";
    EXPECT_EQ(down(702), 0) << "the first free point is taken again";
    EXPECT_EQ(down(703), 2);
    EXPECT_EQ(down(704), 3);
    EXPECT_EQ(down(705), 4);
    EXPECT_EQ(down(706), -1) << "a sixth finger is ignored";
    EXPECT_EQ(s.slot(999, false), -1) << "a finger never seen going down";
    EXPECT_EQ(up(701), 1);
    EXPECT_EQ(down(706), 1);
}

} // namespace
