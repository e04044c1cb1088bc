// What a checkpoint's save costs the game's thread: the two account keys written through the INI
// store, timed from the write to the return of the close, the disk work left to the store. The
// writes are spaced as in the game, the store idle before each.
//
//   build/release/bench_save_bench [normal|junk-file|junk-memory] [checkpoints]
//
// normal: a save file holding every key the game keeps. junk-file: that file followed by a
// million keys no version of the game knows, loaded as the game would at its start. junk-memory:
// the million keys written through the store itself, so it holds them whatever it loads.
#include "runtime/ini.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
constexpr const char* kFile = "all_the_saves.ini";
constexpr int kJunkKeys = 1'000'000;

// Every key the game keeps, in the order it first writes them.
void write_every_key(rt::IniStore& s)
{
    s.open(kFile);
    s.write("account", "mon", 5000);
    s.write("account", "continues", 1);
    for (const char* k : {"music", "sound", "language", "cont_mobile", "cont_show"}) s.write("options", k, 1);
    for (const char* k : {"peta", "zetta", "deca", "myria", "exa", "yatto"}) s.write("characters", k, 1);
    for (char robot : std::string("gtpzdkey"))
        for (const char* item : {"b1", "b2", "b3", "b4", "l1", "l2", "l3", "l4", "a1", "bs", "ls", "as"})
            s.write("equipment", std::string(1, robot) + item, 1);
    s.write("equipment", "gts", 1);
    s.write("equipment", "tts", 1);
    s.write("passcodes", "212211022112120221122112201212211221", 1);
    s.close();
}

void write_junk(rt::IniStore& s)
{
    s.open(kFile);
    for (int i = 0; i < kJunkKeys; ++i) s.write("junk", std::string("k").append(std::to_string(i)), i);
    s.close();
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "normal";
    const int checkpoints = argc > 2 ? std::atoi(argv[2]) : (mode == "normal" ? 500 : 20);
    if ((mode != "normal" && mode != "junk-file" && mode != "junk-memory") || checkpoints < 1) {
        std::fprintf(stderr, "usage: %s [normal|junk-file|junk-memory] [checkpoints]\n", argv[0]);
        return 2;
    }
    const fs::path folder = fs::temp_directory_path() / ("gigarun-save-bench-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        rt::IniStore maker;
        maker.set_folder(folder);
        write_every_key(maker);
    }
    if (mode == "junk-file") {
        std::ofstream out(folder / kFile, std::ios::app);
        out << "[junk]\n";
        for (int i = 0; i < kJunkKeys; ++i) out << 'k' << i << " = " << i << '\n';
    }

    std::vector<double> us;
    {
        rt::IniStore store;
        store.set_folder(folder);
        store.open(kFile); // the game's start reads it
        store.close();
        if (mode == "junk-memory") write_junk(store);
        store.flush();
        for (int i = 0; i < checkpoints; ++i) {
            const auto start = std::chrono::steady_clock::now();
            store.write_all(kFile, {{"account", "mon", 5000.0 + i}, {"account", "continues", 1}});
            const auto end = std::chrono::steady_clock::now();
            us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            store.flush(); // the seconds until the next checkpoint
        }
    }
    fs::remove_all(folder);
    std::sort(us.begin(), us.end());
    std::printf("%s: %d checkpoints, on the game's thread median %.1f us, max %.1f us\n", mode.c_str(),
                checkpoints, us[us.size() / 2], us.back());
    return 0;
}
