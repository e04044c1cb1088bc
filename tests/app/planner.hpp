// A pilot that looks ahead before it jumps, as a player who knows the level does. The game is
// deterministic, so a forked copy of the whole process plays a plan ahead exactly as the run
// itself would. The pilot tries its reactive plan first; when that one is hit, pushed back or
// lost, it tries jumps earlier and later and plays the plan that fares best. When every plan is
// lost, the trap was laid earlier: the run is played again from the start up to a moment before,
// and from there plans are looked at over a longer stretch. Its only inputs are a player's jump
// and fire; what it reads of the world is what a player sees on the screen.
#pragma once

#include "app/pilot.hpp"
#include "run/targets.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pilot {

// Frames of input, as the pilot's decide() makes them.
using Inputs = std::vector<uint8_t>;

struct Lookahead {
    static constexpr int kHorizon = 60;   // two seconds: a jump's whole flight and its landing
    static constexpr int kCommit = 30;    // of a clean plan, half is played before looking again
    static constexpr int kReach = 30;     // how far before a hit a jump can still avoid it
    static constexpr int kRounds = 5;     // a hit dodged may show the next one: that many jumps at most
    static constexpr int kWidth = 8;      // copies playing at once
    static constexpr int kLongest = 512;  // the longest stretch a plan is looked at over
    static constexpr double kPlace = 152; // where the robot keeps its place

    harness::Game& g;
    Pilot reactive{g}; // plays every frame and counts the hits
    int looks = 0;     // copies played, for the record
    Inputs played;     // every frame's input from the start, enough to replay the run

    struct Result {
        bool dead = false;
        bool cleared = false;
        int hits = 0;
        int frames = 0;
        int first_trouble = kLongest; // frames into the plan: a hit, a push back, the loss
        double start_x = kPlace;
        double min_x = kPlace; // how far walls pushed the robot back
        double boss_hp = 0;    // left at the plan's end
        double life = 0;       // the robot's life gained (less lost) by the plan's end
        std::array<uint8_t, kLongest> inputs{};
        // A push back is only a danger once it piles up towards the edge.
        double pushed() const { return std::max(0.0, std::min(start_x, kPlace) - 4 - min_x); }
        // Life is what a run is lost by: a hit costs what it takes, a pickup gives back.
        double cost() const { return (dead ? 1e5 : 0) + hits * 50 - life * 12 + pushed() * 4; }
        bool trouble() const { return dead || hits > 0 || pushed() > 0; }
    };

    // True once the run is won.
    bool step(uint8_t input)
    {
        played.push_back(input);
        return reactive.play(input);
    }
    int hits() const { return reactive.hits; }
    bool lost() const
    {
        if (g.room() == "continue_room" || g.count("death") > 0) return true;
        auto* r = g.world().first<player::giga>();
        return r && r->y > 232;
    }
    double boss_hp() const
    {
        double hp = 0;
        g.world().each<run::boss_parent>([&](run::boss_parent& b) { hp += std::max(0.0, b.hp); });
        return hp;
    }

    // Plays the plan's explicit inputs, then the reactive pilot's, over the stretch. In a copy.
    Result play_ahead(const Inputs& plan, int stretch)
    {
        Result res;
        res.first_trouble = stretch;
        auto* r0 = g.world().first<player::giga>();
        double last_x = r0 ? r0->x : kPlace;
        res.start_x = res.min_x = last_x;
        const double life_before = r0 ? r0->hp : 0;
        for (int f = 0; f < stretch; ++f) {
            uint8_t in = f < static_cast<int>(plan.size()) ? plan[static_cast<size_t>(f)] : reactive.decide();
            res.inputs[static_cast<size_t>(f)] = in;
            const int before = hits();
            const bool done = step(in);
            res.frames = f + 1;
            if (hits() > before) {
                res.first_trouble = std::min(res.first_trouble, f);
                ++res.hits;
            }
            if (done) {
                res.cleared = true;
                break;
            }
            if (lost()) {
                res.dead = true;
                res.first_trouble = std::min(res.first_trouble, f);
                break;
            }
            if (auto* r = g.world().first<player::giga>()) {
                if (r->x < last_x - 0.5) res.first_trouble = std::min(res.first_trouble, f);
                last_x = r->x;
                res.min_x = std::min(res.min_x, r->x);
            }
        }
        res.boss_hp = boss_hp();
        if (auto* r = g.world().first<player::giga>(); r && !res.dead) res.life = r->hp - life_before;
        return res;
    }

    // Each plan played ahead in a forked copy of the process, a few at once.
    std::vector<Result> try_plans(const std::vector<Inputs>& plans, int stretch = kHorizon)
    {
        std::vector<Result> out(plans.size());
        std::fflush(nullptr); // a copy's exit never writes out what the run had buffered
        for (size_t first = 0; first < plans.size(); first += kWidth) {
            const size_t last = std::min(plans.size(), first + kWidth);
            std::vector<std::pair<pid_t, int>> copies;
            for (size_t i = first; i < last; ++i) {
                int fds[2];
                if (::pipe(fds) != 0) throw std::runtime_error("pilot: no pipe");
                const pid_t pid = ::fork();
                if (pid < 0) throw std::runtime_error("pilot: no fork");
                if (pid == 0) {
                    ::close(fds[0]);
                    const Result r = play_ahead(plans[i], stretch);
                    const char* p = reinterpret_cast<const char*>(&r);
                    size_t left = sizeof r;
                    while (left > 0) {
                        const ssize_t n = ::write(fds[1], p, left);
                        if (n <= 0) break;
                        p += n;
                        left -= static_cast<size_t>(n);
                    }
                    ::_exit(0); // nothing of the run's own is torn down or written out
                }
                ::close(fds[1]);
                copies.emplace_back(pid, fds[0]);
            }
            for (size_t i = first; i < last; ++i) {
                auto [pid, fd] = copies[i - first];
                Result r;
                char* p = reinterpret_cast<char*>(&r);
                size_t got = 0;
                while (got < sizeof r) {
                    const ssize_t n = ::read(fd, p + got, sizeof r - got);
                    if (n <= 0) break;
                    got += static_cast<size_t>(n);
                }
                ::close(fd);
                int status = 0;
                ::waitpid(pid, &status, 0);
                if (got != sizeof r) throw std::runtime_error("pilot: a copy died");
                out[i] = r;
                ++looks;
            }
        }
        return out;
    }

    // Cleared first, then the lower cost, then trouble later, then less of the boss left.
    static bool better(const Result& a, const Result& b)
    {
        if (a.cleared != b.cleared) return a.cleared;
        if (a.dead && b.dead && a.frames != b.frames) return a.frames > b.frames; // lost later
        if (std::abs(a.cost() - b.cost()) > 0.5) return a.cost() < b.cost();
        if (a.first_trouble != b.first_trouble) return a.first_trouble > b.first_trouble;
        return a.boss_hp < b.boss_hp - 0.5;
    }

    static Inputs prefix(const Result& r, int n, bool keep_jumps)
    {
        Inputs p(r.inputs.begin(), r.inputs.begin() + n);
        if (!keep_jumps)
            for (uint8_t& in : p) in &= static_cast<uint8_t>(~kJump);
        return p;
    }

    // The plans that change the best one so far by one jump between from and to, or by none of
    // its jumps (it may have jumped into the trouble).
    static std::vector<Inputs> variations(const Result& best, int from, int to, int stride, int stretch)
    {
        std::vector<Inputs> plans;
        plans.push_back(prefix(best, std::min(stretch, best.first_trouble + 2), false));
        plans.push_back(prefix(best, stretch, false));
        for (int j = std::max(0, from); j <= std::min(to, stretch - 1); j += stride)
            for (bool keep : {true, false}) {
                Inputs p = prefix(best, j, keep);
                p.push_back(static_cast<uint8_t>(kJump | (best.inputs[static_cast<size_t>(j)] & kFire)));
                plans.push_back(std::move(p));
            }
        return plans;
    }

    // Life lying ahead within a jump's reach while the robot is not full: worth a look even
    // when nothing threatens.
    bool pickup_ahead() const
    {
        auto* r = g.world().first<player::giga>();
        if (!r || r->hp >= state::kFullLife) return false;
        for (const char* k : {"bit", "byte", "octet"})
            for (rt::Instance* p : g.all(k))
                if (p->x > r->x && p->x < r->x + 120 && p->y < r->y + 24) return true;
        return false;
    }

    enum class Step { going, won, cornered };

    // Looks ahead over the stretch, then plays what it chose: half of a clean plan, up to the
    // trouble of one no plan keeps clear of. A plan lost in every variation is not played when
    // cornered_is_final is false: the caller goes back instead.
    Step advance(int stretch = kHorizon, bool cornered_is_final = true)
    {
        Result best = try_plans({Inputs{}}, stretch)[0];
        const int stride = std::max(1, stretch / 30);
        const int reach = stretch == kHorizon ? kReach : stretch;
        for (int round = 0;
             round < kRounds && (best.trouble() || (round == 0 && pickup_ahead())) && !best.cleared;
             ++round) {
            const int k = best.first_trouble;
            bool moved = false;
            for (const Result& r : try_plans(variations(best, k - reach, k, stride, stretch), stretch))
                if (better(r, best)) {
                    best = r;
                    moved = true;
                }
            if (!moved) break;
        }
        if (best.dead && !cornered_is_final) return Step::cornered;
        trace(best);
        int n = kCommit;
        if (best.trouble())
            n = best.hits > 0 || best.dead ? best.first_trouble + 1 : std::max(best.first_trouble + 1, 8);
        // Gone back, the plan is played up to where the pilot was cornered, if it lives that long.
        if (stretch > kHorizon)
            n = std::max(1, std::min(stretch - kHorizon, best.dead ? best.frames - 2 : stretch));
        n = std::min(n, best.frames);
        for (int f = 0; f < n; ++f)
            if (step(best.inputs[static_cast<size_t>(f)])) return Step::won;
        return Step::going;
    }

    // GIGARUN_PILOT_TRACE=1 prints each trouble the pilot takes and what was near the robot.
    void trace(const Result& best) const
    {
        static const bool on = std::getenv("GIGARUN_PILOT_TRACE") != nullptr;
        auto* r = g.world().first<player::giga>();
        if (!on || !best.trouble() || !r) return;
        std::fprintf(stderr,
                     "frame %lld: cost %.0f at %d (%s%d hits, x to %.0f); robot x %.0f y %.0f hp %.0f;",
                     static_cast<long long>(g.world().frame()), best.cost(), best.first_trouble,
                     best.dead ? "lost, " : "", best.hits, best.min_x, r->x, r->y, r->hp);
        for (rt::Instance* i : g.world().all())
            if (std::abs(i->x - r->x) < 160 && !i->persistent && i->depth < 1000 &&
                !i->kind->name().starts_with("city"))
                std::fprintf(stderr, " %s(%.0f,%.0f)", i->kind->name().c_str(), i->x, i->y);
        std::fprintf(stderr, "\n");
    }
};

// A whole run flown by the look-ahead pilot: booted again and replayed to go back.
struct Flight {
    static constexpr int kBacktracks = 12; // in the whole run

    harness::Options options;
    int difficulty;
    Fit fit;
    std::string start; // the transition the run is started with
    std::unique_ptr<harness::Game> g;
    std::unique_ptr<Lookahead> p;
    std::vector<std::string> fights;
    int64_t start_coins = 0;
    int backtracks = 0;

    Flight(int difficulty_, uint64_t seed, Fit fit_, std::string start_ = "trans_game")
        : options(seeded(seed)), difficulty(difficulty_), fit(fit_), start(std::move(start_))
    {
        // The save is kept in memory: the copies never touch the disk.
        options.before_start = [](rt::Engine& e) { e.ini.set_folder({}); };
        boot();
    }

    void boot()
    {
        p.reset();
        g.reset();
        g = std::make_unique<harness::Game>(options);
        choose_run(difficulty, fit);
        start_coins = state::mc().account_mon;
        fights.clear();
        g->on_created([this](rt::Instance& i) {
            if (i.is<actors::arena>()) fights.push_back(i.kind->name());
        });
        g->world().create(start, 0, 0);
        p.reset(new Lookahead{*g});
    }

    // The run again from its start, to the frame given.
    void replay(Inputs inputs, size_t upto)
    {
        inputs.resize(upto);
        boot();
        for (uint8_t in : inputs) p->step(in);
    }

    Outcome fly(int max_frames)
    {
        Outcome out;
        size_t cornered_at = 0;
        int depth = 0; // how far back the last going back went, in doublings
        while (g->world().frame() < max_frames && g->room() != "continue_room") {
            const bool can_go_back = backtracks < kBacktracks && p->played.size() > 45;
            const Lookahead::Step s = p->advance(Lookahead::kHorizon, !can_go_back);
            if (s == Lookahead::Step::won) {
                out.cleared = true;
                break;
            }
            if (s != Lookahead::Step::cornered) continue;
            const size_t here = p->played.size();
            if (here > cornered_at + 60)
                depth = 0;
            else if (++depth > 3)
                backtracks = kBacktracks; // three doublings back found no way through: it is lost here
            if (backtracks == kBacktracks) continue;
            cornered_at = std::max(cornered_at, here);
            const size_t back = std::min<size_t>(here, 45u << depth);
            ++backtracks;
            if (std::getenv("GIGARUN_PILOT_TRACE"))
                std::fprintf(stderr, "cornered at %zu: going back %zu frames\n", here, back);
            replay(p->played, here - back);
            if (p->advance(static_cast<int>(back) + Lookahead::kHorizon, true) == Lookahead::Step::won) {
                out.cleared = true;
                break;
            }
        }
        out.frames = g->world().frame();
        out.room = g->room();
        out.hits = p->hits();
        out.coins = state::mc().account_mon - start_coins;
        out.fights = fights;
        return out;
    }
};

// GIGA from the run's start until the clear, the continue screen or max_frames, looking ahead.
inline Outcome fly_ahead(int difficulty, uint64_t seed, int max_frames, Fit fit = {})
{
    Flight f(difficulty, seed, fit);
    return f.fly(max_frames);
}

} // namespace pilot
