// Rooms and snapshots: changes at the end of the frame, no destroy handlers, exact restores.
#include "harness/fixtures.hpp"

#include <gtest/gtest.h>

using fixtures::log;

namespace {
struct keeper : rt::Object<keeper> {
    int frames = 0;
    void on_step() override { ++frames; }
};
struct thing : rt::Object<thing> {
    double hp = 42;
    std::string label = "a";
    int64_t partner = 0;
    void on_create() override { log().push_back("thing:create"); }
    void on_destroy() override { log().push_back("thing:destroy"); }
    void fields(rt::Fields& f) override
    {
        Instance::fields(f);
        f.field("hp", hp);
        f.field("label", label);
        f.field("partner", partner);
    }
};
struct goer : rt::Object<goer> {
    void on_step() override
    {
        rt::world().goto_room("second");
        log().push_back("goer still running");
    }
};

harness::Game rooms_world()
{
    return fixtures::bare([](rt::Engine& e) {
        fixtures::add_box(e.assets, "box", 4, 4);
        e.world.add<keeper>({.name = "keeper", .persistent = true});
        e.world.add<thing>({.name = "thing", .image = "box"});
        e.world.add<goer>({.name = "goer"});
        e.world.add_room("first").place("thing", 10, 20).place("goer", 0, 0);
        e.world.add_room("second").place("thing", 30, 40, 2, 3);
    });
}

// Every field, built-ins included, as text.
std::string dump(rt::Instance& i)
{
    std::string out;
    rt::each_field(i, [&](const rt::FieldRef& f) {
        out += std::string(f.name) + "=";
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, std::string>)
                    out += *p;
                else if constexpr (std::is_same_v<T, bool>)
                    out += *p ? "1" : "0";
                else
                    out += std::to_string(*p);
            },
            f.place);
        out += " ";
    });
    return out;
}
std::string dump_world(rt::World& w)
{
    std::string s = w.current_room().name + "|";
    for (auto* i : w.all()) {
        if (i->persistent) continue;
        s += i->kind->name() + "#" + std::to_string(i->order) + " " + dump(*i) + "|";
    }
    return s;
}
} // namespace

TEST(Rooms, ChangeAtFrameEndWithoutDestroyHandlersKeepingPersistentInstances)
{
    auto g = rooms_world();
    g.engine().world.create(g.world().kind_or_throw("keeper"), 0,
                            0); // before the first room, as start-up does
    log().clear();
    g.start();
    EXPECT_EQ(log(), (std::vector<std::string>{"thing:create"}));
    log().clear();
    g.run(1);
    EXPECT_EQ(log(), (std::vector<std::string>{"goer still running", "thing:create"}));
    EXPECT_EQ(g.room(), "second");
    EXPECT_EQ(g.count("goer"), 0);
    auto* t = g.first("thing");
    EXPECT_DOUBLE_EQ(t->x, 30);
    EXPECT_DOUBLE_EQ(t->yscale, 3);
    EXPECT_EQ(g.count("keeper"), 1);
    EXPECT_EQ(g.world().previous_room()->name, "first");
}

TEST(Snapshots, ARestoredWorldEqualsTheSavedOneFieldByField)
{
    auto g = fixtures::bare([](rt::Engine& e) {
        fixtures::add_box(e.assets, "box", 4, 4);
        e.world.add<thing>({.name = "thing", .image = "box"});
        e.world.add<keeper>({.name = "keeper", .persistent = true});
        e.world.add_room("first");
        e.world.add_room("second");
    });
    g.start();
    auto& w = g.world();
    auto* k = w.create<keeper>(0, 0);
    auto* a = w.create<thing>(1, 2);
    auto* b = w.create<thing>(3, 4);
    int64_t a_id = a->id;
    a->hp = 7.25;
    a->label = "é#b";
    a->partner = b->id;
    b->set_motion(45, 3);
    b->gravity = 0.5;
    b->alpha = 0.25;
    g.run(2);
    w.save_snapshot("autosave1");
    std::string saved = dump_world(w);
    int keeper_frames = k->frames;
    // Change everything, move rooms, make and remove things.
    a->hp = 0;
    w.destroy(*b);
    w.create<thing>(99, 99);
    w.goto_room("second");
    g.run(3);
    log().clear();
    w.restore_snapshot("autosave1");
    g.run(1); // the restore applies at the end of this frame, running no handlers
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(dump_world(w), saved);
    EXPECT_EQ(g.room(), "first");
    EXPECT_GT(k->frames, keeper_frames); // persistent instances are not part of it
    // The objects were replaced by copies: find them again by id, as game code does.
    auto* a2 = w.find(a_id);
    ASSERT_NE(a2, nullptr);
    EXPECT_NE(w.find(static_cast<thing*>(a2)->partner), nullptr); // ids survive, so references do
    // A restored world runs on from there.
    g.run(1);
    EXPECT_EQ(w.count<thing>(), 2);
    // A name never saved does nothing.
    w.restore_snapshot("pause");
    g.run(1);
    EXPECT_EQ(w.count<thing>(), 2);
}
