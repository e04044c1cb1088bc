// A run room without the other subsystems: the game's rooms, the state kinds and the art, with
// small stand-ins for the robot, its life bar, the final boss's text and the leftovers a run-end
// fade removes.
#pragma once

#include "state_fixture.hpp"

#include "app/subsystems.hpp"
#include "runtime/engine.hpp"
#include "state/links.hpp"
#include "state/run_flow.hpp"

#include <map>

namespace run_fixture {

// The robot, as far as the run flow sees it: a position and a life.
struct robot : rt::Object<robot, rt::Instance>, state::Mended {
    double hp = 42;
    void fields(rt::Fields& f) override
    {
        Instance::fields(f);
        f.field("hp", hp);
    }
    double& mended_value() override { return hp; }
};

struct lifebar : rt::Object<lifebar, rt::Instance>, state::Mended {
    double life = 335;
    void fields(rt::Fields& f) override
    {
        Instance::fields(f);
        f.field("life", life);
    }
    double& mended_value() override { return life; }
};

// Counts the removals of the kinds the fades clear away.
struct leftover : rt::Object<leftover, rt::Instance> {
    void on_destroy() override { ++removed()[kind->name()]; }
    static std::map<std::string, int>& removed()
    {
        static std::map<std::string, int> m;
        return m;
    }
};
struct a_shot : rt::Object<a_shot, leftover> {}; // a robot's shot, a kind derived from shots_parent

// The final boss's text: it asks for the lullaby, and its removal starts the last fight.
struct chirizuka_text : rt::Object<chirizuka_text, rt::Instance> {
    void on_create() override { state::music_object::ask_lullaby(); }
    void on_destroy() override { state::music_object::set(state::Music::boss_fight); }
};

inline constexpr const char* kRooms[] = {
    "title_room", "play",          "select",     "get_equipped",  "runner_levels", "loading_room", "the_game",
    "pause_room", "continue_room", "clear_room", "passcode_room", "options_room",  "shop_room",
};

inline constexpr const char* kLeftovers[] = {"jump_button", "crash",     "heal_effect",  "mon_effect",
                                             "dust_effect", "object269", "b_button_test"};

class RunRoom {
public:
    explicit RunRoom(rt::Platform platform = rt::Platform::desktop) : g_(options(platform))
    {
        leftover::removed().clear();
        g_.start();
        g_.world().create<state::master_controller>(0, 0);
        mc().runner_lvl = 1;
        g_.world().goto_room("the_game");
        g_.run(1);
    }

    harness::Game& g() { return g_; }
    rt::World& w() { return g_.world(); }
    state::master_controller& mc() { return *g_.first<state::master_controller>(); }
    state::music_object* music() { return w().first<state::music_object>(); }
    robot* bot() { return w().first<robot>(); }
    rt::Audio& audio() { return g_.engine().audio; }
    int removed(const std::string& kind) { return leftover::removed()[kind]; }
    int plays(const std::string& sound)
    {
        int n = 0;
        for (const auto& s : g_.sounds_started())
            if (s == sound) ++n;
        return n;
    }
    rt::Instance* make(const char* kind, double x = 0, double y = 0) { return w().create(kind, x, y); }
    // Runs until the room is the named one; the frames it took, or -1.
    int frames_until_room(const std::string& room, int max = 400)
    {
        for (int i = 1; i <= max; ++i) {
            g_.run(1);
            if (g_.room() == room) return i;
        }
        return -1;
    }

private:
    static harness::Options options(rt::Platform platform)
    {
        harness::Options o;
        o.platform = platform;
        o.boot_game = false;
        o.before_start = [](rt::Engine& e) {
            art::register_all(e.assets);
            for (const char* r : kRooms) e.world.add_room(r);
            state::register_kinds(e.world);
            e.world.add<robot>({.name = "giga"});
            e.world.add<lifebar>({.name = "lifebar"});
            e.world.add<chirizuka_text>({.name = "chirizuka_text"});
            e.world.add<leftover>({.name = "shots_parent"});
            e.world.add<a_shot>({.name = "a_shot"});
            for (const char* k : kLeftovers) e.world.add_data<leftover>({.name = k}, nullptr);
        };
        return o;
    }
    harness::Game g_;
};

// The alpha a full-screen cover of this colour was drawn with in the last frame, or -1 when none
// was drawn.
inline double cover_alpha(RunRoom& r, rt::Color color)
{
    const int cover = r.g().engine().assets.image_id("cover16");
    double alpha = -1;
    for (const auto& c : r.g().engine().draw.world())
        if (c.type == rt::DrawCmd::Type::image && c.image == cover && c.xscale == 33 && c.yscale == 20 &&
            c.blend == color)
            alpha = c.alpha;
    return alpha;
}

} // namespace run_fixture
