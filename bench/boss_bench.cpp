// The busiest moment of the jorogumo fight in the real game: the frame of the fight with the most
// instances at once (spiders, eggs, puffs, shots, the coins and flash of the defeat), found by
// playing the fight once, then held there by restoring a snapshot of it every few frames.
// Prints headless frames a second, and the whole frame (step, draw through the software renderer,
// the copy to a 2x window surface) as mean and p99 milliseconds. Prints figures; never fails.
//
//   taskset -c 3 build/release/bench_boss_bench [FRAMES]   (pinned: a shared machine wanders)
#include "actors/bosses/boss_run.hpp"
#include "runtime/sdl/renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFightFrames = 1600; // long enough for the mask to fall to the robot's shots
constexpr int kHoldEvery = 20;     // frames between restores of the busy moment
constexpr int kDrawnFrames = 600;

double since(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The fight from its halt, the robot firing and kept alive; calls `each` after every frame.
template <class Fn> void fight(boss_run::BossRun& r, Fn each)
{
    r.fire = true;
    r.bring("lvl_z_jorogumo");
    r.until_halt();
    for (int f = 0; f < kFightFrames; ++f) {
        if (r.robot()) r.robot()->hp = 42;
        r.frame();
        each(f);
    }
}

size_t live(boss_run::BossRun& r)
{
    return r.w().all().size();
}

} // namespace

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 200000;

    // First pass: which frame of the fight holds the most at once.
    int busiest = 0;
    size_t most = 0;
    {
        boss_run::BossRun r;
        fight(r, [&](int f) {
            if (live(r) > most) most = live(r), busiest = f;
        });
    }

    // Second pass: the same fight (same seed, same input) up to that frame, kept as a snapshot.
    boss_run::BossRun r;
    fight(r, [&](int f) {
        if (f == busiest) r.w().save_snapshot("busy");
    });
    r.w().restore_snapshot("busy");
    r.g.run(1);
    std::printf("boss_bench: jorogumo fight, busiest at frame %d of the fight: %zu instances\n", busiest,
                most);

    auto t = Clock::now();
    for (int f = 0; f < frames; ++f) {
        if (f % kHoldEvery == 0) r.w().restore_snapshot("busy");
        r.g.run(1);
    }
    const double secs = since(t) / 1000;
    std::printf("  headless: %d frames in %.3f s = %.0f frames/s (a restore every %d frames)\n", frames, secs,
                frames / secs, kHoldEvery);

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
        std::printf("  whole frame (step, draw, 2x copy; software renderer): mean %.2f ms, p99 %.2f ms, "
                    "worst %.2f ms over %zu frames\n",
                    sum / static_cast<double>(ms.size()),
                    ms[static_cast<size_t>(0.99 * static_cast<double>(ms.size()))], ms.back(), ms.size());
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(window);
    return 0;
}
