// The frame benchmark's pilot: plays a live run through the engine's input as a player would
// (jumps the pits, the walls it can clear, the bullets and what rises under it, shoots down the
// walls too tall to jump, keeps firing, hops while a boss stands above its shots' line), and is
// kept at full life, so a run goes the same way every time it is measured.
#pragma once

#include "actors/arenas/arena.hpp"
#include "player/robot.hpp"
#include "runtime/engine.hpp"
#include "runtime/fields.hpp"
#include "state/codes.hpp"

#include <algorithm>
#include <vector>

namespace bench {

struct FramePilot {
    static constexpr double kLedgeAbove = 24;    // the robot stands this far above a wall's top or more
    static constexpr double kPushedBackTo = 120; // its place is 152
    rt::Engine& e;
    int64_t frame = 0;
    std::vector<rt::Key> held; // pressed for the frame just run, let go before the next

    // Before each frame's input is read.
    void before_frame()
    {
        for (rt::Key k : held) e.input.key(k, false);
        held.clear();
        ++frame;
        auto* r = e.world.first<player::giga>();
        if (!r) return;
        r->hp = std::max(r->hp, state::kFullLife);
        // A press fires; one every other frame keeps the shots coming (a held fire only charges).
        if (frame % 2 == 0) press(rt::Key::enter);
        if (!r->ground_below()) return;
        // A standing nurikabe is too tall to jump from the ground before it: it is shot down instead.
        // From a ledge as high as its top the shots fly over it, and it is only a step to jump.
        const rt::Kind* nurikabe = e.world.kind("nurikabe_wall");
        const rt::Instance* tall = nurikabe ? r->meeting(r->x + 24, r->y - 2, *nurikabe) : nullptr;
        const bool wall = !r->free_at(r->x + 24, r->y - 2) && (!tall || r->y < tall->y - kLedgeAbove);
        // One that has caught the robot on its top and pushes it back anyway is shot down at once,
        // as a charged shot would: the run goes on, the wall's own defeat and all.
        if (tall && r->x < kPushedBackTo) rt::write_number(*const_cast<rt::Instance*>(tall), "hp", 0);
        const bool pit = r->free_at(r->x + 14, r->y + 24);
        const auto* a = e.world.first<actors::arena>();
        const bool fight = a && a->phase() == actors::Arena::fight;
        if (wall || pit || fight || danger(*r)) press(rt::Key::space);
    }

    void press(rt::Key k)
    {
        e.input.key(k, true);
        held.push_back(k);
    }

    // A bullet close ahead at the robot's height, or something rising from below right under it.
    bool danger(const rt::Instance& r) const
    {
        bool seen = false;
        for (const char* name : {"enemy_shot", "cannon_shot"})
            if (const rt::Kind* k = e.world.kind(name))
                e.world.each(*k, [&](rt::Instance& s) {
                    seen = seen || (s.x > r.x && s.x < r.x + 90 && s.y > r.y - 8 && s.y < r.y + 48);
                });
        if (const rt::Kind* k = e.world.kind("chirizuka_baka"))
            e.world.each(*k, [&](rt::Instance& b) {
                seen = seen || (b.vspeed < 0 && b.x > r.x - 40 && b.x < r.x + 40 && b.y > r.y + 40 &&
                                b.y < r.y + 130);
            });
        return seen;
    }
};

} // namespace bench
