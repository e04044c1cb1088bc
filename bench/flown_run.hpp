// A whole run flown headless by the look-ahead pilot the tests use (tests/app/planner.hpp), played
// by the rules: no life given back, no wall taken away. Kept as each frame's input and what the
// frame left (the robot's place and life, how many instances), so the window can play the same
// run and tell at once when it goes another way.
#pragma once

#include "app/planner.hpp"
#include "runtime/engine.hpp"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace bench {

struct FlownRun {
    static constexpr const char* kStart = "trans_loading"; // from the loading screen, as a player starts
    int difficulty = 1;
    uint64_t seed = 1;
    bool cleared = false;
    std::vector<uint8_t> inputs;
    std::vector<std::string> states; // after each frame

    // What a frame left, alike headless and in the window when the run is the same.
    static std::string state_of(rt::Engine& e)
    {
        char line[96];
        const auto* r = e.world.first<player::giga>();
        std::snprintf(line, sizeof line, "%s %.2f %.2f %.2f %zu", e.world.current_room().name.c_str(),
                      r ? r->x : 0.0, r ? r->y : 0.0, r ? r->hp : 0.0, e.world.all().size());
        return line;
    }

    // Flies the run, then plays its inputs once more from a fresh start to note each frame's state.
    static FlownRun fly(int difficulty, uint64_t seed, int max_frames)
    {
        FlownRun run;
        run.difficulty = difficulty;
        run.seed = seed;
        {
            pilot::Flight f(difficulty, seed, {}, kStart);
            run.cleared = f.fly(max_frames).cleared;
            run.inputs = f.p->played;
        }
        pilot::Flight again(difficulty, seed, {}, kStart);
        for (uint8_t in : run.inputs) {
            again.p->step(in);
            run.states.push_back(state_of(again.g->engine()));
        }
        return run;
    }

    bool write(const std::string& path) const
    {
        std::ofstream out(path);
        out << difficulty << ' ' << seed << ' ' << cleared << ' ' << inputs.size() << '\n';
        for (size_t i = 0; i < inputs.size(); ++i) out << int{inputs[i]} << ' ' << states[i] << '\n';
        return static_cast<bool>(out);
    }

    // False when there is no such file or it does not hold the run asked for.
    bool read(const std::string& path)
    {
        std::ifstream in(path);
        size_t n = 0;
        int d = 0;
        uint64_t s = 0;
        if (!(in >> d >> s >> cleared >> n) || d != difficulty || s != seed) return false;
        in.ignore();
        inputs.clear();
        states.clear();
        for (std::string line; inputs.size() < n && std::getline(in, line);) {
            std::istringstream fields(line);
            int input = 0;
            fields >> input;
            fields.ignore();
            std::string state;
            std::getline(fields, state);
            inputs.push_back(static_cast<uint8_t>(input));
            states.push_back(state);
        }
        return inputs.size() == n;
    }
};

} // namespace bench
