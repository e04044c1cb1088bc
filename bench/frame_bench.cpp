// The real game in its window, as main() starts it, with the frames unpaced: what a frame costs
// (the game step, sound, the draw with its text and counters, the scaled copy and the present),
// how long the start takes, and how much memory the process holds.
//
//   bench_frame_bench title [FRAMES]    the title screen: start to first frame, memory (default 90)
//   bench_frame_bench easy [SEED]       a whole EASY (or HARD) run from its loading screen, played by
//   bench_frame_bench hard [SEED]       the rules: frame times, memory. The look-ahead pilot flies it
//                                       headless first (bench/flown_run.hpp), then the benchmark
//                                       starts itself again and the window plays the same inputs; a
//                                       run that is not won, or goes another way in the window than
//                                       it was flown, fails with no figures (seeds 1 and 7 by default)
//   bench_frame_bench endless [FRAMES]  an ENDLESS run: memory along the way (default 30000); the
//                                       robot is kept alive (bench/frame_pilot.hpp), and it says so
//   ... --plan FILE                     keeps the flown run in FILE, or plays the one already there
//   ... --slow MS                       also lists on stderr every frame over MS: what each part of
//                                       it cost and what happened in it
//
// Needs a display (DISPLAY=:N under Xvfb is enough). The save file goes to a temporary folder, or
// beneath GIGARUN_BENCH_SAVES (a memory folder such as /dev/shm leaves the disk's share out).
#include "app/game.hpp"
#include "flown_run.hpp"
#include "frame_pilot.hpp"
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
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kStart = Clock::now(); // before main: as near the process start as code gets

constexpr int kMostFrames = 60000; // a flown run longer than this is not won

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

int count(rt::Engine& e, const char* kind)
{
    const rt::Kind* k = e.world.kind(kind);
    return k ? e.world.count(*k) : 0;
}

// When the save file was last written (nanoseconds), or 0 while there is none.
int64_t written_at(const std::filesystem::path& file)
{
    struct stat st {};
    if (stat(file.c_str(), &st) != 0) return 0;
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// What one frame did, for the list of slow frames.
struct FrameLog {
    Clock::time_point start;
    Clock::time_point at[6]; // as each rt::sdl::Stage ends
    std::string room;
    std::vector<std::string> created;
    std::vector<std::string> sounds;
    int64_t saved_at = 0;

    static std::string joined(const std::vector<std::string>& names, size_t most)
    {
        std::string out;
        for (size_t i = 0; i < names.size() && i < most; ++i) out += (i ? " " : "") + names[i];
        if (names.size() > most) out += " +" + std::to_string(names.size() - most);
        return out;
    }
};

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args;
    double slow_ms = -1;
    std::string plan_file;
    bool drop_plan = false; // the plan was made for this run alone
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--slow" && i + 1 < argc)
            slow_ms = std::atof(argv[++i]);
        else if (a == "--plan" && i + 1 < argc)
            plan_file = argv[++i];
        else if (a == "--drop-plan")
            drop_plan = true;
        else
            args.emplace_back(a);
    }
    std::string mode = !args.empty() ? args[0] : "title";
    long arg = args.size() > 1 ? std::atol(args[1].c_str()) : 0;
    if (mode != "title" && mode != "easy" && mode != "hard" && mode != "endless") {
        std::fprintf(stderr,
                     "usage: bench_frame_bench title|easy|hard|endless [N] [--plan FILE] [--slow MS]\n");
        return 2;
    }
    auto main_at = Clock::now();
    namespace fs = std::filesystem;

    const bool flown = mode == "easy" || mode == "hard";
    bench::FlownRun plan;
    if (flown) {
        plan.difficulty = mode == "easy" ? 1 : 3;
        plan.seed = arg > 0 ? static_cast<uint64_t>(arg) : (mode == "easy" ? 1 : 7);
        if (plan_file.empty() || !plan.read(plan_file)) {
            const bool temporary = plan_file.empty();
            if (temporary)
                plan_file =
                    (fs::temp_directory_path() / ("gigarun-frame-bench-plan-" + std::to_string(getpid())))
                        .string();
            auto t = Clock::now();
            plan = bench::FlownRun::fly(plan.difficulty, plan.seed, kMostFrames);
            std::printf(
                "frame_bench %s: the look-ahead pilot flew seed %llu headless in %.1f s: %s at frame %zu\n",
                mode.c_str(), static_cast<unsigned long long>(plan.seed), ms_between(t, Clock::now()) / 1000,
                plan.cleared ? "won" : "NOT won", plan.inputs.size());
            if (!plan.cleared) {
                std::fprintf(
                    stderr,
                    "frame_bench: FAILED: the run was not won, so there is no whole run to measure\n");
                return 1;
            }
            if (!plan.write(plan_file)) {
                std::fprintf(stderr, "frame_bench: FAILED: cannot write %s\n", plan_file.c_str());
                return 1;
            }
            // The window is measured in a process of its own, so its start is a real start.
            std::vector<std::string> again = {argv[0], mode, std::to_string(plan.seed), "--plan", plan_file};
            if (temporary) again.emplace_back("--drop-plan");
            if (slow_ms >= 0) again.insert(again.end(), {"--slow", std::to_string(slow_ms)});
            std::vector<char*> cargs;
            for (std::string& a : again) cargs.push_back(a.data());
            cargs.push_back(nullptr);
            std::fflush(nullptr);
            execv("/proc/self/exe", cargs.data());
            std::perror("frame_bench: cannot start again");
            return 1;
        }
        if (drop_plan) fs::remove(plan_file);
    }
    const char* saves = std::getenv("GIGARUN_BENCH_SAVES");
    fs::path save = (saves && *saves ? fs::path(saves) : fs::temp_directory_path()) /
                    ("gigarun-frame-bench-" + std::to_string(getpid()));
    fs::create_directories(save);

    double first_frame_ms = 0, title_mb = 0, first_frame_alone_ms = 0;
    std::vector<double> phases;
    std::vector<double> frame_ms;
    std::vector<std::pair<int64_t, double>> memory;
    int64_t ran = 0;
    bool cleared = false;
    std::string failure; // why a flown run's figures are not given
    {
        // As main() does it.
        rt::Engine engine;
        // A flown run starts as the flight did: seeded before the art and kinds are made.
        if (flown) engine.random.seed_with(plan.seed);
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
        if (flown) {
            const harness::Options headless;
            engine.system.time_seed = 0;
            engine.system.platform = headless.platform;
            engine.system.language = headless.language;
        }
        engine.ini.set_folder(save);
        if (!platform->prepare(engine)) return 0;
        game::start(engine);
        auto started_at = Clock::now();
        phases = {ms_between(main_at, opened_at), ms_between(main_at, art_at),
                  ms_between(main_at, started_at)};

        int64_t frames = mode == "title"     ? (arg > 0 ? arg : 90)
                         : mode == "endless" ? (arg > 0 ? arg : 30000)
                                             : static_cast<int64_t>(plan.inputs.size());
        if (flown) {
            pilot::choose_run(plan.difficulty);
            engine.world.create(bench::FlownRun::kStart, 0, 0);
        } else if (mode != "title") {
            engine.system.time_seed = 0; // the run is the same every time
            engine.random.seed_with(3);
            auto& mc = state::mc();
            mc.runner_difficulty = 4;
            mc.runner_lvl = 1;
            mc.player = 1;
            engine.world.create("trans_loading", 0, 0);
        }
        Clock::time_point frame_start;
        bench::FramePilot pilot{engine};
        std::vector<rt::Key> held;    // the flown run's keys, down for one frame each
        int64_t lost_at = 0;          // the frame the robot was lost in, if it was
        int64_t went_another_way = 0; // the first frame the window's run left what the flight's did
        FrameLog log;
        const fs::path save_file = save / "all_the_saves.ini";
        rt::sdl::Renderer& renderer = platform->renderer();
        if (slow_ms >= 0) {
            engine.world.watch_creations([&](rt::Instance& i) { log.created.push_back(i.kind->name()); });
            std::fprintf(stderr, "frame    ms  | events step sound draw scale shown | what happened\n");
        }
        // One line for the frame that just ended, when it was slow.
        auto report_slow = [&](int64_t frame, Clock::time_point end) {
            const double total = ms_between(log.start, end);
            const rt::sdl::Renderer::Stats& st = renderer.stats();
            // Room changes are listed whatever they cost: they tell where in the run a frame is.
            if (total > slow_ms || engine.world.current_room().name != log.room) {
                double part[6];
                Clock::time_point from = log.start;
                for (int k = 0; k < 6; ++k) part[k] = ms_between(from, log.at[k]), from = log.at[k];
                std::string what;
                auto add = [&](const std::string& s) { what += (what.empty() ? "" : "; ") + s; };
                if (engine.world.current_room().name != log.room)
                    add("room " + engine.world.current_room().name);
                if (!log.created.empty()) add("made " + FrameLog::joined(log.created, 6));
                if (!log.sounds.empty()) add("sound " + FrameLog::joined(log.sounds, 4));
                if (written_at(save_file) != log.saved_at) add("save written");
                if (st.textures_made)
                    add(std::to_string(st.textures_made) + " textures " +
                        std::to_string(st.pixels_uploaded / 1000) + " kpx");
                if (st.paints_waited)
                    add("painted " + std::to_string(st.paints_waited) + " in " +
                        std::to_string(static_cast<int>(st.paint_wait_ms)) + " ms");
                if (st.lines_made || st.layouts_made)
                    add(std::to_string(st.lines_made) + " text lines, " + std::to_string(st.layouts_made) +
                        " layouts");
                if (st.images_dropped) add(std::to_string(st.images_dropped) + " images let go");
                if (st.memory_trims)
                    add("memory trimmed in " + std::to_string(static_cast<int>(st.trim_ms)) + " ms");
                if (st.flushed) add("textures flushed");
                std::fprintf(stderr, "%6lld %6.1f | %5.1f %5.1f %4.1f %5.1f %4.1f %5.1f | %s\n",
                             static_cast<long long>(frame), total, part[0], part[1], part[2], part[3],
                             part[4], part[5], what.c_str());
            }
            renderer.reset_stats();
            log.created.clear();
            log.sounds.clear();
            log.room = engine.world.current_room().name;
            log.saved_at = written_at(save_file);
        };
        rt::sdl::RunHooks hooks;
        hooks.paced = false;
        hooks.max_frames = frames;
        hooks.frames_run = &ran;
        if (slow_ms >= 0)
            hooks.stage_done = [&](rt::sdl::Stage s) {
                log.at[static_cast<int>(s)] = Clock::now();
                if (s == rt::sdl::Stage::step)
                    for (const rt::AudioEvent& ev : engine.audio.log())
                        if (ev.type == rt::AudioEvent::Type::play) log.sounds.push_back(ev.name);
            };
        hooks.before_frame = [&](int64_t frame) {
            auto now = Clock::now();
            if (frame == 2) first_frame_ms = std::chrono::duration<double, std::milli>(now - kStart).count();
            // The first frame is the start's last step, counted in the start figure, not among the frames.
            if (frame == 2) first_frame_alone_ms = ms_between(frame_start, now);
            if (frame > 2) frame_ms.push_back(ms_between(frame_start, now));
            if (slow_ms >= 0) {
                if (frame > 1) report_slow(frame - 1, now);
                log.start = Clock::now(); // the report's own time is left out
            }
            frame_start = now;
            if (mode == "endless") pilot.before_frame();
            if (flown) {
                for (rt::Key k : held) engine.input.key(k, false);
                held.clear();
                const size_t at = static_cast<size_t>(frame - 1);
                const uint8_t in = at < plan.inputs.size() ? plan.inputs[at] : 0;
                if (in & pilot::kJump) held.push_back(rt::Key::space);
                if (in & pilot::kFire) held.push_back(rt::Key::enter);
                for (rt::Key k : held) engine.input.key(k, true);
            }
        };
        hooks.after_frame = [&](int64_t frame) {
            if (frame == 1) title_mb = resident_mb();
            if (mode == "endless" && (frame == 1000 || frame == 3000 || frame % 10000 == 0))
                memory.emplace_back(frame, resident_mb());
            if (!lost_at && engine.world.current_room().name == "continue_room") {
                lost_at = frame;
                if (flown) hooks.max_frames = frame; // the continue screen is no run's frame
            }
            const size_t at = static_cast<size_t>(frame - 1);
            if (flown && !went_another_way && at < plan.states.size() &&
                bench::FlownRun::state_of(engine) != plan.states[at]) {
                went_another_way = frame;
                std::fprintf(stderr, "frame_bench: frame %lld was flown as \"%s\", the window made \"%s\"\n",
                             static_cast<long long>(frame), plan.states[at].c_str(),
                             bench::FlownRun::state_of(engine).c_str());
                hooks.max_frames = frame;
            }
            if (flown && count(engine, "game_clear") > 0) {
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
        std::string outcome = cleared   ? ", cleared at frame " + std::to_string(ran)
                              : lost_at ? ", robot lost at frame " + std::to_string(lost_at)
                                        : (flown ? ", NOT cleared" : "");
        std::printf("  room %s%s, %d textures held\n", engine.world.current_room().name.c_str(),
                    outcome.c_str(), platform->renderer().texture_count());
        if (flown)
            std::printf(
                "  played by the rules: the look-ahead pilot's inputs for %s seed %llu, flown headless "
                "and won at frame %zu\n",
                mode.c_str(), static_cast<unsigned long long>(plan.seed), plan.inputs.size());
        if (went_another_way)
            failure = "went another way than it was flown at frame " + std::to_string(went_another_way);
        else if (lost_at)
            failure = "lost the robot at frame " + std::to_string(lost_at);
        else if (flown && (!cleared || ran != static_cast<int64_t>(plan.inputs.size())))
            failure = "did not end as it was flown";
        if (mode == "endless")
            std::printf("  the robot is kept at full life on purpose and a wall that pushes it back is shot "
                        "down: a memory run, not one played by the rules\n");
    }
    fs::remove_all(save);
    if (!failure.empty()) {
        std::fprintf(stderr, "frame_bench: FAILED: the window's run %s; its figures would not be the run's\n",
                     failure.c_str());
        return 1;
    }
    std::printf(
        "  frame ms: median %.2f  p99 %.2f  worst %.2f  (%zu frames timed after the first, which took "
        "%.1f)\n",
        percentile(frame_ms, 0.5), percentile(frame_ms, 0.99),
        frame_ms.empty() ? 0 : *std::max_element(frame_ms.begin(), frame_ms.end()), frame_ms.size(),
        first_frame_alone_ms);
    int over =
        static_cast<int>(std::count_if(frame_ms.begin(), frame_ms.end(), [](double v) { return v > 33; }));
    std::printf("  frames over 33 ms: %d\n", over);
    std::printf("  resident MB: after the first frame %.1f", title_mb);
    for (auto [f, mb] : memory) std::printf(", at %lld %.1f", static_cast<long long>(f), mb);
    std::printf("\n");
    return 0;
}
