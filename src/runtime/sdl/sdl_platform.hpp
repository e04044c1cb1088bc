// The real platform: a window, sound, keyboard, mouse, touch and gamepad, over SDL2.
#pragma once

#include "runtime/engine.hpp"

namespace rt::sdl {

// Runs the engine in a window until the program ends. Returns the process exit code.
int run(Engine& engine, const char* title);

} // namespace rt::sdl
