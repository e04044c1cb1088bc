// gigarun: starts in the first room, in a window. It takes no command line and reads no
// environment; everything it keeps is in the save file.
#include "app/game.hpp"
#include "runtime/sdl/sdl_platform.hpp"

#include <future>

int main()
{
    rt::Engine engine;
    // Before any window: a second copy of the game leaves at once, the first one's file untouched.
    if (!rt::sdl::Platform::take_save_folder(engine)) return 1;
    // The art and the kinds are made while the window opens; neither touches the other.
    auto registered = std::async(std::launch::async, [&] { game::register_all(engine, game::Games::one); });
    auto platform = rt::sdl::Platform::open(game::kTitle);
    registered.get();
    if (!platform) return 1;
    platform->configure(engine); // the language and platform kind, read as the game starts
    if (!platform->prepare(engine)) return 1;
    game::start(engine);
    const int code = platform->run(engine);
    // However the game ended (the window closed, the title's Backspace), the last save is on disk.
    engine.ini.flush();
    return code;
}
