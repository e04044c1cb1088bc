// The fighting pilot of the boss tests: it taps fire at a player's pace, three times a second
// (GIGA's shots come one a press, at most three in flight), and, for the bosses that stand above its shots'
// line, jumps as soon as it is back on its feet. It keeps its place; it counts the hits it takes.
#pragma once

#include "actors/bosses/boss_run.hpp"

namespace boss_run {

struct Fighter {
    BossRun& r;
    bool jumps = false;
    int tap_every = 10;
    int frames = 0;
    int hits = 0;           // counted hits taken
    double lost = 0;        // life they took
    bool keep_alive = true; // the life is given back after each hit, so the fight runs its course

    void frame()
    {
        ++frames;
        r.g.release(rt::Key::enter);
        if (frames % tap_every == 0) r.g.press(rt::Key::enter);
        player::giga* g = r.robot();
        if (jumps && g && g->ground_below()) r.g.press(rt::Key::space);
        const double hp = g ? g->hp : 0;
        const int hurt = g ? g->hurt : 0;
        r.g.run(1);
        if (g && g == r.robot() && g->hurt > hurt) {
            ++hits;
            lost += hp - g->hp;
            if (keep_alive) g->hp = hp;
        }
    }
    bool until(const std::function<bool()>& pred, int max)
    {
        for (int i = 0; i < max; ++i) {
            if (pred()) return true;
            frame();
        }
        return pred();
    }
};

} // namespace boss_run
