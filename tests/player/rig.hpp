// A run without the director: the real game booted headless in an empty room, with terrain
// blocks placed by the test, the real spawn, and counters for the effects the robot makes.
#pragma once

#include "harness/fixtures.hpp"
#include "harness/harness.hpp"
#include "player/character_spawn.hpp"
#include "player/jump_button.hpp"
#include "player/robot.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace rig {

inline constexpr const char* kRoom = "player_test_room";
inline constexpr double kGroundTop = 224; // the standard ground line of a run
inline constexpr double kStandY = kGroundTop - 48;

// A terrain block: a level piece that stays put, or scrolls left like one.
struct block : rt::Object<block, player::lvl_parent> {
    double scroll = 0;
    void on_create() override {}
    void on_begin_step() override {}
    void on_step() override {}
    void on_end_step() override { x -= scroll; }
    void on_outside_room() override {}
    void on_destroy() override {}
};

// A solid that is not a level piece, like a standing wall hazard.
struct hazard_wall : rt::Object<hazard_wall, rt::Instance> {};

// An attacker with the player hit rule: hurts only while the robot's hurt is 0 or less.
struct spike : rt::Object<spike, rt::Instance> {
    double damage = 4;
    void on_touch(player::giga& robot)
    {
        if (robot.hurt > 0) return;
        robot.hurt = 30;
        robot.hp -= damage * player::mc().damage_x;
    }
};

// Stands in for an effect kind another part builds (the harness counts what is made).
struct counted : rt::Object<counted, rt::Instance> {};

// Holds the robot's speed at -0.5 or below each frame, as the lift that streams up past it does.
struct slow_lift : rt::Object<slow_lift, rt::Instance> {
    void on_step() override
    {
        if (auto* r = rt::world().first<player::giga>(); r && r->vspeed > -0.5) r->vspeed = -0.5;
    }
};

struct a_shot : rt::Object<a_shot, player::shots_parent> {};

// Stands in for a shot kind not built yet, carrying the `flag` some actions set.
struct counted_shot : rt::Object<counted_shot, player::shots_parent> {
    double flag = 0;
    void fields(rt::Fields& f) override
    {
        Instance::fields(f);
        f.field("flag", flag);
    }
};

inline const char* kShotStandIns[] = {
    "g_shot",    "g_shot_2",  "g_shot_2a", "g_shot_2b", "g_shot_2c", "t_shot",    "t_shot_2a", "t_shot_2b",
    "p_shot",    "p_shot_2a", "p_shot_2b", "p_shot_2c", "p_shot_2d", "p_shot_2e", "p_shot_2f", "p_shot_2g",
    "p_shot_2h", "z_shot",    "z_shot_2",  "d_shot",    "d_shot_2",  "m_shot",    "m_shot_2",  "e_shot_a",
    "e_shot_b",  "e_shot_c",  "e_shot_d",  "e_shot_e",  "e_shot_2",  "e_shot_2a", "y_shot_a",  "y_shot_b",
    "y_shot_c",  "y_shot_d",  "y_shot_e",  "y_shot_2"};

inline const char* kStandIns[] = {
    "jet_effect", "f_drift_effect", "drift_effect", "float_effect",     "j_boost_effect",   "boost_effect",
    "death",      "d_splod1",       "d_splod2",     "d_splod3",         "d_splod4",         "d_splod5",
    "d_splod6",   "d_splod7",       "d_splod8",     "show_jump_button", "show_shoot_button"};

inline std::string box_name(int w, int h)
{
    return "rig_box_" + std::to_string(w) + "x" + std::to_string(h);
}

using fixtures::add_box;

// Robot images, where the art does not provide them yet, so tests can tell the poses apart.
inline void add_robot_images(rt::Assets& a)
{
    for (const char* k : player::kRobotKinds)
        for (std::string pose : {"_run1", "_run2", "_run3", "_run4", "_stand", "_jump"}) {
            add_box(a, k + pose, 32, 48);
            add_box(a, k + pose + "_s", 32, 48);
        }
    add_box(a, "myria_jump_2", 32, 48);
}

class Rig {
public:
    // `extra` registers a test's own kinds beside the rig's.
    explicit Rig(rt::Platform platform = rt::Platform::desktop, std::function<void(rt::Engine&)> extra = {})
        : g_(options(platform, std::move(extra)))
    {
        g_.clear_created();
        g_.world().goto_room(kRoom);
        g_.run(1);
    }

    // A new run in the same game: the room entered again, the loadout and run state as at start.
    void fresh(rt::Platform platform = rt::Platform::desktop)
    {
        auto& m = mc();
        m.reset_run();
        m.options_cont_mobile = m.options_cont_show = 0;
        m.settings_platform = static_cast<int>(platform);
        rt::sys().platform = platform;
        w().goto_room(kRoom);
        g_.run(1);
        g_.clear_created();
        g_.engine().input.release_all();
        g_.clear_sounds();
    }

    harness::Game& g() { return g_; }
    rt::World& w() { return g_.world(); }
    state::master_controller& mc() { return player::mc(); }
    player::giga* robot() { return w().first<player::giga>(); }
    player::jump_button* button() { return w().first<player::jump_button>(); }
    // Instances of a kind made since the rig started or the last fresh run, stand-in or real.
    int made(const std::string& kind) { return g_.created(kind); }
    int image_id(const std::string& name) { return g_.engine().assets.image_id(name); }

    block* ground(double x, double y, int wd, int ht, double scroll = 0)
    {
        add_box(g_.engine().assets, box_name(wd, ht), wd, ht);
        auto* b = w().create<block>(x, y);
        b->set_image(box_name(wd, ht));
        b->scroll = scroll;
        return b;
    }
    hazard_wall* hazard(double x, double y, int wd, int ht)
    {
        add_box(g_.engine().assets, box_name(wd, ht), wd, ht);
        auto* b = w().create<hazard_wall>(x, y);
        b->set_image(box_name(wd, ht));
        return b;
    }
    // The standard floor, wider than the screen.
    block* floor() { return ground(-200, kGroundTop, 1000, 72); }

    // Runs the real spawn for a robot number; the robot exists after this frame.
    player::giga* spawn(int robot_number = 1)
    {
        mc().player = robot_number;
        w().create<player::character_spawn>(0, 0);
        g_.run(1);
        return robot();
    }
    // Spawned on the floor and walked to its place.
    player::giga* standing(int robot_number = 1)
    {
        floor();
        auto* r = spawn(robot_number);
        g_.run(40);
        return r;
    }
    int sounds(const std::string& name)
    {
        int n = 0;
        for (const auto& s : g_.sounds_started()) n += s == name;
        return n;
    }

private:
    static harness::Options options(rt::Platform platform, std::function<void(rt::Engine&)> extra)
    {
        harness::Options o;
        o.platform = platform;
        o.before_start = [extra = std::move(extra)](rt::Engine& e) {
            if (extra) extra(e);
            e.world.add_room(kRoom);
            add_robot_images(e.assets);
            add_box(e.assets, "rig_spike", 8, 8);
            e.world.add<block>({.name = "rig_block"});
            e.world.add<hazard_wall>({.name = "rig_hazard_wall", .solid = true});
            e.world.add<spike>({.name = "rig_spike", .image = "rig_spike"})
                .collides<player::giga>(&spike::on_touch);
            e.world.add<a_shot>({.name = "rig_shot"});
            e.world.add<slow_lift>({.name = "rig_slow_lift"});
            for (const char* k : kStandIns)
                if (!e.world.kind(k)) e.world.add_data<counted>({.name = k}, nullptr);
            for (const char* k : kShotStandIns)
                if (!e.world.kind(k)) e.world.add_data<counted_shot>({.name = k}, nullptr);
        };
        return o;
    }
    harness::Game g_;
};

} // namespace rig
