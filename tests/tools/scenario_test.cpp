// Scenarios as tools/sim reads them: faults reported by line before anything runs, and the JSON
// lines a small run prints.
#include "harness/fixtures.hpp"
#include "harness/scenario.hpp"
#include "runtime/engine.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// ---------------------------------------------------------------- fixture kinds

constexpr const char* kRoom = "sim_room";

using fixtures::add_box;

// Empty because the floor has no behaviour of its own; it is a separate type so that the ball's
// collision can be registered against it.
struct sim_floor : rt::Object<sim_floor, rt::Instance> {};

// Falls, lands on the floor with a sound and a save-file count; space held makes it count.
struct sim_ball : rt::Object<sim_ball, rt::Instance> {
    // Both are plain counters read back through the printed fields: landings, and steps that saw
    // space down.
    int bounces = 0, held = 0;
    void on_create() override { gravity = 0.5; }
    void on_step() override { held += rt::input().held(rt::Key::space); }
    void on_land(sim_floor&)
    {
        // Speed and gravity are both cleared so that the ball stays at rest. With gravity left on
        // it would start falling again, and the line for frame 9 in the small run could show a
        // second sound.
        vspeed = 0;
        gravity = 0;
        ++bounces;
        rt::audio().play("sim_bounce");
        // The file is opened, written and closed within the landing, so the count is already saved
        // when that frame's line is printed.
        rt::ini().open(harness::Game::kSaveFile);
        rt::ini().write("sim", "bounces", bounces);
        rt::ini().close();
    }
    void fields(rt::Fields& f) override
    {
        // The base fields go first, which keeps names such as x, vspeed and visible usable in
        // scenarios next to the ones added here.
        Instance::fields(f);
        // The name given here is the one that show and set lines must use; the type behind it
        // decides which values set accepts, so a whole-number field refuses 1.5.
        f.field("bounces", bounces);
        f.field("held", held);
    }
};

// Counts clicks and carries a text.
struct sim_pad : rt::Object<sim_pad, rt::Instance> {
    int clicks = 0;
    std::string label = "pad";
    void on_click() override { ++clicks; }
    void fields(rt::Fields& f) override
    {
        Instance::fields(f);
        f.field("clicks", clicks);
        f.field("label", label);
    }
};

// Registers the small game these tests run in, handed to run_text and boot as their setup step.
// Images and the sound are added before the kinds and the room that refer to them. sim_box is an
// image and not a kind, which one of the bad scenarios relies on.
void fixtures(rt::Engine& e)
{
    add_box(e.assets, "sim_box", 16, 16);
    add_box(e.assets, "sim_slab", 200, 16);
    e.assets.add_sound({.name = "sim_bounce", .group = 1, .seconds = 0.2});
    e.world.add<sim_floor>({.name = "sim_floor", .image = "sim_slab", .solid = true});
    // Without this link the ball would have no landing handler for the floor, and bounces, sound
    // and save would stay untouched.
    e.world.add<sim_ball>({.name = "sim_ball", .image = "sim_box"}).collides<sim_floor>(&sim_ball::on_land);
    e.world.add<sim_pad>({.name = "sim_pad", .image = "sim_box"});
    // The floor's top is at 32 and the ball is 16 high, so at y 14 its bottom is at 30 and clear,
    // while at y 18 it would be at 34 and touching.
    e.world.add_room(kRoom).place("sim_floor", 0, 32);
}

// What a run leaves behind: the exit code (0 for a finished run, 2 for a rejected scenario), the
// output split into lines without their newlines, and the error text whole.
struct Ran {
    int code;
    std::vector<std::string> lines;
    std::string err;
};

// Runs a scenario in memory against the fixture kinds. Output that is empty gives no lines at all,
// which is how the tests tell that nothing was printed.
Ran run(const std::string& text)
{
    std::stringstream out, err;
    int code = harness::run_text(text, out, err, fixtures);
    Ran r{code, {}, err.str()};
    std::string line;
    while (std::getline(out, line)) r.lines.push_back(line);
    return r;
}

// The entry of the first instance of a kind in a JSON line, up to its closing brace.
std::string entry(const std::string& line, const std::string& kind)
{
    // The search text includes the opening brace and the closing quote of the kind, so sim_ball
    // does not match a longer name that begins the same way.
    size_t at = line.find("{\"kind\":\"" + kind + "\"");
    if (at == std::string::npos) return {};
    // Cuts up to and including the first closing brace: with the entry at 10 and the brace at 40,
    // 31 characters are taken. This suits flat entries whose texts hold no brace of their own.
    return line.substr(at, line.find('}', at) + 1 - at);
}

// ---------------------------------------------------------------- bad scenarios

struct Bad {
    const char* text;
    // The whole message without its final newline, which the comparison adds.
    const char* error;
};

TEST(Scenario, BadLinesAreNamedAndNothingRuns)
{
    const Bad cases[] = {
        // form, found without the game
        {"seed 1\nfly away", "line 2: unknown setting 'fly'"},
        {"seed -4", "line 1: a seed is a whole number from 0, not '-4'"},
        {"seed 1\nseed 2", "line 2: 'seed' is given twice"},
        {"platform tablet", "line 1: a platform is desktop or mobile, not 'tablet'"},
        {"language portuguese", "line 1: a language is a two-letter code such as en or pt, not 'portuguese'"},
        {"room", "line 1: expected 'room NAME'"},
        {"frames 0", "line 1: a frame must be a whole number from 1, not '0'"},
        {"print 3 x", "line 1: a frame must be a whole number from 0, not 'x'"},
        {"print every 10", "line 1: 'print every' needs a 'frames' line to know where to stop"},
        {"frames 10\nprint 11", "line 2: frame 11 comes after the last frame (10)"},
        {"frames 10\nat 12 tap space", "line 2: frame 12 comes after the last frame (10)"},
        {"show sim_ball", "line 1: expected 'show KIND FIELD...'"},
        {"at 0 hold space", "line 1: a frame must be a whole number from 1, not '0'"},
        {"at 2.5 hold space", "line 1: a frame must be a whole number from 1, not '2.5'"},
        {"at 3", "line 1: expected 'at FRAME ACTION ...'"},
        {"\n# a comment\nat 3 hold jmp", "line 3: unknown button 'jmp'"},
        {"at 3 hold space enter", "line 1: expected 'at FRAME hold|press|release|tap BUTTON'"},
        {"at 3 jump", "line 1: unknown action 'jump'"},
        {"at 3 click 10", "line 1: expected 'at FRAME click X Y'"},
        {"at 3 click 10 far", "line 1: y must be a number, not 'far'"},
        {"at 3 touch 5 10 10", "line 1: a touch point is 0 to 4, not '5'"},
        {"at 3 touch 0 down", "line 1: expected 'at FRAME touch POINT X Y' or 'at FRAME touch POINT up'"},
        {"at 3 set sim_ball bounces", "line 1: expected 'at FRAME set KIND FIELD VALUE'"},
        {"at 3 create sim_ball 1", "line 1: expected 'at FRAME create KIND X Y'"},
        // names, checked against the registered game before it starts
        {"seed 1\nroom nowhere", "line 2: unknown room 'nowhere'"},
        {"show sim_bal x", "line 1: unknown kind 'sim_bal'"},
        {"show sim_ball x bounce", "line 1: unknown field 'bounce' of sim_ball"},
        {"at 2 create sim_box 0 0", "line 1: unknown kind 'sim_box'"},
        {"at 2 set sim_pad clicks 1.5", "line 1: field 'clicks' of sim_pad takes a whole number, not '1.5'"},
        {"at 2 set sim_ball x left", "line 1: field 'x' of sim_ball takes a number, not 'left'"},
        {"at 2 set sim_ball visible maybe",
         "line 1: field 'visible' of sim_ball takes 0, 1, true or false, not 'maybe'"},
        {"at 2 set sim_pad colour red", "line 1: unknown field 'colour' of sim_pad"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.text);
        Ran r = run(c.text);
        EXPECT_EQ(r.code, 2);
        // The full error text is compared, so a second message after the first fault would fail
        // the case too.
        EXPECT_EQ(r.err, std::string(c.error) + "\n");
        // No lines means that not even frame 0 was printed.
        EXPECT_TRUE(r.lines.empty());
    }
}

TEST(Scenario, RejectedScenarioLeavesTheSaveFolderAlone)
{
    // The process number keeps test runs going on at the same time out of each other's folders.
    auto dir = std::filesystem::temp_directory_path() / ("gigarun-sim-" + std::to_string(::getpid()));
    // A folder left from an earlier run would make the last check fail for the wrong reason.
    std::filesystem::remove_all(dir);
    // The misspelt field has a valid form and is found only when names are checked against the
    // registered game, so this covers the later of the two checks.
    Ran r = run("save " + dir.string() + "\nat 5 set sim_ball bouncez 1\nprint 5");
    EXPECT_EQ(r.code, 2);
    EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST(Scenario, SaveKeysThatAreNotUtf8StillPrintAsValidJson)
{
    const auto dir =
        std::filesystem::temp_directory_path() / ("gigarun-sim-utf8-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // The output stream does not create folders, so this must come before the file is written.
    std::filesystem::create_directories(dir);
    // Binary mode keeps the bytes exactly as listed. The stream is a temporary that closes at the
    // end of the statement, so the file is complete before the scenario reads it.
    std::ofstream(dir / harness::Game::kSaveFile, std::ios::binary)
        << "[caf\xC3\xA9]\n"
           "na\xC3\xAFve = 1\n"
           "b\xFF\xFE = 2\n"       // bytes that never start a letter
           "half\xE2\x82 = 3\n"    // a letter cut short
           "over\xC0\xAF = 4\n"    // an overlong slash
           "sur\xED\xA0\x80 = 5\n" // a surrogate
           "v = x\x80y\xF0\x9F\x99\x82\n";
    // Frame 0 is printed before any step of the game, so the save shown is the one from disk.
    Ran r = run("save " + dir.string() + "\nroom sim_room\nprint 0\n");
    // Cleaning up before the assertions means a failed one leaves no folder behind.
    std::filesystem::remove_all(dir);
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_NE(r.lines[0].find("\"save\":{\"caf\xC3\xA9\":{\"b\\u00ff\\u00fe\":2,\"half\\u00e2\\u0082\":3,"
                              "\"na\xC3\xAFve\":1,\"over\\u00c0\\u00af\":4,\"sur\\u00ed\\u00a0\\u0080\":5,"
                              "\"v\":\"x\\u0080y\xF0\x9F\x99\x82\"}}"),
              std::string::npos)
        << r.lines[0];
}

TEST(Scenario, ParsedSettings)
{
    // The text mixes forms the parser must accept: a carriage return before a newline, a path with
    // a space, repeated and unsorted print frames, and a quoted value with spaces around it.
    harness::Parsed p = harness::parse("# settings\r\nseed 99\nplatform mobile\nlanguage pt\nsave /tmp/a b\n"
                                       "room sim_room\nframes 30\nprint 20 5 5\nprint every 10\n"
                                       "at 4 set sim_pad label  \"two words\" \n");
    // Stops here on a parse error, since the next line dereferences the optional.
    ASSERT_TRUE(p.scenario) << p.error;
    const harness::Scenario& s = *p.scenario;
    EXPECT_EQ(s.seed, 99u);
    EXPECT_EQ(s.platform, rt::Platform::mobile);
    EXPECT_EQ(s.language, "pt");
    EXPECT_EQ(s.save_dir, "/tmp/a b");
    EXPECT_EQ(s.room, "sim_room");
    // The frames line sets the end, although the last step is at 4 and the last single print at
    // 20.
    EXPECT_EQ(harness::last_frame(s), 30);
    // The listed frames are sorted and the repeated 5 is dropped; those from the interval are not
    // mixed in here.
    EXPECT_EQ(s.prints, (std::vector<int>{5, 20}));
    std::vector<int> shown;
    for (int f = 0; f <= 30; ++f)
        if (harness::prints_at(s, f)) shown.push_back(f);
    // The interval adds 10, 20 and 30 to the listed 5 and 20. Frame 0 is left out although it is a
    // multiple of 10, and 20 appears once.
    EXPECT_EQ(shown, (std::vector<int>{5, 10, 20, 30}));
    ASSERT_EQ(s.steps.size(), 1u);
    // The outer quotes and the spaces around them go; the space between the words stays.
    EXPECT_EQ(s.steps[0].value, "two words");
}

TEST(Scenario, WithoutPrintLinesTheLastFrameIsShown)
{
    // With neither a frames nor a print line, the step at frame 7 decides where the run ends.
    Ran r = run("room sim_room\nat 7 tap space");
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // test.
    EXPECT_EQ(r.lines[0].rfind("{\"frame\":7,\"room\":\"sim_room\",", 0), 0u) << r.lines[0];
}

// ---------------------------------------------------------------- a small run

TEST(Scenario, SmallRunPrintsItsJsonLines)
{
    Ran r = run("room sim_room\n"
                "show sim_ball bounces vspeed\n"
                "show sim_pad clicks label\n"
                "at 1 create sim_ball 50 0\n"
                "at 1 create sim_pad 300 100\n"
                "at 2 click 305 105\n"
                "at 3 set sim_pad label a \"b\"\n"
                "print 0 3 8 9\n");
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 4u);
    // Before frame 1 only the room's own floor is there.
    EXPECT_EQ(r.lines[0].rfind("{\"frame\":0,\"room\":\"sim_room\",\"instances\":[", 0), 0u) << r.lines[0];
    // The ball is created at frame 1, so at frame 0 the helper finds no entry and returns an empty
    // string.
    EXPECT_EQ(entry(r.lines[0], "sim_ball"), "");
    std::string floor = entry(r.lines[0], "sim_floor");
    ASSERT_NE(floor, "");
    // Ids follow creation: the floor's, then the two the scenario creates.
    int64_t floor_id = std::stoll(floor.substr(floor.find("\"id\":") + 5));
    // The expected lines below contain these ids literally, so another instance created in between
    // would break them. Deriving them from the floor's id avoids relying on where numbering
    // starts.
    std::string ball_id = std::to_string(floor_id + 1), pad_id = std::to_string(floor_id + 2);
    EXPECT_NE(r.lines[0].find("\"save\":{},\"sounds\":[]}"), std::string::npos) << r.lines[0];

    // Falling at 0.5 per frame: 0.5, 1.5, 3 ... 14 by frame 7; frame 8 would reach 18 and the
    // floor at 32 puts it back.
    EXPECT_EQ(entry(r.lines[1], "sim_ball"),
              R"({"kind":"sim_ball","id":)" + ball_id + R"(,"x":50,"y":3,"bounces":0,"vspeed":1.5})");
    // The click at 305,105 falls inside the 16 by 16 pad at 300,100. The label set at frame 3 is
    // already in that frame's line, and its inner quotes are kept and escaped.
    EXPECT_EQ(entry(r.lines[1], "sim_pad"),
              R"({"kind":"sim_pad","id":)" + pad_id + R"(,"x":300,"y":100,"clicks":1,"label":"a \"b\""})");
    // The ball is back at 14, where frame 7 left it, and not at 16, where it would rest exactly on
    // the floor.
    EXPECT_EQ(entry(r.lines[2], "sim_ball"),
              R"({"kind":"sim_ball","id":)" + ball_id + R"(,"x":50,"y":14,"bounces":1,"vspeed":0})");
    // The save and the sound written by the landing show up in the line of that same frame.
    EXPECT_NE(r.lines[2].find(R"("save":{"sim":{"bounces":1}},"sounds":["sim_bounce"]})"), std::string::npos)
        << r.lines[2];
    // Sounds are those started since the last line.
    EXPECT_EQ(r.lines[3].rfind("{\"frame\":9,", 0), 0u);
    EXPECT_NE(r.lines[3].find(R"("sounds":[]})"), std::string::npos) << r.lines[3];
}

// The ball starts at y -100 and falls 0.5 * (1 + 2 + ... + 12) = 39 in twelve frames, so it is
// still far above the floor and counts input without landing.
TEST(Scenario, InputReachesTheFramesItNames)
{
    // A press is down for exactly its frame; a hold lasts up to the release; a tap is up again
    // by the frame it falls before, so it is never held.
    Ran r = run("room sim_room\nshow sim_ball held\nat 1 create sim_ball 50 -100\n"
                "at 2 press space\nprint 3\n"
                "at 5 hold space\nat 8 release space\nprint 9\n"
                "at 10 tap space\nprint 12\n");
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 3u);
    // The brace ends the number, so 1 cannot match the start of a longer count.
    EXPECT_NE(entry(r.lines[0], "sim_ball").find("\"held\":1}"), std::string::npos) << r.lines[0];
    // The 1 from the press plus frames 5, 6 and 7; the release acts before frame 8 is counted.
    EXPECT_NE(entry(r.lines[1], "sim_ball").find("\"held\":4}"), std::string::npos) << r.lines[1];
    // The tap at frame 10 adds nothing, so the count is still 4.
    EXPECT_NE(entry(r.lines[2], "sim_ball").find("\"held\":4}"), std::string::npos) << r.lines[2];
}

TEST(Scenario, SettingAFieldNobodyHasIsNotedAndTheRunGoesOn)
{
    // The kind and field are known, so the scenario passes its checks; that no sim_pad exists
    // shows only once frame 2 is reached.
    Ran r = run("room sim_room\nat 2 set sim_pad clicks 3\nprint 2");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "line 2: no sim_pad to set at frame 2\n");
    EXPECT_EQ(r.lines.size(), 1u);
}

TEST(Scenario, BootSettingsReachTheGame)
{
    // Parsed and booted directly, because the engine's settings have to be looked at and run gives
    // back text only.
    harness::Parsed p = harness::parse("seed 5\nplatform mobile\nlanguage pt\nroom sim_room\n");
    ASSERT_TRUE(p.scenario);
    std::string error;
    auto g = harness::boot(*p.scenario, error, fixtures);
    ASSERT_TRUE(g) << error;
    EXPECT_EQ(g->room(), kRoom);
    EXPECT_EQ(g->engine().system.platform, rt::Platform::mobile);
    EXPECT_EQ(g->engine().system.language, "pt");
    // The first room's own instances never ran on the way in.
    for (const rt::Placement& p : g->world().rooms().front()->placed)
        EXPECT_EQ(g->count(p.kind), 0) << p.kind;
}

// ---------------------------------------------------------------- the documented example

std::string read(const std::filesystem::path& p)
{
    // A file that cannot be opened gives an empty string here, so callers must check for that.
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Scenario, ReadmeExampleRunsOnTheRealGame)
{
    // Three steps up from this file, through tests/tools and tests, reach the project root. The
    // test therefore needs the source tree in place when it runs.
    auto tools = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "tools";
    std::string example = read(tools / "scenarios" / "jump.txt");
    // An empty example would be found in any text, and the README check below would pass without
    // proving anything.
    ASSERT_FALSE(example.empty());
    // The README shows the file as it is.
    EXPECT_NE(read(tools / "README.md").find(example), std::string::npos);
    std::stringstream out, err;
    // No fixture setup is passed, so the names must be known to the game itself.
    ASSERT_EQ(harness::run_text(example, out, err), 0) << err.str();
    std::vector<std::string> lines;
    for (std::string l; std::getline(out, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& l : lines) {
        EXPECT_EQ(l.rfind("{\"frame\":", 0), 0u);
        EXPECT_NE(l.find("\"room\":\"the_game\""), std::string::npos);
        EXPECT_NE(entry(l, "master_controller"), "");
    }
}

} // namespace

TEST(Scenario, NumbersPrintAsAReaderWritesThem)
{
    struct Case {
        const char* value;
        const char* printed;
    } cases[] = {
        {"100000", "100000"}, {"1e6", "1000000"}, {"-2500000", "-2500000"}, {"2e9", "2000000000"},
        {"0.5", "0.5"},       {"-0", "0"},        {"1234.5", "1234.5"},     {"1e-7", "1e-07"},
    };
    for (const Case& c : cases) {
        // The pad is created and then set in the same frame; in the other order there would be no
        // pad to set.
        Ran r = run(std::string("room sim_room\nat 1 create sim_pad 0 -1000\nat 1 set sim_pad x ") + c.value +
                    "\nprint 1\n");
        ASSERT_EQ(r.code, 0) << r.err;
        ASSERT_EQ(r.lines.size(), 1u);
        const std::string pad = entry(r.lines[0], "sim_pad");
        // The comma and the next field's name fence the number in, so 100000 cannot pass for
        // 1000000. The table expects large whole values without an exponent and minus zero without
        // its sign.
        EXPECT_NE(pad.find(std::string(",\"x\":") + c.printed + ",\"y\""), std::string::npos)
            << c.value << ": " << pad;
    }
}

TEST(Scenario, StepsRunInTheirFramesWhateverTheFileOrder)
{
    // Lines for one frame keep the file's order among themselves, wherever they stand.
    Ran r = run("room sim_room\nshow sim_pad label\n"
                "at 3 set sim_pad label b\n"
                "at 1 create sim_pad 0 0\n"
                "at 2 set sim_pad label a\n"
                "at 3 set sim_pad label c\n"
                "print 2 3\n");
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 2u);
    // The pad's creation stands below a set line in the file but belongs to an earlier frame, so
    // by frame 2 the pad exists and has its first label.
    EXPECT_NE(entry(r.lines[0], "sim_pad").find("\"label\":\"a\""), std::string::npos) << r.lines[0];
    // Frame 3 sets b and then c in file order, so the last one written is what remains.
    EXPECT_NE(entry(r.lines[1], "sim_pad").find("\"label\":\"c\""), std::string::npos) << r.lines[1];
    // A fault is named at its own line, the first one written.
    Ran bad = run("room sim_room\nat 9 create no_such_a 0 0\nat 1 create no_such_b 0 0\n");
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.err, "line 2: unknown kind 'no_such_a'\n");
}
