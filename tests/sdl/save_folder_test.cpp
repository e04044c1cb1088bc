// One copy of the game per save folder: a second game or sim on a folder in use leaves at once
// with one line, and the first one's file is never touched.
#include "runtime/ini.hpp"
#include "sdl/support.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sdltest;
using namespace std::chrono_literals;

namespace {

size_t lines(const std::string& s)
{
    return static_cast<size_t>(std::count(s.begin(), s.end(), '\n'));
}

} // namespace

TEST(SaveFolder, ASecondCopyOnAFolderInUseLeavesItUntouched)
{
    fs::path home = scratch("second-copy");
    const fs::path folder = home / "data" / "gigarun" / "gigarun";
    fs::create_directories(folder);
    const std::string text = "[account]\nmon = 4321\n";
    std::ofstream(folder / "all_the_saves.ini") << text;
    const fs::path scenario = home / "run.txt";
    std::ofstream(scenario) << "save " << folder.string() << "\nframes 40\n";

    rt::IniStore first; // another running copy, holding the folder
    first.set_folder(folder);
    ASSERT_EQ(first.claim_folder(), rt::IniStore::Claim::held);

    struct Case {
        const char* name;
        std::vector<std::string> argv;
        int code;
        const char* says;
    } cases[] = {
        // No display either: a game that got past the folder would say that instead.
        {"the game", {program("gigarun").string()}, 1, "another copy of the game is using the save folder"},
        {"sim", {program("sim").string(), scenario.string()}, 2, "is in use by another copy of the game"},
    };
    for (const Case& c : cases) {
        Outcome r = run(c.argv,
                        {{"DISPLAY", ""},
                         {"WAYLAND_DISPLAY", ""},
                         {"HOME", home.string()},
                         {"XDG_DATA_HOME", (home / "data").string()}},
                        60s);
        ASSERT_TRUE(r.code) << c.name << " still running";
        EXPECT_EQ(*r.code, c.code) << c.name << ": " << r.err;
        EXPECT_EQ(lines(r.err), 1u) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.name;
        EXPECT_EQ(slurp(folder / "all_the_saves.ini"), text) << c.name;
    }
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"all_the_saves.ini"});

    // Once the first copy has ended, sim runs on the same folder.
    first.set_folder({});
    Outcome r = run({program("sim").string(), scenario.string()}, {}, 60s);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"mon\":4321"), std::string::npos) << r.out;
    fs::remove_all(home);
}

TEST(SaveFolder, NoPerUserDataFolderIsOneLineAndNothingInTheWorkingFolder)
{
    fs::path home = scratch("no-data-folder");
    std::ofstream(home / "file") << "a file where folders should be";
    const fs::path work = home / "work";
    fs::create_directories(work);
    const fs::path was = fs::current_path();
    fs::current_path(work); // the child starts where the test stands
    Outcome r = run({program("gigarun").string()},
                    {{"DISPLAY", ""},
                     {"WAYLAND_DISPLAY", ""},
                     {"HOME", (home / "file" / "home").string()},
                     {"XDG_DATA_HOME", (home / "file" / "data").string()}},
                    60s);
    fs::current_path(was);
    ASSERT_TRUE(r.code);
    // It goes on to the window, which this display-less run cannot open.
    EXPECT_EQ(lines(r.err), 2u) << r.err;
    EXPECT_NE(r.err.find("no per-user data folder"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_empty(work));
    fs::remove_all(home);
}
