// The real platform: a window, sound, keyboard, mouse, touch and gamepad, over SDL2.
#pragma once

#include "runtime/engine.hpp"
#include "runtime/sdl/layout.hpp"
#include "runtime/sdl/touch.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct _SDL_GameController;
union SDL_Event;

namespace rt::sdl {

class Mixer;
class Renderer;

// The parts of a frame, in order, as a benchmark times them.
enum class Stage { events, step, sound, draw, scale, shown };

// What a tool may add to a run; the game itself runs with none of it.
struct RunHooks {
    int64_t max_frames = -1;
    std::function<void(int64_t frame)> before_frame; // before the frame's events are read
    std::function<void(int64_t frame)> after_frame;  // the frame is drawn, not yet shown
    int64_t* frames_run = nullptr;                   // how many frames ran, when it stopped
    bool paced = true; // false: each frame starts as soon as the last is shown (benchmarks)
    std::function<void(Stage)> stage_done; // as each part of a frame ends
};

class Platform {
public:
    // Starts SDL and opens the window; with no display prints one line and returns null.
    static std::unique_ptr<Platform> open(const char* title);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // The system values (platform kind, language), before the game starts.
    void configure(Engine& engine);
    static void fill_system(System& system);
    static std::filesystem::path save_folder(); // SDL's per-user folder for the game; made if missing
    // Gives the engine's store the save folder and holds it. Without a folder it says so in one
    // line and the store keeps everything in memory. False, after one line, when another copy of
    // the game holds the folder: then nothing of it has been read or written.
    static bool take_save_folder(Engine& engine);
    // Readies drawing for the engine's assets and opens their fonts; a missing font prints one
    // line naming its package and returns false.
    bool prepare(const Engine& engine);
    // Runs the started engine until the program ends or the window closes; the exit code.
    int run(Engine& engine, const RunHooks& hooks = {});

    // The window's pixels as drawn this frame (0xAARRGGBB), for tools.
    std::vector<uint32_t> read_output(int& w, int& h) const;
    Renderer& renderer() { return *renderer_; }
    SDL_Window* window() const { return window_; }
    std::string renderer_name() const; // SDL's name for the drawing back end in use

private:
    Platform() = default;
    void handle(Engine& engine, const SDL_Event& ev);
    void apply_fullscreen(bool on);
    void to_logical(double wx, double wy, double& lx, double& ly) const;
    void open_controller(int device);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_renderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Mixer> mixer_;
    _SDL_GameController* pad_ = nullptr;
    int32_t pad_id_ = -1;
    FingerSlots fingers_;
    bool fullscreen_ = false;
    int windowed_w_ = 0, windowed_h_ = 0, windowed_x_ = 0, windowed_y_ = 0;
    bool quit_ = false;
    View view_;
};

// Opens the platform and runs an engine that is already started with its own system values.
int run(Engine& engine, const char* title);

} // namespace rt::sdl
