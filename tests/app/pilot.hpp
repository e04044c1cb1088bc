// A whole live run played as a player would: the pilot jumps the pits, the walls it can clear and
// the bullets, hops over what rises under it, shoots down the nurikabe walls and keeps firing; in
// a boss fight it jumps whenever it is on its feet. The look-ahead pilot (planner.hpp) plays
// these choices unless it finds better ones.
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

// One frame of input: these bits of it jump and fire.
constexpr uint8_t kJump = 1, kFire = 2;

struct Pilot {
    harness::Game& g;
    int hits = 0;
    int64_t frame = 0;

    // This frame's input.
    uint8_t decide() const
    {
        uint8_t in = 0;
        auto* r = g.world().first<player::giga>();
        if (!r) return in;
        const bool grounded = !r->free_at(r->x, r->y + 1);
        // A standing nurikabe is too tall to jump: it is shot down instead.
        const rt::Kind* nurikabe = g.world().kind("nurikabe_wall");
        const bool wall =
            !r->free_at(r->x + 24, r->y - 2) && !(nurikabe && r->meeting(r->x + 24, r->y - 2, *nurikabe));
        const bool pit = r->free_at(r->x + 14, r->y + 24);
        // Nor is it jumped at: the shots must meet it before it pushes the robot off the screen.
        bool shooting_wall = false;
        for (const char* k : {"nurikabe_wall", "nurikabe_fall"})
            for (rt::Instance* w : g.all(k))
                if (w->x > r->x - 16 && w->x < r->x + 200 && w->y > r->y - 40) shooting_wall = true;
        // In a fight the boss stands above the shots' line more often than not: jump to meet it.
        const auto* a = g.world().first<actors::arena>();
        const bool fight = a && a->phase() == actors::Arena::fight;
        if (grounded && (pit || fight || (!shooting_wall && (wall || danger(*r))))) in |= kJump;
        // A press fires; one every other frame keeps the shots coming (a held fire only charges).
        if (frame % 2 == 0) in |= kFire;
        return in;
    }

    // Plays one frame of this input, counting a hit taken in it. True once the run is won.
    bool play(uint8_t in)
    {
        if (in & kJump) g.press(rt::Key::space);
        if (in & kFire) g.press(rt::Key::enter);
        auto* r = g.world().first<player::giga>();
        ++frame;
        const int64_t id = r ? r->id : 0;
        g.run(1);
        if (auto* after = g.world().find_as<player::giga>(id); after && after->hurt == 30) ++hits;
        return g.count("game_clear") > 0;
    }
    bool step() { return play(decide()); }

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

// GIGA on the old city at a difficulty, fitted as the equipment screen's SELECT leaves it: GIGA's
// own legs (L.BOOST) unless told otherwise, and every hit at 1.5 unless the body is B.SHIELD.
struct Fit {
    state::Body body = state::Body::none;
    state::Leg leg = state::Leg::boost;
    int arm = 0;
};
inline void choose_run(int difficulty, Fit fit = {})
{
    auto& mc = state::mc();
    mc.runner_difficulty = difficulty;
    mc.runner_lvl = 1;
    mc.player = 1;
    mc.equip_body = static_cast<int>(fit.body);
    mc.equip_leg = static_cast<int>(fit.leg);
    mc.equip_arm = fit.arm;
    mc.damage_x = fit.body == state::Body::shield ? 1 : 1.5;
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

} // namespace pilot
