// The real game in its window, as main() starts it, with the frames unpaced: what a frame costs
// (the game step, sound, the draw with its text and counters, the scaled copy and the present),
// how long the start takes, and how much memory the process holds. Prints figures; never fails.
//
//   bench_frame_bench title [FRAMES]    the title screen: start to first frame, memory (default 90)
//   bench_frame_bench easy [SEED]       a whole EASY run played by a jumper: frame times, memory
//   bench_frame_bench endless [FRAMES]  an ENDLESS run: memory along the way (default 30000)
//
// Needs a display (DISPLAY=:N under Xvfb is enough). The save file goes to a temporary folder.
#include "app/game.hpp"
#include "player/robot.hpp"
#include "runtime/sdl/renderer.hpp"
#include "runtime/sdl/sdl_platform.hpp"
#include "state/master_controller.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kStart = Clock::now(); // before main: as near the process start as code gets

double ms_between(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double resident_mb()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6)) / 1024.0;
    return -1;
}

double percentile(std::vector<double> v, double q)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

// The pilot: jumps when a wall stands close ahead or the ground ends just ahead, and fires all
// the time. It is kept at full life, so every run goes the whole way (bosses included) and the
// frames measured are the same from one run of the benchmark to the next.
bool wants_jump(rt::Engine& e)
{
    player::giga* r = e.world.first<player::giga>();
    if (!r) return false;
    r->hp = std::max(r->hp, state::kFullLife);
    if (!r->ground_below()) return false;
    return !r->free_at(r->x + 24, r->y - 2) || r->free_at(r->x + 14, r->y + 24);
}

int count(rt::Engine& e, const char* kind)
{
    const rt::Kind* k = e.world.kind(kind);
    return k ? e.world.count(*k) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string mode = argc > 1 ? argv[1] : "title";
    long arg = argc > 2 ? std::atol(argv[2]) : 0;
    if (mode != "title" && mode != "easy" && mode != "endless") {
        std::fprintf(stderr, "usage: bench_frame_bench title|easy|endless [N]\n");
        return 2;
    }
    auto main_at = Clock::now();
    namespace fs = std::filesystem;
    fs::path save = fs::temp_directory_path() / ("gigarun-frame-bench-" + std::to_string(getpid()));
    fs::create_directories(save);

    double first_frame_ms = 0, title_mb = 0;
    std::vector<double> phases;
    std::vector<double> frame_ms;
    std::vector<std::pair<int64_t, double>> memory;
    int64_t ran = 0;
    bool cleared = false;
    {
        // As main() does it.
        rt::Engine engine;
        Clock::time_point art_at;
        auto registered = std::async(std::launch::async, [&] {
            game::register_all(engine, game::Games::one);
            art_at = Clock::now();
        });
        auto platform = rt::sdl::Platform::open(game::kTitle);
        auto opened_at = Clock::now();
        registered.get();
        if (!platform) return 0;
        platform->configure(engine);
        engine.ini.set_folder(save);
        if (!platform->prepare(engine)) return 0;
        game::start(engine);
        auto started_at = Clock::now();
        phases = {ms_between(main_at, opened_at), ms_between(main_at, art_at),
                  ms_between(main_at, started_at)};

        int64_t frames = mode == "title"     ? (arg > 0 ? arg : 90)
                         : mode == "endless" ? (arg > 0 ? arg : 30000)
                                             : 40000;
        if (mode != "title") {
            engine.system.time_seed = 0; // the run is the same every time
            engine.random.seed_with(mode == "easy" ? (arg > 0 ? arg : 1) : 3);
            auto& mc = state::mc();
            mc.runner_difficulty = mode == "easy" ? 1 : 4;
            mc.runner_lvl = 1;
            mc.player = 1;
            engine.world.create("trans_game", 0, 0);
        }
        Clock::time_point frame_start;
        bool jumping = false;
        rt::sdl::RunHooks hooks;
        hooks.paced = false;
        hooks.max_frames = frames;
        hooks.frames_run = &ran;
        hooks.before_frame = [&](int64_t frame) {
            auto now = Clock::now();
            if (frame == 2) first_frame_ms = std::chrono::duration<double, std::milli>(now - kStart).count();
            if (frame > 1)
                frame_ms.push_back(std::chrono::duration<double, std::milli>(now - frame_start).count());
            frame_start = now;
            if (mode == "title") return;
            engine.input.key(rt::Key::enter, true);
            if (jumping) engine.input.key(rt::Key::space, false);
            jumping = wants_jump(engine);
            if (jumping) engine.input.key(rt::Key::space, true);
        };
        hooks.after_frame = [&](int64_t frame) {
            if (frame == 1) title_mb = resident_mb();
            if (mode == "endless" && (frame == 1000 || frame == 3000 || frame % 10000 == 0))
                memory.emplace_back(frame, resident_mb());
            if (mode == "easy" && count(engine, "game_clear") > 0) {
                cleared = true;
                hooks.max_frames = frame; // read after this hook: the run stops here
            }
        };
        platform->run(engine, hooks);
        memory.emplace_back(ran, resident_mb());
        std::printf("frame_bench %s: %lld frames, %s renderer, start (main at %.0f ms) to first frame "
                    "%.0f ms\n",
                    mode.c_str(), static_cast<long long>(ran), platform->renderer_name().c_str(),
                    std::chrono::duration<double, std::milli>(main_at - kStart).count(), first_frame_ms);
        std::printf("  start: window open at %.0f ms, art and kinds made beside it by %.0f ms, first room "
                    "entered at %.0f ms\n",
                    phases[0], phases[1], phases[2]);
        std::printf("  room %s%s, %d textures held\n", engine.world.current_room().name.c_str(),
                    mode == "easy" ? (cleared ? ", cleared" : ", NOT cleared") : "",
                    platform->renderer().texture_count());
    }
    fs::remove_all(save);
    std::printf("  frame ms: median %.2f  p99 %.2f  worst %.2f  (%zu frames timed)\n",
                percentile(frame_ms, 0.5), percentile(frame_ms, 0.99),
                frame_ms.empty() ? 0 : *std::max_element(frame_ms.begin(), frame_ms.end()), frame_ms.size());
    int over =
        static_cast<int>(std::count_if(frame_ms.begin(), frame_ms.end(), [](double v) { return v > 33; }));
    std::printf("  frames over 33 ms: %d\n", over);
    std::printf("  resident MB: after the first frame %.1f", title_mb);
    for (auto [f, mb] : memory) std::printf(", at %lld %.1f", static_cast<long long>(f), mb);
    std::printf("\n");
    return 0;
}
