// The game in a real window, on a virtual X display (Xvfb). These tests skip when Xvfb is not
// installed; the one without a display runs everywhere.
#include "sdl/support.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

namespace {

using namespace sdltest;
using namespace std::chrono_literals;

std::string find_xvfb()
{
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (fs::exists(fs::path(dir) / "Xvfb")) return (fs::path(dir) / "Xvfb").string();
    return {};
}

// A virtual display whose screen is also a file (XWD), so a test sees what a player would.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        std::string xvfb = find_xvfb();
        if (xvfb.empty()) return;
        dir_ = scratch("xvfb");
        for (int n = 90 + getpid() % 300; n < 990 && name_.empty(); n += 7) {
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
                fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            // A white root, so the window stands out against it.
            child_ = start({xvfb, ":" + std::to_string(n), "-screen", "0", "1280x720x24", "-fbdir",
                            dir_.string(), "-nolisten", "tcp", "-wr"},
                           {}, dir_);
            // The display is ours once its lock file names our server; another test may have
            // taken the number a moment before.
            std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            auto ours = [&] {
                std::string text = slurp(lock);
                return fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) &&
                       std::atoi(text.c_str()) == static_cast<int>(child_.pid);
            };
            auto until = std::chrono::steady_clock::now() + 10s;
            int status = 0;
            bool gone = false;
            while (std::chrono::steady_clock::now() < until && !ours() && !gone)
                if (!(gone = waitpid(child_.pid, &status, WNOHANG) != 0)) std::this_thread::sleep_for(20ms);
            if (!gone && ours()) {
                name_ = ":" + std::to_string(n);
            } else {
                if (!gone) kill(child_.pid, SIGTERM), finish(child_, 5s);
                child_ = {};
            }
        }
    }
    ~VirtualDisplay()
    {
        if (child_.pid > 0) {
            kill(child_.pid, SIGTERM);
            finish(child_, 5s);
        }
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    bool up() const { return !name_.empty(); }
    const std::string& name() const { return name_; }

    // The screen now, 0x00RRGGBB.
    std::optional<Picture> screen() const
    {
        std::string d = slurp(dir_ / "Xvfb_screen0");
        if (d.size() < 100) return std::nullopt;
        uint32_t header = be32(d, 0), w = be32(d, 16), h = be32(d, 20), order = be32(d, 28),
                 bpp = be32(d, 44), line = be32(d, 48), colours = be32(d, 76);
        size_t at = header + colours * 12;
        if (bpp != 32 || d.size() < at + static_cast<size_t>(line) * h) return std::nullopt;
        Picture p;
        p.w = static_cast<int>(w);
        p.h = static_cast<int>(h);
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x) {
                uint32_t v;
                std::memcpy(&v, d.data() + at + y * line + x * 4, 4);
                if (order == 1) v = __builtin_bswap32(v);
                p.px.push_back(v & 0xFFFFFF);
            }
        return p;
    }

private:
    fs::path dir_;
    std::string name_;
    Child child_;
};

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; // inclusive
    int w() const { return right - left + 1; }
    int h() const { return bottom - top + 1; }
};

// Where the screen is not the white root: the window.
Box window_on(const Picture& p)
{
    Box b;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (p.at(x, y) != 0xFFFFFF) {
                b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
            }
    return b;
}

// Share of pixels that differ clearly; renderers may round a blend differently by a step or two.
double differing(const Picture& a, const Picture& b)
{
    if (a.w != b.w || a.h != b.h) return 1;
    size_t off = 0;
    for (size_t i = 0; i < a.px.size(); ++i) {
        uint32_t p = a.px[i], q = b.px[i];
        if (std::abs(red(p) - red(q)) > 16 || std::abs(green(p) - green(q)) > 16 ||
            std::abs(blue(p) - blue(q)) > 16)
            ++off;
    }
    return static_cast<double>(off) / static_cast<double>(a.px.size());
}

std::map<std::string, std::string> on_display(const VirtualDisplay& x, const fs::path& home)
{
    // Its own home, so the save file never lands in the tester's.
    return {{"DISPLAY", x.name()},
            {"WAYLAND_DISPLAY", ""},
            {"HOME", home.string()},
            {"XDG_DATA_HOME", (home / "data").string()},
            {"SDL_AUDIODRIVER", "dummy"}};
}

TEST(GameWindow, NoDisplayIsOneClearLineAndAFailure)
{
    fs::path home = scratch("nodisplay");
    Outcome r = run({program("gigarun").string()},
                    {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"HOME", home.string()}}, 30s);
    ASSERT_TRUE(r.code) << "still running without a display";
    EXPECT_NE(*r.code, 0);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    fs::remove_all(home);
}

TEST(GameWindow, OpensAtTwiceTheScreenAndClosesWhenAskedTo)
{
    VirtualDisplay x;
    if (!x.up()) GTEST_SKIP() << "Xvfb is not installed";
    fs::path home = scratch("game");
    Child game = start({program("gigarun").string()}, on_display(x, home), home);
    Box b;
    std::optional<Picture> screen;
    auto until = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < until) {
        screen = x.screen();
        if (screen) b = window_on(*screen);
        if (b.w() == 1056 && b.h() == 592) break;
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_EQ(b.w(), 1056) << "no window of the screen at scale 2";
    EXPECT_EQ(b.h(), 592);
    // Crisp pixels: every 2x2 block of the window is one colour.
    for (int y = b.top; y < b.bottom; y += 2)
        for (int xx = b.left; xx < b.right; xx += 2) {
            uint32_t c = screen->at(xx, y);
            ASSERT_TRUE(screen->at(xx + 1, y) == c && screen->at(xx, y + 1) == c &&
                        screen->at(xx + 1, y + 1) == c)
                << xx << "," << y;
        }
    // A polite request to end (the close button's road) ends it well.
    kill(game.pid, SIGTERM);
    auto code = finish(game, 20s);
    EXPECT_EQ(code, 0) << slurp(game.err);
    EXPECT_TRUE(fs::is_directory(home / "data" / "gigarun" / "gigarun")) << "the save folder";
    fs::remove_all(home);
}

TEST(GameWindow, WithoutAGraphicsDeviceItDrawsWithoutLoadingTheSystemsGLRasterizer)
{
    std::error_code ec;
    bool device = fs::exists("/dev/nvidia0", ec);
    for (const auto& e : fs::directory_iterator("/dev/dri", ec)) device = device || e.is_character_file(ec);
    if (device) GTEST_SKIP() << "this machine has a graphics device";
    VirtualDisplay x;
    if (!x.up()) GTEST_SKIP() << "Xvfb is not installed";
    fs::path home = scratch("nogl");
    Child game = start({program("gigarun").string()}, on_display(x, home), home);
    Box b;
    auto until = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < until && b.w() != 1056) {
        if (auto screen = x.screen()) b = window_on(*screen);
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_EQ(b.w(), 1056) << "no window";
    // The rasterizer and its compiler would be some 80 MB of the game's memory and a tenth of a
    // second of its start, for frames SDL's own software renderer draws faster.
    const std::string maps = slurp("/proc/" + std::to_string(game.pid) + "/maps");
    ASSERT_FALSE(maps.empty());
    EXPECT_EQ(maps.find("_dri.so"), std::string::npos);
    EXPECT_EQ(maps.find("libLLVM"), std::string::npos);
    kill(game.pid, SIGTERM);
    EXPECT_EQ(finish(game, 20s), 0) << slurp(game.err);
    fs::remove_all(home);
}

TEST(GameWindow, ShowsTheFirstRoomAsTheScreenshotsDo)
{
    VirtualDisplay x;
    if (!x.up()) GTEST_SKIP() << "Xvfb is not installed";
    fs::path home = scratch("first");
    Outcome win =
        run({program("shot").string(), "--window", "--frames", "20", "--name", "win", "--out", home.string()},
            on_display(x, home), 120s);
    ASSERT_EQ(win.code, 0) << win.err;
    Outcome off = run({program("shot").string(), "--frames", "20", "--scales", "2", "--name", "off", "--room",
                       "title_room", "--out", home.string()},
                      {}, 120s);
    ASSERT_EQ(off.code, 0) << off.err;
    auto a = read_png_file(home / "win_window_f20.png"), b = read_png_file(home / "off_f20_x2.png");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->w, 1056);
    EXPECT_EQ(a->h, 592);
    EXPECT_LT(differing(*a, *b), 0.01);
    fs::remove_all(home);
}

TEST(GameWindow, PlaysAScenariosInputAsTheScreenshotsDo)
{
    VirtualDisplay x;
    if (!x.up()) GTEST_SKIP() << "Xvfb is not installed";
    fs::path home = scratch("scenario");
    // The robot takes its jump at frame 30: in the air at 40 only if the window played the press.
    std::string scenario =
        (fs::path(__FILE__).parent_path().parent_path().parent_path() / "tools/scenarios/jump.txt").string();
    Outcome win = run({program("shot").string(), "--window", "--scenario", scenario, "--frames", "40",
                       "--name", "win", "--out", home.string()},
                      on_display(x, home), 120s);
    ASSERT_EQ(win.code, 0) << win.err;
    Outcome off = run({program("shot").string(), "--scenario", scenario, "--frames", "40", "--scales", "2",
                       "--name", "off", "--out", home.string()},
                      {}, 120s);
    ASSERT_EQ(off.code, 0) << off.err;
    auto a = read_png_file(home / "win_window_f40.png"), b = read_png_file(home / "off_f40_x2.png");
    ASSERT_TRUE(a && b);
    EXPECT_LT(differing(*a, *b), 0.002);
    fs::remove_all(home);
}

// A small window manager on the display, for as long as it lives; not up when none is installed.
class WindowManager {
public:
    explicit WindowManager(const VirtualDisplay& x)
    {
        if (!fs::exists("/usr/bin/openbox") || !fs::exists("/usr/bin/xprop")) return;
        dir_ = scratch("wm");
        child_ = start({"/usr/bin/openbox"}, {{"DISPLAY", x.name()}, {"HOME", dir_.string()}}, dir_);
        // It is running once it has named itself on the root window.
        for (auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;) {
            Outcome r =
                run({"/usr/bin/xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, {{"DISPLAY", x.name()}}, 10s);
            if (r.out.find("window id") != std::string::npos) {
                up_ = true;
                break;
            }
            std::this_thread::sleep_for(50ms);
        }
    }
    ~WindowManager()
    {
        if (child_.pid > 0) kill(child_.pid, SIGTERM), finish(child_, 5s);
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    bool up() const { return up_; }

private:
    fs::path dir_;
    Child child_;
    bool up_ = false;
};

// F10 and back, with what reaches the screen read from the X server itself at each frame: the
// game's own buffer can look right while the window on the screen stays as it was.
void f10_fills_the_screen(const VirtualDisplay& x, bool managed)
{
    fs::path home = scratch("f10");
    Outcome r =
        run({program("shot").string(), "--window", "--root", "--room", "options_room", "--frames", "4,14,30",
             "--press", "5:F10", "--press", "20:F10", "--name", "w", "--out", home.string()},
            on_display(x, home), 120s);
    ASSERT_EQ(r.code, 0) << r.err;
    auto before = read_png_file(home / "w_window_f4.png"), full = read_png_file(home / "w_window_f14.png"),
         after = read_png_file(home / "w_window_f30.png");
    auto seen_before = read_png_file(home / "w_root_f4.png"),
         seen_full = read_png_file(home / "w_root_f14.png"),
         seen_after = read_png_file(home / "w_root_f30.png");
    ASSERT_TRUE(before && full && after) << r.out;
    ASSERT_TRUE(seen_before && seen_full && seen_after) << "no picture of the X screen (xwd): " << r.err;
    for (auto* seen : {&*seen_before, &*seen_full, &*seen_after})
        for (uint32_t& p : seen->px) p &= 0xFFFFFF;
    EXPECT_EQ(before->w, 1056);
    EXPECT_EQ(full->w, 1280);
    EXPECT_EQ(full->h, 720);
    EXPECT_EQ(after->w, 1056);
    EXPECT_EQ(after->h, 592);
    // Full screen: still x2, centred, black around, in the buffer and on the screen alike.
    auto off = run({program("shot").string(), "--frames", "14", "--scales", "2", "--name", "off", "--room",
                    "options_room", "--out", home.string()});
    auto ref = read_png_file(home / "off_f14_x2.png");
    ASSERT_TRUE(ref);
    auto inner = [](const Picture& p, int left, int top) {
        Picture out;
        out.w = 1056;
        out.h = 592;
        for (int y = 0; y < 592; ++y)
            for (int xx = 0; xx < 1056; ++xx) out.px.push_back(p.at(left + xx, top + y));
        return out;
    };
    EXPECT_LT(differing(inner(*full, 112, 64), *ref), 0.01);
    EXPECT_EQ(full->at(0, 0) & 0xFFFFFF, 0u);
    EXPECT_EQ(full->at(1279, 719) & 0xFFFFFF, 0u);
    EXPECT_LT(differing(*seen_full, *full), 0.01) << "the screen does not show what the game drew";
    // In a window before and after: the white root around it, the game's picture whole inside.
    for (const auto* seen : {&*seen_before, &*seen_after}) {
        Box b = window_on(*seen);
        EXPECT_EQ(seen->at(0, 0) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_GE(b.w(), 1056);
        EXPECT_GE(b.h(), 592);
        if (!managed) {
            // Nothing frames the window: it is exactly the game's picture, back where it was.
            EXPECT_EQ(b.left, 112);
            EXPECT_EQ(b.top, 64);
            EXPECT_EQ(b.w(), 1056);
            EXPECT_EQ(b.h(), 592);
        }
    }
    // The window's picture, whole, somewhere in its box (below a title bar, inside a frame).
    Box b = window_on(*seen_after);
    double best = 1;
    for (int top = b.top; top + 592 <= b.bottom + 1 && top <= b.top + 40; ++top)
        for (int left = b.left; left + 1056 <= b.right + 1 && left <= b.left + 8; ++left)
            best = std::min(best, differing(inner(*seen_after, left, top), *after));
    EXPECT_LT(best, 0.01) << "the window's picture is not on the screen after full screen";
    fs::remove_all(home);
}

TEST(GameWindow, F10FillsTheScreenAndComesBackWithoutAWindowManager)
{
    VirtualDisplay x;
    if (!x.up()) GTEST_SKIP() << "Xvfb is not installed";
    f10_fills_the_screen(x, false);
}

TEST(GameWindow, F10FillsTheScreenAndComesBackUnderAWindowManager)
{
    VirtualDisplay x;
    if (!x.up()) GTEST_SKIP() << "Xvfb is not installed";
    WindowManager wm(x);
    if (!wm.up()) GTEST_SKIP() << "openbox (or xprop) is not installed";
    f10_fills_the_screen(x, true);
}

TEST(GameWindow, DeleteEndsTheProgram)
{
    VirtualDisplay x;
    if (!x.up()) GTEST_SKIP() << "Xvfb is not installed";
    fs::path home = scratch("delete");
    Outcome r = run({program("shot").string(), "--window", "--frames", "200", "--press", "5:Delete", "--out",
                     home.string()},
                    on_display(x, home), 120s);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("window: ran 5 frames"), std::string::npos) << r.out;
    fs::remove_all(home);
}

// The sound device's output, as SDL's file driver writes it: 16-bit mono samples.
// What the device played in a 45-frame window run, and how long the frames between took: the
// device keeps the clock's time, the game its frames, and on a busy machine a frame takes longer.
struct Played {
    std::vector<int16_t> samples;
    double frames_2_to_15 = 0, frames_15_to_45 = 0; // seconds, as the frames were shown
};
Played played(const VirtualDisplay& x, const fs::path& home, const std::vector<std::string>& extra)
{
    std::vector<std::string> argv = {
        program("shot").string(), "--window", "--frames", "2,15,45", "--name", "s", "--out", home.string()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    auto env = on_display(x, home);
    fs::path raw = home / "sound.raw";
    env["SDL_AUDIODRIVER"] = "disk";
    env["SDL_DISKAUDIOFILE"] = raw.string();
    Outcome r = run(argv, env, 120s);
    EXPECT_EQ(r.code, 0) << r.err;
    std::string bytes = slurp(raw);
    Played p;
    p.samples.resize(bytes.size() / 2);
    std::memcpy(p.samples.data(), bytes.data(), p.samples.size() * 2);
    fs::remove(raw);
    // Each frame's picture is written as the frame ends.
    auto shown = [&](int frame) {
        std::error_code ec;
        return fs::last_write_time(home / ("s_window_f" + std::to_string(frame) + ".png"), ec);
    };
    auto seconds = [](fs::file_time_type a, fs::file_time_type b) {
        return std::chrono::duration<double>(b - a).count();
    };
    p.frames_2_to_15 = seconds(shown(2), shown(15));
    p.frames_15_to_45 = seconds(shown(15), shown(45));
    return p;
}

// Where the device's output is not silence, in samples; empty when it is silent throughout.
struct Heard {
    size_t first = 0, last = 0;
    int peak = 0;
    bool any() const { return peak > 0; }
};
Heard heard(const std::vector<int16_t>& s)
{
    Heard h;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] != 0) {
            if (!h.any()) h.first = i;
            h.last = i;
            h.peak = std::max(h.peak, std::abs(static_cast<int>(s[i])));
        }
    return h;
}

TEST(GameWindow, SoundPlaysWhileTheModelSaysAndAtItsGain)
{
    VirtualDisplay x;
    if (!x.up()) GTEST_SKIP() << "Xvfb is not installed";
    fs::path home = scratch("sound");
    // A loop started in frame 2 and stopped in frame 15 of 45; the device opens before the art
    // is made, so the file starts with however long that took. The loop is heard for as long as
    // those frames took, however long that was, and not after.
    constexpr double kSecond = 44100; // the game opens the device in mono
    constexpr double kLatency = 0.25; // the device's buffers, and the pictures the frames write
    const Played full = played(x, home, {"--play", "2:menu_theme", "--stop", "15:menu_theme"});
    Heard loud = heard(full.samples);
    ASSERT_TRUE(loud.any()) << "the voice never reached the device";
    ASSERT_GT(full.frames_2_to_15, 0.2) << "13 paced frames take 0.43 s at the least";
    const double seconds = (loud.last - loud.first) / kSecond;
    EXPECT_GT(seconds, full.frames_2_to_15 / 2) << "a device short of time still plays most of it";
    EXPECT_LT(seconds, full.frames_2_to_15 + kLatency) << "still playing after the model stopped it";
    EXPECT_GT((full.samples.size() - loud.last) / kSecond, full.frames_15_to_45 / 2)
        << "silent through the frames after the stop";
    // The master gain scales what the device plays.
    Heard soft = heard(
        played(x, home, {"--gain", "1:0.25", "--play", "2:menu_theme", "--stop", "15:menu_theme"}).samples);
    ASSERT_TRUE(soft.any());
    EXPECT_NEAR(soft.peak, loud.peak / 4.0, loud.peak / 10.0);
    EXPECT_FALSE(heard(played(x, home, {"--gain", "1:0", "--play", "2:menu_theme"}).samples).any());
    fs::remove_all(home);
}

// The buttons the game saw held in each frame, as tools/shot reports them.
std::map<int, std::string> pad_frames(const std::string& out)
{
    std::map<int, std::string> seen;
    std::stringstream in(out);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("pad ", 0) == 0) {
            size_t colon = line.find(':');
            seen[std::stoi(line.substr(4, colon - 4))] = line.substr(colon + 1);
        }
    return seen;
}

TEST(GameWindow, GamepadButtonsReachTheGameAndSurviveReplugging)
{
    VirtualDisplay x;
    if (!x.up()) GTEST_SKIP() << "Xvfb is not installed";
    fs::path home = scratch("pad");
    // Each button is held for two frames from the frame named.
    Outcome r = run({program("shot").string(),
                     "--window",
                     "--frames",
                     "24",
                     "--report-pad",
                     "--bare",
                     "--out",
                     home.string(),
                     "--pad",
                     "3:plug",
                     "--pad",
                     "5:a",
                     "--pad",
                     "7:b",
                     "--pad",
                     "9:x",
                     "--pad",
                     "11:y",
                     "--pad",
                     "13:start",
                     "--pad",
                     "13:back",
                     "--pad",
                     "15:dpup",
                     "--pad",
                     "15:dpright",
                     "--pad",
                     "17:dpdown",
                     "--pad",
                     "17:dpleft",
                     "--pad",
                     "18:unplug",
                     "--pad",
                     "20:plug",
                     "--pad",
                     "22:a"},
                    on_display(x, home), 120s);
    ASSERT_EQ(r.code, 0) << r.err;
    auto seen = pad_frames(r.out);
    struct Case {
        int frame;
        const char* held;
    } cases[] = {
        {4, ""},        // plugged, nothing pressed
        {5, " face1"},  // bottom
        {7, " face2"},  // right
        {9, " face3"},  // left
        {11, " face4"}, // top
        {13, " start select"},
        {15, " up right"},
        {17, " down left"},
        {18, ""},       // pulled out while held: let go
        {21, ""},       // plugged in again
        {22, " face1"}, // and heard
    };
    for (const Case& c : cases) EXPECT_EQ(seen[c.frame], c.held) << "frame " << c.frame << "\n" << r.out;
    fs::remove_all(home);
}

TEST(GameWindow, MouseAndFingersLandInScreenCoordinates)
{
    VirtualDisplay x;
    if (!x.up()) GTEST_SKIP() << "Xvfb is not installed";
    fs::path home = scratch("pointer");
    // Full screen on 1280 x 720: the screen at x2 from (112, 64), black bars around it.
    Outcome r = run({program("shot").string(),
                     "--window",
                     "--frames",
                     "13",
                     "--report-pointer",
                     "--bare",
                     "--out",
                     home.string(),
                     "--fullscreen",
                     "2",
                     "--mouse",
                     "6:312,164",
                     "--mouse",
                     "7:314,166,down",
                     "--mouse",
                     "8:314,166,up",
                     "--finger",
                     "9:5,112,64,down",
                     "--finger",
                     "10:6,1167,655,down",
                     "--finger",
                     "11:5,114,66,move",
                     "--finger",
                     "12:5,0,0,up",
                     "--mouse",
                     "13:20,20"},
                    on_display(x, home), 120s);
    ASSERT_EQ(r.code, 0) << r.err;
    std::map<int, std::string> seen;
    std::stringstream in(r.out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("pointer ", 0) == 0) seen[std::stoi(line.substr(8))] = line.substr(line.find(':') + 2);
    struct Case {
        int frame;
        const char* want;
    } cases[] = {
        {6, "mouse 100,50"},
        {7, "mouse 101,51 left"},
        {8, "mouse 101,51"},
        {9, "mouse 101,51 touch0 0,0"},
        {10, "mouse 101,51 touch0 0,0 touch1 527.5,295.5"}, // a second finger takes the next point
        {11, "mouse 101,51 touch0 1,1 touch1 527.5,295.5"},
        {12, "mouse 101,51 touch1 527.5,295.5"},
        {13, "mouse -46,-22 touch1 527.5,295.5"}, // over the black bar: outside the screen
    };
    for (const Case& c : cases) EXPECT_EQ(seen[c.frame], c.want) << "frame " << c.frame << "\n" << r.out;
    fs::remove_all(home);
}

TEST(GameWindow, SystemValuesComeFromTheDesktop)
{
    VirtualDisplay x;
    if (!x.up()) GTEST_SKIP() << "Xvfb is not installed";
    fs::path home = scratch("system");
    struct Case {
        const char* lang;
        std::string want;
    } cases[] = {
        {"pt_BR.UTF-8", "system: desktop pt 296 " + (home / "data" / "gigarun" / "gigarun").string() + "/"},
        {"en_US.UTF-8", "system: desktop en 296 "},
        {"C", "system: desktop en 296 "}, // no language at all reads as English
    };
    for (const Case& c : cases) {
        auto env = on_display(x, home);
        env["LANG"] = c.lang;
        env["LC_ALL"] = "";
        env["LC_MESSAGES"] = "";
        env["LANGUAGE"] = "";
        Outcome r = run({program("shot").string(), "--window", "--frames", "1", "--report-system", "--out",
                         home.string()},
                        env, 120s);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find(c.want), std::string::npos) << c.lang << "\n" << r.out;
    }
    fs::remove_all(home);
}

TEST(GameWindow, TextureCacheFollowsTheGamesRequests)
{
    VirtualDisplay x;
    if (!x.up()) GTEST_SKIP() << "Xvfb is not installed";
    fs::path home = scratch("cache");
    // An empty room, so every texture here is one the requests made. The lift shaft, bigger than
    // the screen, is made tile by tile as it comes into view: asked ahead, it makes none.
    Outcome r = run({program("shot").string(), "--window", "--bare", "--frames", "7", "--report-textures",
                     "--prefetch", "3:test_pattern", "--prefetch", "4:cover16", "--prefetch", "4:lvl_y01_bg",
                     "--prefetch", "5:test_pattern", "--flush", "6", "--out", home.string()},
                    on_display(x, home), 120s);
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char* line :
         {"textures 2: 0", "textures 3: 1", "textures 4: 2", "textures 5: 2", "textures 6: 0"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    fs::remove_all(home);
}

TEST(GameWindow, NoSoundDeviceRunsSilent)
{
    VirtualDisplay x;
    if (!x.up()) GTEST_SKIP() << "Xvfb is not installed";
    fs::path home = scratch("silent");
    auto env = on_display(x, home);
    env["SDL_AUDIODRIVER"] = "no_such_device";
    Outcome r = run({program("shot").string(), "--window", "--frames", "10", "--play", "2:menu_theme",
                     "--out", home.string()},
                    env, 120s);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("window: ran 10 frames"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("playing silent"), std::string::npos) << r.err;
    fs::remove_all(home);
}

} // namespace
