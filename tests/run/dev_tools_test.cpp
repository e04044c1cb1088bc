// The developer's tools: the chunk tester and its helpers, the legacy generator, the developer
// switches and the gamepad tests.
#include "run_world.hpp"

#include "harness/scenario.hpp"
#include "player/robot.hpp"
#include "run/dev_tools.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

using run_world::Options;
using run_world::RunWorld;

namespace {

// Looks the marker up afresh on each call, so a test can change lvl or read it again after more
// frames without keeping a pointer.
run::lvl_marker& marker(RunWorld& r)
{
    auto* m = r.world().first<run::lvl_marker>();
    EXPECT_NE(m, nullptr);
    return *m;
}

// Kinds of the level pieces made after the opening piece, in creation order.
std::vector<std::string> placed(RunWorld& r, int frames)
{
    // The list also takes in pieces already standing at the call, because last starts at 0. A test
    // that wants only new pieces must call this on a fresh or emptied stage.
    std::vector<std::string> out;
    int64_t last = 0;
    for (int f = 0; f < frames; ++f) {
        r.run(1);
        r.world().each<run::lvl_parent>([&](run::lvl_parent& p) {
            // last is the highest id met so far, so a piece that stands for hundreds of frames is
            // reported once. This relies on ids rising in creation order.
            if (p.id <= last) return;
            last = p.id;
            if (p.kind->name() != "lvl_a01") out.push_back(p.kind->name());
        });
    }
    return out;
}

// Text and position are compared exactly, with no tolerance, so a label one pixel off counts as
// not drawn.
bool drawn(const harness::Game& g, const std::string& text, double x, double y)
{
    for (const rt::DrawnText& t : g.last_texts())
        if (t.text == text && t.x == x && t.y == y) return true;
    return false;
}

} // namespace

TEST(DevTester, ValuesMapToTheirPiecesAndNothingOutsideTheRange)
{
    struct Case {
        int value;
        const char* piece;
    };
    // From 0 up, the number in the name is the value plus one, so 81 gives lvl_b82, the last
    // piece. Values below zero give the lvl_y pieces first, then the lvl_z arenas down to -11. One
    // step past either end, 82 or -12, gives an empty name.
    for (Case c : {Case{0, "lvl_b01"}, Case{11, "lvl_b12"}, Case{81, "lvl_b82"}, Case{-1, "lvl_y01"},
                   Case{-2, "lvl_y02"}, Case{-3, "lvl_z_wanyudo"}, Case{-6, "lvl_z_tanuki"},
                   Case{-11, "lvl_z_menreiki"}, Case{82, ""}, Case{-12, ""}})
        EXPECT_EQ(run::tester_piece(c.value), c.piece) << c.value;
}

TEST(DevTester, ADeveloperRunPlacesTheChosenPieceAgainAndAgain)
{
    for (int value : {11, -1, 81}) {
        RunWorld r(Options{.difficulty = 2, .dev = 1});
        ASSERT_EQ(marker(r).kind->name(), run::kTesterKind);
        EXPECT_EQ(marker(r).lvl, -6); // the tester starts on the tanuki arena
        // Set before placed() runs its frames; otherwise the arena of the starting value -6 could
        // be placed first and break the check that all pieces match.
        marker(r).lvl = value;
        std::vector<std::string> got = placed(r, 1200);
        // Two pieces at least, since a single one would not show that the tester repeats its
        // choice.
        ASSERT_GE(got.size(), 2u) << value;
        for (const std::string& k : got) EXPECT_EQ(k, run::tester_piece(value)) << value;
        EXPECT_TRUE(r.starts.empty()) << "no slot table runs in a developer run";
    }
}

TEST(DevTester, OutOfRangeValuesPlaceNothingAndSteppingBackPlacesAtOnce)
{
    RunWorld r(Options{.difficulty = 1, .dev = 1});
    // The first value above the range: 81 still maps to lvl_b82.
    marker(r).lvl = 82;
    EXPECT_TRUE(placed(r, 600).empty());
    EXPECT_EQ(r.world().count<run::lvl_parent>(), 0) << "the stage empties";
    EXPECT_TRUE(drawn(r.g(), "83", 112, 240)) << "the readout still shows lvl + 1";
    r.g().press(rt::Key::page_down); // 81
    std::vector<std::string> got = placed(r, 1);
    // The stage is empty by now, so the piece must come in the very frame that handles the key,
    // with no wait for an earlier piece to move off.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], "lvl_b82");
}

TEST(DevTester, StepButtonsAndKeysStepTheValueWithNoBounds)
{
    RunWorld r(Options{.difficulty = 1, .dev = 1});
    r.run(1);
    EXPECT_TRUE(drawn(r.g(), "-5", 112, 240));
    // The plus button stands at (456, 24) and the minus button at (496, 24); adding 16 puts the
    // click inside the button rather than on its corner.
    r.g().click(456 + 16, 24 + 16);
    r.run(1);
    EXPECT_EQ(marker(r).lvl, -5);
    // Each click gets a frame of its own so that it counts as a separate step: -5 goes to -8 here,
    // and page_down then makes it -9.
    for (int i = 0; i < 3; ++i) {
        r.g().click(496 + 16, 24 + 16);
        r.run(1);
    }
    r.g().press(rt::Key::page_down);
    r.run(1);
    EXPECT_EQ(marker(r).lvl, -9);
    // 200 steps up from -9 end at 191, far past 81, the last value with a piece. This shows that
    // the value is not clamped, and the readout follows it to 192.
    for (int i = 0; i < 200; ++i) {
        r.g().press(rt::Key::page_up);
        r.run(1);
    }
    EXPECT_EQ(marker(r).lvl, 191);
    EXPECT_TRUE(drawn(r.g(), "192", 112, 240));
}

TEST(DevTester, LabelsSitOnTheOlderCopyAndLaterPiecesCarryNone)
{
    RunWorld r(Options{.difficulty = 1, .dev = 1});
    r.run(1);
    auto* a01 = r.g().first("lvl_a01");
    ASSERT_NE(a01, nullptr);
    EXPECT_TRUE(drawn(r.g(), "A-01", a01->x + 16, a01->y + 48));

    marker(r).lvl = 11; // two copies of one piece stand at once while one leaves and one enters
    bool two_seen = false;
    for (int f = 0; f < 1500 && !two_seen; ++f) {
        r.run(1);
        std::vector<rt::Instance*> copies = r.g().all("lvl_b12");
        if (copies.size() < 2) continue;
        two_seen = true;
        // The count of one and the position check on copies[0] work together: the first alone
        // would also pass if the label sat on the newer copy.
        int labels = 0;
        for (const rt::DrawnText& t : r.g().last_texts()) labels += t.text == "B-12";
        EXPECT_EQ(labels, 1);
        EXPECT_TRUE(drawn(r.g(), "B-12", copies[0]->x + 16, copies[0]->y + 48));
    }
    EXPECT_TRUE(two_seen);

    marker(r).lvl = 50; // lvl_b51
    ASSERT_TRUE(r.g().run_until([&] { return r.g().count("lvl_b51") > 0; }, 1500));
    // One more frame with the piece present, so that the absence of its label is judged on a frame
    // it took part in.
    r.run(1);
    for (const rt::DrawnText& t : r.g().last_texts()) EXPECT_NE(t.text, "B-51");
}

TEST(DevTester, LegacyGeneratorPutsALiftFifthAndAnArenaStepTenth)
{
    // Difficulty 0 starts no slot director, so the pieces counted below come from the generator
    // created by hand.
    RunWorld r(Options{.difficulty = 0, .arena_pieces = false});
    auto* gen = static_cast<run::lvl_marker*>(r.world().create(run::kLegacyTesterKind, 528, -32));
    ASSERT_EQ(gen->countdown, 1);
    // Arenas make nothing in this world, so every arena step places nothing, as arena value 0
    // does: the count still moves on and the regular step places in the same frame.
    std::vector<std::pair<int, std::string>> stream; // count before the frame, kind placed
    int64_t last = 0;
    for (int f = 0; f < 8000 && stream.size() < 15; ++f) {
        // Read before the frame because the generator moves the count on while placing. The tenth
        // piece is therefore stored with 10, though the count passes both 10 and 11 in that frame.
        int before = gen->countdown;
        r.run(1);
        r.world().each<run::lvl_parent>([&](run::lvl_parent& p) {
            if (p.id <= last) return;
            last = p.id;
            if (p.kind->name() != "lvl_a01") stream.push_back({before, p.kind->name()});
        });
    }
    ASSERT_EQ(stream.size(), 15u);
    auto regular = [](const std::string& k) {
        // The prefix test must come first: std::stoi throws on a name such as lvl_z_tanuki, whose
        // tail is not a number.
        return k.rfind("lvl_b", 0) == 0 && std::stoi(k.substr(5)) <= 50;
    };
    auto lift = [](const std::string& k) { return k == "lvl_y01" || k == "lvl_y02"; };
    // Counts 1..4 regular, 5 a lift, 6..9 regular; at 10 the arena step passes empty and the
    // regular piece follows in the same frame, so the next lift comes after three regular pieces.
    for (int n = 0; n < 15; ++n) {
        // Index 4 is count 5. Index 13 is count 15, not 14, because index 10 already stands at 12
        // after the empty arena step.
        bool lift_here = n == 4 || n == 13;
        EXPECT_EQ(lift(stream[n].second), lift_here) << n << " " << stream[n].second;
        if (!lift_here) {
            EXPECT_TRUE(regular(stream[n].second)) << n << " " << stream[n].second;
        }
    }
    EXPECT_EQ(stream[9].first, 10);
    EXPECT_EQ(stream[10].first, 12);
}

TEST(DevTester, LegacyGeneratorInDeveloperModeHandsOverAtLvlZero)
{
    RunWorld r(Options{.difficulty = 0, .dev = 1});
    // With the run's own marker gone, the new one is the only source of pieces. The old buttons
    // remain, so they are counted first and the check asks for one more.
    r.world().destroy_all<run::lvl_marker>();
    const int tools = r.g().count("plus_button"); // the run marker's own
    auto* gen = static_cast<run::lvl_marker*>(r.world().create(run::kLegacyTesterKind, 528, -32));
    // The instance was created as the legacy kind but already reports the tester kind, so the
    // handover happens during creation. It starts at lvl 0 instead of the usual -6.
    EXPECT_EQ(gen->kind->name(), run::kTesterKind);
    EXPECT_EQ(gen->lvl, 0);
    EXPECT_EQ(r.g().count("plus_button"), tools + 1);
    std::vector<std::string> got = placed(r, 900);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0], "lvl_b01");
}

namespace {

// The whole game in a developer run with the given body part.
struct DevRun {
    harness::Game g;
    explicit DevRun(int body = 0)
    {
        // The harness member is built before this body runs, so these values overwrite whatever it
        // left in the shared state. They must be in place before trans_game is created.
        auto& mc = state::mc();
        mc.runner_difficulty = 1;
        mc.runner_lvl = 1;
        mc.player = 1;
        mc.equip_body = body;
        mc.dev = 1;
        g.world().create("trans_game", 0, 0);
    }
};

} // namespace

TEST(DevTester, PAndTheHeartHealToExactlyFullLifeAndNeedARobot)
{
    DevRun d(2); // B.BATTERY lets life rise above full
    d.g.press(rt::Key::p);
    d.g.run(1); // no robot yet: nothing happens, nothing fails
    ASSERT_TRUE(d.g.run_until([&] { return d.g.first<player::giga>() != nullptr; }, 600));
    auto* robot = d.g.first<player::giga>();
    // 70 lies above full life, so the key has to lower it to 42; a heal that only adds would leave
    // it unchanged. The later value of 10 covers the rise from below.
    robot->hp = 70;
    d.g.press(rt::Key::p);
    d.g.run(1);
    EXPECT_DOUBLE_EQ(robot->hp, 42);
    robot->hp = 10;
    // The heart stands at (0, 0), so this point lies on it.
    d.g.mouse_move(16, 16);
    d.g.hold(rt::MouseButton::left);
    d.g.run(1);
    EXPECT_DOUBLE_EQ(robot->hp, 42);
}

TEST(DevSwitches, JumpSwitchesActAsARadioPairAndDevToggles)
{
    harness::Game g;
    auto& w = g.world();
    rt::Instance* dev = w.create("select_dev", 100, 100);
    rt::Instance* j1 = w.create("select_jump1", 200, 100);
    rt::Instance* j2 = w.create("select_jump2", 300, 100);
    auto image = [&](rt::Instance* i) { return g.engine().assets.image(i->image)->name; };
    struct Step {
        rt::Instance* target;
        int jump, dev;
    };
    // State carries over from row to row, so the order matters: j1 replaces j2's 2 with 1, a
    // second click on j1 clears it to 0, and dev then goes on and off without touching jump.
    for (Step s : {Step{j2, 2, 0}, Step{j1, 1, 0}, Step{j1, 0, 0}, Step{dev, 0, 1}, Step{dev, 0, 0}}) {
        g.click(s.target->x + 4, s.target->y + 4);
        g.run(1);
        EXPECT_EQ(state::mc().jump, s.jump);
        EXPECT_EQ(state::mc().dev, s.dev);
        // The images follow the fields in the frame of the click.
        EXPECT_EQ(image(j1), s.jump == 1 ? "dev_1" : "dev_0");
        EXPECT_EQ(image(j2), s.jump == 2 ? "dev_1" : "dev_0");
        EXPECT_EQ(image(dev), s.dev == 1 ? "switch_on" : "switch_off");
    }
    // Both jump switches are off by now, so the tints do not depend on one being chosen.
    EXPECT_EQ(j1->blend, rt::rgb(255, 255, 0));
    EXPECT_EQ(j2->blend, rt::rgb(0, 0, 255));
}

TEST(DevSwitches, ButtonTestsAnswerTheFirstGamepad)
{
    harness::Game g;
    auto& w = g.world();
    rt::Instance* a = w.create("a_button_test", 100, 100);
    w.create("b_button_test", 200, 100);
    const int released = a->image;
    g.hold(rt::PadButton::face1);
    g.run(1);
    EXPECT_EQ(a->image, released) << "a test already present keeps its image";
    // The image is picked at creation from the button's state at that moment, which is why new
    // instances are made here and after the release.
    EXPECT_EQ(w.create("a_button_test", 0, 0)->image, g.engine().assets.image_id("a_button_test_held"));
    g.release(rt::PadButton::face1);
    g.run(1);
    EXPECT_EQ(w.create("a_button_test", 0, 0)->image, released);

    g.clear_sounds();
    g.hold(rt::PadButton::face2);
    // Five held frames must give one sound, and the release gives the next press a fresh start, so
    // two presses make two sounds.
    g.run(5);
    g.release(rt::PadButton::face2);
    g.run(1);
    g.press(rt::PadButton::face2);
    g.run(1);
    auto s = g.sounds_started();
    EXPECT_EQ(std::count(s.begin(), s.end(), "shot_hit_sound"), 2);
}

TEST(DevTester, TheDeveloperScenarioStartsARunWithTheTesterOnItsArena)
{
    // Three parent_path steps strip the file name, run and tests, leaving the root that holds
    // tools.
    std::ifstream in(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "tools" /
                     "scenarios" / "dev_arena.txt");
    std::stringstream text;
    text << in.rdbuf();
    harness::Parsed p = harness::parse(text.str());
    ASSERT_TRUE(p.scenario) << p.error;
    EXPECT_TRUE(p.scenario->dev);
    std::string error;
    auto g = harness::boot(*p.scenario, error, {});
    ASSERT_TRUE(g) << error;
    bool arena_seen = false;
    for (int f = 1; f <= 600; ++f) {
        // The scenario's input for frame f goes in before that frame runs, and its frames count
        // from 1.
        harness::apply(*p.scenario, *g, f);
        g->run(1);
        if (f == 1) {
            auto* m = g->world().first<run::lvl_marker>();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->kind->name(), run::kTesterKind);
            // The tester would start on -6 by itself, so -9 shows that the scenario's own choice
            // has taken effect by the first frame.
            EXPECT_EQ(m->lvl, -9);
        }
        // Kept once true, because the arena may have left the stage before the last frame.
        arena_seen = arena_seen || g->count("lvl_z_jorogumo") > 0;
        EXPECT_EQ(g->count("oc_easy") + g->count("oc_medium"), 0);
    }
    // The arena must appear exactly when its kind is registered, so the test holds in a world
    // without that kind too.
    EXPECT_EQ(arena_seen, g->world().kind("lvl_z_jorogumo") != nullptr);
}
