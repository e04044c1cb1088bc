// A real run, started as the level menu starts one, and the ways it ends: a checkpoint, a lost
// robot, a pause, a clear. Menu's clicks and lookups work on the screens it reaches.
#pragma once

#include "menu_fixture.hpp"

#include "player/robot.hpp"
#include "run/targets.hpp"
#include "state/run_flow.hpp"

namespace live_run {

inline menu_fixture::MenuSetup on_title(std::string save = "")
{
    menu_fixture::MenuSetup s;
    s.room = "title_room";
    s.save = std::move(save);
    return s;
}

class LiveRun : public menu_fixture::Menu {
public:
    // The robot, loadout and difficulty the menus would have set, and the fade into the run.
    explicit LiveRun(int difficulty = 1, std::string save = "") : Menu(on_title(std::move(save)))
    {
        state::master_controller& m = mc();
        m.player = 1;
        m.runner_lvl = 1;
        m.runner_difficulty = difficulty;
        m.equip_leg = 1;
        m.damage_x = 1.5;
        g().world().create(*g().world().kind("trans_game"), 0, 0);
        EXPECT_TRUE(g().run_until([&] { return robot() != nullptr; }, 400)) << "no robot";
    }

    rt::Instance* robot() { return first("giga"); }

    // One frame of a careful pilot: the enemies and the tutorial wall are taken away as they come,
    // and the robot jumps at walls and gaps, so it lives until the test ends the run.
    void step()
    {
        w().destroy_all<run::enemy_parent>();
        for (const char* k : {"nurikabe_wall", "enemy_shot"})
            if (const rt::Kind* kind = w().kind(k)) w().destroy_all(*kind);
        if (auto* r = w().first<player::giga>()) {
            const bool grounded = !r->free_at(r->x, r->y + 1);
            const bool wall = !r->free_at(r->x + 24, r->y - 2);
            const bool pit = r->free_at(r->x + 14, r->y + 24);
            if (grounded && (wall || pit)) g().press(rt::Key::space);
        }
        g().run(1);
    }
    bool play_until(const std::function<bool()>& done, int max_frames)
    {
        for (int f = 0; f < max_frames; ++f) {
            step();
            if (done()) return true;
        }
        return false;
    }
    rt::Audio& audio() { return g().engine().audio; }

    // Plays on until a checkpoint taken with the robot in the run has saved it and read the
    // account back.
    void reach_checkpoint()
    {
        ASSERT_TRUE(play_until([&] { return g().count("autosave") > 0 && robot() != nullptr; }, 900));
        ASSERT_TRUE(play_until([&] { return g().count("autosave") == 0; }, 30));
        ASSERT_TRUE(w().has_snapshot(state::kCheckpointSnapshot));
    }
    // The robot's life runs out; the death fade leads to the continue screen.
    void lose_robot()
    {
        ASSERT_NE(robot(), nullptr);
        rt::write_number(*robot(), "hp", 0);
        ASSERT_TRUE(g().run_until([&] { return g().room() == "continue_room"; }, 200));
        g().run(1);
        g().clear_sounds();
    }
    void pause()
    {
        g().press(rt::Key::escape);
        g().run(1);
        ASSERT_EQ(g().room(), "pause_room");
        g().run(1);
        g().clear_sounds();
    }
    bool any_run_tune() const
    {
        const rt::Audio& a = const_cast<LiveRun*>(this)->g().engine().audio;
        for (const char* t : {state::kLevelTheme, state::kBossIntro, state::kBossTheme, state::kLullaby})
            if (a.playing(t)) return true;
        return false;
    }
};

} // namespace live_run
