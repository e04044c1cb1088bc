// Shapes that many families share: bolts, glows, bursts and sparkles.
#pragma once

#include "art/canvas.hpp"

namespace art {

// A bolt pointing right: a coloured body, a white core and a bright nose.
Canvas bolt(int w, int h, Pixel body, Pixel core = pal::white);
// A soft round glow: rings brightening inwards.
Canvas orb(int size, Pixel outer, Pixel inner, Pixel core = pal::white);
// A ragged star of n points around a hot centre; the seed fixes its raggedness.
Canvas burst(int size, int points, Pixel outer, Pixel mid, Pixel core, uint32_t seed);
Canvas sparkle(int size, Pixel col);

} // namespace art
