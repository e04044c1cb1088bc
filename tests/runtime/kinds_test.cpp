// Kinds: inheritance in every by-kind operation, kind change in place, default images.
#include "harness/fixtures.hpp"

#include <gtest/gtest.h>

using fixtures::log;

namespace {
// Checks how kinds, which are run-time data, behave on top of the C++ classes that carry them:
// lookup through derived kinds, change in place, default images, typed data and the checks at
// start. Tests register kinds in a setup lambda, start the game, then create instances and query
// the world. Many handlers log kind->name(), so one shared handler shows which kind ran it. The
// static registered pointer ties a class to its kind in the current game, so it has to follow the
// game's lifetime.
struct robot : rt::Object<robot> {
    double hp = 42;
    void on_create() override { log().push_back("robot:create"); }
    void on_step() override { log().push_back(kind->name() + ":step"); }
};
// Replaces on_create but not on_step, so a step of this kind runs robot's handler and logs
// "robot_two:step".
struct robot_two : rt::Object<robot_two, robot> {
    int shot_count = 0;
    void on_create() override { log().push_back("robot_two:create"); }
};
struct other : rt::Object<other> {};

// One class for a marker and the directors it turns into: the kind is data.
struct marker : rt::Object<marker> {
    // The default differs from the 3 set in the change test, so a field that was reset would show
    // up as 7.
    int countdown = 7;
    void on_create() override
    {
        log().push_back(kind->name() + ":create countdown=" + std::to_string(countdown));
    }
};

harness::Game kinds_world()
{
    return fixtures::bare([](rt::Engine& e) {
        e.world.add_room("r");
        fixtures::add_box(e.assets, "a", 8, 8);
        // The last argument gives "b" two frames, which the animation test needs for its wrap at
        // 2.
        fixtures::add_box(e.assets, "b", 8, 8, 2);
        e.world.add<robot>({.name = "robot", .image = "a"});
        // Names no image, so it takes "a" from robot, its parent through the class.
        e.world.add<robot_two>({.name = "robot_two"});
        e.world.add<other>({.name = "other"});
        e.world.add<marker>({.name = "marker", .image = "a"});
        // A second kind on the marker class, with its parent given by name and no data attached.
        e.world.add_data<marker>({.name = "director", .image = "b", .parent = "marker"}, nullptr);
    });
}
} // namespace

TEST(Kinds, EveryByKindOperationIncludesDerivedKinds)
{
    auto g = kinds_world();
    g.start();
    auto& w = g.world();
    EXPECT_EQ(w.first<robot>(), nullptr); // nothing there: nothing found, no crash
    w.create<other>(0, 0);
    // The derived instance is created first, so first<robot>() must return it ahead of the plain
    // robot.
    auto* two = w.create<robot_two>(5, 5);
    auto* one = w.create<robot>(1, 1);
    EXPECT_EQ(w.first<robot>(), two);
    EXPECT_EQ(w.count<robot>(), 2);
    EXPECT_EQ(w.count<robot_two>(), 1);
    // From the origin, "one" at (1, 1) is about 1.4 away and "two" at (5, 5) about 7.1.
    EXPECT_EQ(w.nearest(*robot::registered, 0, 0), one);
    int seen = 0;
    w.each<robot>([&](robot& r) {
        r.hp = 10;
        ++seen;
    });
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(two->hp, 10);
    // A derived kind inherits the handlers it does not define, and the image.
    EXPECT_EQ(two->image, g.engine().assets.image_id("a"));
    log().clear();
    g.run(1);
    EXPECT_EQ(log(), (std::vector<std::string>{"robot_two:step", "robot:step"}));
    // Naming the leaf kind finds the leaf only.
    w.destroy(*two);
    // No frame has run since the destroy, so lookups stop finding an instance at once.
    EXPECT_EQ(w.first<robot_two>(), nullptr);
    EXPECT_EQ(w.first<robot>(), one);
}

TEST(Kinds, ChangeInPlaceKeepsFieldsIdAndOrder)
{
    auto g = kinds_world();
    g.start();
    auto& w = g.world();
    auto* m = w.create<marker>(528, -32);
    // Created after the marker, to show below that a kind change does not move the marker to the
    // end of the order.
    auto* later = w.create<other>(0, 0);
    m->countdown = 3;
    m->hspeed = 2;
    int64_t id = m->id;
    log().clear();
    // The true argument runs the new kind's create handler, which already sees the kept countdown
    // of 3. With false, as further down, no handler runs.
    w.change_kind(*m, w.kind_or_throw("director"), true);
    EXPECT_EQ(log(), (std::vector<std::string>{"director:create countdown=3"}));
    EXPECT_EQ(m->id, id);
    EXPECT_EQ(m->countdown, 3);
    EXPECT_EQ(m->hspeed, 2);
    EXPECT_EQ(m->image, g.engine().assets.image_id("b")); // the new kind's image (and mask)
    EXPECT_TRUE(m->is(w.kind_or_throw("marker")));
    EXPECT_EQ(w.first(w.kind_or_throw("director")), m);
    EXPECT_LT(m->order, later->order);
    log().clear();
    w.change_kind(*m, w.kind_or_throw("marker"), false);
    EXPECT_TRUE(log().empty());
    // Inclusion goes one way: a director counts as a marker, but a marker does not count as a
    // director.
    EXPECT_EQ(w.count(w.kind_or_throw("director")), 0);
    // A class that cannot carry the kind is refused rather than misread.
    EXPECT_THROW(w.change_kind(*later, w.kind_or_throw("robot"), false), std::logic_error);
}

TEST(Kinds, DefaultImageChangesForLaterInstancesOnly)
{
    auto g = kinds_world();
    g.start();
    auto& w = g.world();
    auto* before = w.create<robot>(0, 0);
    w.set_default_image(*robot::registered, "b");
    auto* after = w.create<robot>(0, 0);
    EXPECT_EQ(before->image, g.engine().assets.image_id("a"));
    EXPECT_EQ(after->image, g.engine().assets.image_id("b"));
}

TEST(Kinds, ImagesKeepTheirFrameWhenUnchangedAndAnimationWraps)
{
    auto g = kinds_world();
    g.start();
    auto* m = g.world().create<robot>(0, 0);
    m->set_image("b");
    m->image_speed = 0.5;
    // Three frames at 0.5 each bring the frame to 1.5; the single frame run later reaches 2, which
    // wraps to 0.
    g.run(3);
    EXPECT_DOUBLE_EQ(m->frame, 1.5);
    m->set_image("b"); // same image: frame kept
    EXPECT_DOUBLE_EQ(m->frame, 1.5);
    g.run(1);
    EXPECT_DOUBLE_EQ(m->frame, 0); // wrapped into [0, 2)
    m->set_image("a");
    EXPECT_DOUBLE_EQ(m->frame, 0);
}

TEST(Kinds, AKindOfAFinishedGameIsNotFoundByTheNextOne)
{
    {
        // The inner scope ends this game before the next one is built, so the checks after it see
        // only what outlives a game.
        auto first_game = kinds_world();
        first_game.start();
        first_game.world().create<robot>(0, 0);
        // Shows that the lookup worked while the game lived, which gives the null results below
        // their meaning.
        EXPECT_NE(first_game.world().first<robot>(), nullptr);
    }
    auto next = fixtures::bare([](rt::Engine& e) { e.world.add_room("r"); });
    next.start();
    EXPECT_EQ(robot::registered, nullptr);
    EXPECT_EQ(next.world().first<robot>(), nullptr); // no stale kind, no freed memory read
    EXPECT_EQ(next.world().count<robot>(), 0);
}

namespace {
struct Speed {
    double px_per_frame;
};
struct Label {
    std::string text;
};
// One class, kinds told apart by a table row or by data they own.
struct mover : rt::Object<mover> {
    using kind_data = Speed;
};
} // namespace

TEST(Kinds, DataIsReadAsTheTypeItWasRegisteredAsAndNoOther)
{
    // Static because the kind keeps this address instead of a copy, so the row has to outlive the
    // game.
    static const Speed slow{1.5};
    auto g = fixtures::bare([](rt::Engine& e) {
        e.world.add_room("r");
        e.world.add_data<mover>({.name = "slow"}, slow);
        // Here the kind shares ownership: the temporary pointer is gone once the setup ends, and
        // the value must still read 6.
        e.world.add_data<mover>({.name = "fast"}, std::make_shared<const Speed>(Speed{6}));
        // A kind without data yields null from data_as, whereas asking for the wrong type throws.
        e.world.add_data<mover>({.name = "still"}, nullptr);
        e.world.add_data<marker>({.name = "labelled"}, std::make_shared<Label>(Label{"x"}));
    });
    g.start();
    const rt::World& w = g.world();
    EXPECT_EQ(w.kind("slow")->data_as<Speed>(), &slow) << "a table row is pointed at, not copied";
    EXPECT_EQ(w.kind("fast")->data_as<Speed>()->px_per_frame, 6);
    EXPECT_EQ(w.kind("still")->data_as<Speed>(), nullptr);
    EXPECT_EQ(w.kind("labelled")->data_as<Label>()->text, "x");
    EXPECT_THROW(w.kind("slow")->data_as<Label>(), std::logic_error);
    EXPECT_THROW(w.kind("labelled")->data_as<Speed>(), std::logic_error);
    // The px_per_frame double sits at the very start of Speed, so the address alone would fit; the
    // check goes by the registered type.
    EXPECT_THROW(w.kind("fast")->data_as<double>(), std::logic_error) << "not even its first field";
}

namespace {
// A class shared by a kind in its parent's group and one outside it; a handler naming a kind
// that is registered only after it.
struct group_base : rt::Object<group_base> {};
struct member : rt::Object<member, group_base> {};
struct seeker : rt::Object<seeker> {
    int met = 0;
    void on_meet(rt::Instance&) { ++met; }
};
} // namespace

TEST(Kinds, AKindCanStandOutsideItsClassesGroupAndBeNamedBeforeItExists)
{
    auto g = fixtures::bare([](rt::Engine& e) {
        e.world.add_room("r");
        fixtures::add_box(e.assets, "a", 8, 8);
        e.world.add<group_base>({.name = "group_base", .image = "a"});
        // The collision partner is given by name, and "loner" is registered only three statements
        // later, so the name cannot be resolved at this point. The handler takes a plain
        // rt::Instance because the name does not fix a class.
        e.world.add<seeker>({.name = "seeker", .image = "a"})
            .collides<rt::Instance>("loner", &seeker::on_meet);
        // Gives no parent, so the kind gets group_base from its class.
        e.world.add_data<member>({.name = "joined", .image = "a"}, nullptr);
        // no_parent cuts that link for this kind only, though its C++ class still derives from
        // group_base.
        e.world.add_data<member>({.name = "loner", .image = "a", .no_parent = true}, nullptr);
    });
    g.start();
    auto& w = g.world();
    auto* joined = w.create("joined", 0, 0);
    auto* loner = w.create("loner", 0, 0);
    EXPECT_TRUE(joined->is<group_base>());
    // is<group_base>() follows the chain of kinds, not C++ inheritance, so two instances of the
    // same class answer differently.
    EXPECT_FALSE(loner->is<group_base>());
    EXPECT_EQ(w.count<group_base>(), 1);
    // It still changes in place into the kind of the group, its class being the same.
    w.change_kind(*loner, *w.kind("joined"), false);
    EXPECT_EQ(w.count<group_base>(), 2);
    // Changed back before the seeker appears, since its handler is bound to the kind "loner". All
    // three stand at (0, 0), but "joined" is a different kind, so one frame gives one meeting.
    w.change_kind(*loner, *w.kind("loner"), false);
    auto* s = w.create<seeker>(0, 0);
    g.run(1);
    EXPECT_EQ(s->met, 1) << "the handler found the kind registered after it";
}

// The names are checked when the game starts, not when a kind is registered, which is why "late"
// may be added after the kind that uses it.
TEST(Kinds, AnImageOrMaskNoArtHasStopsTheStartAndNamesEveryOne)
{
    struct Case {
        const char* image;
        const char* mask;
        bool starts;
    };
    const Case cases[] = {
        {"a", "", true},
        {"", "", true},
        {"late", "a", true}, // art registered after the kind but before the start
        {"missing_image", "", false},
        {"a", "missing_mask", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.image) + " / " + c.mask);
        auto g = fixtures::bare([&](rt::Engine& e) {
            e.world.add_room("r");
            fixtures::add_box(e.assets, "a", 8, 8);
            e.world.add<robot>({.name = "robot", .image = c.image, .mask = c.mask});
            e.world.add<robot_two>({.name = "robot_two"}); // inherits what its parent names
            fixtures::add_box(e.assets, "late", 4, 4);
        });
        if (c.starts) {
            g.start();
            // Creates the derived kind rather than robot, so the image it shows must have come
            // through the parent.
            auto* two = g.world().create<robot_two>(0, 0);
            EXPECT_EQ(two->image, g.engine().assets.image_id(c.image));
            continue;
        }
        try {
            g.start();
            // Reached only if start returned normally. It records the failure without throwing, so
            // the remaining cases still run.
            ADD_FAILURE() << "started";
        } catch (const std::logic_error& e) {
            // Picks the name the message must contain: with image "a", which exists, it is the
            // mask, so the last case looks for "missing_mask"; otherwise it is the image.
            const std::string missing = std::string(c.image) == "a" ? c.mask : c.image;
            // The colon matters: "robot_two: " does not contain "robot: ", so the message has to
            // name the kind that set the image or mask, not just the one that inherits it.
            EXPECT_NE(std::string(e.what()).find("robot: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
        }
    }
}
