// gigarun: starts in the first room, in a window.
#include "app/game.hpp"
#include "runtime/sdl/sdl_platform.hpp"

int main()
{
    rt::Engine engine;
    game::register_all(engine);
    return rt::sdl::run(engine, game::kTitle);
}
