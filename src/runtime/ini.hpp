// The INI store: numbers by section and key, kept in memory, every close that changed something
// replacing the file atomically, so a crash never leaves half a save.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class IniStore {
public:
    IniStore();
    ~IniStore();

    void set_folder(std::filesystem::path folder) { folder_ = std::move(folder); }
    const std::filesystem::path& folder() const { return folder_; }

    void open(std::string_view file);
    // A missing section or key, or a value that is not a finite number, reads as the default.
    double read(std::string_view section, std::string_view key, double fallback) const;
    void write(std::string_view section, std::string_view key, double value);
    // Puts a changed file on disk at once. A disk that refuses keeps the values in memory.
    void close();

    // The text a number is stored as: the shortest that reads back as the same number.
    static std::string format(double value);
    static bool parse(std::string_view text, double& out);
    int failed_writes() const { return failed_writes_; }

private:
    struct File;
    File* current() const;
    std::filesystem::path folder_;
    std::map<std::string, std::unique_ptr<File>> files_;
    std::string open_;
    int failed_writes_ = 0;
};

} // namespace rt
