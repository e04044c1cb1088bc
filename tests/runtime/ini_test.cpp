// The INI store: exact round trips, atomic replacement, bad files and folders that refuse.
#include "runtime/ini.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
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
    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(path / name, std::ios::binary) << text;
    }
    // What stands in the folder, sorted.
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(path)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(path / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// "k0", "k1" ...; appended rather than prefixed, which GCC 12 warns falsely on at -O3 (-Wrestrict).
std::string key(size_t i)
{
    return std::string("k").append(std::to_string(i));
}

// The threads this process runs now.
size_t threads()
{
    return static_cast<size_t>(
        std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()));
}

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
        for (size_t i = 0; i < std::size(values); ++i) s.write("options", key(i), values[i]);
        s.close();
    }
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(read_back(f.path, "options", key(i).c_str(), -1), values[i]) << i;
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
    s.flush();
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
    s.flush();
    EXPECT_EQ(read_back(f.path, "account", "mon", 0), 41);
    // The leftover is not this write's to remove; and this write leaves nothing of its own behind.
    EXPECT_EQ(f.read("save.ini.tmp"), "[account]\nmon = 9");
    EXPECT_EQ(f.names(), (std::vector<std::string>{"save.ini", "save.ini.tmp"}));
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
    s.flush();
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
    s.flush();
    EXPECT_EQ(read_back(f.path / "new" / "deeper", "account", "mon", 3), 4);
}

TEST(IniStore, ANulEndsNothingAndTheFileIsKeptBeforeItIsReplaced)
{
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"zeros between sections", "[account]\nmon = 12\n\0\0\0\0\n[options]\nmusic = 0.4\n"s},
        {"a NUL after a header", "[account]\0mon = 12\n[options]\nmusic = 0.4\n"s},
        {"a NUL ending a line", "[account]\nmon = 12\0\n[options]\0\nmusic = 0.4"s},
    };
    for (const Case& c : cases) {
        Folder f;
        f.write("save.ini", c.text);
        rt::IniStore s;
        s.set_folder(f.path);
        s.open("save.ini");
        EXPECT_EQ(s.read("account", "mon", 0), 12) << c.name;
        EXPECT_EQ(s.read("options", "music", 1), 0.4) << c.name;
        s.close();
        EXPECT_EQ(f.read("save.ini"), c.text) << c.name << ": reading alone changes nothing";

        testing::internal::CaptureStderr();
        s.open("save.ini");
        s.write("options", "sound", 0.2);
        s.close();
        s.flush(); // the writer says it, and puts the file in place
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(f.read("save.ini.bak"), c.text) << c.name << ": the old bytes, every one";
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("save.ini.bak"), std::string::npos) << said;
        for (auto [key, want] : {std::pair{"mon", 12.0}, {"music", 0.4}, {"sound", 0.2}})
            EXPECT_EQ(read_back(f.path, key == std::string("mon") ? "account" : "options", key, -1), want)
                << c.name << " " << key;
        EXPECT_EQ(f.read("save.ini").find('\0'), std::string::npos);
    }
}

TEST(IniStore, OnlyAFileThatDidNotLoadWholeIsKept)
{
    struct Case {
        const char* name;
        std::string text;
        bool kept;
    } cases[] = {
        {"a clean file", "[account]\r\nmon = 3\r\n; ol\xC3\xA1, tr\xC3\xAAs\n", false},
        {"an empty file", "", false},
        {"random bytes", "\x01\x9b\x02[account]\nmon = 3\n\x7f", true},
        {"not UTF-8", "[account]\nmon = 3\n\xff\xfe\xC3", true},
        {"a truncated letter", "[account]\nmon = 3 \xE2\x82", true},
    };
    for (const Case& c : cases) {
        Folder f;
        f.write("save.ini", c.text);
        testing::internal::CaptureStderr();
        rt::IniStore s;
        s.set_folder(f.path);
        s.write_all("save.ini", {{"account", "continues", 2}});
        s.flush();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(fs::exists(f.path / "save.ini.bak"), c.kept) << c.name;
        EXPECT_EQ(said.empty(), !c.kept) << c.name << ": " << said;
        if (c.kept) {
            EXPECT_EQ(f.read("save.ini.bak"), c.text) << c.name;
        }
        EXPECT_EQ(read_back(f.path, "account", "continues", 0), 2) << c.name;
    }
}

TEST(IniStore, AnUnreadableFileIsKeptAsBakAndTheGameGoesOnInMemory)
{
    // Something stands at the file's name that cannot be read as a file (root reads through
    // permissions, so this is the failure every user can meet).
    Folder f;
    fs::create_directories(f.path / "save.ini");
    f.write("save.ini/inside", "[account]\nmon = 5000\n");
    rt::IniStore s;
    s.set_folder(f.path);
    s.open("save.ini");
    EXPECT_EQ(s.read("account", "mon", 7), 7);
    s.close();
    EXPECT_TRUE(fs::is_directory(f.path / "save.ini")) << "reading alone changes nothing";

    testing::internal::CaptureStderr();
    s.write_all("save.ini", {{"account", "mon", 40}, {"account", "continues", 2}});
    s.flush();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(f.read("save.ini.bak/inside"), "[account]\nmon = 5000\n") << "nothing lost";
    EXPECT_EQ(read_back(f.path, "account", "mon", 0), 40);
    EXPECT_EQ(read_back(f.path, "account", "continues", 0), 2);

    // Once the file is one of ours, later writes replace it without keeping anything more.
    testing::internal::CaptureStderr();
    s.write_all("save.ini", {{"account", "mon", 41}});
    s.flush();
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "");
    EXPECT_EQ(read_back(f.path, "account", "mon", 0), 41);
    EXPECT_EQ(f.names(), (std::vector<std::string>{"save.ini", "save.ini.bak"}));
}

TEST(IniStore, SeveralKeysReachTheDiskTogetherOrNotAtAll)
{
    Folder f;
    f.write("save.ini", "[account]\nmon = 700\n");
    rt::IniStore s;
    s.set_folder(f.path);
    // A purchase: the item's key, then the coins it cost.
    int renames = 0;
    s.before_rename = [&](const fs::path& temp) {
        ++renames;
        EXPECT_TRUE(fs::exists(temp));
        return false; // the power goes here
    };
    s.write_all("save.ini", {{"characters", "peta", 1}, {"account", "mon", 200}});
    s.flush();
    EXPECT_EQ(renames, 1) << "one replace for both keys";
    EXPECT_EQ(s.failed_writes(), 1);
    EXPECT_EQ(read_back(f.path, "characters", "peta", 0), 0) << "no free item";
    EXPECT_EQ(read_back(f.path, "account", "mon", 0), 700) << "no coins lost";
    s.open("save.ini");
    EXPECT_EQ(s.read("characters", "peta", 0), 1) << "memory holds the change";
    EXPECT_EQ(s.read("account", "mon", 0), 200);
    s.close();

    s.before_rename = nullptr;
    s.write_all("save.ini", {{"options", "sound", 0.4}});
    s.flush();
    EXPECT_EQ(read_back(f.path, "characters", "peta", 0), 1) << "the next write carries both";
    EXPECT_EQ(read_back(f.path, "account", "mon", 0), 200);
    // In the order written: a new key goes after those already there.
    const std::string text = f.read("save.ini");
    EXPECT_LT(text.find("[account]"), text.find("[characters]")) << text;
    EXPECT_LT(text.find("[characters]"), text.find("[options]")) << text;
}

TEST(IniStore, TwoWritersOnOneFolderNeverTearTheFile)
{
    Folder f;
    rt::IniStore a, b;
    a.set_folder(f.path);
    b.set_folder(f.path);
    // b writes a whole file of its own while a's is written but not yet in place.
    a.before_rename = [&](const fs::path&) {
        b.write_all("save.ini", {{"account", "mon", 2}, {"account", "continues", 2}});
        b.flush();
        return true;
    };
    a.write_all("save.ini", {{"account", "mon", 1}, {"account", "continues", 1}});
    a.flush();
    EXPECT_EQ(a.failed_writes(), 0);
    EXPECT_EQ(b.failed_writes(), 0);
    EXPECT_EQ(read_back(f.path, "account", "mon", 0), 1) << "a's whole file, the later rename";
    EXPECT_EQ(read_back(f.path, "account", "continues", 0), 1);
    EXPECT_EQ(f.names(), std::vector<std::string>{"save.ini"});
}

TEST(IniStore, OneStoreAtATimeHoldsTheFolder)
{
    Folder f;
    {
        rt::IniStore a, b;
        a.set_folder(f.path);
        b.set_folder(f.path);
        EXPECT_EQ(a.claim_folder(), rt::IniStore::Claim::held);
        EXPECT_EQ(a.claim_folder(), rt::IniStore::Claim::held) << "asking again is no conflict";
        EXPECT_EQ(b.claim_folder(), rt::IniStore::Claim::busy);
        EXPECT_FALSE(fs::exists(f.path / "save.ini"));
        EXPECT_EQ(f.names(), std::vector<std::string>{}) << "the lock leaves no file behind";
        a.set_folder(f.path / "other"); // letting the folder go frees it
        EXPECT_EQ(b.claim_folder(), rt::IniStore::Claim::held);
    }
    rt::IniStore c;
    c.set_folder(f.path);
    EXPECT_EQ(c.claim_folder(), rt::IniStore::Claim::held) << "a store that ended let go";
    rt::IniStore none;
    EXPECT_EQ(none.claim_folder(), rt::IniStore::Claim::none);
}

TEST(IniStore, AFailedWriteRemovesNothingItDidNotMake)
{
    Folder f;
    f.write("save.ini", "[account]\nmon = 9\n");
    fs::create_directories(f.path / "save.ini.tmp"); // where older versions wrote
    rt::IniStore s;
    s.set_folder(f.path);
    s.write_all("save.ini", {{"account", "mon", 10}});
    s.flush();
    EXPECT_EQ(read_back(f.path, "account", "mon", 0), 10);
    EXPECT_TRUE(fs::is_directory(f.path / "save.ini.tmp"));

    // A write that fails at the rename takes away only its own temporary file.
    fs::remove(f.path / "save.ini");
    fs::create_directories(f.path / "save.ini" / "full");
    rt::IniStore t;
    t.set_folder(f.path);
    t.open("save.ini");
    t.close();
    fs::create_directories(f.path / "save.ini.bak" / "full"); // and the old file cannot be kept
    t.write_all("save.ini", {{"account", "mon", 11}});
    t.flush();
    EXPECT_EQ(t.failed_writes(), 1);
    EXPECT_EQ(f.names(), (std::vector<std::string>{"save.ini", "save.ini.bak", "save.ini.tmp"}));
    EXPECT_TRUE(fs::is_directory(f.path / "save.ini" / "full"));
    EXPECT_TRUE(fs::is_directory(f.path / "save.ini.bak" / "full"));
}

TEST(IniStore, NoFolderKeepsEverythingInMemoryAndNeverTouchesTheWorkingFolder)
{
    Folder f;
    f.write("save.ini", "[account]\nmon = 66\n");
    const fs::path was = fs::current_path();
    fs::current_path(f.path);
    const size_t before = threads();
    rt::IniStore s;
    s.set_folder({});
    s.open("save.ini");
    EXPECT_EQ(s.read("account", "mon", 0), 0) << "the working folder's file is not ours";
    s.write("account", "mon", 5);
    s.close();
    s.open("save.ini");
    EXPECT_EQ(s.read("account", "mon", 0), 5);
    s.close();
    s.write_all("save.ini", {{"account", "continues", 3}});
    s.flush();
    EXPECT_EQ(threads(), before) << "a store in memory starts no writer";
    fs::current_path(was);
    EXPECT_EQ(f.read("save.ini"), "[account]\nmon = 66\n");
    EXPECT_EQ(f.names(), std::vector<std::string>{"save.ini"});
}

TEST(IniStore, WritesInARowEndWithTheNewestOnDiskAndNeverAnOlderOne)
{
    Folder f;
    rt::IniStore s;
    s.set_folder(f.path);
    // What each write put in place, in order (the writer's; looked at only after a flush).
    std::vector<double> renamed;
    std::promise<void> first_at_rename, go_on;
    s.before_rename = [&](const fs::path& temp) {
        rt::IniStore peek;
        peek.set_folder(temp.parent_path());
        peek.open(temp.filename().string());
        if (renamed.empty()) {
            first_at_rename.set_value();
            go_on.get_future().wait();
        }
        renamed.push_back(peek.read("account", "mon", -1));
        return true;
    };
    // The first write is held on disk while a hundred more are handed over: the frame never
    // waits for it, reads see each new value at once, and only the newest needs writing after it.
    s.write_all("save.ini", {{"account", "mon", 0}});
    first_at_rename.get_future().wait();
    for (int i = 1; i <= 100; ++i) {
        s.write_all("save.ini", {{"account", "mon", static_cast<double>(i)}});
        s.open("save.ini");
        EXPECT_EQ(s.read("account", "mon", -1), i);
        s.close();
    }
    go_on.set_value();
    s.flush();
    EXPECT_EQ(renamed, (std::vector<double>{0, 100}));
    EXPECT_EQ(read_back(f.path, "account", "mon", -1), 100);

    // Running free, the writer may write any of them, but always in the order they came.
    renamed.clear();
    renamed.push_back(100); // the held write's branch is not taken again
    for (int i = 101; i <= 300; ++i) s.write_all("save.ini", {{"account", "mon", static_cast<double>(i)}});
    s.flush();
    EXPECT_TRUE(std::is_sorted(renamed.begin(), renamed.end()));
    EXPECT_EQ(std::adjacent_find(renamed.begin(), renamed.end()), renamed.end()) << "no text written twice";
    EXPECT_EQ(renamed.back(), 300);
    EXPECT_EQ(read_back(f.path, "account", "mon", -1), 300);
    EXPECT_EQ(s.failed_writes(), 0);
    EXPECT_EQ(f.names(), std::vector<std::string>{"save.ini"});
}

TEST(IniStore, TheStoresEndAndAChangeOfFolderPutEveryWriteOnDisk)
{
    Folder f, other;
    {
        rt::IniStore s;
        s.set_folder(f.path);
        s.write_all("save.ini", {{"account", "mon", 7}});
    } // ends right after the write
    EXPECT_EQ(read_back(f.path, "account", "mon", 0), 7);

    rt::IniStore s;
    s.set_folder(f.path);
    ASSERT_EQ(s.claim_folder(), rt::IniStore::Claim::held);
    s.write_all("save.ini", {{"account", "mon", 8}});
    s.set_folder(other.path);
    EXPECT_EQ(read_back(f.path, "account", "mon", 0), 8) << "in the folder it was written for";
    EXPECT_EQ(other.names(), std::vector<std::string>{});
    s.open("save.ini");
    EXPECT_EQ(s.read("account", "mon", 0), 8) << "memory is still the truth";
    s.close();
}

TEST(IniStore, ARefusedDiskCountsEveryFailureAndTheLatestValuesLandOnceItIsBack)
{
    Folder f;
    const fs::path blocker = f.path / "blocker", saves = blocker / "saves";
    f.write("blocker", "a file where the save folder should be"); // even root cannot write inside
    {
        rt::IniStore s;
        s.set_folder(saves);
        s.write_all("save.ini", {{"account", "mon", 500}});
        s.flush();
        s.write_all("save.ini", {{"account", "continues", 2}});
        s.flush();
        EXPECT_EQ(s.failed_writes(), 2);
        s.open("save.ini");
        EXPECT_EQ(s.read("account", "mon", 0), 500);
        EXPECT_EQ(s.read("account", "continues", 0), 2);
        s.close(); // nothing changed, but the last write failed: this close tries again
        s.flush();
        EXPECT_EQ(s.failed_writes(), 3);

        fs::remove(blocker); // the disk comes back
        s.open("save.ini");
        s.close();
        s.flush();
        EXPECT_EQ(s.failed_writes(), 3);
        EXPECT_EQ(read_back(saves, "account", "mon", 0), 500);
        EXPECT_EQ(read_back(saves, "account", "continues", 0), 2);
    }

    // A write refused late in the game gets one more try as the store ends.
    fs::remove_all(blocker);
    f.write("blocker", "x");
    {
        rt::IniStore s;
        s.set_folder(saves);
        s.write_all("save.ini", {{"account", "mon", 600}});
        s.flush();
        EXPECT_EQ(s.failed_writes(), 1);
        fs::remove(blocker);
    }
    EXPECT_EQ(read_back(saves, "account", "mon", 0), 600);
}
