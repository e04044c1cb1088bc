// A busy run room stepped headless: how many whole frames a second, and what one snapshot save
// and restore costs. Its own kinds and images, so it measures the runtime alone.
//
// The room: twelve 960-pixel solid pieces with exact masks scrolling left 3 px a frame, 100
// movers under gravity landing on them, 50 shots against 50 targets, a zone each piece tests
// every frame, and scenery to make about 300 instances.
//
//   taskset -c 3 build/release/bench_runtime_bench [frames]   (pinned: a shared machine wanders)
#include "harness/harness.hpp"
#include "runtime/engine.hpp"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kPieces = 12;
constexpr int kPieceW = 960, kPieceH = 72;
constexpr double kPieceY = 224;
constexpr double kScroll = 3;
constexpr int kMovers = 100, kShots = 50, kTargets = 50, kScenery = 87;
constexpr int kRoomW = 528, kRoomH = 296;

void add_image(rt::Assets& a, const std::string& name, int w, int h, bool (*opaque)(int, int), int frames = 1)
{
    rt::Image img;
    img.name = name;
    img.w = w;
    img.h = h;
    img.mask_mode = rt::MaskMode::exact;
    for (int f = 0; f < frames; ++f) {
        std::vector<rt::Pixel> px(static_cast<size_t>(w) * h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (opaque(x, y)) px[static_cast<size_t>(y) * w + x] = 0xFF808080u;
        img.frames.push_back(std::move(px));
    }
    a.add_image(std::move(img));
}

// Terrain: a flat top with a 48-pixel gap every 320 pixels, windows cut through the body.
bool terrain(int x, int y)
{
    if (x % 320 >= 272) return false;
    if (y >= 24 && y < 48 && x % 64 >= 16 && x % 64 < 40) return false;
    return true;
}
bool full(int, int)
{
    return true;
}
// A round shape, so that the small masks are not boxes either.
bool round(int x, int y)
{
    return (x - 7.5) * (x - 7.5) + (y - 7.5) * (y - 7.5) <= 64;
}

struct zone : rt::Object<zone, rt::Instance> {};

struct piece : rt::Object<piece, rt::Instance> {
    int in_zone = 0;
    void on_step() override { in_zone += meeting<zone>(x, y) != nullptr; }
    // Scrolls in end-step; the run never ends, so a piece past the left edge goes to the back.
    void on_end_step() override
    {
        x -= kScroll;
        if (x <= -kPieceW) x += kPieces * kPieceW;
    }
};

struct mover : rt::Object<mover, rt::Instance> {
    int standing = 0, jumps = 0;
    void on_create() override { gravity = 0.5; }
    void on_step() override
    {
        if (++standing == 24) {
            standing = 0;
            vspeed = -7;
            ++jumps;
        }
    }
    void on_land(piece&) { vspeed = 0; }
    void on_outside_room() override
    {
        if (y > kRoomH) {
            y = 0;
            vspeed = 0;
        }
    }
};

struct target : rt::Object<target, rt::Instance> {
    double hp = 1e9;
};

struct shot : rt::Object<shot, rt::Instance> {
    void on_create() override { hspeed = 8; }
    void on_hit(target& t)
    {
        t.hp -= 1;
        again();
    }
    void on_outside_room() override { again(); }
    // A spent shot is replaced, as a gun keeps firing.
    void again()
    {
        rt::world().create<shot>(0, y);
        destroy();
    }
};

struct scenery : rt::Object<scenery, rt::Instance> {};

void build(rt::Engine& e)
{
    add_image(e.assets, "bench_terrain", kPieceW, kPieceH, terrain);
    add_image(e.assets, "bench_mover", 16, 24, full);
    add_image(e.assets, "bench_round", 16, 16, round);
    add_image(e.assets, "bench_shot", 8, 4, full);
    add_image(e.assets, "bench_zone", kRoomW + 256, kRoomH + 128, full);
    add_image(e.assets, "bench_prop", 16, 16, round, 4);
    rt::World& w = e.world;
    w.add<zone>({.name = "zone", .image = "bench_zone", .visible = false});
    w.add<piece>({.name = "piece", .image = "bench_terrain", .solid = true});
    w.add<mover>({.name = "mover", .image = "bench_mover"}).collides<piece>(&mover::on_land);
    w.add<target>({.name = "target", .image = "bench_round"});
    w.add<shot>({.name = "shot", .image = "bench_shot"}).collides<target>(&shot::on_hit);
    w.add<scenery>({.name = "scenery", .image = "bench_prop", .depth = 50});
    rt::Room& r = w.add_room("bench_room");
    r.place("zone", -128, -64);
    for (int i = 0; i < kPieces; ++i) r.place("piece", i * kPieceW, kPieceY);
    for (int i = 0; i < kMovers; ++i) r.place("mover", 8 + (i * 37) % 500, (i * 53) % 200);
    for (int i = 0; i < kTargets; ++i) r.place("target", 300 + (i % 10) * 22, 20 + (i / 10) * 40);
    for (int i = 0; i < kShots; ++i) r.place("shot", (i * 97) % 520, 24 + (i % 5) * 40);
    for (int i = 0; i < kScenery; ++i) r.place("scenery", (i * 61) % 528, (i * 29) % 180);
}

using Clock = std::chrono::steady_clock;
double seconds_since(Clock::time_point t)
{
    return std::chrono::duration<double>(Clock::now() - t).count();
}

} // namespace

int main(int argc, char** argv)
{
    int frames = argc > 1 ? std::atoi(argv[1]) : 100000;
    harness::Options o;
    o.boot_game = false;
    o.before_start = build;
    harness::Game g(o);
    g.start();
    rt::Engine& e = g.engine();
    for (int i = 0; i < 300; ++i) e.step(); // past the first landings
    std::printf("instances: %zu\n", e.world.all().size());

    // Other programs share the machine, so besides the whole run the fastest batch is shown:
    // the nearest a busy machine comes to an idle core.
    constexpr int kBatch = 1000;
    double total = 0, best = 1e300;
    for (int done = 0; done < frames; done += kBatch) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) e.step();
        double s = seconds_since(t0);
        total += s;
        best = std::min(best, s / kBatch);
    }
    int run = (frames + kBatch - 1) / kBatch * kBatch;
    std::printf(
        "frame cycle: %d frames in %.3f s = %.0f frames/s (%.1f us a frame); fastest batch of %d: %.0f "
        "frames/s (%.1f us); target 20000 frames/s\n",
        run, total, run / total, total / run * 1e6, kBatch, 1 / best, best * 1e6);

    // One save, one restore and the step that applies it, against a plain step, each the
    // fastest of several rounds.
    constexpr int kRounds = 2000;
    double step_only = 1e300, save = 1e300, round = 1e300;
    for (int i = 0; i < kRounds; ++i) {
        auto t0 = Clock::now();
        e.step();
        step_only = std::min(step_only, seconds_since(t0));
        t0 = Clock::now();
        e.world.save_snapshot("bench");
        save = std::min(save, seconds_since(t0));
        t0 = Clock::now();
        e.world.save_snapshot("bench");
        e.world.restore_snapshot("bench");
        e.step();
        round = std::min(round, seconds_since(t0));
    }
    std::printf(
        "snapshot: save %.1f us; save + restore + the step that applies it %.1f us (a plain step %.1f us, "
        "so save + restore about %.1f us); target 500 us\n",
        save * 1e6, round * 1e6, step_only * 1e6, (round - step_only) * 1e6);
    // A digest of where everything ended up, so that a faster runtime can be shown to play the
    // room exactly as before.
    uint64_t digest = 1469598103934665603ull;
    auto mix = [&](uint64_t v) { digest = (digest ^ v) * 1099511628211ull; };
    for (const rt::Instance* i : e.world.all()) {
        mix(static_cast<uint64_t>(i->id));
        for (double v : {i->x, i->y, i->hspeed, i->vspeed, i->frame}) mix(std::bit_cast<uint64_t>(v));
    }
    std::printf("instances at the end: %zu, state digest %016llx\n", e.world.all().size(),
                static_cast<unsigned long long>(digest));
    return 0;
}
