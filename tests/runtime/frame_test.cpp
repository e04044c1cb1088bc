// The frame cycle: stage order, creation and removal inside handlers.
#include "harness/fixtures.hpp"

#include <gtest/gtest.h>

using fixtures::log;

namespace {

struct logger : rt::Object<logger> {
    std::string tag = "L";
    void on_create() override { log().push_back(tag + ":create"); }
    void on_begin_step() override { log().push_back(tag + ":begin"); }
    void on_step() override { log().push_back(tag + ":step"); }
    void on_end_step() override { log().push_back(tag + ":end"); }
    void on_draw() override { log().push_back(tag + ":draw"); }
    void on_destroy() override { log().push_back(tag + ":destroy"); }
};

// Makes a child during its step: the child runs its later stages in this frame only.
struct spawner : rt::Object<spawner> {
    int made = 0;
    void on_step() override
    {
        if (made++) return;
        auto* c = rt::world().create<logger>(0, 0);
        c->tag = "C";
        c->hspeed = 2;
        log().push_back("C seen at once: " + std::to_string(rt::world().count<logger>()));
    }
};

// Removes itself, then goes on with its handler.
struct quitter : rt::Object<quitter> {
    void on_step() override
    {
        destroy();
        log().push_back(std::string("after destroy, alive=") + (alive() ? "1" : "0") +
                        " found=" + (rt::world().exists<quitter>() ? "1" : "0"));
        destroy(); // twice: still one destroy handler
    }
    void on_destroy() override { log().push_back("quitter:destroy"); }
};

struct family : rt::Object<family> {
    void on_destroy() override { log().push_back("family:destroy " + std::to_string(id)); }
};
struct family_child : rt::Object<family_child, family> {};
// A family member that removes the whole family, itself included.
struct family_ender : rt::Object<family_ender, family> {
    void on_step() override { rt::world().destroy_all<family>(); }
};

} // namespace

TEST(Frame, StagesRunInOrderAndANewInstanceJoinsLaterStagesOnly)
{
    auto g = fixtures::bare([](rt::Engine& e) {
        e.world.add_room("r");
        e.world.add<logger>({.name = "logger"});
        e.world.add<spawner>({.name = "spawner"});
        e.world.room("r")->place("spawner", 0, 0);
    });
    g.start();
    g.run(1);
    // The tag is set after creation returns, so the creation handler still saw the default.
    EXPECT_EQ(log(), (std::vector<std::string>{"L:create", "C seen at once: 1", "C:end", "C:draw"}));
    auto* c = g.world().first<logger>();
    ASSERT_NE(c, nullptr);
    // It moved in its creation frame: a shot made with a speed is already under way.
    EXPECT_DOUBLE_EQ(c->x, 2);
    log().clear();
    g.run(1);
    EXPECT_EQ(log(), (std::vector<std::string>{"C:begin", "C:step", "C:end", "C:draw"}));
}

TEST(Frame, DestroyInsideAHandlerRunsTheDestroyHandlerOnceAndTheHandlerGoesOn)
{
    auto g = fixtures::bare([](rt::Engine& e) {
        e.world.add_room("r");
        e.world.add<quitter>({.name = "quitter"});
        e.world.room("r")->place("quitter", 0, 0);
    });
    g.start();
    g.run(2);
    EXPECT_EQ(log(), (std::vector<std::string>{"quitter:destroy", "after destroy, alive=0 found=0"}));
}

TEST(Frame, DestroyAllOfAKindIncludesDerivedKindsAndTheCallerOnce)
{
    auto g = fixtures::bare([](rt::Engine& e) {
        e.world.add_room("r");
        e.world.add<family>({.name = "family"});
        e.world.add<family_child>({.name = "family_child"});
        e.world.add<family_ender>({.name = "family_ender"});
        e.world.room("r")->place("family", 0, 0).place("family_ender", 0, 0).place("family_child", 0, 0);
    });
    g.start();
    auto ids = g.world().members_copy(g.world().kind_or_throw("family"));
    ASSERT_EQ(ids.size(), 3u);
    std::vector<std::string> expected;
    for (auto* i : ids) expected.push_back("family:destroy " + std::to_string(i->id));
    g.run(3);
    EXPECT_EQ(log(), expected);
    EXPECT_EQ(g.count("family"), 0);
}

TEST(Frame, IdsAreNeverReusedAndCreationOrderIsKept)
{
    auto g = fixtures::bare([](rt::Engine& e) {
        e.world.add_room("r");
        e.world.add<logger>({.name = "logger"});
    });
    g.start();
    auto& w = g.world();
    auto* a = w.create<logger>(0, 0);
    int64_t first_id = a->id;
    a->destroy();
    g.run(1);
    auto* b = w.create<logger>(0, 0);
    auto* c = w.create<logger>(0, 0);
    EXPECT_GT(b->id, first_id);
    EXPECT_EQ(w.find(first_id), nullptr);
    EXPECT_EQ(w.first<logger>(), b);
    EXPECT_LT(b->order, c->order);
}
