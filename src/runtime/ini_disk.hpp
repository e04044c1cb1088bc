// The INI store's side of the disk: reading a file within a bound, replacing one atomically, and
// holding a save folder for one process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace rt::ini_disk {

// A real save is a few kilobytes; anything far beyond is not one of ours, and reading it whole
// could take the game's memory.
inline constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

struct Loaded {
    std::string text;
    bool whole = true; // false: unreadable, too large, or holding bytes no save of ours would
    std::string why;   // when not whole
};
// A missing file (or folder) loads whole and empty: a first start.
Loaded load(const std::filesystem::path& path);

using RenameHook = std::function<bool(const std::filesystem::path& temp)>;

// Puts text in place of folder/name atomically: a temporary file of its own beside the file,
// written and synced, renamed over it, then that folder synced. A link is followed, so its target
// is what gets replaced, and the old file's mode is kept. Returns why it failed, empty when the
// text is on disk.
std::string replace(const std::filesystem::path& folder, const std::string& name, const std::string& text,
                    const RenameHook& before_rename, unsigned& temp_count);

// Whether a name is one replace() gives its temporary files: "<file>.tmp-<pid>-<count>".
bool is_temporary(std::string_view name);

enum class Claim { held, busy, none };

// The one-copy lock on a save folder. The writer thread asks it to follow the folder when the
// folder has been removed and made again, so the lock is always on the folder being written.
class FolderLock {
public:
    ~FolderLock() { release(); }
    // Taking the lock also clears away the temporary files a killed process left in the folder.
    Claim claim(const std::filesystem::path& folder);
    bool held() const;
    void release();
    // Before a write into folder: empty when the write may go ahead (no lock wanted, or the lock
    // is on this very folder now, which it makes again if it is gone), else why not.
    std::string follow(const std::filesystem::path& folder);

private:
    mutable std::mutex mutex_;
    std::filesystem::path folder_;
    int fd_ = -1;
};

} // namespace rt::ini_disk
