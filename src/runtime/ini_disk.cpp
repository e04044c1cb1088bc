#include "runtime/ini_disk.hpp"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace rt::ini_disk {

namespace {

std::string error_text(int err)
{
    return std::error_code(err, std::generic_category()).message();
}

// The offset of the first byte no save of ours would hold, or npos.
size_t first_non_text(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) return i;
            ++i;
            continue;
        }
        // UTF-8: a lead byte and its continuation bytes, shortest forms only.
        int more = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : -1;
        if (more < 0 || i + static_cast<size_t>(more) >= s.size()) return i;
        for (int k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return i;
        i += static_cast<size_t>(more) + 1;
    }
    return std::string_view::npos;
}

std::string too_large(std::uintmax_t bytes)
{
    return "it holds " + std::to_string(bytes) + " bytes, more than a save file can (" +
           std::to_string(kMaxFileBytes) + ")";
}

void sync_folder(const std::filesystem::path& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool write_whole(int fd, std::string_view text)
{
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Where a write of path lands: the file a chain of links ends at (which need not exist yet).
std::filesystem::path through_links(std::filesystem::path path, std::string& why)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::error_code ec;
        std::filesystem::path to = std::filesystem::read_symlink(path, ec);
        if (ec) return path;
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    why = error_text(ELOOP);
    return path;
}

// Only regular files of the temporary pattern, and never this process's own: a write of ours
// may be under way.
void remove_stale_temporaries(const std::filesystem::path& folder)
{
    std::error_code ec;
    // Appended rather than prefixed, which GCC 12 warns falsely on at -O3 (-Wrestrict).
    const std::string own = std::string("-").append(std::to_string(::getpid())).append("-");
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!is_temporary(name)) continue;
        const size_t pid_at = name.rfind(".tmp-") + 4;
        if (name.compare(pid_at, own.size(), own) == 0) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(it->path().c_str());
    }
}

bool same_folder(int fd, const std::filesystem::path& folder)
{
    struct stat held {
    }, now{};
    return ::fstat(fd, &held) == 0 && ::stat(folder.c_str(), &now) == 0 && held.st_dev == now.st_dev &&
           held.st_ino == now.st_ino;
}

} // namespace

Loaded load(const std::filesystem::path& path)
{
    Loaded out;
    // Non-blocking: a pipe standing at the name must not hold the game at its start.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // No file (or no folder) is a first start; anything else is a file we could not read.
        out.whole = errno == ENOENT || errno == ENOTDIR;
        if (!out.whole) out.why = error_text(errno);
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        out.why = error_text(errno);
    } else if (S_ISDIR(st.st_mode)) {
        out.why = "a folder stands at its name";
    } else if (!S_ISREG(st.st_mode)) {
        out.why = "it is not a plain file";
    } else if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes) {
        out.why = too_large(static_cast<std::uintmax_t>(st.st_size));
    } else {
        char buf[65536];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                out.why = error_text(errno);
                break;
            }
            if (n == 0) break;
            out.text.append(buf, static_cast<size_t>(n));
            if (out.text.size() > kMaxFileBytes) { // grew while read
                out.why = too_large(out.text.size());
                break;
            }
        }
        // Half a file, or one too large, could end inside a number: none of it is trusted.
        if (!out.why.empty()) out.text.clear();
        if (out.why.empty()) {
            const size_t bad = first_non_text(out.text);
            if (bad != std::string_view::npos) out.why = "byte " + std::to_string(bad) + " is not text";
        }
    }
    ::close(fd);
    // Bytes that are not text still let the lines around them read.
    out.whole = out.why.empty();
    return out;
}

std::string replace(const std::filesystem::path& folder, const std::string& name, const std::string& text,
                    const RenameHook& before_rename, unsigned& temp_count)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return "the folder cannot be made: " + ec.message();
    std::string why;
    const std::filesystem::path target = through_links(folder / name, why);
    if (!why.empty()) return why;
    struct stat old {};
    const bool keep_mode = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    // A name of its own for every write: another writer's half-written file is never ours to
    // truncate, and whatever already stands at a name is never touched.
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = target;
        temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(temp_count++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return "a new file cannot be made: " + error_text(errno);
    }
    if (fd < 0) return "a new file cannot be made: " + error_text(EEXIST);
    auto fail = [&](const char* step, int err) {
        ::unlink(temp.c_str()); // ours: made above with O_EXCL
        return std::string(step) + ": " + error_text(err);
    };
    if (keep_mode && ::fchmod(fd, old.st_mode & 07777) != 0) {
        const int err = errno;
        ::close(fd);
        return fail("its mode cannot be kept", err);
    }
    if (!write_whole(fd, text) || ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return fail("writing failed", err);
    }
    if (::close(fd) != 0) return fail("writing failed", errno);
    if (before_rename && !before_rename(temp)) return "stopped before the rename"; // as a crash would
    if (std::rename(temp.c_str(), target.c_str()) != 0) return fail("it cannot be replaced", errno);
    // The rename itself is only durable once the folder is.
    sync_folder(target.parent_path());
    return {};
}

bool is_temporary(std::string_view name)
{
    const size_t at = name.rfind(".tmp-");
    if (at == std::string_view::npos || at == 0) return false;
    std::string_view rest = name.substr(at + 5);
    const size_t dash = rest.find('-');
    auto digits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dash != std::string_view::npos && digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
}

Claim FolderLock::claim(const std::filesystem::path& folder)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (fd_ >= 0) return Claim::held;
    if (folder.empty()) return Claim::none;
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Claim::none;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Claim::busy : Claim::none;
    }
    fd_ = fd;
    folder_ = folder;
    // No other copy writes here now: what a killed one left is nobody's.
    remove_stale_temporaries(folder);
    return Claim::held;
}

bool FolderLock::held() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return fd_ >= 0;
}

void FolderLock::release()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    folder_.clear();
}

std::string FolderLock::follow(const std::filesystem::path& folder)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (fd_ < 0 || folder != folder_ || same_folder(fd_, folder)) return {};
    // The folder was removed (and perhaps made again): the lock moves to the one now written
    // into, unless another copy took it meanwhile, and then this one must not write beside it.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return "the folder cannot be held: " + error_text(errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return "another process now holds the folder";
        return {}; // a file system without locks: saving goes on as it can
    }
    ::close(fd_);
    fd_ = fd;
    remove_stale_temporaries(folder);
    return {};
}

} // namespace rt::ini_disk
