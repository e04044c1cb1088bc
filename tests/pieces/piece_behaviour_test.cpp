// The piece template and the opening piece in the run room, and the props that travel with them.
#include "pieces/opening_piece.hpp"
#include "pieces/piece_tables.hpp"
#include "pieces/regular_piece.hpp"
#include "run/props.hpp"
#include "run/run_world.hpp"
#include "state/run_flow.hpp"

#include <gtest/gtest.h>

namespace {

using run_world::Options;
using run_world::RunWorld;

// Returns the live instances whose `order` is above the given one. The comparison is strict, so
// passing a piece's own order gives what came after it without the piece itself; passing the
// newest order from before a creation includes the created instance too. Instances already
// destroyed do not show up.
std::vector<rt::Instance*> made_after(rt::World& w, uint64_t order)
{
    std::vector<rt::Instance*> out;
    for (rt::Instance* i : w.all())
        if (i->order > order) out.push_back(i);
    return out;
}

// The piece starts at x 2000, outside the zone where pieces are kept, so it has no second frame.
// Its contents must therefore be made at creation, and must not depend on the piece afterwards:
// all 17 are still there once it has gone.
TEST(RegularPiece, OffTheKeepZoneItStillSetsOutEverythingAndGoesInItsFirstFrame)
{
    RunWorld r(Options{.contents = true});
    rt::World& w = r.world();
    uint64_t before = w.all().back()->order;
    rt::Instance* piece = w.create("lvl_b02", 2000, -32);
    int64_t id = piece->id;
    auto made = made_after(w, piece->order);
    ASSERT_EQ(made.size(), 17u) << "every entry of lvl_b02";
    EXPECT_EQ(made[0]->kind->name(), "pannel");
    EXPECT_DOUBLE_EQ(made[0]->x, 2032);
    EXPECT_DOUBLE_EQ(made[0]->y, -32 + 176);
    EXPECT_EQ(made[16]->kind->name(), "nurikabe_fall");
    r.run(1);
    EXPECT_EQ(w.find(id), nullptr) << "removed in its first frame handler";
    // Counts from the order taken before the piece was made. Checkpoints are skipped because they
    // are not entries of the piece's list.
    auto left = made_after(w, before);
    int kept = 0;
    for (rt::Instance* i : left) kept += i->kind->name() != "autosave";
    EXPECT_EQ(kept, 17) << "its contents outlive it";
    // 2000 + 32 gives 2032 at creation, less one step of 3 gives 2029. The step happens although
    // the piece was removed in that same frame.
    EXPECT_DOUBLE_EQ(made[0]->x, 2029) << "and scroll on by their own speed";
}

TEST(RegularPiece, EveryEntryIsCreatedAtItsOffsetInListOrderEvenOutsideTheImage)
{
    // lvl_b34 reaches furthest: dy -32 above the piece, dy 304 below the view, dx 976 past its end.
    RunWorld r(Options{.contents = true});
    rt::World& w = r.world();
    const pieces::PieceFile* file = pieces::find_piece("lvl_b34");
    ASSERT_NE(file, nullptr);
    rt::Instance* piece = w.create("lvl_b34", 525, -32);
    auto made = made_after(w, piece->order);
    ASSERT_EQ(made.size(), file->contents.size());
    // Compared index by index, so a changed creation order fails just as a wrong place does. For
    // the extremes above, dx 976 lands at 525 + 976 = 1501, dy -32 at -64 and dy 304 at 272.
    for (size_t i = 0; i < made.size(); ++i) {
        const pieces::Entry& e = file->contents[i];
        EXPECT_EQ(made[i]->kind->name(), e.kind) << "#" << i + 1;
        EXPECT_DOUBLE_EQ(made[i]->x, 525 + e.dx) << "#" << i + 1;
        EXPECT_DOUBLE_EQ(made[i]->y, -32 + e.dy) << "#" << i + 1;
    }
}

// Without the contents option the same piece that has 17 entries makes 6 instances: the other 11
// are skipped without stopping the panels from being set out.
TEST(RegularPiece, KindsNotYetInTheGameAreLeftOut)
{
    RunWorld r(Options{});
    rt::World& w = r.world();
    rt::Instance* piece = w.create("lvl_b02", 400, -32);
    auto made = made_after(w, piece->order);
    ASSERT_EQ(made.size(), 6u) << "the six panels only";
    for (rt::Instance* i : made) EXPECT_EQ(i->kind->name(), "pannel");
}

TEST(RegularPiece, ScrollsThreePixelsAFrameAndIsGroundTheDirectorSees)
{
    RunWorld r(Options{});
    rt::World& w = r.world();
    auto* piece = static_cast<pieces::regular_piece*>(w.create("lvl_b11", 300, -32));
    ASSERT_TRUE(piece->is<run::lvl_parent>());
    EXPECT_TRUE(piece->solid);
    EXPECT_EQ(piece->activate, 0);
    // Ten frames of 3 pixels: 300 - 30 = 270.
    r.run(10);
    EXPECT_DOUBLE_EQ(piece->x, 270);
    EXPECT_DOUBLE_EQ(piece->y, -32);
    // Its floor is the ground: solid at the standard floor top (room 224), air just above.
    EXPECT_NE(w.instance_at(piece->x + 100, 224, *run::lvl_parent::registered), nullptr);
    EXPECT_EQ(w.instance_at(piece->x + 100, 222, *run::lvl_parent::registered), nullptr);
}

TEST(OpeningPiece, CheckpointAtCreationSpawnOnceHintsOnceAndNoCheckpointPassing)
{
    RunWorld r(Options{});
    rt::World& w = r.world();
    // The room's own opening piece: its creation made the first checkpoint.
    auto* a = static_cast<pieces::lvl_a01*>(r.g().first("lvl_a01"));
    ASSERT_NE(a, nullptr);
    EXPECT_DOUBLE_EQ(a->x, pieces::kOpeningX);
    EXPECT_EQ(r.g().count("autosave"), 1);
    EXPECT_EQ(r.g().count("pannel"), 22);
    // Start a second one right of the checkpoint window: passing 228..231 makes none.
    w.destroy(*a);
    r.run(30); // the first checkpoint has gone
    ASSERT_EQ(r.g().count("autosave"), 0);
    // From 300 the piece does land inside the checkpoint window: 300 - 23 * 3 = 231 and 300 - 24 *
    // 3 = 228. A start that stepped over or began left of it would prove nothing. Sixty frames
    // take it to 120.
    rt::Instance* b = w.create("lvl_a01", 300, -32);
    // Collected by id, because one checkpoint stays for several frames and would otherwise be
    // counted again in each.
    std::set<int64_t> checkpoints;
    for (int f = 0; f < 60; ++f) {
        r.run(1);
        for (rt::Instance* c : r.g().all("autosave")) checkpoints.insert(c->id);
    }
    EXPECT_EQ(checkpoints.size(), 1u) << "only its creation's";
    // Confirms that the piece really scrolled past the window, so the single checkpoint above
    // means something.
    EXPECT_LT(b->x, 200);
}

TEST(OpeningPiece, SpawnsTheRobotOnceAndShowsEachHintOnce)
{
    RunWorld r(Options{});
    rt::World& w = r.world();
    auto* a = static_cast<pieces::lvl_a01*>(r.g().first("lvl_a01"));
    ASSERT_NE(a, nullptr);
    std::map<std::string, std::vector<double>> made_at; // the piece's x when each was created
    std::set<int64_t> seen;
    int64_t id = a->id;
    double x = a->x;
    // The piece's pointer is read only while its id is still found. x is taken before the frame
    // runs, so each recorded value is the position the piece had going into the frame that created
    // the instance.
    while (w.find(id)) {
        x = a->x;
        r.run(1);
        for (const char* k : {"character_spawn", "jump_notice", "fire_notice"})
            for (rt::Instance* i : r.g().all(k))
                if (seen.insert(i->id).second) made_at[k].push_back(x);
    }
    ASSERT_EQ(made_at["character_spawn"].size(), 1u);
    EXPECT_DOUBLE_EQ(made_at["character_spawn"][0], 3) << "150 - 49 * 3: the one frame with 0 < x <= 3";
    ASSERT_EQ(made_at["jump_notice"].size(), 1u);
    // Steps of 3 from 150 pass -69, which is not yet below -70, and reach -72 after 74 frames.
    EXPECT_DOUBLE_EQ(made_at["jump_notice"][0], -72) << "the first x below -70";
    ASSERT_EQ(made_at["fire_notice"].size(), 1u);
    // After 159 frames: 150 - 159 * 3 = -327.
    EXPECT_DOUBLE_EQ(made_at["fire_notice"][0], -327);
    EXPECT_LT(x, -430) << "it stays until it has left the keep zone";
}

// Uses the whole game, since the checkpoint snapshot and the music belong to the run's flow. The
// player and difficulty are set before the room is entered.
TEST(OpeningPiece, AContinueFromTheFirstCheckpointReplaysTheSilentScrollInAndTheSpawn)
{
    harness::Game g;
    state::mc().player = 1;
    state::mc().runner_difficulty = 1;
    g.world().goto_room("the_game");
    ASSERT_TRUE(g.run_until([&] { return g.first("giga") != nullptr; }, 400));
    ASSERT_TRUE(g.world().has_snapshot(state::kCheckpointSnapshot)) << "saved before the spawn";
    g.run(10);
    g.world().restore_snapshot(state::kCheckpointSnapshot);
    g.run(1);
    EXPECT_EQ(g.first("giga"), nullptr) << "back before the spawn";
    // Looked up after the restore, so it is the instance of the restored world. Its `boss` value
    // goes from 2 during the scroll-in to 0 once the robot is there.
    auto* music = g.first<state::music_object>();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->boss, 2) << "silent while it scrolls in again";
    ASSERT_TRUE(g.run_until([&] { return g.first("giga") != nullptr; }, 400));
    EXPECT_EQ(g.count("giga"), 1);
    EXPECT_EQ(music->boss, 0);
}

TEST(OpeningPiece, StartingAtOrBelowZeroSpawnsNothing)
{
    RunWorld r(Options{});
    rt::World& w = r.world();
    w.destroy(*static_cast<pieces::lvl_a01*>(r.g().first("lvl_a01")));
    // The spawn needs 0 < x <= 3, so a start at exactly 0 misses it and each later step only goes
    // further left. The room's own opening piece is destroyed first, because it would spawn a
    // robot by itself.
    w.create("lvl_a01", 0, -32);
    r.run(10);
    EXPECT_EQ(r.g().count("character_spawn"), 0);
}

// A panel copies the state of the piece only while that piece is the sole one: a fight stops it, a
// won fight sends it on at -3. With two pieces it keeps the speed it already had, which is why the
// halt outlasts the change to won by one frame.
TEST(Panels, HaltAndResumeWithTheOnlyPieceAndIgnoreItWhenThereAreTwo)
{
    RunWorld r(Options{});
    rt::World& w = r.world();
    auto* a = static_cast<pieces::lvl_a01*>(r.g().first("lvl_a01"));
    auto* panel = w.first<run::pannel>();
    ASSERT_NE(panel, nullptr);
    a->enter(run::Arena::fight);
    r.run(1);
    EXPECT_DOUBLE_EQ(panel->hspeed, 0) << "halted with the only piece";
    rt::Instance* other = w.create("lvl_b11", 2000, 2000); // a second piece: the rule no longer reads
    auto* other_piece = static_cast<run::lvl_parent*>(other);
    (void)other_piece;
    a->enter(run::Arena::won);
    // The far piece leaves at its first frame; in that frame there are two pieces.
    double x = panel->x;
    r.run(1);
    EXPECT_DOUBLE_EQ(panel->x, x) << "still halted while two pieces exist";
    r.run(1);
    EXPECT_DOUBLE_EQ(panel->hspeed, -3) << "the only piece reads 2: on again";
}

// A panel arms itself, going from `activate` 0 to 1, and only then can leaving the room remove it.
// The one made at -300 never arms and so stays, however far it drifts. The other starts at 500 and
// has moved about 750 pixels left by the end, well outside.
TEST(Panels, OnlyAnArmedPanelIsRemovedOutsideTheRoom)
{
    RunWorld r(Options{});
    rt::World& w = r.world();
    auto* never = static_cast<run::pannel*>(w.create("pannel", -300, 100));
    auto* armed = static_cast<run::pannel*>(w.create("pannel2", 500, 100));
    // Kept as a number because the panel is expected to be gone when it is looked up again.
    int64_t armed_id = armed->id;
    r.run(1);
    EXPECT_EQ(armed->activate, 1) << "pannel2 follows the pannel rules";
    r.run(250);
    EXPECT_NE(w.find(never->id), nullptr);
    EXPECT_EQ(never->activate, 0);
    EXPECT_EQ(w.find(armed_id), nullptr);
}

TEST(Teleporter, FollowsTheFirstPieceSparklesEveryFifthFrameAndEndsTheRunWhenReached)
{
    // The opening piece starts at 150 and moves only some 50 pixels during this test, so it does
    // not reach its own spawn point and the robot made below is the only one.
    RunWorld r(Options{.robot = true});
    rt::World& w = r.world();
    auto* piece = w.first<run::lvl_parent>();
    auto* t = static_cast<run::teleporter*>(w.create("teleporter", 0, 0));
    int64_t id = t->id;
    r.run(1);
    EXPECT_DOUBLE_EQ(t->x, piece->x + 892);
    EXPECT_DOUBLE_EQ(t->y, piece->y + 224);
    // Nine frames in all by now, so only the fifth has made an effect; the next frame is the
    // tenth.
    r.run(8);
    EXPECT_EQ(r.g().count("teleporter_effect"), 1) << "frames 5, 10, ...";
    r.run(1);
    EXPECT_EQ(r.g().count("teleporter_effect"), 2);
    rt::Instance* robot = w.create("giga", 0, 100);
    robot->gravity = 1;
    r.run(5);
    EXPECT_NE(w.find(id), nullptr) << "not reached yet";
    // Placed against where the teleporter stands before the frame. The piece it follows moves 3
    // pixels left in that frame, yet one pixel short still does not count, so the comparison is
    // made with the position from before the move.
    robot->x = t->x - 1;
    r.run(1);
    ASSERT_NE(w.find(id), nullptr) << "one pixel short";
    robot->x = t->x; // equal counts as reached
    r.run(1);
    EXPECT_EQ(w.find(id), nullptr);
    // The sparkles still alive go together with the teleporter.
    EXPECT_EQ(r.g().count("teleporter_effect"), 0);
    EXPECT_EQ(r.g().count("game_clear"), 1);
    EXPECT_EQ(r.g().count("character_teleport_effect"), 1);
    EXPECT_DOUBLE_EQ(robot->alpha, 0);
    EXPECT_DOUBLE_EQ(robot->gravity, 0);
    EXPECT_DOUBLE_EQ(robot->hspeed, 3);
}

// Builds piece names with at least two digits: 7 gives "lvl_b07" and 51 gives "lvl_b51".
std::vector<std::string> regular(std::initializer_list<int> numbers)
{
    std::vector<std::string> out;
    for (int n : numbers) out.push_back((n < 10 ? "lvl_b0" : "lvl_b") + std::to_string(n));
    return out;
}

// Each slot object's pieces by draw value, as the design lists them (not in piece-number order).
const std::map<std::string, std::vector<std::string>> kPools = {
    {"oc_spawn_01", regular({2, 7, 51, 52, 54, 55, 56, 57})},
    {"oc_spawn_02", regular({53, 58, 59, 60, 61, 62, 63, 64})},
    {"oc_spawn_03", regular({5, 11, 23, 41, 43, 65, 66, 67})},
    {"oc_spawn_04", regular({4, 8, 12, 13, 15, 16, 31, 46, 48})},
    {"oc_spawn_05", regular({1, 3, 6, 22, 25, 33, 35, 37, 39})},
    {"oc_spawn_06", regular({44, 68, 69, 70, 72, 73, 74, 75})},
    {"oc_spawn_07", regular({10, 28, 30, 32, 45, 50, 76, 78})},
    {"oc_spawn_08", regular({9, 24, 27, 36, 38, 40, 47, 49, 29})},
    {"oc_spawn_09", regular({14, 19, 20, 77, 79, 80, 81, 82})},
    {"oc_spawn_10", regular({17, 18, 21, 26, 42, 34, 71})},
    {"oc_trans_01", {"lvl_y01", "lvl_y02"}},
    {"oc_boss_01", {"lvl_z_jorogumo", "lvl_z_kirin"}},
    {"oc_boss_02", {"lvl_z_tanuki", "lvl_z_kappa"}},
    {"oc_boss_03", {"lvl_z_mokumokuren", "lvl_z_oni_tank"}},
    {"oc_boss_04", {"lvl_z_yamajiji", "lvl_z_menreiki"}},
    {"oc_boss_05", {"lvl_z_wanyudo"}},
    {"oc_boss_all",
     {"lvl_z_jorogumo", "lvl_z_kirin", "lvl_z_tanuki", "lvl_z_mokumokuren", "lvl_z_oni_tank", "lvl_z_kappa",
      "lvl_z_yamajiji", "lvl_z_menreiki", "lvl_z_wanyudo"}},
    {"oc_boss_final", {"lvl_z_chirizuka"}},
};

TEST(SlotObjects, EveryDrawValueGivesItsPieceThreePixelsLeft)
{
    RunWorld r(Options{});
    rt::World& w = r.world();
    std::map<std::string, std::set<int>> values;
    // Equal sizes, together with the lookup of each table's kind below, catch a slot missing on
    // either side.
    ASSERT_EQ(run::slot_tables().size(), kPools.size());
    for (const run::SlotTable& t : run::slot_tables()) {
        ASSERT_TRUE(kPools.count(t.kind)) << t.kind;
        const std::vector<std::string>& pool = kPools.at(t.kind);
        ASSERT_EQ(t.pool.entries.size(), pool.size()) << t.kind;
        // Repeated so that every value turns up. With nine entries and even draws, the chance that
        // a given one is missed 120 times is (8/9)^120, less than one in a million.
        for (int n = 0; n < 120; ++n) {
            // Taken before the slot object exists, so everything it makes counts as newer.
            uint64_t last = w.all().back()->order;
            // Gone at once, but its fields stay readable until the frame ends.
            const int lvl = static_cast<run::slot_spawner*>(w.create(t.kind, 528, -32))->lvl;
            std::vector<rt::Instance*> pieces;
            // lvl_y02 brings its car and the stopper, level pieces too, but not the slot's own.
            for (rt::Instance* i : made_after(w, last))
                if (i->is<run::lvl_parent>() && i->kind->name() != "elev" && i->kind->name() != "lvl_stopper")
                    pieces.push_back(i);
            ASSERT_EQ(pieces.size(), 1u) << t.kind;
            ASSERT_GE(lvl, 0);
            ASSERT_LT(lvl, static_cast<int>(pool.size()));
            values[t.kind].insert(lvl);
            const std::string& want = pool[static_cast<size_t>(lvl)];
            EXPECT_EQ(pieces[0]->kind->name(), want) << t.kind << " value " << lvl;
            EXPECT_DOUBLE_EQ(pieces[0]->x, 525);
            EXPECT_DOUBLE_EQ(pieces[0]->y, want == "lvl_y02" ? -992 : -32) << "lvl_y02 lifts itself";
            EXPECT_EQ(r.g().count(t.kind), 0) << "gone at once";
            // Clears the piece and all it brought, such as panels, car and stopper, before the
            // next draw. No frame runs in this loop, so nothing would scroll away by itself. The
            // list is a copy, so destroying while walking it does not disturb it.
            for (rt::Instance* i : made_after(w, last)) w.destroy(*i);
        }
        EXPECT_EQ(values[t.kind].size(), pool.size()) << t.kind << ": every value drawn";
    }
    // Every regular piece is in exactly one of the ten regular pools: the one its member table names.
    std::map<std::string, std::vector<std::string>> pools_of;
    // Turns the table round, from piece to the pools holding it. The prefix "oc_spawn_" has 9
    // characters, so "oc_spawn_04" leaves "04", the form the member table uses.
    for (const auto& [slot, pool] : kPools)
        if (slot.starts_with("oc_spawn_"))
            for (const std::string& p : pool) pools_of[p].push_back(slot.substr(9));
    // Checked before the loop below, whose `[]` would add an empty entry for an unknown piece.
    // That empty list then fails the comparison, as does a piece listed in two pools.
    EXPECT_EQ(pools_of.size(), 82u);
    for (const auto& row : piece_tables::rows())
        EXPECT_EQ(pools_of[row.piece], std::vector<std::string>{row.pool}) << row.piece;
}

} // namespace

namespace {

TEST(LevelEndBackground, StandsByTheFirstPieceAndClearsThePanelsItCovers)
{
    RunWorld r(Options{});
    rt::World& w = r.world();
    rt::Instance* first = r.g().first("lvl_a01");
    ASSERT_NE(first, nullptr);
    // The background settles at 784, 80 from the first piece, so this panel lies 80 right of and
    // 64 below its corner and is covered. The other panel, at 400, is 384 pixels left of it and
    // must survive.
    int64_t covered = w.create("pannel", first->x + 864, first->y + 144)->id;
    rt::Instance* clear = w.create("pannel2", first->x + 400, first->y + 144);
    // Where it is created does not matter: its first frame moves it to its place beside the first
    // piece.
    rt::Instance* bg = w.create("lvl_x01_bg", 528, -32);
    r.run(1);
    EXPECT_DOUBLE_EQ(bg->x, first->x + 784);
    EXPECT_DOUBLE_EQ(bg->y, first->y + 80);
    EXPECT_EQ(w.find(covered), nullptr);
    EXPECT_NE(w.find(clear->id), nullptr);
}

} // namespace
