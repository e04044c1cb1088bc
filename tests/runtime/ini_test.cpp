// The INI store: exact round trips, atomic replacement, bad files and folders that refuse, the
// one-copy lock, links and modes.
#include "runtime/ini.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// A scratch folder that lives as long as the object. Declare it before the stores that use it:
// locals end in reverse order, and a store may still write while it ends.
struct Folder {
    fs::path path;
    Folder()
    {
        // The process id keeps test programs that run side by side apart, and the counter does so
        // for two folders in one test. Whatever an earlier process with the same id left is
        // removed before use.
        static int n = 0;
        path = fs::temp_directory_path() /
               ("gigarun-ini-" + std::to_string(getpid()) + "-" + std::to_string(n++));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder()
    {
        // A destructor must not throw, so errors go into ec. The permissions come first because a
        // test can leave the folder read-only, and an ordinary user could not empty it then.
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, ec);
        fs::remove_all(path, ec);
    }
    void write(const std::string& name, const std::string& text) const
    {
        // The stream is a temporary, so the file is closed before write returns and a store can
        // read it at once. Binary mode and the string's own length carry carriage returns and NUL
        // bytes through unchanged.
        std::ofstream(path / name, std::ios::binary) << text;
    }
    // What stands in the folder, sorted.
    std::vector<std::string> names() const
    {
        // Directory iteration has no fixed order; sorting lets the tests compare against a plain
        // list. Links and subfolders are listed by their own names too, so stray temporary files
        // show up.
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(path)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string read(const std::string& name) const
    {
        // A file that cannot be opened gives an empty string here, the same as an empty file.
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
    // Linux lists one entry per thread in this folder, so the distance between the iterators is
    // the thread count.
    return static_cast<size_t>(
        std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()));
}

// For its scope the process acts as an ordinary user, when it runs as root (who reads and writes
// through permissions); binds() says whether permissions now hold this process back.
struct Unprivileged {
    bool switched = false;
    Unprivileged()
    {
        // Only the effective user changes. The saved user id stays root, which is what lets the
        // destructor switch back. POSIX makes the effective user a property of the process, so a
        // store's writer thread is bound as well.
        if (geteuid() == 0) switched = seteuid(65534) == 0;
    }
    ~Unprivileged()
    {
        if (switched) (void)!seteuid(0);
    }
    // A copy would end first and give root back while the original's scope still counts on being
    // an ordinary user.
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;
    bool binds() const { return geteuid() != 0; }
};

double read_back(const fs::path& dir, const char* section, const char* key, double fallback)
{
    // A fresh store has no values in memory, so the answer comes from the file. The store under
    // test must have flushed, ended or changed folder first, or its write may still be on the way.
    rt::IniStore s;
    s.set_folder(dir);
    s.open("save.ini");
    return s.read(section, key, fallback);
}
} // namespace

TEST(IniStore, ValuesRoundTripExactlyThroughTheFile)
{
    Folder f;
    // The values need exact digits: 0.6000000000000001 must not come back as 0.6, and 1.0 / 3
    // takes 17 significant digits. 9007199254740993 is 2^53 + 1, which a double cannot hold; it is
    // already 9007199254740992 before it is written.
    const double values[] = {0, 1, -3, 0.2, 0.4, 0.6000000000000001, 1.0 / 3, 1e15, 9007199254740993.0, -0.0};
    {
        // There is no flush in this block. The end of the store has to put the values on disk
        // before the loop below reads them.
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
    // Each of these must give the fallback 7: text that is no number, nan and inf, 1e999 beyond
    // the range of a double, and 3x, whose leading 3 must not be accepted alone.
    for (const char* k : {"bad", "nan", "huge", "inf", "trail"}) EXPECT_EQ(s.read("account", k, 7), 7) << k;
    EXPECT_EQ(s.read("account", "mon", 0), 12);
    s.close();
    EXPECT_EQ(f.read("save.ini"), before); // only reading leaves the file alone
    s.open("save.ini");
    // This write replaces the file with text built from what was loaded, so mon has to survive the
    // broken lines around it, the unclosed header at the end included.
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
    // The new temporary file needs a name other than save.ini.tmp, or this write would overwrite
    // the leftover and then rename it away.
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
    // Closing does not forget the values. This second open answers from memory, since there is no
    // file on disk to read 500 from.
    s.open("save.ini");
    EXPECT_EQ(s.read("account", "mon", 0), 500);
}

TEST(IniStore, AMissingFolderOrFileReadsDefaultsAndTheFirstWriteMakesThem)
{
    Folder f;
    rt::IniStore s;
    // Two levels are missing, so the write has to create both. Setting the folder and reading from
    // it must work without them.
    s.set_folder(f.path / "new" / "deeper");
    s.open("save.ini");
    EXPECT_EQ(s.read("account", "mon", 3), 3);
    s.write("account", "mon", 4);
    s.close();
    s.flush();
    EXPECT_EQ(read_back(f.path / "new" / "deeper", "account", "mon", 3), 4);
}

TEST(IniStore, ANulEndsNothingAndTheFileIsNeverWrittenOver)
{
    using namespace std::string_literals;
    struct Case {
        const char* name;
        // A std::string, because a char pointer would end the text at the first NUL. The s suffix
        // on the literals keeps the bytes after it as well.
        std::string text;
    } cases[] = {
        {"zeros between sections", "[account]\nmon = 12\n\0\0\0\0\n[options]\nmusic = 0.4\n"s},
        {"a NUL after a header", "[account]\0mon = 12\n[options]\nmusic = 0.4\n"s},
        {"a NUL ending a line", "[account]\nmon = 12\0\n[options]\0\nmusic = 0.4"s},
    };
    for (const Case& c : cases) {
        Folder f;
        f.write("save.ini", c.text);
        testing::internal::CaptureStderr();
        {
            rt::IniStore s;
            s.set_folder(f.path);
            s.open("save.ini");
            // In the second case mon stands on the header's own line, parted from it by a NUL
            // alone, and must still be read as 12 in the section account.
            EXPECT_EQ(s.read("account", "mon", 0), 12) << c.name;
            EXPECT_EQ(s.read("options", "music", 1), 0.4) << c.name;
            // The values were readable but the file did not load whole, so this write is refused
            // and counted as one failure, while sound stays available in memory.
            s.write("options", "sound", 0.2);
            s.close();
            s.flush();
            s.open("save.ini");
            EXPECT_EQ(s.read("options", "sound", 1), 0.2) << c.name << ": memory holds the change";
            s.close();
            EXPECT_EQ(s.failed_writes(), 1) << c.name;
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(f.read("save.ini"), c.text) << c.name << ": the old bytes, every one";
        EXPECT_EQ(f.names(), std::vector<std::string>{"save.ini"}) << c.name;
        // One line tells that the file could not be read whole, the other comes as the store ends
        // with an unsaved change. That is why the store ends inside the capture.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
        EXPECT_NE(said.find((f.path / "save.ini").string() + " could not be read whole (byte "),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("never reached the disk"), std::string::npos) << said;
    }
}

TEST(IniStore, OnlyAFileThatLoadedWholeOrNoFileIsEverReplaced)
{
    std::string big = "[account]\nmon = 5000\n[junk]\n";
    // The loop stops at the first size above the bound, so the file is too big by a few bytes at
    // most. mon stands at the top, where a partial read would find it.
    for (size_t i = 0; big.size() <= rt::IniStore::kMaxFileBytes; ++i) big += key(i) + " = 1\n";
    struct Case {
        const char* name;
        std::function<void(const Folder&)> make;
        // A piece of the message expected on stderr. Offsets count from 0: "[account]" and its
        // newline take 10 bytes and "mon = 3" with its newline 8 more, so the first bad byte is
        // 18. In the truncated letter a space stands in place of that newline, and the offset is
        // that of the letter's first byte.
        const char* why; // empty: a file the store may replace
        bool as_a_user = false;
    } cases[] = {
        {"no file", [](const Folder&) {}, ""},
        {"a clean file",
         [](const Folder& f) { f.write("save.ini", "[account]\r\nmon = 3\r\n; ol\xC3\xA1\n"); }, ""},
        {"an empty file", [](const Folder& f) { f.write("save.ini", ""); }, ""},
        {"random bytes", [](const Folder& f) { f.write("save.ini", "\x01\x9b\x02[account]\nmon = 3\n\x7f"); },
         "byte 0 is not text"},
        {"not UTF-8", [](const Folder& f) { f.write("save.ini", "[account]\nmon = 3\n\xff\xfe\xC3"); },
         "byte 18 is not text"},
        {"a truncated letter", [](const Folder& f) { f.write("save.ini", "[account]\nmon = 3 \xE2\x82"); },
         "byte 18 is not text"},
        {"a byte above the bound", [&](const Folder& f) { f.write("save.ini", big); }, "bytes, more than"},
        {"2 GB",
         [](const Folder& f) {
             f.write("save.ini", "[account]\nmon = 5000\n");
             // The cast to uintmax_t matters, as 2 << 30 overflows a 32-bit int. The result is
             // 2147483648, the number the message has to show.
             fs::resize_file(f.path / "save.ini", uintmax_t{2} << 30); // sparse: costs no disk
         },
         "2147483648 bytes"},
        {"a folder at its name",
         [](const Folder& f) {
             // The folder is not empty, so a store that cleared the name to make room for its own
             // file would lose something the test can see.
             fs::create_directories(f.path / "save.ini");
             f.write("save.ini/inside", "[account]\nmon = 5000\n");
         },
         "a folder stands at its name"},
        {"no read permission",
         [](const Folder& f) {
             f.write("save.ini", "[account]\nmon = 5000\n");
             fs::permissions(f.path / "save.ini", fs::perms::none);
         },
         "Permission denied", true},
    };
    for (const Case& c : cases) {
        // This Unprivileged is a temporary that ends with the condition, so it only probes. The
        // rest of the loop runs as the original user again, and the other cases still run after a
        // failure here.
        if (c.as_a_user && !Unprivileged().binds()) {
            ADD_FAILURE() << c.name << ": permissions do not bind this process";
            continue;
        }
        Folder f;
        c.make(f);
        const fs::path file = f.path / "save.ini";
        const bool kept = *c.why != '\0';
        std::error_code ec;
        // On an error file_size returns the largest uintmax_t. A missing file therefore fails the
        // size test below and its text stays empty, as does that of a file more than twice the
        // size of big.
        const auto size = fs::file_size(file, ec);
        const auto changed = fs::last_write_time(file, ec);
        const std::string text = size <= 2 * big.size() ? f.read("save.ini") : "";
        testing::internal::CaptureStderr();
        {
            rt::IniStore s;
            s.set_folder(f.path);
            // The ordinary user lasts for the load alone. By the time of the write the process has
            // its own rights back, so the refusal must come from the store remembering the failed
            // load, not from the folder's permissions.
            std::optional<Unprivileged> user;
            if (c.as_a_user) user.emplace();
            s.open("save.ini");
            s.close();
            user.reset();
            s.write_all("save.ini", {{"account", "continues", 2}}); // a checkpoint
            s.open("save.ini");
            EXPECT_EQ(s.read("account", "continues", 0), 2) << c.name << ": the game plays on with it";
            s.close();
        } // the game's end
        const std::string said = testing::internal::GetCapturedStderr();
        // A file the store may replace must cause no message at all and must hold the new value on
        // disk; the checks after this branch are for refused files.
        if (!kept) {
            EXPECT_EQ(said, "") << c.name;
            EXPECT_EQ(read_back(f.path, "account", "continues", 0), 2) << c.name;
            continue;
        }
        // Size and time are compared even where the text was not read, which is the one check on
        // content the 2 GB file gets. For the unreadable file they also show that it was not
        // replaced by a new one.
        EXPECT_EQ(fs::file_size(file, ec), size) << c.name << ": untouched";
        EXPECT_EQ(fs::last_write_time(file, ec), changed) << c.name << ": untouched";
        if (!text.empty()) {
            EXPECT_EQ(f.read("save.ini"), text) << c.name;
        }
        EXPECT_EQ(f.names(), std::vector<std::string>{"save.ini"}) << c.name;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << c.name << ": " << said;
        EXPECT_NE(said.find(file.string() + " could not be read whole"), std::string::npos) << said;
        EXPECT_NE(said.find(c.why), std::string::npos) << c.name << ": " << said;
        EXPECT_NE(said.find("never reached the disk"), std::string::npos) << c.name << ": " << said;
    }
}

TEST(IniStore, AReadOnlyFolderIsSaidOnceAndSoIsItsRecovery)
{
    if (!Unprivileged().binds()) GTEST_SKIP() << "permissions do not bind this process";
    const std::string text = "[account]\nmon = 5000\n";
    // Reading and entering stay allowed, creating entries does not. The bits for others are needed
    // because a root process that switched user is neither the owner of the folder nor in its
    // group by ownership alone.
    const auto read_only = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    {
        Folder f;
        f.write("save.ini", text);
        fs::permissions(f.path, read_only);
        testing::internal::CaptureStderr();
        {
            rt::IniStore s;
            s.set_folder(f.path);
            {
                Unprivileged as_a_user;
                // The flush after each write keeps the three attempts apart. Without it the writer
                // could merge them, and the count of 3 would not be certain.
                for (double mon : {5001, 5002, 5003}) {
                    s.write_all("save.ini", {{"account", "mon", mon}});
                    s.flush();
                }
                EXPECT_EQ(s.failed_writes(), 3);
                EXPECT_EQ(f.read("save.ini"), text);
                EXPECT_EQ(f.names(), std::vector<std::string>{"save.ini"});
            }
            // The ordinary user's scope has ended by now. Only the owner or root may change the
            // mode, so this could not be done inside it.
            fs::permissions(f.path, fs::perms::owner_all | read_only);
            // Nothing is changed between open and close, yet the close tries again because the
            // last write failed. It carries the newest value, 5003, and not the earlier two.
            s.open("save.ini"); // a later checkpoint with nothing new to write
            s.close();
            s.flush();
            EXPECT_EQ(read_back(f.path, "account", "mon", 0), 5003);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        // Three failures and one recovery make two lines in all: the first refusal and the first
        // success after it.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
        const std::string path = (f.path / "save.ini").string();
        const size_t failed = said.find("saving to " + path + " failed (");
        EXPECT_NE(failed, std::string::npos) << said;
        EXPECT_NE(said.find("Permission denied"), std::string::npos) << said;
        EXPECT_GT(said.find("saving to " + path + " works again"), failed) << said;
    }
    {
        // Never back: the end says what is lost.
        Folder f;
        f.write("save.ini", text);
        fs::permissions(f.path, read_only);
        testing::internal::CaptureStderr();
        {
            // Declared before the store, so it ends after it. The store's last attempt must still
            // run as the ordinary user, or it would succeed and there would be no loss to report.
            Unprivileged as_a_user;
            rt::IniStore s;
            s.set_folder(f.path);
            s.write_all("save.ini", {{"account", "mon", 5001}});
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(f.read("save.ini"), text);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
        EXPECT_NE(said.find("changes to " + (f.path / "save.ini").string() +
                            " never reached the disk (a new file cannot be made: Permission denied)"),
                  std::string::npos)
            << said;
    }
}

TEST(IniStore, SeveralKeysReachTheDiskTogetherOrNotAtAll)
{
    Folder f;
    f.write("save.ini", "[account]\nmon = 700\n");
    rt::IniStore s;
    s.set_folder(f.path);
    // A purchase: the item's key, then the coins it cost.
    int renames = 0;
    // The hook runs when the temporary file is written and before it takes the place of save.ini.
    // Returning false drops the write there and counts it as failed, which leaves the old file as
    // a power cut would.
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
    // The earlier purchase is still only in memory. A write puts out the file's whole contents and
    // not just the keys passed in, so peta and mon land along with sound.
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
        // Nested in a's hook, b completes its own rename first and a's follows, so the file ends
        // with a's pair 1 and 1. Both stores share a process id; if they shared a temporary name
        // too, b's rename would take a's file away.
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
        // The claim belongs to the folder set at the time. Pointing a elsewhere gives it up at
        // once, without a having to end.
        a.set_folder(f.path / "other"); // letting the folder go frees it
        EXPECT_EQ(b.claim_folder(), rt::IniStore::Claim::held);
    }
    rt::IniStore c;
    c.set_folder(f.path);
    EXPECT_EQ(c.claim_folder(), rt::IniStore::Claim::held) << "a store that ended let go";
    // With no folder set there is nothing to lock, and the answer is none rather than busy, so a
    // caller can tell the two apart.
    rt::IniStore none;
    EXPECT_EQ(none.claim_folder(), rt::IniStore::Claim::none);
}

TEST(IniStore, AFailedWriteRemovesNothingItDidNotMake)
{
    Folder f;
    f.write("save.ini", "[account]\nmon = 9\n");
    // A folder at this name would block a writer that used it for its temporary file. The write
    // must succeed beside it and leave it standing.
    fs::create_directories(f.path / "save.ini.tmp"); // where older versions wrote
    rt::IniStore s;
    s.set_folder(f.path);
    s.write_all("save.ini", {{"account", "mon", 10}});
    s.flush();
    EXPECT_EQ(read_back(f.path, "account", "mon", 0), 10);
    EXPECT_TRUE(fs::is_directory(f.path / "save.ini.tmp"));

    // A write that fails at the rename takes away only its own temporary file.
    s.before_rename = [&](const fs::path&) {
        // Swapping the target for a folder that is not empty makes the rename itself fail. The
        // hook returns true so the write gets that far, with its temporary file already on disk.
        fs::remove(f.path / "save.ini");
        fs::create_directories(f.path / "save.ini" / "full");
        return true;
    };
    testing::internal::CaptureStderr();
    s.write_all("save.ini", {{"account", "mon", 11}});
    s.flush();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("it cannot be replaced"), std::string::npos) << said;
    EXPECT_EQ(s.failed_writes(), 1);
    EXPECT_EQ(f.names(), (std::vector<std::string>{"save.ini", "save.ini.tmp"}));
    EXPECT_TRUE(fs::is_directory(f.path / "save.ini" / "full"));
    // A store with a refused write tries again as it ends. With the hook gone and the folder
    // removed that attempt can go through instead of building the obstacle anew.
    s.before_rename = nullptr;
    fs::remove_all(f.path / "save.ini");
}

TEST(IniStore, TheLockFollowsTheFolderWhenItIsRemovedAndMadeAgain)
{
    Folder f;
    const fs::path dir = f.path / "saves";
    fs::create_directories(dir);
    rt::IniStore a;
    a.set_folder(dir);
    ASSERT_EQ(a.claim_folder(), rt::IniStore::Claim::held);
    // This write and its flush come before the removal, so the store has already worked in the old
    // folder and must notice that the one it makes next is a different one.
    a.write_all("save.ini", {{"account", "mon", 1}});
    a.flush();
    fs::remove_all(dir);
    a.write_all("save.ini", {{"account", "mon", 2}}); // makes the folder again
    a.flush();
    EXPECT_EQ(read_back(dir, "account", "mon", 0), 2);
    rt::IniStore b;
    b.set_folder(dir);
    // The lock a took belonged to the removed folder. b is refused only if a locked the new folder
    // as well when it made it.
    EXPECT_EQ(b.claim_folder(), rt::IniStore::Claim::busy) << "a second copy is still refused";

    // Removed again, and this time a second copy takes the new folder first: the first one then
    // stops writing there instead of writing beside it.
    fs::remove_all(dir);
    // The order matters: the folder is remade and claimed by b before a writes again. a then finds
    // the lock taken, counts one failure and leaves b's 7 in place, even though a claimed this
    // path first.
    fs::create_directories(dir);
    ASSERT_EQ(b.claim_folder(), rt::IniStore::Claim::held);
    b.write_all("save.ini", {{"account", "mon", 7}});
    b.flush();
    testing::internal::CaptureStderr();
    a.write_all("save.ini", {{"account", "mon", 3}});
    a.flush();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(read_back(dir, "account", "mon", 0), 7);
    EXPECT_EQ(a.failed_writes(), 1);
    EXPECT_NE(said.find("another process now holds the folder"), std::string::npos) << said;
    EXPECT_EQ(f.names(), std::vector<std::string>{"saves"});
}

TEST(IniStore, TakingTheFolderClearsOnlyTheTemporaryFilesAKilledCopyLeft)
{
    Folder f;
    // A copy killed between writing its temporary file and the rename.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rt::IniStore s;
        s.set_folder(f.path);
        s.claim_folder();
        // _exit runs no destructors, so neither the store nor the test framework cleans up in the
        // child. The temporary file stays exactly as a killed process would leave it.
        s.before_rename = [](const fs::path&) -> bool { _exit(0); };
        s.write_all("save.ini", {{"account", "mon", 1}});
        s.flush();
        // Reached only if the hook did not run. The parent then finds no leftover of the expected
        // name and stops at the assertion on the folder's contents.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const std::string left = "save.ini.tmp-" + std::to_string(child) + "-0";
    ASSERT_EQ(f.names(), std::vector<std::string>{left});

    const std::string own = "save.ini.tmp-" + std::to_string(getpid()) + "-0";
    // These two have the full pattern, a name, .tmp- and two numbers, and must go. The first
    // belongs to another file name than save.ini, so the clearing is not tied to one save.
    for (const char* name : {"all_the_saves.ini.tmp-4242-17", "save.ini.tmp-1-0"}) f.write(name, "x");
    // Near misses that must stay: no numbers, one number, a letter after the second number,
    // nothing before .tmp, and a further extension. The last one fits the pattern but carries this
    // process's own id.
    std::vector<std::string> kept = {
        "save.ini", "save.ini.tmp", "save.ini.tmp-12", "save.ini.tmp-1-2x", ".tmp-1-2", "notes.tmp-3-4.txt",
        own};
    for (const std::string& name : kept) f.write(name, "x");
    // The names fit the pattern, but one is a folder and the other a link; clearing is for regular
    // files.
    fs::create_directories(f.path / "folder.tmp-5-6");
    fs::create_symlink("save.ini", f.path / "link.tmp-7-8");
    kept.insert(kept.end(), {"folder.tmp-5-6", "link.tmp-7-8"});
    std::sort(kept.begin(), kept.end());

    rt::IniStore reader;
    reader.set_folder(f.path);
    reader.open("save.ini"); // reading alone takes nothing away
    reader.close();
    // Seven near misses, the folder and the link make 9; the child's leftover and the two planted
    // files bring it to 12. Claiming the folder must then take away just those 3.
    EXPECT_EQ(f.names().size(), kept.size() + 3);

    rt::IniStore s;
    s.set_folder(f.path);
    ASSERT_EQ(s.claim_folder(), rt::IniStore::Claim::held);
    EXPECT_EQ(f.names(), kept);
    EXPECT_TRUE(fs::is_symlink(f.path / "link.tmp-7-8"));
}

TEST(IniStore, ALinkedSaveAndAFilesModeAreKeptAsTheyWere)
{
    struct Case {
        const char* name;
        // Link texts are relative and resolve from the folder the link stands in. In the last case
        // save.ini leads to chain.ini beside it and from there to the real file in elsewhere.
        const char* link; // empty: save.ini is the file itself
        const char* second_link;
        fs::perms mode;
    } cases[] = {
        {"a 600 file", "", "", fs::perms::owner_read | fs::perms::owner_write},
        {"a 640 file", "", "", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read},
        {"a link to a 600 file elsewhere", "../elsewhere/real.ini", "",
         fs::perms::owner_read | fs::perms::owner_write},
        {"a link to a link", "chain.ini", "../elsewhere/real.ini", fs::perms::owner_all},
    };
    for (const Case& c : cases) {
        Folder f;
        const fs::path dir = f.path / "saves", elsewhere = f.path / "elsewhere";
        fs::create_directories(dir);
        fs::create_directories(elsewhere);
        const bool linked = *c.link != '\0';
        const fs::path real = linked ? elsewhere / "real.ini" : dir / "save.ini";
        std::ofstream(real) << "[account]\nmon = 40\n[other]\nkey = 1\n";
        // A rename puts a new file in place of the old one, so the store has to carry the mode
        // over itself. Otherwise a save private to its owner could come back with the default
        // mode.
        fs::permissions(real, c.mode);
        if (linked) fs::create_symlink(c.link, dir / "save.ini");
        if (*c.second_link) fs::create_symlink(c.second_link, dir / "chain.ini");

        rt::IniStore s;
        s.set_folder(dir);
        s.write_all("save.ini", {{"account", "mon", 41}});
        s.flush();
        EXPECT_EQ(s.failed_writes(), 0) << c.name;
        EXPECT_EQ(fs::status(real).permissions(), c.mode) << c.name;
        EXPECT_EQ(read_back(dir, "account", "mon", 0), 41) << c.name;
        EXPECT_EQ(read_back(dir, "other", "key", 0), 1) << c.name;
        if (linked) {
            // Renaming onto the link's own name would turn it into a plain file and leave the
            // target at 40. The store has to follow the links and replace the file at their end.
            EXPECT_TRUE(fs::is_symlink(dir / "save.ini")) << c.name;
            EXPECT_EQ(fs::read_symlink(dir / "save.ini"), c.link) << c.name;
            std::ifstream in(real);
            EXPECT_NE(std::string(std::istreambuf_iterator<char>(in), {}).find("mon = 41"), std::string::npos)
                << c.name << ": the target is what is written";
        }
        size_t files = 0;
        for (const auto& e : fs::recursive_directory_iterator(f.path)) files += !e.is_directory();
        // The real file counts 1 and each link adds 1: a plain save gives 1, a link 2, the chain
        // 3. A temporary file left in either folder would raise the sum.
        EXPECT_EQ(files, 1u + linked + (*c.second_link != '\0')) << c.name << ": no temporary file left";
    }
}

TEST(IniStore, NoFolderKeepsEverythingInMemoryAndNeverTouchesTheWorkingFolder)
{
    Folder f;
    f.write("save.ini", "[account]\nmon = 66\n");
    const fs::path was = fs::current_path();
    // Inside this folder a bare "save.ini" would reach the file with 66. Reading 0 below shows
    // that an empty folder is not taken as the working folder.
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
    // The working folder belongs to the whole process. It is put back before f removes its folder,
    // so later tests do not run from one that is gone.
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
        // A second store opens the temporary file under its own name and reads the value about to
        // be put in place. It only reads, so it changes nothing in the folder.
        rt::IniStore peek;
        peek.set_folder(temp.parent_path());
        peek.open(temp.filename().string());
        // A promise can be set once; a second set_value would throw. The list is empty only for
        // the first write, so later ones pass straight through.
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
    // Waiting here makes sure the writer has already taken the value 0. Otherwise a later value
    // could replace it before it was written, and the list would not start with 0.
    first_at_rename.get_future().wait();
    for (int i = 1; i <= 100; ++i) {
        s.write_all("save.ini", {{"account", "mon", static_cast<double>(i)}});
        s.open("save.ini");
        EXPECT_EQ(s.read("account", "mon", -1), i);
        s.close();
    }
    go_on.set_value();
    s.flush();
    // While the first write is held, 1 to 99 are each superseded by the next one, so a single
    // further write carries 100.
    EXPECT_EQ(renamed, (std::vector<double>{0, 100}));
    EXPECT_EQ(read_back(f.path, "account", "mon", -1), 100);

    // Running free, the writer may write any of them, but always in the order they came.
    renamed.clear();
    renamed.push_back(100); // the held write's branch is not taken again
    for (int i = 101; i <= 300; ++i) s.write_all("save.ini", {{"account", "mon", static_cast<double>(i)}});
    s.flush();
    EXPECT_TRUE(std::is_sorted(renamed.begin(), renamed.end()));
    // is_sorted accepts equal neighbours, so this second check is needed to catch the same value
    // being written twice in a row. Skipped values are allowed.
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
    // The write of 8 may still be waiting when the folder changes. It has to be finished in the
    // old folder first, and the new folder must not receive a file merely because it was set.
    s.set_folder(other.path);
    EXPECT_EQ(read_back(f.path, "account", "mon", 0), 8) << "in the folder it was written for";
    EXPECT_EQ(other.names(), std::vector<std::string>{});
    s.open("save.ini");
    // The new folder has no save.ini, so 8 can only come from memory: changing the folder does not
    // discard what was loaded or written.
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
        // Flushing between the two writes makes them two separate failures. Handed over together,
        // they could be merged into one attempt.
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
        // The count is a running total: the successful write adds nothing and does not set it back
        // to 0.
        EXPECT_EQ(s.failed_writes(), 3);
        // The two keys came from two different refused writes, and the one that succeeds carries
        // both.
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
        // The obstacle goes away just before the store ends, with no further call on it. So 600
        // can reach the disk only through the attempt made at the end, which also has to create
        // both missing folders.
        fs::remove(blocker);
    }
    EXPECT_EQ(read_back(saves, "account", "mon", 0), 600);
}
