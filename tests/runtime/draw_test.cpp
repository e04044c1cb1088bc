// Drawing: depth order, invisible and alpha-0 instances, the overlay, particles outside snapshots.
#include "harness/fixtures.hpp"

#include <gtest/gtest.h>

namespace {
struct sprite : rt::Object<sprite> {};
struct hud : rt::Object<hud> {
    void on_draw() override {}
    void on_draw_overlay() override
    {
        // One overlay pass makes two calls, yet the test below expects an overlay of size 1, so
        // the zero-width gradient has to be dropped before it is recorded.
        rt::draw().text(32, 32, "hp", {.font = 0, .color = rt::rgb(255, 0, 0)});
        rt::draw().rect_gradient(0, 0, 0, 15, rt::kWhite, rt::kBlack); // zero width: nothing
    }
};

// The room starts empty. Both kinds are only registered here, so a test decides which instances
// exist and in what order they are created.
harness::Game drawing()
{
    return fixtures::bare([](rt::Engine& e) {
        e.world.add_room("r");
        fixtures::add_box(e.assets, "img", 4, 4);
        e.world.add<sprite>({.name = "sprite", .image = "img"});
        e.world.add<hud>({.name = "hud"});
    });
}
} // namespace

TEST(Draw, DeeperFirstTiesByCreationAndHiddenOnesDrawNothing)
{
    auto g = drawing();
    g.start();
    auto& w = g.world();
    // The x passed at creation serves as a label in the expected list. Depth 50 puts 2 first; 1
    // and 3 share depth -10, so creation order decides and the result is 2, 1, 3.
    auto* front = w.create<sprite>(1, 0);
    front->depth = -10;
    auto* back = w.create<sprite>(2, 0);
    back->depth = 50;
    auto* tie = w.create<sprite>(3, 0);
    tie->depth = -10;
    w.create<sprite>(4, 0)->visible = false;
    w.create<sprite>(5, 0)->alpha = 0;
    w.create<hud>(0, 0);
    g.run(1);
    std::vector<double> xs;
    for (const auto& c : g.engine().draw.world()) xs.push_back(c.x);
    EXPECT_EQ(xs, (std::vector<double>{2, 1, 3}));
    ASSERT_EQ(g.engine().draw.overlay().size(), 1u);
    EXPECT_EQ(g.last_texts().at(0).text, "hp");
    EXPECT_TRUE(g.last_texts().at(0).overlay);
}

TEST(Particles, BurstsLiveTheirLifeAndCallsOnAGoneSystemDoNothing)
{
    auto g = drawing();
    g.start();
    auto& p = g.engine().particles;
    int sys = p.create_system(130);
    int type =
        p.create_type(sys, {.size_min = 0.5, .size_max = 2, .life = 3, .speed_min = 1, .speed_max = 1});
    p.burst(sys, type, -150, 0, -150, 100, 4);
    EXPECT_EQ(p.count(sys), 4u);
    // Four particles are alive here. If the snapshot held them, the restore further down would
    // bring the count back to 4, or to 6 beside the new ones, instead of 2.
    g.world().save_snapshot("s");
    // With a life of 3, two frames leave the four particles in place and the third removes them
    // together.
    g.run(2);
    EXPECT_EQ(p.count(sys), 4u);
    g.run(1);
    EXPECT_EQ(p.count(sys), 0u);
    p.burst(sys, type, 0, 0, 0, 0, 2);
    g.world().restore_snapshot("s");
    g.run(1);
    EXPECT_EQ(p.count(sys), 2u); // a restore neither brings back the old particles nor drops the new
    // From here sys and type are stale numbers. The burst is ignored, asking for a type gives -1
    // and the count reads 0, with no error raised.
    p.destroy_all();
    p.burst(sys, type, 0, 0, 10, 10, 5);
    EXPECT_EQ(p.create_type(sys, {}), -1);
    EXPECT_EQ(p.count(sys), 0u);
}

TEST(Draw, PaintAheadRequestsAreCountedWhileOnlyTheLatestAreKept)
{
    rt::Draw draw;
    constexpr int kAsked = 500;
    for (int image = 0; image < kAsked; ++image) draw.paint_ahead(image);
    EXPECT_EQ(draw.paint_ahead_count(), kAsked);
    const std::deque<int>& recent = draw.recent_paint_aheads();
    ASSERT_EQ(recent.size(), rt::Draw::kRecentPaintAheads) << "an endless run must not grow the record";
    // The record drops from the front: with a bound of N it holds 500 - N up to 499. The queue
    // that take_paint_aheads returns is separate and keeps the full 500.
    EXPECT_EQ(recent.back(), kAsked - 1);
    EXPECT_EQ(recent.front(), kAsked - static_cast<int>(rt::Draw::kRecentPaintAheads));
    EXPECT_EQ(draw.take_paint_aheads().size(), static_cast<size_t>(kAsked))
        << "the platform still gets every one";
}
