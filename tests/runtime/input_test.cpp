// Input: latched edges, stage order of events, clicks reaching every control under the pointer.
#include "harness/fixtures.hpp"

#include <gtest/gtest.h>

using fixtures::log;

namespace {
// Feeds simulated key, click and touch input to small bare games and compares the shared log with
// the exact order in which handlers ran. Every control handler appends its tag and an event name,
// so one entry tells both the instance and the stage. The key handlers ask rt::input() about space
// before they log. A test starts a game, creates tagged controls, queues input and then runs
// frames, clearing the log where earlier entries would disturb the comparison.
struct control : rt::Object<control> {
    std::string tag;
    void on_begin_step() override { log().push_back(tag + ":begin"); }
    void on_key_held() override
    {
        if (rt::input().held(rt::Key::space)) log().push_back(tag + ":held");
    }
    void on_key_pressed() override
    {
        if (rt::input().pressed(rt::Key::space)) log().push_back(tag + ":pressed");
    }
    void on_key_released() override
    {
        if (rt::input().released(rt::Key::space)) log().push_back(tag + ":released");
    }
    void on_click() override { log().push_back(tag + ":click"); }
    void on_step() override { log().push_back(tag + ":step"); }
};

harness::Game controls()
{
    return fixtures::bare([](rt::Engine& e) {
        e.world.add_room("r");
        fixtures::add_box(e.assets, "button", 40, 20);
        e.world.add<control>({.name = "control", .image = "button"});
    });
}
} // namespace

TEST(Input, APressAndReleaseBetweenFramesAreBothSeenInStageOrder)
{
    auto g = controls();
    g.start();
    // Built, not assigned from a one-letter literal: GCC 12 warns falsely on that at -O3 (-Wrestrict).
    g.world().create<control>(0, 0)->tag = std::string("a");
    // Press and release are both queued before any frame runs, so the single frame below has to
    // report two edges for a key that is already up.
    g.tap(rt::Key::space);
    g.run(1);
    EXPECT_EQ(log(), (std::vector<std::string>{"a:begin", "a:pressed", "a:released", "a:step"}))
        << "a tap is not held: it is up again when the frame reads it";
    EXPECT_FALSE(g.engine().input.held(rt::Key::space));
    log().clear();
    // The edges last one frame: with no new input, only the begin and step entries come back.
    g.run(1);
    EXPECT_EQ(log(), (std::vector<std::string>{"a:begin", "a:step"}));
    g.hold(rt::Key::space);
    g.run(1);
    // The first frame uses up the press edge, so a second one is needed to see held true while
    // pressed is false.
    g.run(1);
    EXPECT_TRUE(g.engine().input.held(rt::Key::space));
    EXPECT_FALSE(g.engine().input.pressed(rt::Key::space));
}

TEST(Input, AClickReachesEveryControlUnderThePointerInCreationOrderEvenAtAlphaZero)
{
    auto g = controls();
    g.start();
    auto& w = g.world();
    auto* under = w.create<control>(100, 100);
    under->tag = "under";
    auto* popup = w.create<control>(110, 105);
    popup->tag = "popup";
    // Zero alpha makes the popup invisible, yet it must still receive the click.
    popup->alpha = 0;
    w.create<control>(300, 100)->tag = "elsewhere";
    log().clear();
    // The point is 20 right and 10 below "under", and 10 right and 5 below "popup", so it falls on
    // both 40 by 20 boxes. "elsewhere" is 180 to the right of it.
    g.click(120, 110);
    g.run(1);
    std::vector<std::string> clicks;
    for (auto& e : log())
        if (e.find(":click") != std::string::npos) clicks.push_back(e);
    EXPECT_EQ(clicks, (std::vector<std::string>{"under:click", "popup:click"}));
    // Clicks come before the frame handlers.
    auto pos = [&](const std::string& s) { return std::find(log().begin(), log().end(), s) - log().begin(); };
    // An entry that is not in the log gives the log's size as its position, so a click that never
    // came cannot count as earlier than the step.
    EXPECT_LT(pos("popup:click"), pos("under:step"));
}

namespace {
// A control whose click removes another control, or makes a new one under the same point.
struct remover : rt::Object<remover, control> {
    // Kept as an id and looked up at click time, so the handler tests for null before destroying.
    int64_t victim = 0;
    bool spawn = false;
    void on_click() override
    {
        // The base handler logs first, so the remover's own click is recorded before it removes or
        // creates anything.
        control::on_click();
        if (rt::Instance* v = rt::world().find(victim)) v->destroy();
        // The newcomer has the remover's position and the same box, so it lies under the click as
        // well, and its tag would show in the log if the running dispatch reached it.
        if (spawn) rt::world().create<control>(x, y)->tag = "newcomer";
    }
};

harness::Game removers()
{
    return fixtures::bare([](rt::Engine& e) {
        e.world.add_room("r");
        fixtures::add_box(e.assets, "button", 40, 20);
        e.world.add<control>({.name = "control", .image = "button"});
        e.world.add<remover>({.name = "remover", .image = "button"});
    });
}

// Drops the begin and step entries and keeps the order of the rest, so the expectations below list
// clicks alone.
std::vector<std::string> clicks()
{
    std::vector<std::string> out;
    for (auto& e : log())
        if (e.find(":click") != std::string::npos) out.push_back(e);
    return out;
}
} // namespace

TEST(Input, EachReleaseIsItsOwnClickAndADispatchSkipsTheRemovedAndTheNew)
{
    struct Case {
        const char* what;
        bool remove_later, spawn;
        int fingers;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"one click reaches both", false, false, 1, {"first:click", "second:click"}},
        {"two fingers lifted together are two clicks",
         false,
         false,
         2,
         {"first:click", "second:click", "first:click", "second:click"}},
        {"a control removed by an earlier one is skipped", true, false, 2, {"first:click", "first:click"}},
        {"a control made during the dispatch waits", false, true, 1, {"first:click", "second:click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = removers();
        g.start();
        // Created before "second" and therefore clicked before it, which the removal case relies
        // on.
        auto* first = g.world().create<remover>(100, 100);
        first->tag = "first";
        auto* second = g.world().create<control>(100, 100);
        second->tag = "second";
        if (c.remove_later) first->victim = second->id;
        first->spawn = c.spawn;
        log().clear();
        for (int f = 0; f < c.fingers; ++f) {
            // Each finger goes down and up before the frame runs. With two fingers the points are
            // x 110 and 111, both on the two controls, so the frame holds two separate releases.
            g.touch(f, true, 110 + f, 105);
            g.touch(f, false, 110 + f, 105);
        }
        g.run(1);
        EXPECT_EQ(clicks(), c.expected);
    }
}

TEST(Input, TouchPointZeroIsTheMouseOnDesktop)
{
    rt::Input in;
    in.mouse_move(10, 20);
    in.mouse_button(rt::MouseButton::left, true);
    in.touch(2, true, 300, 40);
    // The mouse and touch calls above only feed in events; the queries below read the state as of
    // this frame start.
    in.begin_frame();
    EXPECT_TRUE(in.touch_pressed(0));
    EXPECT_DOUBLE_EQ(in.touch_x(0), 10);
    EXPECT_TRUE(in.touch_held(2));
    EXPECT_DOUBLE_EQ(in.touch_y(2), 40);
    EXPECT_FALSE(in.touch_held(5)); // out of range reads as nothing
}
