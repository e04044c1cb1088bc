// A whole live run played as a player would: the pilot jumps the pits, the walls it can clear and
// the bullets, hops over what rises under it, shoots down the walls too tall to jump and keeps
// firing.
#pragma once

#include "actors/arenas/arena.hpp"
#include "harness/harness.hpp"
#include "player/robot.hpp"
#include "state/master_controller.hpp"
#include "state/run_flow.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace pilot {

struct Pilot {
    harness::Game& g;
    int hits = 0;
    int64_t frame = 0;

    // True once the run is won.
    bool step()
    {
        auto* r = g.world().first<player::giga>();
        if (r) {
            const bool grounded = !r->free_at(r->x, r->y + 1);
            // A standing nurikabe is too tall to jump: it is shot down instead.
            const rt::Kind* nurikabe = g.world().kind("nurikabe_wall");
            const bool wall =
                !r->free_at(r->x + 24, r->y - 2) && !(nurikabe && r->meeting(r->x + 24, r->y - 2, *nurikabe));
            const bool pit = r->free_at(r->x + 14, r->y + 24);
            if (grounded && (wall || pit || danger(*r))) g.press(rt::Key::space);
            // A press fires; one every other frame keeps the shots coming (a held fire only charges).
            if (frame % 2 == 0) g.press(rt::Key::enter);
        }
        ++frame;
        const int64_t id = r ? r->id : 0;
        g.run(1);
        if (auto* after = g.world().find_as<player::giga>(id); after && after->hurt == 30) ++hits;
        return g.count("game_clear") > 0;
    }

    // A bullet close ahead at the robot's height, or something rising from below right under it.
    bool danger(const rt::Instance& r) const
    {
        for (const char* k : {"enemy_shot", "cannon_shot"})
            for (rt::Instance* s : g.all(k))
                if (s->x > r.x && s->x < r.x + 90 && s->y > r.y - 8 && s->y < r.y + 48) return true;
        for (rt::Instance* b : g.all("chirizuka_baka"))
            if (b->vspeed < 0 && b->x > r.x - 40 && b->x < r.x + 40 && b->y > r.y + 40 && b->y < r.y + 130)
                return true;
        return false;
    }
};

struct Outcome {
    bool cleared = false;
    int64_t frames = 0;
    std::string room;
    int hits = 0;
    int64_t coins = 0;
    std::vector<std::string> fights; // the arenas met, a stand-in's marked

    std::string fights_met() const
    {
        std::string met;
        for (const std::string& f : fights) met += (met.empty() ? "" : ", ") + f;
        return met.empty() ? "none" : met;
    }
};

inline harness::Options seeded(uint64_t seed)
{
    harness::Options o;
    o.seed = seed;
    return o;
}

// GIGA on the old city at a difficulty: what the level menu would set before the run.
inline void choose_run(int difficulty)
{
    auto& mc = state::mc();
    mc.runner_difficulty = difficulty;
    mc.runner_lvl = 1;
    mc.player = 1;
}

// On the continue screen: tops the coins up to 100 and buys a continue. The coins given.
inline int64_t pay_for_continue(bool& bought)
{
    auto& mc = state::mc();
    const int64_t before = mc.account_mon;
    mc.account_mon = std::max<int64_t>(mc.account_mon, 100);
    bought = state::buy_continue();
    return mc.account_mon - before;
}

// GIGA from the run's start until the clear, the continue screen or max_frames.
inline Outcome fly(int difficulty, uint64_t seed, int max_frames)
{
    harness::Game g(seeded(seed));
    choose_run(difficulty);
    const int64_t coins = state::mc().account_mon;
    Outcome out;
    g.on_created([&](rt::Instance& i) {
        if (i.is<actors::arena>())
            out.fights.push_back(i.kind->name() +
                                 (static_cast<actors::arena&>(i).stand_in ? " (stand-in)" : ""));
    });
    g.world().create("trans_game", 0, 0);
    Pilot p{g};
    for (int f = 0; f < max_frames; ++f) {
        if (p.step()) {
            out.cleared = true;
            break;
        }
        if (g.room() == "continue_room") break;
    }
    out.frames = g.world().frame();
    out.room = g.room();
    out.hits = p.hits;
    out.coins = state::mc().account_mon - coins;
    return out;
}

} // namespace pilot
