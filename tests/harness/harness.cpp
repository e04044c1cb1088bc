/*
 * Runs an engine without a display for tests, either with the whole game registered or with just
 * what a test sets up. The constructor prepares the save folder, engine and creation watcher, then
 * boots the game if asked; otherwise the test calls start() itself. Input goes straight to the
 * engine, and run() steps it one frame at a time, gathering audio and then doing the work queued
 * for the frame's end. Checks on saves flush the engine first and then read the disk.
 */
#include "harness/harness.hpp"

#include "app/game.hpp"
#include "runtime/ini.hpp"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace harness {

namespace {
std::filesystem::path fresh_dir()
{
    static std::atomic<int> n{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("gigarun-test-" + std::to_string(getpid()) + "-" + std::to_string(n++));
    // Process ids get reused, so a folder left by an earlier run may have this name.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
} // namespace

Game::Game(Options options)
{
    save_dir_ = options.save_dir;
    if (save_dir_.empty()) {
        save_dir_ = fresh_dir();
        own_dir_ = true;
    }
    engine_ = std::make_unique<rt::Engine>();
    engine_->system.platform = options.platform;
    engine_->system.language = options.language;
    engine_->random.seed_with(options.seed);
    engine_->ini.set_folder(save_dir_);
    headless_ = std::make_unique<rt::Headless>(*engine_);
    // Set before anything is registered or started, so instances made at start are counted too. It
    // captures this, so the Game must stay at the address where it was built.
    engine_->world.watch_creations([this](rt::Instance& i) {
        ++created_[i.kind];
        for (auto& fn : created_watchers_) fn(i);
    });
    boot_game_ = options.boot_game;
    if (options.boot_game) game::register_all(*engine_);
    if (options.before_start) options.before_start(*engine_);
    // Held before the game reads anything, as the real game does.
    if (options.claim_save_dir && engine_->ini.claim_folder() == rt::IniStore::Claim::busy) {
        refused_ = true;
        return;
    }
    if (options.boot_game) start();
}

Game::~Game()
{
    // The headless runner refers to the engine, so it goes first, and the folder goes once the
    // engine is gone. The error code keeps a failed removal from throwing out of the destructor.
    headless_.reset();
    engine_.reset();
    if (own_dir_) {
        std::error_code ec;
        std::filesystem::remove_all(save_dir_, ec);
    }
}

void Game::start()
{
    if (started_) return;
    started_ = true;
    if (!boot_game_) {
        if (engine_->world.rooms().empty()) engine_->world.add_room("test_room");
        engine_->world.start();
        return;
    }
    game::start(*engine_);
}

void Game::run(int frames)
{
    for (int i = 0; i < frames; ++i) {
        collect_audio(); // what the test itself asked for between frames
        headless_->run(1);
        collect_audio();
        end_frame();
    }
}

void Game::end_frame()
{
    // Taken out before it runs, so work queued by one of these calls waits for the next frame
    // instead of changing the list being walked.
    auto pending = std::move(after_frame_);
    after_frame_.clear();
    for (auto& f : pending) f();
}

// The condition is tested only after a frame, so one frame runs even if it already holds.
bool Game::run_until(const std::function<bool()>& pred, int max_frames)
{
    for (int i = 0; i < max_frames; ++i) {
        run(1);
        if (pred()) return true;
    }
    return false;
}

// Stays down through the next frame run and is released at its end.
void Game::press(rt::Key k)
{
    hold(k);
    after_frame_.push_back([this, k] { release(k); });
}

// Goes down and up before any frame runs, unlike press().
void Game::tap(rt::Key k)
{
    engine_->input.key(k, true);
    engine_->input.key(k, false);
}

void Game::press(rt::PadButton b)
{
    hold(b);
    after_frame_.push_back([this, b] { release(b); });
}

void Game::click(double x, double y)
{
    engine_->input.mouse_move(x, y);
    engine_->input.mouse_button(rt::MouseButton::left, true);
    engine_->input.mouse_button(rt::MouseButton::left, false);
}

rt::Instance* Game::first(std::string_view kind) const
{
    const rt::Kind* k = engine_->world.kind(kind);
    return k ? engine_->world.first(*k) : nullptr;
}

int Game::count(std::string_view kind) const
{
    const rt::Kind* k = engine_->world.kind(kind);
    return k ? engine_->world.count(*k) : 0;
}

int Game::created(std::string_view kind) const
{
    const rt::Kind* k = engine_->world.kind(kind);
    return k ? created(*k) : 0;
}

int Game::created(const rt::Kind& kind) const
{
    int n = 0;
    // Tallies are kept by exact kind, so descendants are added here: 3 of a parent and 2 of its
    // child give 5 for the parent. Instances since destroyed still count.
    for (const auto& [k, count] : created_)
        if (k->is_a(kind)) n += count;
    return n;
}

std::vector<rt::Instance*> Game::all(std::string_view kind) const
{
    const rt::Kind* k = engine_->world.kind(kind);
    return k ? engine_->world.members_copy(*k) : std::vector<rt::Instance*>{};
}

double Game::saved(std::string_view section, std::string_view key, double fallback) const
{
    engine_->ini.flush(); // the disk, once the game's writes have reached it
    rt::IniStore fresh;
    fresh.set_folder(save_dir_);
    fresh.open(kSaveFile);
    return fresh.read(section, key, fallback);
}

bool Game::save_exists() const
{
    engine_->ini.flush();
    return std::filesystem::exists(save_dir_ / kSaveFile);
}

// A missing file gives an empty string.
std::string Game::save_text() const
{
    engine_->ini.flush();
    std::ifstream in(save_dir_ / kSaveFile);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Game::collect_audio() const
{
    // take_log() hands over what is new, and audio_ keeps the whole history in order.
    for (rt::AudioEvent& e : engine_->audio.take_log()) audio_.push_back(std::move(e));
}

const std::vector<rt::AudioEvent>& Game::audio_events() const
{
    collect_audio();
    return audio_;
}

void Game::clear_sounds()
{
    // Without this, events still in the engine's log would turn up after the clear.
    collect_audio();
    audio_.clear();
}

std::vector<std::string> Game::sounds_started() const
{
    std::vector<std::string> out;
    for (const auto& e : audio_events())
        if (e.type == rt::AudioEvent::Type::play) out.push_back(e.name);
    return out;
}

} // namespace harness
