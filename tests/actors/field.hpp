// The real game booted headless in an empty room with the run room's zones, terrain blocks placed
// by the test and the real robot: what the enemies, hazards and pickups need around them.
#pragma once

#include "harness/harness.hpp"
#include "player/character_spawn.hpp"
#include "player/rig.hpp"
#include "player/robot.hpp"
#include "run/level_piece.hpp"
#include "run/targets.hpp"

#include <functional>
#include <map>
#include <string>

namespace field {

inline constexpr const char* kRoom = "actors_test_room";
inline constexpr double kGroundTop = rig::kGroundTop;

// A piece of terrain that stays put, or scrolls left like a level piece.
struct ground : rt::Object<ground, run::lvl_parent> {
    double scroll = 0;
    void on_create() override {}
    void on_begin_step() override {}
    void on_step() override {}
    void on_end_step() override { x -= scroll; }
    void on_outside_room() override {}
    void on_destroy() override {}
};

// The run room's zones, where the run room has them.
struct ZoneAt {
    const char* kind;
    double x, y;
};
inline constexpr ZoneAt kZones[] = {{"keep_zone", -64, -64},
                                    {"activate_zone", 432, -128},
                                    {"activate_zone_b", 528, -128},
                                    {"activate_zone_c", 240, -128}};

class Field {
public:
    // `extra` registers the test's own kinds before the world starts.
    explicit Field(std::function<void(rt::Engine&)> extra = {}, uint64_t seed = 1) : g_(options(extra, seed))
    {
        g_.world().goto_room(kRoom);
        g_.run(1);
        for (const ZoneAt& z : kZones) w().create(z.kind, z.x, z.y);
    }

    harness::Game& g() { return g_; }
    rt::World& w() { return g_.world(); }
    state::master_controller& mc() { return player::mc(); }
    player::giga* robot() { return w().first<player::giga>(); }
    void run(int frames = 1) { g_.run(frames); }

    ground* block(double x, double y, int wd, int ht, double scroll = 0)
    {
        rig::add_box(g_.engine().assets, rig::box_name(wd, ht), wd, ht);
        auto* b = w().create<ground>(x, y);
        b->set_image(rig::box_name(wd, ht));
        b->scroll = scroll;
        return b;
    }
    // The standard floor, wider than the screen.
    ground* floor(double scroll = 0) { return block(-200, kGroundTop, 1000, 72, scroll); }

    // The real spawn; the robot stands at its place on the floor after this.
    player::giga* standing(int robot_number = 1)
    {
        floor();
        mc().player = robot_number;
        w().create<player::character_spawn>(0, 0);
        run(41);
        return robot();
    }

    template <class T = rt::Instance> T* make(std::string_view kind, double x, double y)
    {
        rt::Instance* i = w().create(kind, x, y);
        made_[i] = i->id;
        return static_cast<T*>(i);
    }
    // Whether something this field made still exists; never reads a removed instance.
    bool alive(const rt::Instance* i)
    {
        auto it = made_.find(i);
        return it != made_.end() && g_.world().find(it->second) == i;
    }
    int count(std::string_view kind) { return g_.count(kind); }
    int sounds(const std::string& name)
    {
        int n = 0;
        for (const auto& s : g_.sounds_started()) n += s == name;
        return n;
    }

private:
    static harness::Options options(std::function<void(rt::Engine&)> extra, uint64_t seed)
    {
        harness::Options o;
        o.seed = seed;
        o.before_start = [extra](rt::Engine& e) {
            e.world.add_room(kRoom);
            rig::add_robot_images(e.assets);
            e.world.add<ground>({.name = "field_ground"});
            if (extra) extra(e);
        };
        return o;
    }
    harness::Game g_;
    std::map<const rt::Instance*, int64_t> made_;
};

} // namespace field
