#include "runtime/ini.hpp"

// Values are plain numbers: no character conversion needed (and the packaged library is built so).
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

namespace rt {

namespace {

// One line on standard error, named by the program that says it.
void say(const std::string& line)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, line.c_str());
}

} // namespace

// A key written since the last hand-over, its value already as text.
struct Change {
    std::string section, key, value;
};

struct IniStore::File {
    // What reads see: the file as loaded, with every change.
    CSimpleIniA ini{/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false};
    std::string name;
    std::vector<Change> changes; // since the last hand-over, in the order written
    std::string base;            // the text as loaded, until the writer has its own copy of it
    bool base_given = false;
    bool whole = true;    // as loaded: false when the file on disk must not be written over
    bool unsaved = false; // not whole, and changed since: those changes never reach the disk
};

// The disk's side of the store: for each file its own copy of the document, the changes not yet
// applied to it, and one thread that applies them, makes the text and writes it, file by file.
// Changes handed over while a write is under way all go into the next text, so an older text is
// never written after a newer one.
struct IniStore::Writer {
    struct Slot {
        // The thread's alone, as is loaded: the file as loaded, with every change applied so far.
        CSimpleIniA doc{/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false};
        bool loaded = false;
        std::string base;
        std::vector<Change> changes;
        bool waiting = false; // there is something newer than what is on disk
        std::filesystem::path folder;
        RenameHook before_rename;
        bool failed = false; // the last write did not reach the disk; written by the thread only
        std::string why;     // what stopped it
    };
    ini_disk::FolderLock& folder_lock;
    std::mutex mutex;
    std::condition_variable wake, idle;
    std::map<std::string, Slot> slots; // never erased: the thread holds a slot across a write
    std::deque<std::string> queue;     // files waiting, in the order they were first handed over
    bool writing = false, stop = false;
    std::atomic<int> failed_writes{0};
    unsigned temp_count = 0; // the thread's alone
    std::thread thread;      // last: everything it uses exists before it starts

    explicit Writer(ini_disk::FolderLock& lock) : folder_lock(lock), thread([this] { run(); }) {}
    ~Writer()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        wake.notify_one();
        thread.join(); // after the queue has run dry
    }

    void give(const std::string& name, std::vector<Change> changes, std::string* base,
              const std::filesystem::path& folder, const RenameHook& hook)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            Slot& s = slots[name];
            if (base) s.base = std::move(*base);
            if (s.changes.empty())
                s.changes = std::move(changes);
            else
                s.changes.insert(s.changes.end(), std::make_move_iterator(changes.begin()),
                                 std::make_move_iterator(changes.end()));
            s.folder = folder;
            s.before_rename = hook;
            if (!s.waiting) queue.push_back(name);
            s.waiting = true;
        }
        wake.notify_one();
    }

    void wait_idle()
    {
        std::unique_lock<std::mutex> lock(mutex);
        idle.wait(lock, [&] { return queue.empty() && !writing; });
    }

    bool last_failed(const std::string& name)
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = slots.find(name);
        return it != slots.end() && it->second.failed;
    }

    // Once idle, at the store's end.
    void say_what_was_lost()
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& [name, s] : slots)
            if (s.failed)
                say("changes to " + (s.folder / name).string() + " never reached the disk (" + s.why + ")");
    }

    void run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return !queue.empty() || stop; });
            if (queue.empty()) return; // stopping, and everything handed over is written
            const std::string name = std::move(queue.front());
            queue.pop_front();
            Slot& s = slots.at(name);
            const std::vector<Change> changes = std::move(s.changes);
            s.changes.clear();
            std::string base;
            const bool first = !s.loaded;
            if (first) base = std::move(s.base);
            s.loaded = true;
            const std::filesystem::path folder = s.folder;
            const RenameHook hook = s.before_rename;
            s.waiting = false;
            writing = true;
            lock.unlock();

            if (first) s.doc.LoadData(base);
            for (const Change& c : changes) s.doc.SetValue(c.section.c_str(), c.key.c_str(), c.value.c_str());
            std::string text, why;
            if (s.doc.Save(text) < 0) why = "its text could not be made";
            if (why.empty()) why = folder_lock.follow(folder);
            if (why.empty()) why = ini_disk::replace(folder, name, text, hook, temp_count);
            const bool ok = why.empty();
            // Said before the flush that waits for this write returns.
            const std::string path = (folder / name).string();
            if (!ok && !s.failed)
                say("saving to " + path + " failed (" + why +
                    "); the game goes on and tries again with the next save");
            if (ok && s.failed) say("saving to " + path + " works again");

            lock.lock();
            writing = false;
            s.failed = !ok;
            s.why = std::move(why);
            if (!ok) ++failed_writes;
            if (queue.empty()) idle.notify_all();
        }
    }
};

IniStore::IniStore() = default;

IniStore::~IniStore()
{
    if (writer_) {
        flush();
        // The values the game ends with: a write the disk refused gets one last try.
        if (!folder_.empty())
            for (auto& [name, f] : files_)
                if (writer_->last_failed(name)) hand_over(*f);
        flush();
        writer_->say_what_was_lost();
        writer_.reset();
    }
    for (auto& [name, f] : files_)
        if (f->unsaved)
            say("changes to " + (folder_ / name).string() +
                " never reached the disk (it could not be read whole, so it was not written over)");
}

void IniStore::set_folder(std::filesystem::path folder)
{
    // What was handed over goes to the folder it was meant for, while that folder is still held.
    if (folder != folder_) {
        flush();
        lock_.release();
    }
    folder_ = std::move(folder);
}

void IniStore::flush()
{
    if (writer_) writer_->wait_idle();
}

int IniStore::failed_writes() const
{
    return refused_ + (writer_ ? writer_->failed_writes.load() : 0);
}

IniStore::Claim IniStore::claim_folder()
{
    return lock_.claim(folder_);
}

void IniStore::open(std::string_view file)
{
    open_ = std::string(file);
    auto& slot = files_[open_];
    if (slot) return; // the memory image is the truth once loaded
    slot = std::make_unique<File>();
    slot->name = open_;
    if (folder_.empty()) return;
    ini_disk::Loaded loaded = ini_disk::load(folder_ / open_);
    // A NUL ends nothing: the lines after it still count. Taken as a line break, so it can never
    // join two pieces of text into one value.
    std::replace(loaded.text.begin(), loaded.text.end(), '\0', '\n');
    if (slot->ini.LoadData(loaded.text) < 0) {
        loaded.whole = false;
        loaded.why = "it could not be parsed";
    }
    slot->whole = loaded.whole;
    if (loaded.whole)
        slot->base = std::move(loaded.text);
    else
        say((folder_ / open_).string() + " could not be read whole (" + loaded.why +
            "); it is left as it is, and changes are kept in memory only");
}

IniStore::File* IniStore::current() const
{
    auto it = files_.find(open_);
    return it == files_.end() ? nullptr : it->second.get();
}

double IniStore::read(std::string_view section, std::string_view key, double fallback) const
{
    File* f = current();
    if (!f) return fallback;
    const char* v = f->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
    double out = 0;
    if (!v || !parse(v, out)) return fallback;
    return out;
}

void IniStore::write(std::string_view section, std::string_view key, double value)
{
    File* f = current();
    if (!f) return;
    Change c{std::string(section), std::string(key), format(value)};
    f->ini.SetValue(c.section.c_str(), c.key.c_str(), c.value.c_str());
    f->changes.push_back(std::move(c));
}

void IniStore::write_all(std::string_view file, std::span<const Entry> entries)
{
    open(file);
    for (const Entry& e : entries) write(e.section, e.key, e.value);
    close();
}

void IniStore::close()
{
    File* f = current();
    open_.clear();
    if (!f) return;
    if (folder_.empty()) {
        f->changes.clear(); // memory alone holds them
        return;
    }
    if (!f->whole) {
        // Never written over: the player's bytes stay as they are, whatever this game does.
        if (!f->changes.empty()) {
            f->changes.clear();
            f->unsaved = true;
            ++refused_;
        }
        return;
    }
    // Unchanged, but the last write of it failed: this close tries again.
    if (f->changes.empty() && !(writer_ && writer_->last_failed(f->name))) return;
    hand_over(*f);
}

void IniStore::hand_over(File& f)
{
    if (!writer_) writer_ = std::make_unique<Writer>(lock_);
    writer_->give(f.name, std::move(f.changes), f.base_given ? nullptr : &f.base, folder_, before_rename);
    f.changes.clear();
    f.base_given = true;
}

std::string IniStore::format(double value)
{
    if (value == 0) return "0"; // also folds -0
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

bool IniStore::parse(std::string_view text, double& out)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '"'))
        text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '"'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    double v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

} // namespace rt
