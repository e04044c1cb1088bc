// Fingers to the game's five touch points: a finger keeps its point from going down to lifting.
// Free of SDL, so tests check it directly.
#pragma once

#include "runtime/input.hpp"

#include <cstdint>

namespace rt::sdl {

class FingerSlots {
public:
    // The point a finger holds; a finger going down takes the first free one. -1: none (a sixth
    // finger, or one that was never seen going down).
    int slot(int64_t finger, bool going_down) const
    {
        for (int i = 0; i < kTouchPoints; ++i)
            if (down_[i] && finger_[i] == finger) return i;
        if (going_down)
            for (int i = 0; i < kTouchPoints; ++i)
                if (!down_[i]) return i;
        return -1;
    }
    void set(int slot, int64_t finger, bool down)
    {
        if (slot < 0 || slot >= kTouchPoints) return;
        finger_[slot] = finger;
        down_[slot] = down;
    }

private:
    int64_t finger_[kTouchPoints] = {};
    bool down_[kTouchPoints] = {};
};

} // namespace rt::sdl
