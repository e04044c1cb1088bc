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
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace rt {

namespace {

struct Loaded {
    std::string text;
    bool whole = true; // false: unreadable, or holding bytes no save of ours would
};

bool is_text(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) return false;
            ++i;
            continue;
        }
        // UTF-8: a lead byte and its continuation bytes, shortest forms only.
        int more = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : -1;
        if (more < 0 || i + static_cast<size_t>(more) >= s.size()) return false;
        for (int k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += static_cast<size_t>(more) + 1;
    }
    return true;
}

Loaded load(const std::filesystem::path& path)
{
    Loaded out;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // No file (or no folder) is a first start; anything else is a file we could not read.
        out.whole = errno == ENOENT || errno == ENOTDIR;
        return out;
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Half a file could end inside a number: trust none of it.
            out.text.clear();
            out.whole = false;
            break;
        }
        if (n == 0) break;
        out.text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    if (out.whole && !is_text(out.text)) out.whole = false;
    return out;
}

bool sync_folder(const std::filesystem::path& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool write_whole(int fd, std::string_view text)
{
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Puts one text in place of the file atomically: a temporary file of its own, written and synced,
// then renamed over the file, then the folder synced. whole false: the file standing there is
// not one we wrote, and is kept as .bak first.
bool put_on_disk(const std::filesystem::path& folder, const std::string& name, const std::string& text,
                 bool whole, const IniStore::RenameHook& before_rename, unsigned& temp_count);

} // namespace

struct IniStore::File {
    CSimpleIniA ini;
    bool dirty = false;
    bool whole = true; // as loaded: false when the file on disk is not one of ours
    std::string name;
    File() : ini(/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false) {}
};

// The disk's side of the store: the newest text of each file waiting to be written, and one
// thread writing them in turn. Only the newest text of a file is kept, so an older one is never
// written after a newer one.
struct IniStore::Writer {
    struct Slot {
        std::string text;
        bool waiting = false; // text is newer than what is on disk
        std::filesystem::path folder;
        RenameHook before_rename;
        bool whole = true;   // false until the file on disk is one we wrote: keep it before replacing it
        bool failed = false; // the last write did not reach the disk
    };
    std::mutex mutex;
    std::condition_variable wake, idle;
    std::map<std::string, Slot> slots; // never erased: the thread holds a slot across a write
    std::deque<std::string> queue;     // files waiting, in the order they were first handed over
    bool writing = false, stop = false;
    std::atomic<int> failed_writes{0};
    unsigned temp_count = 0; // the thread's alone
    std::thread thread;      // last: everything it uses exists before it starts

    Writer() : thread([this] { run(); }) {}
    ~Writer()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        wake.notify_one();
        thread.join(); // after the queue has run dry
    }

    void give(const std::string& name, std::string text, bool whole, const std::filesystem::path& folder,
              const RenameHook& hook)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto [it, made] = slots.try_emplace(name);
            Slot& s = it->second;
            if (made) s.whole = whole;
            s.text = std::move(text);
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

    void run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return !queue.empty() || stop; });
            if (queue.empty()) return; // stopping, and everything handed over is written
            const std::string name = std::move(queue.front());
            queue.pop_front();
            Slot& s = slots.at(name);
            const std::string text = std::move(s.text);
            const std::filesystem::path folder = s.folder;
            const RenameHook hook = s.before_rename;
            const bool whole = s.whole;
            s.waiting = false;
            writing = true;
            lock.unlock();
            const bool ok = put_on_disk(folder, name, text, whole, hook, temp_count);
            lock.lock();
            writing = false;
            if (ok) s.whole = true;
            s.failed = !ok;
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
        writer_.reset();
    }
    if (lock_fd_ >= 0) ::close(lock_fd_);
}

void IniStore::set_folder(std::filesystem::path folder)
{
    // What was handed over goes to the folder it was meant for, while that folder is still held.
    if (folder != folder_) flush();
    if (lock_fd_ >= 0 && folder != folder_) {
        ::close(lock_fd_);
        lock_fd_ = -1;
    }
    folder_ = std::move(folder);
}

void IniStore::flush()
{
    if (writer_) writer_->wait_idle();
}

int IniStore::failed_writes() const
{
    return writer_ ? writer_->failed_writes.load() : 0;
}

IniStore::Claim IniStore::claim_folder()
{
    if (lock_fd_ >= 0) return Claim::held;
    if (folder_.empty()) return Claim::none;
    int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Claim::none;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Claim::busy : Claim::none;
    }
    lock_fd_ = fd;
    return Claim::held;
}

void IniStore::open(std::string_view file)
{
    open_ = std::string(file);
    auto& slot = files_[open_];
    if (slot) return; // the memory image is the truth once loaded
    slot = std::make_unique<File>();
    slot->name = open_;
    if (folder_.empty()) return;
    Loaded loaded = load(folder_ / open_);
    // A NUL ends nothing: the lines after it still count. Taken as a line break, so it can never
    // join two pieces of text into one value.
    std::replace(loaded.text.begin(), loaded.text.end(), '\0', '\n');
    // A file that is not INI loads as whatever lines it could make sense of.
    if (slot->ini.LoadData(loaded.text) < 0) loaded.whole = false;
    slot->whole = loaded.whole;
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
    f->ini.SetValue(std::string(section).c_str(), std::string(key).c_str(), format(value).c_str());
    f->dirty = true;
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
    if (!f || folder_.empty()) return;
    // Unchanged, but the last write of it failed: this close tries again.
    if (!f->dirty && !(writer_ && writer_->last_failed(f->name))) return;
    hand_over(*f);
}

void IniStore::hand_over(File& f)
{
    if (!writer_) writer_ = std::make_unique<Writer>();
    std::string text;
    if (f.ini.Save(text) < 0) {
        ++writer_->failed_writes;
        return; // still dirty: the next close tries again
    }
    writer_->give(f.name, std::move(text), f.whole, folder_, before_rename);
    f.dirty = false;
}

namespace {

bool keep_unread(const std::filesystem::path& folder, const std::string& name, unsigned& temp_count)
{
    const auto target = folder / name;
    auto kept = target;
    kept += ".bak";
    auto link_name = target;
    link_name += ".bak-" + std::to_string(getpid()) + "-" + std::to_string(temp_count++);
    bool ok = false;
    if (::link(target.c_str(), link_name.c_str()) == 0) {
        // A second name for the old file, then put in place of an older copy in one step.
        ok = std::rename(link_name.c_str(), kept.c_str()) == 0;
        if (!ok) ::unlink(link_name.c_str());
    } else if (errno == ENOENT) {
        return true; // gone meanwhile: nothing left to keep
    } else {
        ok = std::rename(target.c_str(), kept.c_str()) == 0;
    }
    if (!ok) return false;
    std::fprintf(stderr, "%s could not be read whole; it is kept as %s\n", name.c_str(), kept.c_str());
    return true;
}

bool put_on_disk(const std::filesystem::path& folder, const std::string& name, const std::string& text,
                 bool whole, const IniStore::RenameHook& before_rename, unsigned& temp_count)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto target = folder / name;
    // A name of its own for every write: another writer's half-written file is never ours to
    // truncate, and whatever already stands at a name is never touched.
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = target;
        temp += ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(temp_count++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool ok = write_whole(fd, text);
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok && before_rename && !before_rename(temp)) return false; // as a crash here would leave it
    if (ok && !whole) ok = keep_unread(folder, name, temp_count);
    if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str()); // ours: made above with O_EXCL
        return false;
    }
    // The rename itself is only durable once the folder is.
    sync_folder(folder);
    return true;
}

} // namespace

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
