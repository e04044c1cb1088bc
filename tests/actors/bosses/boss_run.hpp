// A run in the real game that brings one arena: EASY with the robot at its place, the director
// stopped, and the arena created where the director would create it, right behind the pieces
// that are already scrolling. A simple pilot jumps over what the pieces hold.
#pragma once

#include "actors/arenas/arena.hpp"
#include "harness/harness.hpp"
#include "player/robot.hpp"
#include "run/director.hpp"
#include "state/run_flow.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace boss_run {

inline constexpr double kMarkerX = 528, kMarkerY = -32;
inline constexpr double kArenaX = kMarkerX - 3; // where a slot object sets its arena out

struct BossRun {
    harness::Game g;
    bool fire = false; // the pilot fires G.BLAST from its place: a press every other frame
    int ticks = 0;

    explicit BossRun(harness::Options o = {}) : g(o)
    {
        player::mc().player = 1;
        player::mc().runner_difficulty = 1;
        player::mc().runner_lvl = 1;
        g.world().goto_room("the_game");
        g.run(1);
        g.run_until([&] { return robot() != nullptr; }, 400);
        g.run(30); // landed at its place
        // The opening piece's tutorial wall stands in the pilot's way until shot down: gone here.
        for (const char* k : {"tutblock_fall", "tutblock_wall"})
            for (rt::Instance* i : g.all(k)) i->destroy();
        // Slot 0 of EASY is empty: the director waits there for good.
        if (auto* d = director()) d->countdown = 0;
    }

    rt::World& w() { return g.world(); }
    player::giga* robot() { return w().first<player::giga>(); }
    run::lvl_marker* director() { return w().first<run::lvl_marker>(); }
    state::music_object* music() { return w().first<state::music_object>(); }
    actors::arena* arena() { return w().first<actors::arena>(); }

    // One frame of the pilot: jumps at walls and pits, fires if asked.
    void frame()
    {
        if (fire && ticks++ % 2 == 0) g.press(rt::Key::enter);
        player::giga* r = robot();
        if (r && r->ground_below()) {
            const bool wall = !r->free_at(r->x + 24, r->y - 2);
            const bool pit = r->free_at(r->x + 14, r->y + 24);
            if (wall || pit) g.press(rt::Key::space);
        }
        g.run(1);
    }
    bool frames_until(const std::function<bool()>& pred, int max)
    {
        for (int f = 0; f < max; ++f) {
            if (pred()) return true;
            frame();
        }
        return pred();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) frame();
    }

    // Waits for the director's spot to come free, then sets the arena out there.
    actors::arena* bring(const std::string& kind)
    {
        frames_until([&] { return director() && director()->spot_free(); }, 2000);
        auto* a = w().create(kind, kArenaX, kMarkerY);
        return a && a->is<actors::arena>() ? static_cast<actors::arena*>(a) : nullptr;
    }
    // Runs until the arena halts; false if it never does.
    bool until_halt(int max = 600)
    {
        return frames_until([&] { return arena() && arena()->phase() == actors::Arena::fight; }, max);
    }

    // After a win: jumps for the health as it comes; true once it is taken.
    bool take_octet(int max = 400)
    {
        return frames_until(
            [&] {
                rt::Instance* o = g.first("octet");
                player::giga* r = robot();
                if (o && r && r->ground_below() && o->x > r->x + 20 && o->x < r->x + 40)
                    g.press(rt::Key::space);
                return o == nullptr;
            },
            max);
    }

    // The robot lost in the middle of a fight and a continue bought: back in the run, restored
    // from the checkpoint. False if any step of that does not come.
    bool die_and_buy_continue()
    {
        player::mc().account_mon = 100;
        if (!robot()) return false;
        robot()->hp = 0;
        if (!g.run_until([&] { return g.room() == "continue_room"; }, 400)) return false;
        if (!state::buy_continue()) return false;
        if (!g.run_until([&] { return g.room() == "the_game" && robot(); }, 100)) return false;
        g.run(2);
        return true;
    }

    int count(const char* kind) { return g.count(kind); }
    // Of a kind, those at or right of the arena: what the arena set out, not what earlier pieces did.
    int count_on_arena(const char* kind)
    {
        int n = 0;
        for (rt::Instance* i : g.all(kind))
            if (arena() && i->x >= arena()->x) ++n;
        return n;
    }
    int plays(const std::string& sound)
    {
        int n = 0;
        for (const auto& s : g.sounds_started())
            if (s == sound) ++n;
        return n;
    }
};

// A fight brought to its halt: the run, and the arena it stands in.
struct ArenaFight {
    BossRun r;
    actors::arena* a = nullptr;
    ArenaFight(const char* arena, bool fire)
    {
        r.fire = fire;
        a = r.bring(arena);
        EXPECT_NE(a, nullptr);
        EXPECT_TRUE(r.until_halt());
    }
};

} // namespace boss_run
