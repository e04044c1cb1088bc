// The INI store: exact round trips, atomic replacement, bad files and folders that refuse.
#include "runtime/ini.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

struct Folder {
    fs::path path;
    Folder()
    {
        static int n = 0;
        path = fs::temp_directory_path() /
               ("gigarun-ini-" + std::to_string(getpid()) + "-" + std::to_string(n++));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder()
    {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, ec);
        fs::remove_all(path, ec);
    }
    void write(const std::string& name, const std::string& text) const { std::ofstream(path / name) << text; }
    std::string read(const std::string& name) const
    {
        std::ifstream in(path / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

double read_back(const fs::path& dir, const char* section, const char* key, double fallback)
{
    rt::IniStore s;
    s.set_folder(dir);
    s.open("save.ini");
    return s.read(section, key, fallback);
}
} // namespace

TEST(IniStore, ValuesRoundTripExactlyThroughTheFile)
{
    Folder f;
    const double values[] = {0, 1, -3, 0.2, 0.4, 0.6000000000000001, 1.0 / 3, 1e15, 9007199254740993.0, -0.0};
    {
        rt::IniStore s;
        s.set_folder(f.path);
        s.open("save.ini");
        for (size_t i = 0; i < std::size(values); ++i) s.write("options", "k" + std::to_string(i), values[i]);
        s.close();
    }
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(read_back(f.path, "options", ("k" + std::to_string(i)).c_str(), -1), values[i]) << i;
    EXPECT_EQ(read_back(f.path, "options", "missing", 5), 5);
    EXPECT_EQ(read_back(f.path, "nosection", "k1", 6), 6);
}

TEST(IniStore, BadValuesReadAsTheDefaultAndGoodKeysSurviveTheNextWrite)
{
    Folder f;
    f.write("save.ini",
            "[account]\nmon = 12\nbad = abc\nnan = nan\nhuge = 1e999\ninf = inf\ntrail = 3x\n[options\nv=");
    std::string before = f.read("save.ini");
    rt::IniStore s;
    s.set_folder(f.path);
    s.open("save.ini");
    for (const char* k : {"bad", "nan", "huge", "inf", "trail"}) EXPECT_EQ(s.read("account", k, 7), 7) << k;
    EXPECT_EQ(s.read("account", "mon", 0), 12);
    s.close();
    EXPECT_EQ(f.read("save.ini"), before); // only reading leaves the file alone
    s.open("save.ini");
    s.write("account", "continues", 2);
    s.close();
    EXPECT_EQ(read_back(f.path, "account", "mon", 0), 12);
    EXPECT_EQ(read_back(f.path, "account", "continues", 0), 2);
}

TEST(IniStore, AHalfWrittenTemporaryFileLeavesThePreviousSaveReadable)
{
    Folder f;
    f.write("save.ini", "[account]\nmon = 40\n");
    f.write("save.ini.tmp", "[account]\nmon = 9"); // a crash in the middle of a write
    EXPECT_EQ(read_back(f.path, "account", "mon", 0), 40);
    rt::IniStore s;
    s.set_folder(f.path);
    s.open("save.ini");
    s.write("account", "mon", 41);
    s.close();
    EXPECT_EQ(read_back(f.path, "account", "mon", 0), 41);
    EXPECT_FALSE(fs::exists(f.path / "save.ini.tmp"));
}

TEST(IniStore, AFolderThatRefusesKeepsTheValuesInMemory)
{
    Folder f;
    f.write("not_a_folder", "x"); // even root cannot make a folder inside a file
    rt::IniStore s;
    s.set_folder(f.path / "not_a_folder" / "saves");
    s.open("save.ini");
    s.write("account", "mon", 500);
    s.close();
    EXPECT_EQ(s.failed_writes(), 1);
    s.open("save.ini");
    EXPECT_EQ(s.read("account", "mon", 0), 500);
}

TEST(IniStore, AMissingFolderOrFileReadsDefaultsAndTheFirstWriteMakesThem)
{
    Folder f;
    rt::IniStore s;
    s.set_folder(f.path / "new" / "deeper");
    s.open("save.ini");
    EXPECT_EQ(s.read("account", "mon", 3), 3);
    s.write("account", "mon", 4);
    s.close();
    EXPECT_EQ(read_back(f.path / "new" / "deeper", "account", "mon", 3), 4);
}
