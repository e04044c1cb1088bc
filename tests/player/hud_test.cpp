// The run's heads-up display: the life bar with its trail and overflow, the coin counter, the
// opening hints and the touch icons.
#include "player/effects.hpp"
#include "player/hud.hpp"
#include "player/rig.hpp"

#include <gtest/gtest.h>

using player::giga;
using player::lifebar;
using rig::Rig;

namespace {

// One filled rectangle as the tests compare it: its width and the two ends of its colour gradient.
// The defaulted equality lets a whole frame be checked against a literal list, so number and
// drawing order count too.
struct Bar {
    double w;
    rt::Color left, right;
    bool operator==(const Bar&) const = default;
};

// The bar's rectangles drawn in the last frame, in drawing order.
std::vector<Bar> bars(Rig& r, const lifebar& b)
{
    // Rectangles are picked by their top-left corner alone, which must equal the bar's position
    // exactly. A rectangle drawn anywhere else is ignored, and one of another height at this
    // corner fails the test here.
    std::vector<Bar> out;
    for (const rt::DrawCmd& c : r.g().engine().draw.world())
        if (c.type == rt::DrawCmd::Type::rect && c.x == b.x && c.y == b.y) {
            EXPECT_EQ(c.y2 - c.y, 15);
            out.push_back({c.x2 - c.x, c.blend, c.color2});
        }
    return out;
}

// Life orange to yellow, the trail of damage dark red to red, battery life teal to green.
constexpr rt::Color kOrange = rt::rgb(255, 128, 0), kYellow = rt::rgb(255, 255, 0);
constexpr rt::Color kDarkRed = rt::rgb(34, 0, 0), kRed = rt::rgb(255, 0, 0);
constexpr rt::Color kTeal = rt::rgb(0, 128, 128), kGreen = rt::rgb(0, 255, 64);

// Matches the whole string and keeps drawing order, so with a shadowed text index 0 is the shadow
// and index 1 the text on top of it.
std::vector<rt::DrawnText> texts_now(Rig& r, const std::string& text)
{
    std::vector<rt::DrawnText> out;
    for (const auto& t : r.g().last_texts())
        if (t.text == text) out.push_back(t);
    return out;
}

} // namespace

TEST(PlayerHud, TheBarShowsFullUntilTheBeamEndsThenFollowsTheRobot)
{
    Rig r;
    r.floor();
    auto* bar = r.w().create<lifebar>(16, 12);
    r.g().run(2);
    EXPECT_EQ(bars(r, *bar), (std::vector<Bar>{{336, kOrange, kYellow}})) << "no robot yet";
    giga* robot = r.spawn();
    ASSERT_EQ(r.g().count("character_spawn_effect"), 1);
    // The bar waits for the spawn effect, not for the robot: after four frames the robot exists
    // but `activate` is still 0, and it turns 1 in the frame that removes the effect.
    r.g().run(4);
    EXPECT_EQ(bar->activate, 0);
    r.g().run(1);
    EXPECT_EQ(r.g().count("character_spawn_effect"), 0) << "five frames of beam";
    EXPECT_EQ(bar->activate, 1);
    r.g().run(1);
    EXPECT_EQ(bars(r, *bar), (std::vector<Bar>{{335, kDarkRed, kRed}, {335, kOrange, kYellow}}));

    // A hit of 6: the bar drops 48 at once, the trail follows at 4 a frame.
    robot->hp -= 6;
    r.g().run(1);
    // One point of life is 8 pixels wide, so 335 - 6 * 8 = 287 for the bar, while the trail has
    // made its first step, 335 - 4 = 331.
    EXPECT_EQ(bars(r, *bar), (std::vector<Bar>{{331, kDarkRed, kRed}, {287, kOrange, kYellow}}));
    r.g().run(10);
    // `life` holds the trailing width, not the bar's: 331 - 10 * 4 = 291 while the bar is already
    // at 287. The next step of 4 closes the gap.
    EXPECT_EQ(bar->life, 291);
    r.g().run(1);
    EXPECT_EQ(bar->life, 287) << "caught up after 12 frames";
    // Healing raises both at once.
    robot->hp += 2;
    r.g().run(1);
    EXPECT_EQ(bar->life, 303);

    robot->hp = 0;
    r.g().run(2);
    // Without a robot the bar is full before activation, as checked at the start, but empty after
    // it.
    EXPECT_EQ(bars(r, *bar), (std::vector<Bar>{})) << "no robot: only a trail of width 0";
}

TEST(PlayerHud, BatteryOverflowBarOverTheFullBar)
{
    Rig r;
    r.mc().equip_body = 2;
    giga* robot = r.standing();
    auto* bar = r.w().create<lifebar>(16, 12);
    // Switched on by hand, so that the test need not wait for a spawn beam to end.
    bar->activate = 1;
    robot->hp = 60;
    r.g().run(1);
    // 60 points (less this frame's drain): the trail's part past the well is drawn over the bar.
    auto b = bars(r, *bar);
    // The full bar holds 42 points (42 * 8 = 336), so 60 points leave 18 over, and 18 * 8 = 144 is
    // the width of the second bar. The tolerance of 0.1 takes up the drain. Exactly three
    // rectangles must exist before they are indexed.
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0], (Bar{335, kOrange, kYellow}));
    EXPECT_NEAR(b[1].w, 143, 0.1);
    EXPECT_EQ(b[1].left, kDarkRed);
    EXPECT_NEAR(b[2].w, 144, 0.1);
    EXPECT_EQ(b[2].left, kTeal);
    EXPECT_EQ(b[2].right, kGreen);
}

TEST(PlayerHud, TheCounterShowsTheCoinsWithAnXEndingAtItsPosition)
{
    Rig r;
    r.w().create<player::mon_count>(508, 12);
    r.g().run(1);
    auto t = texts_now(r, "0x");
    // Each text is drawn twice: first a darker copy one pixel to the right, then the light one at
    // the counter's own x.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].color, rt::rgb(70, 112, 134));
    EXPECT_EQ(t[0].x, 509);
    EXPECT_EQ(t[1].color, rt::rgb(197, 226, 243));
    EXPECT_EQ(t[1].x, 508);
    r.mc().account_mon = 1234;
    r.g().run(1);
    EXPECT_EQ(texts_now(r, "1234x").size(), 2u);
}

TEST(PlayerHud, HintsBlinkOverTheirIconsForSeventyFrames)
{
    struct Case {
        rt::Platform platform;
        int layout;
        const char* kind;
        double x, y;
    };
    const Case cases[] = {
        {rt::Platform::desktop, 1, "jump_notice", 264, 78},
        {rt::Platform::desktop, 0, "fire_notice", 264, 78},
        {rt::Platform::mobile, 0, "jump_notice", 80, 192},
        {rt::Platform::mobile, 1, "jump_notice", 448, 192},
        {rt::Platform::mobile, 0, "fire_notice", 448, 192},
    };
    Rig r;
    for (const Case& c : cases) {
        r.fresh(c.platform);
        r.mc().options_cont_mobile = c.layout;
        const bool jump = std::string(c.kind) == "jump_notice";
        const std::string text = jump ? r.mc().scont_jump_tutorial : r.mc().scont_fire_tutorial;
        // An empty hint would match unrelated empty texts and make the count of drawn frames
        // meaningless.
        ASSERT_FALSE(text.empty());
        // Created at 0, 0 on purpose: the expected coordinates can only come from the hint placing
        // itself by platform and layout.
        r.w().create(r.w().kind_or_throw(c.kind), 0, 0);
        int drawn = 0, alive_frames = 0;
        for (int f = 0; f < 80; ++f) {
            r.g().run(1);
            auto t = texts_now(r, text);
            if (!t.empty()) {
                ++drawn;
                ASSERT_EQ(t.size(), 2u);
                EXPECT_EQ(t[1].x, c.x) << c.kind;
                EXPECT_EQ(t[1].y, c.y);
                EXPECT_EQ(t[0].x, c.x + 2);
                EXPECT_EQ(t[0].color, rt::rgb(94, 17, 17));
            }
            // Adds 1 for each frame after which the hint still exists. The loop runs past 70
            // frames, so a hint that stayed too long would raise the sum above 69.
            alive_frames += r.g().count(c.kind);
        }
        EXPECT_EQ(alive_frames, 69) << "removed in its 70th frame handler";
        EXPECT_EQ(drawn, 57)
            << "shown 19 of every 25 frames (the creation frame is drawn too, before this loop)";
    }
}

TEST(PlayerHud, IconsStandByTheLayoutAndLightWhileHeld)
{
    Rig r;
    for (int layout : {0, 1})
        for (int show : {0, 1}) {
            r.fresh(rt::Platform::mobile);
            r.mc().options_cont_mobile = layout;
            r.mc().options_cont_show = show;
            auto* jump = r.w().create(r.w().kind_or_throw("show_jump_button"), 0, 0);
            auto* fire = r.w().create(r.w().kind_or_throw("show_shoot_button"), 0, 0);
            EXPECT_EQ(jump->x, layout ? 448 : 8);
            EXPECT_EQ(fire->x, layout ? 8 : 448);
            EXPECT_EQ(jump->y, 200);
            r.standing();
            // With `show` at 0 every expected alpha is 0, so holding a button must not reveal a
            // hidden icon; with 1 it goes from 0.25 to 0.75.
            EXPECT_DOUBLE_EQ(jump->alpha, 0.25 * show);
            r.g().hold(rt::Key::space);
            r.g().run(1);
            EXPECT_DOUBLE_EQ(jump->alpha, 0.75 * show);
            EXPECT_DOUBLE_EQ(fire->alpha, 0.25 * show);
            r.g().release(rt::Key::space);
            r.g().hold(rt::Key::enter);
            // One key goes up and the other down before the same frame, which shows that an icon
            // dims without waiting and that neither key lights the other's icon.
            r.g().run(1);
            EXPECT_DOUBLE_EQ(jump->alpha, 0.25 * show);
            EXPECT_DOUBLE_EQ(fire->alpha, 0.75 * show);
            r.g().release(rt::Key::enter);
        }
}

TEST(PlayerHud, TheRunRoomHoldsTheBarTheCounterAndTheIcons)
{
    // Uses the bare harness instead of the rig, so whatever is counted was put there by the room
    // itself and not by test setup.
    harness::Game g;
    g.world().goto_room("the_game");
    g.run(2);
    for (const char* k : {"bar_block", "lifebar", "mon_count", "show_jump_button", "show_shoot_button"})
        EXPECT_EQ(g.count(k), 1) << k;
}
