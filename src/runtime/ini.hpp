// The INI store: numbers by section and key, kept in memory, every close that changed something
// replacing the file atomically, so a crash never leaves half a save. A close hands only the
// changed keys to a writer thread of the store's own, which makes the file's text and does the
// disk work, so a save costs the frame next to nothing however large the file.
#pragma once

#include "runtime/ini_disk.hpp"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace rt {

class IniStore {
public:
    IniStore();
    ~IniStore();
    IniStore(const IniStore&) = delete;
    IniStore& operator=(const IniStore&) = delete;

    // An empty folder keeps everything in memory: nothing is read or written anywhere (and no
    // writer thread is started). Changing folders first puts what was handed over on disk.
    void set_folder(std::filesystem::path folder);
    const std::filesystem::path& folder() const { return folder_; }

    // Takes the folder (which must exist) for this store until it ends or is given another
    // folder, so two processes never share a save; a folder removed and made again is held anew.
    // Taking it clears the temporary files a killed process left there. busy: another process
    // holds it. none: no lock could be taken (no folder, or a file system without locks); saving
    // goes on as it can.
    using Claim = ini_disk::Claim;
    Claim claim_folder();

    // A file that does not load whole (unreadable, larger than kMaxFileBytes, not text) is never
    // written over: its changes stay in memory, and standard error says so once.
    static constexpr std::uintmax_t kMaxFileBytes = ini_disk::kMaxFileBytes;
    void open(std::string_view file);
    // A missing section or key, or a value that is not a finite number, reads as the default.
    double read(std::string_view section, std::string_view key, double fallback) const;
    void write(std::string_view section, std::string_view key, double value);
    // Hands a file's changes to the writer; reads see the new values at once. A disk that
    // refuses keeps the values in memory, and the next close of that file tries again; standard
    // error hears once when saving starts failing and once when it works again.
    void close();
    // Waits until every change handed over is on disk, or has failed. The store's end does too,
    // giving a write the disk refused one last try, and says what never reached the disk.
    void flush();

    // Several keys written in this order and put on disk as one replace of the file: after a
    // crash the disk holds all of them or none.
    struct Entry {
        std::string_view section, key;
        double value;
    };
    void write_all(std::string_view file, std::span<const Entry> entries);
    void write_all(std::string_view file, std::initializer_list<Entry> entries)
    {
        write_all(file, std::span<const Entry>(entries.begin(), entries.size()));
    }

    // The text a number is stored as: the shortest that reads back as the same number.
    static std::string format(double value);
    static bool parse(std::string_view text, double& out);
    // Writes that did not reach the disk, counted once they have ended (flush first to count all).
    int failed_writes() const;

    // For tests: runs on the writer thread when the new text is on disk under its temporary name,
    // just before the rename; false stops the write there, as a crash at that moment would. Each
    // close takes the hook as it stands then.
    using RenameHook = ini_disk::RenameHook;
    RenameHook before_rename;

private:
    struct File;
    struct Writer;
    File* current() const;
    void hand_over(File& f);
    std::filesystem::path folder_;
    std::map<std::string, std::unique_ptr<File>> files_;
    std::string open_;
    int refused_ = 0; // closes of files that did not load whole
    ini_disk::FolderLock lock_;
    std::unique_ptr<Writer> writer_; // made with the first write to disk
};

} // namespace rt
