// The busiest moment of every boss fight in the real game: for each arena, the frame of its fight
// with the most instances at once (the boss's parts, its shots, the coins and flash of the defeat),
// found by playing the fight once from the arena's arrival, then held there by restoring a snapshot of it
// every few frames. Prints, one line a fight, headless frames a second and the whole frame (step, draw
// through the software renderer, the copy to a 2x window surface) as mean, p99 and worst milliseconds, then
// names the busiest fight. The robot is kept at full life on purpose, so every fight reaches its
// busiest moment; a fight that loses the robot anyway is reported as failed, with no figures, and
// the benchmark exits non-zero.
//
//   taskset -c 3 build/release/bench_boss_bench [FRAMES] [ARENA ...]   (pinned: a shared machine
//                                                                       wanders; FRAMES a fight)
#include "actors/bosses/boss_run.hpp"
#include "runtime/sdl/renderer.hpp"
#include "state/codes.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFightFrames = 2400; // long enough for every boss to fall to the robot's shots
constexpr int kAfterWin = 150;     // the defeat's flash and coins, before the arena scrolls on
constexpr int kHoldEvery = 20;     // frames between restores of the busy moment
constexpr int kDrawnFrames = 600;

double since(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

bool in_the_run(boss_run::BossRun& r)
{
    return r.g.room() == "the_game" && r.robot();
}

struct Fight {
    bool halted = false, won = false;
    int frames = 0;
    int lost_at = -1; // the frame of the fight the robot was lost in
};

// The fight from the arena's arrival, the robot firing and kept alive, until the defeat has played
// out (hopping through the fight) or the robot reaches the arena's far end (the director is held: nothing
// lies beyond it). Calls `each` after every frame.
template <class Fn> Fight fight(boss_run::BossRun& r, const char* arena, Fn each)
{
    Fight out;
    r.fire = true;
    r.bring(arena);
    const rt::Image* terrain = r.g.engine().assets.image(actors::arena_row(arena)->image);
    const double length = terrain ? terrain->w : rt::kScreenW * 2;
    int won_at = -1;
    for (int f = 0; f < kFightFrames; ++f) {
        if (r.g.room() == "clear_room") { // the run's last boss: its defeat ends the run
            won_at = std::max(won_at, 0);
            break;
        }
        if (!in_the_run(r)) {
            out.lost_at = f;
            break;
        }
        const actors::arena* a = r.arena();
        if (!a || a->x + length < r.robot()->x + 64) break;
        if (a->phase() == actors::Arena::fight) out.halted = true;
        if (a->phase() >= actors::Arena::won && won_at < 0) won_at = f;
        if (won_at >= 0 && f - won_at > kAfterWin) break;
        r.robot()->hp = state::kFullLife;
        // The boss stands above the shots' line more often than not: a hop meets it.
        if (a->phase() == actors::Arena::fight && r.robot()->ground_below()) r.g.press(rt::Key::space);
        r.frame();
        each(f);
        out.frames = f + 1;
    }
    out.won = won_at >= 0;
    return out;
}

size_t live(boss_run::BossRun& r)
{
    return r.w().all().size();
}

struct Figures {
    int busiest_frame = 0;
    size_t most = 0;
    double frames_per_second = 0;
    double mean_ms = 0, p99_ms = 0, worst_ms = 0;
};

// One fight measured; false, with the reason printed, if the robot was lost in it.
bool measure(const char* arena, int frames, Figures& out)
{
    // First pass: which frame of the fight holds the most at once.
    Fight played;
    {
        boss_run::BossRun r;
        played = fight(r, arena, [&](int f) {
            if (live(r) > out.most) out.most = live(r), out.busiest_frame = f;
        });
        if (played.lost_at >= 0) {
            std::printf("  %-18s FAILED: the robot was lost at frame %d of the fight (room %s)\n", arena,
                        played.lost_at, r.g.room().c_str());
            return false;
        }
    }

    // Second pass: the same fight (same seed, same input) up to that frame, kept as a snapshot.
    boss_run::BossRun r;
    fight(r, arena, [&](int f) {
        if (f == out.busiest_frame) r.w().save_snapshot("busy");
    });
    r.w().restore_snapshot("busy");
    r.g.run(1);

    auto t = Clock::now();
    for (int f = 0; f < frames; ++f) {
        if (f % kHoldEvery == 0) r.w().restore_snapshot("busy");
        r.g.run(1);
    }
    out.frames_per_second = frames / (since(t) / 1000);

    SDL_Surface* window =
        SDL_CreateRGBSurfaceWithFormat(0, rt::kScreenW * 2, rt::kScreenH * 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(window);
    {
        rt::sdl::Renderer draw(sdl, r.g.engine().assets, rt::kScreenW, rt::kScreenH);
        draw.open_fonts();
        std::vector<double> ms;
        for (int f = 0; f < kDrawnFrames + 30; ++f) {
            if (f % kHoldEvery == 0) r.w().restore_snapshot("busy");
            auto t0 = Clock::now();
            r.g.run(1);
            draw.draw_frame(r.g.engine().draw);
            SDL_SetRenderTarget(sdl, nullptr);
            SDL_RenderCopy(sdl, draw.frame_target(), nullptr, nullptr);
            SDL_RenderFlush(sdl);
            if (f >= 30) ms.push_back(since(t0)); // the first frames make the textures
        }
        std::sort(ms.begin(), ms.end());
        double sum = 0;
        for (double v : ms) sum += v;
        out.mean_ms = sum / static_cast<double>(ms.size());
        out.p99_ms = ms[static_cast<size_t>(0.99 * static_cast<double>(ms.size()))];
        out.worst_ms = ms.back();
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(window);

    const char* how = played.won ? "won" : played.halted ? "not won" : "passed, never halts";
    std::printf(
        "  %-18s %4zu instances at frame %4d of %4d (%s) | headless %7.0f frames/s | whole frame mean %.2f "
        "p99 %.2f worst %.2f ms\n",
        arena, out.most, out.busiest_frame, played.frames, how, out.frames_per_second, out.mean_ms,
        out.p99_ms, out.worst_ms);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 30000;
    std::vector<std::string> arenas;
    for (int i = 2; i < argc; ++i) arenas.emplace_back(argv[i]);
    if (arenas.empty())
        for (const actors::ArenaRow& row : actors::arena_rows()) arenas.emplace_back(row.kind);

    std::printf("boss_bench: %zu fights, the robot kept at full life on purpose; each held at its busiest "
                "frame (a restore every %d frames), %d headless frames and %d drawn frames (step, draw, 2x "
                "copy; software renderer)\n",
                arenas.size(), kHoldEvery, frames, kDrawnFrames);
    bool all_measured = true;
    std::string busiest;
    Figures most;
    for (const std::string& arena : arenas) {
        Figures f;
        if (!measure(arena.c_str(), frames, f)) {
            all_measured = false;
            continue;
        }
        if (busiest.empty() || f.most > most.most) busiest = arena, most = f;
    }
    if (!busiest.empty())
        std::printf("busiest fight: %s, %zu instances at once (whole frame p99 %.2f ms)\n", busiest.c_str(),
                    most.most, most.p99_ms);
    if (!all_measured) std::printf("boss_bench: FAILED: a fight lost the robot; its figures are left out\n");
    return all_measured ? 0 : 1;
}
