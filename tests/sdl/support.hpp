// What the platform's tests share: running the built programs (the game, tools/shot) as a player
// or a script would, and reading back the PNG files the screenshot writer makes.
#pragma once

#include "runtime/sdl/png.hpp"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace sdltest {

namespace fs = std::filesystem;

// The built programs live beside the test binary.
inline fs::path program(const std::string& name)
{
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

inline fs::path scratch(const std::string& what)
{
    fs::path dir = fs::temp_directory_path() / ("gigarun-sdl-" + std::to_string(getpid()) + "-" + what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

inline std::string slurp(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Child {
    pid_t pid = -1;
    fs::path out, err;
};

// Starts a program with the environment changed as given (an empty value removes the variable).
inline Child start(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                   const fs::path& dir)
{
    Child c;
    c.out = dir / "stdout.txt";
    c.err = dir / "stderr.txt";
    c.pid = fork();
    if (c.pid == 0) {
        // Under the sanitizers the system's graphics libraries leak on exit; that is not ours to judge.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
        for (const auto& [k, v] : env) {
            if (v.empty())
                unsetenv(k.c_str());
            else
                setenv(k.c_str(), v.c_str(), 1);
        }
        if (!freopen(c.out.c_str(), "w", stdout) || !freopen(c.err.c_str(), "w", stderr)) _exit(126);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    return c;
}

// Waits for the program to end: its exit code, or nothing if it outlived the time (then it is killed).
inline std::optional<int> finish(Child& c, std::chrono::milliseconds limit)
{
    auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(c.pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(c.pid, SIGKILL);
            waitpid(c.pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

struct Outcome {
    std::optional<int> code;
    std::string out, err;
};

inline Outcome run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {},
                   std::chrono::milliseconds limit = std::chrono::seconds(60))
{
    fs::path dir = scratch("run");
    Child c = start(argv, env, dir);
    Outcome r;
    r.code = finish(c, limit);
    r.out = slurp(c.out);
    r.err = slurp(c.err);
    fs::remove_all(dir);
    return r;
}

// A picture read back from the PNG writer's own output (stored blocks, no filters).
struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px; // 0xAARRGGBB
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    bool lit(int x, int y) const { return (at(x, y) & 0xFFFFFF) != 0; }
};

inline uint32_t be32(const std::string& s, size_t at)
{
    auto b = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(s[at + k])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

// Checks every chunk's CRC and the zlib stream's Adler sum; nothing when anything is off.
inline std::optional<Picture> read_png(const std::string& bytes)
{
    if (bytes.size() < 8 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return std::nullopt;
    Picture p;
    std::string z;
    for (size_t pos = 8; pos + 12 <= bytes.size();) {
        uint32_t len = be32(bytes, pos);
        if (pos + 12 + len > bytes.size()) return std::nullopt;
        std::string type = bytes.substr(pos + 4, 4);
        auto* start = reinterpret_cast<const uint8_t*>(bytes.data() + pos + 4);
        if (rt::png::crc32(start, len + 4) != be32(bytes, pos + 8 + len)) return std::nullopt;
        if (type == "IHDR") {
            p.w = static_cast<int>(be32(bytes, pos + 8));
            p.h = static_cast<int>(be32(bytes, pos + 12));
            if (bytes[pos + 16] != 8 || bytes[pos + 17] != 6) return std::nullopt;
        }
        if (type == "IDAT") z += bytes.substr(pos + 8, len);
        pos += 12 + len;
        if (type == "IEND") break;
    }
    if (z.size() < 6 || static_cast<unsigned char>(z[0]) != 0x78) return std::nullopt;
    std::string raw;
    size_t pos = 2;
    for (bool last = false; !last;) {
        if (pos + 5 > z.size()) return std::nullopt;
        last = z[pos] & 1;
        if ((z[pos] & 6) != 0) return std::nullopt; // only stored blocks are written
        size_t len = static_cast<unsigned char>(z[pos + 1]) | static_cast<unsigned char>(z[pos + 2]) << 8;
        size_t nlen = static_cast<unsigned char>(z[pos + 3]) | static_cast<unsigned char>(z[pos + 4]) << 8;
        if ((len ^ nlen) != 0xFFFF || pos + 5 + len > z.size()) return std::nullopt;
        raw += z.substr(pos + 5, len);
        pos += 5 + len;
    }
    if (pos + 4 > z.size() ||
        rt::png::adler32(reinterpret_cast<const uint8_t*>(raw.data()), raw.size()) != be32(z, pos))
        return std::nullopt;
    size_t row = 1 + 4 * static_cast<size_t>(p.w);
    if (raw.size() != row * p.h) return std::nullopt;
    for (int y = 0; y < p.h; ++y) {
        if (raw[y * row] != 0) return std::nullopt;
        for (int x = 0; x < p.w; ++x) {
            const auto* q = reinterpret_cast<const uint8_t*>(raw.data() + y * row + 1 + 4 * x);
            p.px.push_back(static_cast<uint32_t>(q[3]) << 24 | q[0] << 16 | q[1] << 8 | q[2]);
        }
    }
    return p;
}

inline std::optional<Picture> read_png_file(const fs::path& file)
{
    return read_png(slurp(file));
}

inline int red(uint32_t p)
{
    return (p >> 16) & 255;
}
inline int green(uint32_t p)
{
    return (p >> 8) & 255;
}
inline int blue(uint32_t p)
{
    return p & 255;
}

} // namespace sdltest
