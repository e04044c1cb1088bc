// Collisions: the solid rule, the order of the stage, most specific handlers, position tests.
#include "harness/fixtures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using fixtures::log;

namespace {

// Terrain that scrolls left by 3 in its end step, like a level piece.
struct floor_piece : rt::Object<floor_piece> {
    int scroll = 0;
    void on_end_step() override { x -= scroll; }
};

// Stands on the floor: lands by stepping down to contact.
struct lander : rt::Object<lander> {
    int landings = 0;
    void on_land(floor_piece&)
    {
        ++landings;
        // Direction 270 is down, and 15 is the most steps it may take. Clearing vspeed keeps the
        // fall from building up; gravity still pushes the body into the floor in the next frame,
        // so this handler runs again while the body stands there.
        move_contact_solid(270, 15);
        vspeed = 0;
    }
};

// Walks left at 3 on the floor, as enemies do, riding along with the ground.
struct walker : rt::Object<walker> {
    void on_land(floor_piece&)
    {
        move_contact_solid(270, 15);
        vspeed = 0;
    }
};

// Builds a room in which the floor is the only solid kind. The bodies are 32 high and placed by
// their top, so one resting on a floor at y 200 has y 168. A handler's parameter type says which
// kind it is for.
harness::Game ground_world(int scroll)
{
    return fixtures::bare([scroll](rt::Engine& e) {
        e.world.add_room("r");
        fixtures::add_box(e.assets, "ground", 400, 40);
        fixtures::add_box(e.assets, "body", 16, 32);
        e.world.add<floor_piece>({.name = "floor_piece", .image = "ground", .solid = true});
        e.world.add<lander>({.name = "lander", .image = "body"}).collides(&lander::on_land);
        e.world.add<walker>({.name = "walker", .image = "body"}).collides(&walker::on_land);
        (void)scroll;
    });
}

} // namespace

TEST(SolidRule, ALanderComesToRestOnTheFloorAndStaysStill)
{
    auto g = ground_world(0);
    g.start();
    g.world().create<floor_piece>(0, 200);
    auto* l = g.world().create<lander>(50, 100);
    l->gravity = 1;
    g.run(30);
    EXPECT_DOUBLE_EQ(l->y, 168); // feet on the floor's top at 200
    double y = l->y;
    g.run(10);
    EXPECT_DOUBLE_EQ(l->y, y);
    EXPECT_GT(l->landings, 5); // the handler runs in every frame of overlap
}

TEST(SolidRule, AWalkerRidesAScrollingFloor)
{
    auto g = ground_world(3);
    g.start();
    auto* f = g.world().create<floor_piece>(0, 200);
    f->scroll = 3;
    auto* w = g.world().create<walker>(300, 168);
    w->gravity = 1;
    // Body and floor both move 3 to the left, so the walker keeps its place on the floor. After 20
    // frames it must stand at exactly 240: landing again and again may cost it none of its
    // sideways steps. The floor then spans -60 to 340, still beneath it.
    w->hspeed = -3;
    g.run(20);
    EXPECT_DOUBLE_EQ(w->y, 168);
    EXPECT_DOUBLE_EQ(w->x, 300 - 3 * 20);
    EXPECT_DOUBLE_EQ(f->x, -60);
}

namespace {
struct target;
// Shots run before targets in the kind table: a shot's hit lands before the target removes it.
struct shot : rt::Object<shot> {
    void on_hit(target&);
};
struct target : rt::Object<target> {
    int hp = 3;
    void on_shot(shot& s)
    {
        log().push_back("target removes shot");
        s.destroy();
    }
};
void shot::on_hit(target& t)
{
    log().push_back("shot hits target " + std::to_string(t.id));
    t.hp -= 1;
}
} // namespace

TEST(CollisionOrder, KindByKindInTableOrderThenCreationOrder)
{
    auto g = fixtures::bare([](rt::Engine& e) {
        e.world.add_room("r");
        fixtures::add_box(e.assets, "box", 10, 10);
        // The order of these add calls sets the kind table. With shot first, its handler deals
        // with both targets before target's own handler destroys it.
        e.world.add<shot>({.name = "shot", .image = "box"}).collides(&shot::on_hit);
        e.world.add<target>({.name = "target", .image = "box"}).collides(&target::on_shot);
    });
    g.start();
    auto& w = g.world();
    // Being older than the shot gives t1 no precedence over it: kind order comes first, and
    // creation order decides between t1 and t2.
    auto* t1 = w.create<target>(0, 0); // created before the shot
    auto* t2 = w.create<target>(5, 0);
    w.create<shot>(2, 0);
    g.run(1);
    // A single removal is logged: once t1 has destroyed the shot, t2's handler is not run for it.
    EXPECT_EQ(log(), (std::vector<std::string>{"shot hits target " + std::to_string(t1->id),
                                               "shot hits target " + std::to_string(t2->id),
                                               "target removes shot"}));
    EXPECT_EQ(t1->hp, 2);
    EXPECT_EQ(t2->hp, 2);
    EXPECT_EQ(w.count<shot>(), 0);
}

namespace {
struct enemy : rt::Object<enemy> {};
struct boss_part : rt::Object<boss_part, enemy> {};
struct blade : rt::Object<blade> {
    void hit_enemy(enemy&) { log().push_back("enemy"); }
    void hit_boss(boss_part&) { log().push_back("boss"); }
};
struct long_blade : rt::Object<long_blade, blade> {};
} // namespace

TEST(CollisionOrder, OnlyTheMostSpecificHandlerRunsAndDerivedKindsInheritHandlers)
{
    auto g = fixtures::bare([](rt::Engine& e) {
        e.world.add_room("r");
        fixtures::add_box(e.assets, "box", 10, 10);
        e.world.add<enemy>({.name = "enemy", .image = "box"});
        e.world.add<boss_part>({.name = "boss_part"});
        // A boss_part is an enemy too, so both handlers match it. The general one is added first,
        // which shows that being added first does not win.
        e.world.add<blade>({.name = "blade", .image = "box"})
            .collides(&blade::hit_enemy)
            .collides(&blade::hit_boss);
        e.world.add<long_blade>({.name = "long_blade"});
    });
    g.start();
    auto& w = g.world();
    w.create<boss_part>(0, 0);
    w.create<enemy>(0, 0);
    w.create<long_blade>(0, 0);
    g.run(1);
    std::sort(log().begin(), log().end());
    EXPECT_EQ(log(), (std::vector<std::string>{"boss", "enemy"}));
}

TEST(PositionTests, FreeAtOffsetsMeetingAndInstanceAtPoint)
{
    auto g = ground_world(0);
    g.start();
    auto& w = g.world();
    auto* f = w.create<floor_piece>(0, 200);
    auto* l = w.create<lander>(50, 168);
    // The body covers rows 168 to 199 and the floor begins at 200, so touching is not overlapping;
    // one pixel lower they share row 200.
    EXPECT_TRUE(l->free_at(l->x, l->y));
    EXPECT_FALSE(l->free_at(l->x, l->y + 1)); // ground one pixel below
    EXPECT_EQ(l->meeting<floor_piece>(l->x, l->y + 1), f);
    EXPECT_EQ(l->meeting<floor_piece>(l->x, l->y), nullptr);
    EXPECT_EQ(w.instance_at(10, 210, *floor_piece::registered), f);
    EXPECT_EQ(w.instance_at(10, 199, *floor_piece::registered), nullptr);
    l->y = 150;
    // From 150 the floor is 18 pixels away, so the first call stops at its limit and the second at
    // contact, after 3.
    l->move_contact_solid(270, 15); // at most 15 steps
    EXPECT_DOUBLE_EQ(l->y, 165);
    l->move_contact_solid(270, 15);
    EXPECT_DOUBLE_EQ(l->y, 168);
}

TEST(PositionTests, ExactMasksFollowScaleMirrorAndRotation)
{
    rt::Mask m = rt::Mask::box(10, 4, 0, 0, 10, 4); // a 10×4 bar, origin at its left end
    rt::Mask dot = rt::Mask::box(1, 1, 0, 0, 1, 1);
    auto at = [&](double x, double y) { return rt::place(&dot, x, y, 0, 0, 1, 1, 0); };
    // The plain bar covers columns 100 to 109 and rows 100 to 103. Mirrored it covers columns 90
    // to 99, doubled 100 to 119. Turned by 90 it covers rows 90 to 99, so (101, 92) is hit and
    // (108, 101) is missed.
    auto bar = [&](double sx, double angle) { return rt::place(&m, 100, 100, 0, 0, sx, 1, angle); };
    EXPECT_TRUE(rt::overlap(bar(1, 0), at(108, 101)));
    EXPECT_FALSE(rt::overlap(bar(1, 0), at(95, 101)));
    EXPECT_TRUE(rt::overlap(bar(-1, 0), at(95, 101))); // mirrored: it reaches left
    EXPECT_TRUE(rt::overlap(bar(2, 0), at(118, 101)));
    EXPECT_TRUE(rt::overlap(bar(1, 90), at(101, 92))); // turned a quarter: it points up
    EXPECT_FALSE(rt::overlap(bar(1, 90), at(108, 101)));
}

namespace {
struct zone : rt::Object<zone> {};
struct outsider : rt::Object<outsider> {
    int outside = 0;
    void on_outside_room() override { ++outside; }
};
} // namespace

TEST(OutsideRoom, RunsEveryFrameTheInstanceIsWhollyOutside)
{
    auto g = fixtures::bare([](rt::Engine& e) {
        e.world.add_room("r");
        fixtures::add_box(e.assets, "box", 10, 10);
        e.world.add<outsider>({.name = "outsider", .image = "box"});
    });
    g.start();
    auto* o = g.world().create<outsider>(-5, 10); // half inside
    g.run(2);
    EXPECT_EQ(o->outside, 0);
    o->x = -10;
    g.run(3);
    EXPECT_EQ(o->outside, 3);
}

TEST(PositionTests, AnInstanceFarBeyondTheIntRangeOverlapsNothing)
{
    auto g = ground_world(0);
    g.start();
    auto& w = g.world();
    auto* f = w.create<floor_piece>(0, 200);
    auto* l = w.create<lander>(50, 168);
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double x, y, scale, angle;
    };
    // Turning a double beyond the int range into an int is undefined in C++, so such places have
    // to be rejected before any conversion. The cases sit one past either end of a 32-bit int, far
    // off, at infinity and at NaN, for which every ordered comparison is false. The last would
    // still fit with the floor's width added, 2147483400 against 2147483647, and is expected to be
    // empty as well.
    const Case cases[] = {
        {2147483648.0, 168, 1, 0}, {-2147483649.0, 168, 1, 0}, {50, 3e9, 1, 0},
        {3e9, 168, 2, 0},          {-3e9, 168, 1, 45},         {1e300, -1e300, 1, 0},
        {inf, 168, 1, 0},          {std::nan(""), 168, 1, 0},  {2147483000.0, 168, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.x << ", " << c.y << " scale " << c.scale << " angle " << c.angle);
        f->x = c.x;
        f->y = c.y;
        f->xscale = c.scale;
        f->angle = c.angle;
        EXPECT_TRUE(f->shape().empty());
        EXPECT_TRUE(l->free_at(l->x, l->y + 1));
        EXPECT_EQ(l->meeting<floor_piece>(c.x, c.y), nullptr) << "the lander placed out there too";
        EXPECT_EQ(w.instance_at(c.x, c.y, *floor_piece::registered), nullptr);
        g.run(1); // the frame's stages, the outside test and drawing among them
    }
    f->x = 0;
    f->y = 200;
    f->xscale = 1;
    f->angle = 0;
    // At y 208 the body lies within the floor's rows 200 to 239. f is the same instance
    // throughout, so the frames spent out there have not removed it.
    EXPECT_EQ(l->meeting<floor_piece>(l->x, l->y + 40), f) << "back in reach, it is met again";
}
