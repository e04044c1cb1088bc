// The directors through whole runs: which slot starts when, the level ends, the checkpoints.
#include "run/director.hpp"
#include "run/props.hpp"
#include "run/run_world.hpp"

#include <gtest/gtest.h>

namespace {

using run_world::Options;
using run_world::RunWorld;

// The slot tables as the design gives them, one row per block of ten.
std::vector<std::string> slots_of(std::initializer_list<const char*> rows)
{
    std::vector<std::string> out;
    for (const char* r : rows) {
        std::string row(r);
        size_t i = 0;
        while (i < row.size()) {
            size_t j = row.find(' ', i);
            if (j == std::string::npos) j = row.size();
            std::string w = row.substr(i, j - i);
            i = j + 1;
            if (w.empty()) continue;
            if (w == "-")
                out.push_back("");
            else if (w == "L")
                out.push_back("oc_trans_01");
            else if (w == "A")
                out.push_back("oc_boss_all");
            else if (w == "F")
                out.push_back("oc_boss_final");
            else if (w[0] == 'B')
                out.push_back("oc_boss_0" + w.substr(1));
            else
                out.push_back("oc_spawn_" + w);
        }
    }
    return out;
}

const std::vector<std::string> kEasy =
    slots_of({"- 02 01 02 L 01 02 03 01 B1", "01 02 03 01 L 02 03 04 01 B2", "02 03 04 02 L 03 04 05 01 B3"});
const std::vector<std::string> kMedium =
    slots_of({"02 03 04 02 L 03 04 05 02 B1", "03 04 05 03 L 04 05 06 03 B2", "04 05 06 03 L 05 06 07 04 B3",
              "05 06 07 05 L 06 07 08 06 B4", "06 07 08 06 L 07 08 09 06 B5"});
const std::vector<std::string> kHard =
    slots_of({"04 05 06 03 L 05 06 07 04 B2", "05 06 07 05 L 06 07 08 06 B3", "06 07 08 06 L 07 08 09 06 B4",
              "07 08 09 07 L 08 09 10 07 B5", "08 09 10 08 L 09 10 10 01 F"});
const std::vector<std::string> kEndless =
    slots_of({"- 02 03 01 L 02 03 04 01 B1", "02 03 04 02 L 03 04 05 02 B2", "03 04 05 03 L 04 05 06 03 B3",
              "04 05 06 03 L 05 06 07 04 B4", "05 06 07 05 L 06 07 08 06 B5", "06 07 08 06 L 07 08 09 06 A",
              "07 08 09 07 L 08 09 10 07 A", "08 09 10 08 L 09 10 10 08 A"});

bool run_until_starts(RunWorld& r, size_t n, int max_frames)
{
    return r.g().run_until([&] { return r.starts.size() >= n; }, max_frames);
}

// Frame by frame: the opening piece (x 150, 960 px) clears the spot at (528, -32) in frame 195,
// and each piece after it, created at x 525, clears it 319 frames later (525 - 319 * 3 = -432), so
// no frame is lost between slots. Lifts and arenas are plain pieces of the same width until they
// exist. With no robot to carry, a lift never rides: lvl_y01 clears the spot as a plain piece
// does, while lvl_y02's stopper holds it until the lift has left the keep zone, 39 frames later.
void expect_slot_frames(const std::vector<run_world::SlotStart>& s)
{
    constexpr int64_t kUnriddenLiftUp = 39;
    int64_t expect = 195;
    for (size_t i = 0; i < s.size(); ++i) {
        if (i > 0 && s[i - 1].kind == "oc_trans_01" && s[i].frame == expect + kUnriddenLiftUp)
            expect += kUnriddenLiftUp;
        EXPECT_EQ(s[i].frame, expect) << "slot start " << i;
        expect += 319;
    }
}

TEST(RunDirector, EasyStartsSlotsOneToTwentyNineThenTheLevelEndOnce)
{
    RunWorld r(Options{.difficulty = 1});
    ASSERT_TRUE(run_until_starts(r, 29, 12000));
    for (size_t i = 0; i < 29; ++i) {
        EXPECT_EQ(r.starts[i].kind, kEasy[i + 1]) << "slot " << i + 1;
        EXPECT_EQ(r.starts[i].countdown, static_cast<int>(i) + 1);
    }
    expect_slot_frames(r.starts);
    ASSERT_TRUE(r.g().run_until([&] { return r.g().count("teleporter") > 0; }, 1000));
    auto* d = r.world().first<run::lvl_marker>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind->name(), "oc_easy");
    EXPECT_EQ(d->countdown, 31);
    EXPECT_EQ(run::piece_count(), 1) << "the end comes once the last arena is alone";
    EXPECT_EQ(r.g().count("lvl_x01_bg"), 1);
    r.run(2000);
    EXPECT_EQ(r.starts.size(), 29u) << "nothing starts after slot 29";
    EXPECT_EQ(d->countdown, 31);
    EXPECT_LE(r.g().count("lvl_x01_bg") + r.g().count("teleporter"), 2);
}

TEST(RunDirector, BothLiftsAndTheirShaftsArePaintedAheadAsTheSlotBeforeALiftStarts)
{
    RunWorld r(Options{.difficulty = 1});
    const rt::Assets& assets = r.g().engine().assets;
    const rt::Draw& draw = r.g().engine().draw;
    size_t lifts_ahead = 0;
    for (size_t n = 1; n <= 29; ++n) {
        ASSERT_TRUE(run_until_starts(r, n, 1000)) << "slot " << n;
        // Slot n has started, and with it the request for slot n + 1; a regular piece or an arena
        // is small enough to be painted as it comes in.
        const bool lift_next = n + 1 < kEasy.size() && kEasy[n + 1] == "oc_trans_01";
        if (lift_next) ++lifts_ahead;
        const std::deque<int>& recent = draw.recent_paint_aheads();
        std::string latest;
        for (int id : recent) latest += assets.image(id)->name + " ";
        ASSERT_EQ(draw.paint_ahead_count(), static_cast<int>(4 * lifts_ahead))
            << "after slot " << n << ": " << latest;
        if (lift_next) {
            std::vector<std::string> names;
            for (size_t i = recent.size() - 4; i < recent.size(); ++i)
                names.push_back(assets.image(recent[i])->name);
            EXPECT_EQ(names, (std::vector<std::string>{"y01", "lvl_y01_bg", "y02", "lvl_y02_bg"}));
        }
    }
    EXPECT_EQ(lifts_ahead, 3u);
}

TEST(RunDirector, MediumEndsOnlyWhileTheCountIsFifty)
{
    RunWorld r(Options{.difficulty = 2});
    auto* d = r.world().first<run::lvl_marker>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind->name(), "oc_medium");
    int count_at_end = -1;
    bool ended = r.g().run_until(
        [&] {
            if (r.g().count("teleporter") == 0) {
                count_at_end = d->countdown;
                return false;
            }
            return true;
        },
        17500);
    ASSERT_TRUE(ended);
    ASSERT_EQ(r.starts.size(), 50u);
    for (size_t i = 0; i < 50; ++i) EXPECT_EQ(r.starts[i].kind, kMedium[i]) << "slot " << i;
    expect_slot_frames(r.starts);
    EXPECT_EQ(count_at_end, 50) << "the frame before the end props, the count was 50";
    EXPECT_EQ(d->countdown, 51);
    EXPECT_EQ(r.g().count("lvl_x01_bg"), 1);
    std::set<int64_t> props;
    for (int f = 0; f < 700; ++f) {
        for (const char* k : {"lvl_x01_bg", "teleporter"})
            for (rt::Instance* i : r.g().all(k)) props.insert(i->id);
        r.run(1);
    }
    EXPECT_EQ(props.size(), 2u) << "the end props come once";
    // The count then rises in every free frame, to no effect.
    EXPECT_GT(d->countdown, 51);
    EXPECT_EQ(r.starts.size(), 50u);
}

TEST(RunDirector, HardRunsFiftySlotsAndHasNoLevelEndOfItsOwn)
{
    RunWorld r(Options{.difficulty = 3, .robot = true});
    ASSERT_TRUE(run_until_starts(r, 50, 17000));
    for (size_t i = 0; i < 50; ++i) EXPECT_EQ(r.starts[i].kind, kHard[i]) << "slot " << i;
    EXPECT_EQ(r.starts[48].kind, "oc_spawn_01");
    expect_slot_frames(r.starts);
    // No end rule and no level-end gate: the final arena's win ends a HARD run.
    EXPECT_EQ(r.g().count("lvl_x01_bg"), 0);
    EXPECT_EQ(r.g().count("teleporter"), 0);
    auto* d = r.world().first<run::lvl_marker>();
    r.run(1500);
    EXPECT_EQ(r.starts.size(), 50u);
    EXPECT_GT(d->countdown, 51) << "the count rises on, to no effect";
}

TEST(RunDirector, EndlessLoopsFromSlotSeventyNineToSixtyWithoutAGap)
{
    RunWorld r(Options{.difficulty = 4});
    ASSERT_TRUE(run_until_starts(r, 79, 26000));
    // While the slot-79 piece covers the spot the count rests at 80; the first free frame takes it
    // back to 60 and starts slot 60.
    auto* d = r.world().first<run::lvl_marker>();
    ASSERT_NE(d, nullptr);
    while (r.starts.size() == 79) {
        ASSERT_EQ(d->countdown, 80) << "frame " << r.world().frame();
        r.run(1);
    }
    EXPECT_EQ(d->countdown, 61);
    ASSERT_TRUE(run_until_starts(r, 79 + 21, 7000));
    for (size_t i = 0; i < 79; ++i) EXPECT_EQ(r.starts[i].kind, kEndless[i + 1]) << "slot " << i + 1;
    // Then 60..79 again, and 60 once more.
    for (size_t i = 79; i < 100; ++i) {
        size_t slot = 60 + (i - 79) % 20;
        EXPECT_EQ(r.starts[i].kind, kEndless[slot]) << "lap slot " << slot;
        EXPECT_EQ(r.starts[i].countdown, static_cast<int>(slot));
    }
    expect_slot_frames(r.starts);
}

TEST(RunDirector, DeveloperModeAndUnknownDifficultiesStartNoSlot)
{
    for (Options o :
         {Options{.difficulty = 2, .dev = 1}, Options{.difficulty = 0}, Options{.difficulty = 5}}) {
        RunWorld r(o);
        r.run(800);
        EXPECT_TRUE(r.starts.empty()) << "difficulty " << o.difficulty << " dev " << o.dev;
        auto* m = r.world().first<run::lvl_marker>();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->kind->name(), o.dev == 1 ? run::kTesterKind : "lvl_marker");
    }
    // The developer's controls stand where the tester expects them.
    RunWorld r(Options{.difficulty = 1, .dev = 1});
    struct At {
        const char* kind;
        double x, y;
    };
    for (At a : {At{"heart", 0, 0}, At{"plus_button", 456, 24}, At{"minus_button", 496, 24},
                 At{"draw_number", 0, 0}}) {
        rt::Instance* i = r.g().first(a.kind);
        ASSERT_NE(i, nullptr) << a.kind;
        EXPECT_DOUBLE_EQ(i->xstart, a.x) << a.kind;
        EXPECT_DOUBLE_EQ(i->ystart, a.y) << a.kind;
    }
}

TEST(RunDirector, EachPieceMakesOneCheckpointInTheFrameItsXFirstLiesIn228To231)
{
    RunWorld r(Options{.difficulty = 2});
    std::map<int64_t, int64_t> first_in_window; // piece id -> frame
    std::map<int64_t, int> made;                // piece id -> checkpoints
    std::set<int64_t> seen;
    const rt::Kind& autosave = r.world().kind_or_throw("autosave");
    for (int f = 0; f < 3500; ++f) {
        std::vector<std::pair<int64_t, double>> before;
        r.world().each<run::lvl_parent>([&](run::lvl_parent& p) { before.push_back({p.id, p.x}); });
        r.run(1);
        std::vector<int64_t> fresh;
        r.world().each(autosave, [&](rt::Instance& a) {
            if (seen.insert(a.id).second) fresh.push_back(a.id);
        });
        for (auto [id, x] : before) {
            bool in_window = x >= 228 && x < 232;
            if (in_window && !first_in_window.count(id)) first_in_window[id] = r.world().frame();
            if (in_window && !fresh.empty() && first_in_window[id] == r.world().frame()) ++made[id];
        }
    }
    ASSERT_GE(first_in_window.size(), 10u);
    for (auto [id, frame] : first_in_window)
        EXPECT_EQ(made[id], 1) << "piece " << id << " at frame " << frame;
    // The opening piece's own checkpoint, made at its creation, is the only other one.
    EXPECT_EQ(seen.size(), first_in_window.size() + 1);
}

} // namespace
