// Plain-text scenarios: a game started headless with chosen settings, input at given frames,
// and the frames at which to look. Read by tools/sim and tools/shot, and by tests.
//
//   auto parsed = harness::parse(text);            // syntax only
//   std::string error;
//   auto game = harness::boot(*parsed.scenario, error); // checks kinds, room and fields first
//   for (int f = 1; f <= harness::last_frame(s); ++f) { harness::apply(s, *game, f); game->run(1); }
#pragma once

#include "harness/harness.hpp"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

// A key, mouse button or gamepad button, named as in the scenario ("space", "mouse_left", "pad_start").
struct Button {
    enum class Device { key, mouse, pad } device = Device::key;
    int code = 0; // the rt::Key, rt::MouseButton or rt::PadButton value
};

// One "at" line: something done before a frame runs.
struct Step {
    enum class Action { hold, press, release, tap, click, mouse, touch, lift, set, create } action;
    int line = 0;
    int frame = 1;
    Button button;           // hold, press, release, tap
    double x = 0, y = 0;     // click, mouse, touch, create
    int point = 0;           // touch, lift
    std::string kind, field; // set (kind and field), create (kind)
    std::string value;       // set
};

// A "show" line: fields printed for every instance of a kind (derived kinds included).
struct Watch {
    int line = 0;
    std::string kind;
    std::vector<std::string> fields;
};

struct Scenario {
    uint64_t seed = 1;
    rt::Platform platform = rt::Platform::desktop;
    std::string language = "en";
    std::string save_dir; // empty: a temporary folder, removed afterwards
    std::string room;     // empty: the game's first room
    bool dev = false;     // developer mode: a run starts with the chunk tester
    int room_line = 0;
    int frames = 0; // 0: up to the last frame a line names
    int frames_line = 0;
    int print_every = 0; // 0: only the listed frames
    std::vector<int> prints;
    std::vector<Watch> watches;
    std::vector<Step> steps; // by frame, in file order within a frame (as parse leaves them)
};

struct Parsed {
    std::optional<Scenario> scenario;
    std::string error; // "line 4: unknown button 'jmp'" when there is no scenario
};

// Reads a scenario's text. Checks everything that needs no game: the form of each line.
Parsed parse(std::string_view text);

// Checks the names a scenario uses against a registered game: the room, kinds and fields, and
// that each value fits its field. Empty when it fits.
std::string check(const Scenario& s, rt::World& w);

// The last frame the scenario runs.
int last_frame(const Scenario& s);
bool prints_at(const Scenario& s, int frame);

// Registers more kinds, rooms or art after the game's own (test fixtures); may be empty.
using Extra = std::function<void(rt::Engine&)>;

// Starts the game for a scenario, in its room, ready for frame 1. Nothing runs and nullptr comes
// back (with error set) when check() finds a fault. Entering a room other than the first takes
// one frame with the first room left empty, so none of its instances run.
std::unique_ptr<Game> boot(const Scenario& s, std::string& error, const Extra& extra = {});

// Feeds what the scenario does before `frame` runs (and lets go of keys pressed for the frame
// before). Returns notes for lines that found nothing to act on ("line 9: no giga to set").
std::vector<std::string> apply(const Scenario& s, Game& g, int frame);

// The game now as one JSON line: frame, room, every live instance (kind, id, x, y and the shown
// fields), the save file's values and the sound names given (then emptied: the caller gathers the
// sounds started since its last line).
std::string state_json(const Scenario& s, Game& g, int frame, std::vector<std::string>& sounds);

// Runs a whole scenario, writing its JSON lines to out and problems to err. Returns the exit
// code: 0 when it ran, 2 when the scenario is at fault (then nothing ran).
int run(const Scenario& s, std::ostream& out, std::ostream& err, const Extra& extra = {});
int run_text(std::string_view text, std::ostream& out, std::ostream& err, const Extra& extra = {});

} // namespace harness
