// The real game booted headless on a menu room, with a save file of the test's choosing and
// clicks aimed at controls by kind.
#pragma once

#include "harness/harness.hpp"
#include "runtime/engine.hpp"
#include "state/master_controller.hpp"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace menu_fixture {

struct MenuSetup {
    std::string room = "play";
    rt::Platform platform = rt::Platform::desktop;
    std::string save;                               // the save file's text before start; empty: none
    std::function<void(rt::Engine&)> register_more; // test fixtures, after the game's kinds
};

class Menu {
public:
    explicit Menu(MenuSetup s = {}) : g_(options(s))
    {
        if (s.room != g_.room()) {
            g_.world().goto_room(s.room);
            g_.run(1);
        }
        g_.clear_sounds();
    }

    harness::Game& g() { return g_; }
    rt::World& w() { return g_.world(); }
    state::master_controller& mc() { return *g_.first<state::master_controller>(); }
    rt::Instance* first(std::string_view kind) { return g_.first(kind); }

    // The middle of the first instance's clickable image.
    std::pair<double, double> centre_of(std::string_view kind)
    {
        rt::Instance* i = g_.first(kind);
        EXPECT_NE(i, nullptr) << kind;
        if (!i) return {-100, -100};
        rt::Shape s = i->shape();
        return {(s.x0 + s.x1) / 2.0, (s.y0 + s.y1) / 2.0};
    }
    // A left click on the control, seen in the next frame, which runs.
    void click_on(std::string_view kind, int frames = 1)
    {
        auto [x, y] = centre_of(kind);
        g_.click(x, y);
        g_.run(frames);
    }
    void touch_on(std::string_view kind)
    {
        auto [x, y] = centre_of(kind);
        g_.touch(0, true, x, y);
        g_.touch(0, false, x, y);
        g_.run(1);
    }
    // Runs until the room changes (at most 30 frames) and says where it went.
    std::string leads_to()
    {
        const std::string from = g_.room();
        g_.run_until([&] { return g_.room() != from; }, 30);
        return g_.room();
    }
    std::vector<std::string> sounds() const { return g_.sounds_started(); }

private:
    static harness::Options options(const MenuSetup& s)
    {
        harness::Options o;
        o.platform = s.platform;
        const std::string save = s.save;
        auto more = s.register_more;
        o.before_start = [save, more](rt::Engine& e) {
            if (!save.empty()) std::ofstream(e.ini.folder() / state::kSaveFile) << save;
            if (more) more(e);
        };
        return o;
    }
    harness::Game g_;
};

} // namespace menu_fixture
