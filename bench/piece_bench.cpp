// The real game headless in the run room, with real level pieces and everything they set out
// alive: turrets and paracannons firing, bakezori, spikes, lamps and pickups, the robot running
// and firing through them. How many whole frames a second the frame cycle manages there.
//
// The director is held, and whenever the spot behind the last piece comes free the next of the
// busiest pieces is set out there, so the room stays as full as a run gets. The robot is kept at
// full life on purpose and jumps at walls and pits, so the run goes on for as long as the benchmark
// asks. A run that still loses the robot measured something else: it fails, with no figure.
//
//   taskset -c 3 build/release/bench_piece_bench [frames] [piece ...]   (default 60000 frames)
#include "harness/harness.hpp"
#include "player/robot.hpp"
#include "run/director.hpp"
#include "state/master_controller.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
double seconds_since(Clock::time_point t)
{
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// This process's own processor time: what the frames cost when other programs take turns on the core.
double cpu_seconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

} // namespace

int main(int argc, char** argv)
{
    int frames = argc > 1 ? std::atoi(argv[1]) : 60000;
    if (frames <= 0) {
        std::fprintf(stderr, "usage: %s [frames] [piece ...]  (frames: a whole number above 0)\n", argv[0]);
        return 2;
    }
    std::vector<std::string> pieces;
    for (int i = 2; i < argc; ++i) pieces.emplace_back(argv[i]);
    // The pieces with the most contents, and the turret row.
    if (pieces.empty()) pieces = {"lvl_b79", "lvl_b09", "lvl_b76", "lvl_b81", "lvl_b69"};

    // The autosave each piece makes writes the save file through to the disk; a memory folder
    // (GIGARUN_BENCH_SAVES=/dev/shm/x) leaves the disk's share out of the figure.
    harness::Options o;
    if (const char* dir = std::getenv("GIGARUN_BENCH_SAVES")) o.save_dir = dir;
    harness::Game g(o);
    rt::World& w = g.world();
    auto& mc = state::mc();
    mc.player = 1;
    mc.runner_difficulty = 1;
    mc.runner_lvl = 1;
    w.goto_room("the_game");
    g.run(1);
    g.run_until([&] { return w.first<player::giga>() != nullptr; }, 400);
    g.run(30);
    // The opening piece's tutorial wall waits to be shot down: gone, so the pilot runs on.
    for (const char* k : {"tutblock_fall", "tutblock_wall"})
        for (rt::Instance* i : g.all(k)) i->destroy();

    size_t next = 0;
    int placed = 0, robot_frames = 0, fire_tick = 0, frames_run = 0;
    int64_t most = 0;
    // What the run measures is the run room with the robot in it; anything else ends the benchmark.
    auto left_the_run = [&] {
        if (g.room() == "the_game" && w.first<player::giga>()) return false;
        std::fprintf(stderr,
                     "piece_bench: FAILED: after %d frames the robot is %s (room %s); a frame rate from "
                     "there would not be the pieces'\n",
                     frames_run, w.first<player::giga>() ? "still there" : "lost", g.room().c_str());
        return true;
    };
    auto frame = [&] {
        if (auto* d = w.first<run::lvl_marker>()) {
            d->countdown = 0; // the director waits; this loop sets the pieces out
            if (d->place_if_free(pieces[next])) {
                next = (next + 1) % pieces.size();
                ++placed;
            }
        }
        if (player::giga* r = w.first<player::giga>()) {
            ++robot_frames;
            r->hp = std::max(r->hp, state::kFullLife);
            if (fire_tick++ % 2 == 0) g.press(rt::Key::enter);
            if (r->ground_below() && (!r->free_at(r->x + 24, r->y - 2) || r->free_at(r->x + 14, r->y + 24)))
                g.press(rt::Key::space);
        }
        g.run(1);
        ++frames_run;
        most = std::max<int64_t>(most, static_cast<int64_t>(w.all().size()));
    };
    std::printf("piece_bench: the robot is kept at full life on purpose, so the pieces stay on the screen\n");
    for (int i = 0; i < 600; ++i) {
        frame(); // the first pieces reach the screen
        if (left_the_run()) return 1;
    }
    std::printf("instances after the lead-in: %zu\n", w.all().size());

    // Other programs share the machine, so besides the whole run the fastest batch is shown.
    constexpr int kBatch = 1000;
    double total = 0, best = 1e300;
    // A piece's autosave is a frame of its own: the slowest single frames show what one costs.
    double slowest = 0;
    int over_ms = 0;
    robot_frames = 0;
    const double cpu0 = cpu_seconds();
    for (int done = 0; done < frames; done += kBatch) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            auto f0 = Clock::now();
            frame();
            const double f = seconds_since(f0);
            slowest = std::max(slowest, f);
            if (f > 1e-3) ++over_ms;
        }
        double s = seconds_since(t0);
        // Checked once a batch, outside the timing; a batch that left the run is not counted.
        if (left_the_run()) return 1;
        total += s;
        best = std::min(best, s / kBatch);
    }
    const double cpu = cpu_seconds() - cpu0;
    int run = (frames + kBatch - 1) / kBatch * kBatch;
    std::printf(
        "pieces set out: %d, most instances at once: %lld, frames with the robot: %d of %d, room %s\n",
        placed, static_cast<long long>(most), robot_frames, run, g.room().c_str());
    std::printf("made since the start: %d enemies, %d enemy shots, %d cannon shots, %d coins, %d bits\n",
                g.created("enemy_parent"), g.created("enemy_shot"), g.created("cannon_shot"),
                g.created("mon"), g.created("bit"));
    std::printf(
        "frame cycle with live pieces: %d frames in %.3f s = %.0f frames/s (%.1f us a frame); fastest batch "
        "of %d: %.0f frames/s (%.1f us); target 20000 frames/s\n",
        run, total, run / total, total / run * 1e6, kBatch, 1 / best, best * 1e6);
    std::printf("by processor time: %.3f s = %.0f frames/s (%.1f us a frame)\n", cpu, run / cpu,
                cpu / run * 1e6);
    std::printf("slowest frame: %.0f us; frames over 1 ms: %d\n", slowest * 1e6, over_ms);
    return 0;
}
