// Boots the real game headless for a test: platform kind, seed and save folder chosen by the
// test, scripted input per frame, and lookups of what the game did.
#pragma once

#include "runtime/engine.hpp"
#include "runtime/headless/headless.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace harness {

struct Options {
    rt::Platform platform = rt::Platform::desktop;
    uint64_t seed = 1;
    std::string language = "en";
    std::filesystem::path save_dir; // empty: a fresh temporary folder, removed afterwards
    // False: an empty engine whose kinds and rooms the test registers itself, then calls start().
    bool boot_game = true;
    // Called after registration and before the world starts (extra fixtures, save-file seeding).
    std::function<void(rt::Engine&)> before_start;
    // Holds the save folder as the game does; when another process holds it, nothing is booted
    // and refused() says so.
    bool claim_save_dir = false;
};

class Game {
public:
    explicit Game(Options options = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    rt::Engine& engine() { return *engine_; }
    rt::World& world() { return engine_->world; }
    const std::filesystem::path& save_dir() const { return save_dir_; }
    void start(); // for boot_game = false
    bool refused() const { return refused_; }

    void run(int frames = 1);
    // Lets go of what press() held for the frame just run; run() does it after each frame, a
    // program stepping the engine itself (a window) calls it.
    void end_frame();
    // Runs until pred holds (checked after each frame), at most max frames; true if it held.
    bool run_until(const std::function<bool()>& pred, int max_frames);

    // Input for the next frame.
    void hold(rt::Key k) { engine_->input.key(k, true); }
    void release(rt::Key k) { engine_->input.key(k, false); }
    void press(rt::Key k); // down for exactly the next frame
    void tap(rt::Key k);   // down and up before the next frame
    void hold(rt::PadButton b) { engine_->input.pad_button(b, true); }
    void release(rt::PadButton b) { engine_->input.pad_button(b, false); }
    void press(rt::PadButton b);
    void mouse_move(double x, double y) { engine_->input.mouse_move(x, y); }
    void hold(rt::MouseButton b) { engine_->input.mouse_button(b, true); }
    void release(rt::MouseButton b) { engine_->input.mouse_button(b, false); }
    void click(double x, double y); // left down and up before the next frame
    void touch(int point, bool down, double x, double y) { engine_->input.touch(point, down, x, y); }

    // Lookups.
    rt::Instance* first(std::string_view kind) const;
    int count(std::string_view kind) const;
    std::vector<rt::Instance*> all(std::string_view kind) const;
    template <class T> T* first() const { return engine_->world.first<T>(); }
    // Instances made of a kind (derived kinds included) since the game began or clear_created,
    // whether they still live or not.
    int created(std::string_view kind) const;
    template <class T> int created() const { return T::registered ? created(*T::registered) : 0; }
    int created(const rt::Kind& kind) const;
    void clear_created() { created_.clear(); }
    // Also called as each instance is made, before its creation handler (the harness counts first).
    void on_created(std::function<void(rt::Instance&)> fn) { created_watchers_.push_back(std::move(fn)); }
    std::string room() const { return engine_->world.current_room().name; }

    // The save file as it is on disk now.
    double saved(std::string_view section, std::string_view key, double fallback = -12345) const;
    bool save_exists() const;
    std::string save_text() const;
    // Sound names started since the game began (or since clear_sounds).
    std::vector<std::string> sounds_started() const;
    // Everything asked of the audio since the game began (or since clear_sounds), in order.
    const std::vector<rt::AudioEvent>& audio_events() const;
    void clear_sounds();
    // The texts the last frame drew.
    const std::vector<rt::DrawnText>& last_texts() const { return headless_->last_texts(); }
    rt::Headless& headless() { return *headless_; }

    static constexpr const char* kSaveFile = "all_the_saves.ini";

private:
    std::unique_ptr<rt::Engine> engine_;
    std::unique_ptr<rt::Headless> headless_;
    std::filesystem::path save_dir_;
    bool own_dir_ = false;
    bool boot_game_ = true;
    bool started_ = false;
    bool refused_ = false;
    std::vector<std::function<void()>> after_frame_;
    // The engine keeps one frame's audio log; the test's record of it is kept here.
    void collect_audio() const;
    mutable std::vector<rt::AudioEvent> audio_;
    std::map<const rt::Kind*, int> created_; // by exact kind
    std::vector<std::function<void(rt::Instance&)>> created_watchers_;
};

} // namespace harness
