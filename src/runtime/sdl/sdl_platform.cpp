#include "runtime/sdl/sdl_platform.hpp"

#include <SDL.h>

namespace rt::sdl {

int run(Engine& engine, const char*)
{
    while (!engine.world.ended()) engine.step();
    return 0;
}

} // namespace rt::sdl
