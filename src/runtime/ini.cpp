#include "runtime/ini.hpp"

// Values are plain numbers: no character conversion needed (and the packaged library is built so).
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace rt {

struct IniStore::File {
    CSimpleIniA ini;
    bool dirty = false;
    std::string name;
    File() : ini(/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false) {}
};

IniStore::IniStore() = default;
IniStore::~IniStore() = default;

void IniStore::open(std::string_view file)
{
    open_ = std::string(file);
    auto& slot = files_[open_];
    if (slot) return; // the memory image is the truth once loaded
    slot = std::make_unique<File>();
    slot->name = open_;
    std::ifstream in(folder_ / open_, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    // A file that is not INI loads as whatever lines it could make sense of.
    slot->ini.LoadData(text.str());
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

void IniStore::close()
{
    File* f = current();
    open_.clear();
    if (!f || !f->dirty) return;
    std::string text;
    if (f->ini.Save(text) < 0) {
        ++failed_writes_;
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    auto target = folder_ / f->name;
    auto temp = target;
    temp += ".tmp";
    bool ok = false;
    if (FILE* out = std::fopen(temp.c_str(), "wb")) {
        ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
        ok = std::fflush(out) == 0 && ok;
        ok = fsync(fileno(out)) == 0 && ok;
        ok = std::fclose(out) == 0 && ok;
    }
    if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        std::filesystem::remove(temp, ec);
        ++failed_writes_;
        return; // still dirty: the next close tries again
    }
    f->dirty = false;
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
