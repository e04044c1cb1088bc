// A 5 x 7 capital lettering drawn into images (boss names, menu pictures); the game's own texts
// go through the fonts instead.
#pragma once

#include "art/canvas.hpp"

#include <string_view>

namespace art {

// Width in pixels of text at scale k (6 px advance per letter, one blank column dropped at the end).
int lettering_width(std::string_view text, int k);
// Draws text with its top-left at (x, y); letters it does not know draw as a box, so gaps are seen.
void lettering(Canvas& c, std::string_view text, int x, int y, int k, Pixel color);
// Text centred in a canvas of its own with a 1-px (times k) outline and a drop shadow.
Canvas lettering_plate(std::string_view text, int k, Pixel fill, Pixel outline, Pixel shadow);

} // namespace art
