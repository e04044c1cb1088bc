// Shared helpers for the state tests: a save folder a test owns across restarts, and named
// field reads of the state object.
#pragma once

#include "harness/harness.hpp"
#include "runtime/fields.hpp"
#include "state/master_controller.hpp"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <variant>

namespace state_test {

// A save folder kept across several game starts, removed when the test ends.
class SaveDir {
public:
    SaveDir()
    {
        static std::atomic<int> n{0};
        path_ = std::filesystem::temp_directory_path() /
                ("gigarun-state-" + std::to_string(getpid()) + "-" + std::to_string(n++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~SaveDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& text) const { std::ofstream(path_ / state::kSaveFile) << text; }

private:
    std::filesystem::path path_;
};

inline harness::Options options(const SaveDir& dir, rt::Platform platform = rt::Platform::desktop,
                                std::string language = "en")
{
    harness::Options o;
    o.save_dir = dir.path();
    o.platform = platform;
    o.language = std::move(language);
    return o;
}

using Value = std::variant<double, int64_t, std::string>;

// Every field an instance exposes, by name.
inline std::map<std::string, Value> fields_of(rt::Instance& i)
{
    std::map<std::string, Value> values;
    rt::each_field(i, [&](const rt::FieldRef& f) {
        Value& v = values[std::string(f.name)];
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, double> || std::is_same_v<T, std::string>)
                    v = *p;
                else
                    v = static_cast<int64_t>(*p);
            },
            f.place);
    });
    return values;
}

inline double number(const Value& v)
{
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    return -1e300;
}

// Every key of the save file, by section, in the order the game reads them.
inline std::vector<std::pair<std::string, std::string>> all_save_keys()
{
    std::vector<std::pair<std::string, std::string>> keys{{"account", "mon"}};
    for (const char* k : {"music", "sound", "language", "cont_mobile", "cont_show"})
        keys.push_back({"options", k});
    for (const char* k : {"peta", "zetta", "deca", "myria", "exa", "yatto"})
        keys.push_back({"characters", k});
    for (char r : std::string("gtpzdkey")) {
        for (const char* s : {"b1", "b2", "b3", "b4", "l1", "l2", "l3", "l4", "a1", "bs", "ls", "as"})
            keys.push_back({"equipment", std::string(1, r) + s});
        if (r == 'g' || r == 't') keys.push_back({"equipment", std::string(1, r) + "ts"});
    }
    keys.push_back({"passcodes", std::string(state::kPromoPasscode)});
    return keys;
}

// The field a save key feeds.
inline std::string field_of(const std::string& section, const std::string& key)
{
    if (section == "account") return "account_" + key;
    if (section == "options") return "options_" + key;
    if (section == "characters") return "characters_" + key;
    if (section == "equipment") return "equip_" + key;
    return "passcode_" + key;
}

} // namespace state_test
