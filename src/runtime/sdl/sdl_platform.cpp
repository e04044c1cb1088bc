#include "runtime/sdl/sdl_platform.hpp"

#include "runtime/sdl/mixer.hpp"
#include "runtime/sdl/renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

namespace rt::sdl {

namespace {

std::optional<Key> key_of(SDL_Scancode sc)
{
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::a) + (sc - SDL_SCANCODE_A));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::d1) + (sc - SDL_SCANCODE_1));
    switch (sc) {
    case SDL_SCANCODE_0:
        return Key::d0;
    case SDL_SCANCODE_SPACE:
        return Key::space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return Key::enter;
    case SDL_SCANCODE_ESCAPE:
        return Key::escape;
    case SDL_SCANCODE_BACKSPACE:
    case SDL_SCANCODE_AC_BACK:
        return Key::backspace; // a phone's back key
    case SDL_SCANCODE_DELETE:
        return Key::del;
    case SDL_SCANCODE_F10:
        return Key::f10;
    case SDL_SCANCODE_LEFT:
        return Key::left;
    case SDL_SCANCODE_RIGHT:
        return Key::right;
    case SDL_SCANCODE_UP:
        return Key::up;
    case SDL_SCANCODE_DOWN:
        return Key::down;
    case SDL_SCANCODE_PAGEUP:
        return Key::page_up;
    case SDL_SCANCODE_PAGEDOWN:
        return Key::page_down;
    default:
        return std::nullopt;
    }
}

std::optional<PadButton> pad_of(Uint8 b)
{
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
        return PadButton::face1;
    case SDL_CONTROLLER_BUTTON_B:
        return PadButton::face2;
    case SDL_CONTROLLER_BUTTON_X:
        return PadButton::face3;
    case SDL_CONTROLLER_BUTTON_Y:
        return PadButton::face4;
    case SDL_CONTROLLER_BUTTON_START:
        return PadButton::start;
    case SDL_CONTROLLER_BUTTON_BACK:
        return PadButton::select;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadButton::up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadButton::down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return PadButton::left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return PadButton::right;
    default:
        return std::nullopt;
    }
}

std::string preferred_language()
{
    std::string code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) code = locales[0].language;
        SDL_free(locales);
    }
    if (code.size() < 2 || !std::isalpha(static_cast<unsigned char>(code[0])) ||
        !std::isalpha(static_cast<unsigned char>(code[1])))
        return "en";
    code.resize(2);
    for (char& ch : code) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return code;
}

constexpr int kRasterThreads = 4;
constexpr int kOwnMappingFrom = 256 * 1024; // bytes

// Whether GL can draw on a graphics device here. Without one the system's GL is its software
// rasterizer, and SDL's own software renderer draws the game's small frame faster than it does,
// starts a tenth of a second sooner and leaves some 80 MB of rasterizer unloaded.
bool has_graphics_device()
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
}

// The largest whole scale whose window fits the desktop, with room for the window's frame.
int starting_scale()
{
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0) return 2;
    return std::clamp(std::min(r.w / kScreenW, (r.h - 48) / kScreenH), 1, 3);
}

// Probing for displays and sound devices makes the system libraries chatter on stderr about
// every one that is absent; the game says what matters in one line of its own instead.
bool quietly(const std::function<bool()>& fn)
{
    std::fflush(stderr);
    int saved = dup(2), null = ::open("/dev/null", O_WRONLY);
    if (saved >= 0 && null >= 0) dup2(null, 2);
    bool ok = fn();
    std::fflush(stderr);
    if (saved >= 0) dup2(saved, 2), close(saved);
    if (null >= 0) close(null);
    return ok;
}

} // namespace

std::unique_ptr<Platform> Platform::open(const char* title)
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // Touches arrive as touches; their copies as mouse clicks would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (!quietly([] { return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0; })) {
        std::fprintf(stderr, "gigarun: no display to open a window on (%s)\n", SDL_GetError());
        return nullptr;
    }
    // SDL falls back to drawing into memory when it finds no display; nobody would see that.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        std::fprintf(stderr, "gigarun: no display to open a window on (start it from a desktop session)\n");
        SDL_Quit();
        return nullptr;
    }
#ifdef __GLIBC__
    // Big blocks (a piece's pixels, the rasterizer's copy of a texture) come and go all through a
    // run: each is mapped on its own, so it goes back to the system as soon as it is freed
    // instead of staying counted against the game in a heap.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
    std::unique_ptr<Platform> p(new Platform());
    // Where GL still draws in software (a virtual display on a machine with a graphics card), its
    // rasterizer by default spreads every frame over all the cores: on a busy machine each frame
    // then waits for the slowest of them. A few are plenty for the game's small frame. Whoever
    // sets it keeps theirs.
    setenv("LP_NUM_THREADS", std::to_string(kRasterThreads).c_str(), 0);
    int n = starting_scale();
    p->window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenW * n,
                                  kScreenH * n, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (p->window_) {
        // SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the environment still choose.
        const bool device = has_graphics_device();
        if (!device) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        const Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        const Uint32 software = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;
        p->sdl_renderer_ = SDL_CreateRenderer(p->window_, -1, device ? accelerated : software);
        if (!p->sdl_renderer_)
            p->sdl_renderer_ = SDL_CreateRenderer(p->window_, -1, device ? software : accelerated);
    }
    if (!p->window_ || !p->sdl_renderer_) {
        std::fprintf(stderr, "gigarun: cannot open a window (%s)\n", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(p->window_, kScreenW / 2, kScreenH / 2);
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); // no controller support: keyboard and mouse still work
    p->mixer_ = std::make_unique<Mixer>();
    if (!quietly([&] { return p->mixer_->open(); }))
        std::fprintf(stderr, "gigarun: no sound device, playing silent\n");
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(p->sdl_renderer_, &w, &h);
    p->view_ = fit_view(w, h, kScreenW, kScreenH);
    return p;
}

Platform::~Platform()
{
    renderer_.reset();
    mixer_.reset();
    if (pad_) SDL_GameControllerClose(pad_);
    if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Platform::configure(Engine& engine)
{
    fill_system(engine.system);
}

bool Platform::take_save_folder(Engine& engine)
{
    std::filesystem::path folder = save_folder();
    if (folder.empty()) {
        // Never the working folder instead: it may be anyone's, and the next start would not look there.
        std::fprintf(stderr, "gigarun: no per-user data folder (%s); playing on without saving\n",
                     SDL_GetError());
        engine.ini.set_folder({});
        return true;
    }
    engine.ini.set_folder(folder);
    if (engine.ini.claim_folder() != IniStore::Claim::busy) return true;
    std::fprintf(
        stderr, "gigarun: another copy of the game is using the save folder %s; only one can run at a time\n",
        folder.c_str());
    return false;
}

void Platform::fill_system(System& system)
{
    std::string os = SDL_GetPlatform();
    system.platform = os == "Android" || os == "iOS" ? rt::Platform::mobile : rt::Platform::desktop;
    system.language = preferred_language();
    system.display_height = kScreenH; // the overlay's height, whatever the monitor's
    // The game seeds its one random source from this once at start: every run plays differently.
    auto now = std::chrono::system_clock::now().time_since_epoch();
    system.time_seed =
        static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) | 1;
}

std::filesystem::path Platform::save_folder()
{
    std::filesystem::path folder;
    if (char* dir = SDL_GetPrefPath("gigarun", "gigarun")) {
        folder = dir;
        SDL_free(dir);
    }
    return folder;
}

bool Platform::prepare(const Engine& engine)
{
    renderer_ = std::make_unique<Renderer>(sdl_renderer_, engine.assets, kScreenW, kScreenH);
    std::string err = renderer_->open_fonts();
    // The art was made on many threads; what they let go goes back to the system now.
    give_back_freed_memory();
    if (err.empty()) return true;
    std::fprintf(stderr, "%s\n", err.c_str());
    return false;
}

void Platform::to_logical(double wx, double wy, double& lx, double& ly) const
{
    // Events come in window points; the renderer may have more pixels than points (high DPI).
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdl_renderer_, &ow, &oh);
    double px = wx * ow / std::max(1, ww), py = wy * oh / std::max(1, wh);
    sdl::to_logical(view_, px, py, lx, ly);
}

void Platform::open_controller(int device)
{
    if (pad_ || !SDL_IsGameController(device)) return;
    pad_ = SDL_GameControllerOpen(device);
    if (pad_) pad_id_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
}

void Platform::handle(Engine& engine, const SDL_Event& ev)
{
    Input& in = engine.input;
    switch (ev.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_WINDOWEVENT:
        // Keys let go while another window has the focus must not stay held.
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) in.release_all();
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (auto k = key_of(ev.key.keysym.scancode)) in.key(*k, ev.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION:
        if (ev.motion.which != SDL_TOUCH_MOUSEID) {
            double x, y;
            to_logical(ev.motion.x, ev.motion.y, x, y);
            in.mouse_move(x, y);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;
        double x, y;
        to_logical(ev.button.x, ev.button.y, x, y);
        in.mouse_move(x, y);
        bool down = ev.type == SDL_MOUSEBUTTONDOWN;
        if (ev.button.button == SDL_BUTTON_LEFT) in.mouse_button(MouseButton::left, down);
        if (ev.button.button == SDL_BUTTON_RIGHT) in.mouse_button(MouseButton::right, down);
        if (ev.button.button == SDL_BUTTON_MIDDLE) in.mouse_button(MouseButton::middle, down);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int slot = fingers_.slot(ev.tfinger.fingerId, ev.type == SDL_FINGERDOWN);
        if (slot < 0) break;
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        double x, y;
        to_logical(ev.tfinger.x * ww, ev.tfinger.y * wh, x, y);
        bool down = ev.type != SDL_FINGERUP;
        fingers_.set(slot, ev.tfinger.fingerId, down);
        in.touch(slot, down, x, y);
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        open_controller(ev.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (pad_ && ev.cdevice.which == pad_id_) {
            SDL_GameControllerClose(pad_);
            pad_ = nullptr;
            pad_id_ = -1;
            for (int b = 0; b < static_cast<int>(PadButton::count); ++b)
                in.pad_button(static_cast<PadButton>(b), false);
            for (int d = 0; d < SDL_NumJoysticks(); ++d) open_controller(d);
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (ev.cbutton.which == pad_id_)
            if (auto b = pad_of(ev.cbutton.button)) in.pad_button(*b, ev.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    default:
        break;
    }
}

void Platform::apply_fullscreen(bool on)
{
    if (on == fullscreen_) return;
    fullscreen_ = on;
    if (on) {
        SDL_GetWindowSize(window_, &windowed_w_, &windowed_h_);
        SDL_GetWindowPosition(window_, &windowed_x_, &windowed_y_);
        // Without a window manager nobody answers the full-screen request: SDL would draw for the
        // whole display into the window as it stands, shifted and cut. The window covers the
        // display first, which a window manager then makes its own full screen.
        SDL_Rect r;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &r) == 0) {
            SDL_SetWindowPosition(window_, r.x, r.y);
            SDL_SetWindowSize(window_, r.w, r.h);
        }
    }
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Nor does anyone give the window its old size and place back.
    if (!on && windowed_w_ > 0) {
        SDL_SetWindowSize(window_, windowed_w_, windowed_h_);
        SDL_SetWindowPosition(window_, windowed_x_, windowed_y_);
    }
}

std::vector<uint32_t> Platform::read_output(int& w, int& h) const
{
    SDL_GetRendererOutputSize(sdl_renderer_, &w, &h);
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    SDL_RenderReadPixels(sdl_renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
    return px;
}

std::string Platform::renderer_name() const
{
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(sdl_renderer_, &info) == 0 && info.name ? info.name : "";
}

int Platform::run(Engine& engine, const RunHooks& hooks)
{
    using clock = std::chrono::steady_clock;
    // Frames are due at fixed times counted from the start, so sleeping never adds up to drift.
    auto due = clock::now();
    for (int64_t frame = 1;; ++frame) {
        if (hooks.before_frame) hooks.before_frame(frame);
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) handle(engine, ev);
        if (quit_) break;
        if (hooks.frames_run) *hooks.frames_run = frame;
        auto done = [&](Stage s) {
            if (hooks.stage_done) hooks.stage_done(s);
        };
        done(Stage::events);

        engine.step();
        done(Stage::step);
        apply_fullscreen(engine.system.fullscreen);
        mixer_->sync(engine.audio, engine.assets);
        done(Stage::sound);
        renderer_->take_requests(engine.draw);
        renderer_->draw_frame(engine.draw);
        done(Stage::draw);
        view_ = renderer_->present_to_output();
        done(Stage::scale);
        if (hooks.after_frame) hooks.after_frame(frame);
        SDL_RenderPresent(sdl_renderer_);
        done(Stage::shown);
        if (engine.world.ended() || (hooks.max_frames >= 0 && frame >= hooks.max_frames)) break;
        if (!hooks.paced) continue;

        due += std::chrono::duration_cast<clock::duration>(
            std::chrono::duration<double>(1.0 / engine.world.fps()));
        auto now = clock::now();
        // After a long stall (a dragged window, a debugger) the game goes on from now
        // instead of racing through the frames it missed.
        if (now - due > std::chrono::milliseconds(250))
            due = now;
        else
            std::this_thread::sleep_until(due);
    }
    return 0;
}

int run(Engine& engine, const char* title)
{
    auto platform = Platform::open(title);
    if (!platform) return 1;
    if (!platform->prepare(engine)) return 1;
    return platform->run(engine);
}

} // namespace rt::sdl
