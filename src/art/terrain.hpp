// The run's ground: piece terrain drawn from the level grids, and the run room's shape-only zones.
#pragma once

#include "runtime/assets.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace art {

// Draws a piece's terrain from its grid ('#' ground, '=' solid but undrawn, '.' air; 16-px cells)
// and registers it under name, with a mask made from the same cells. Grid column 0 lies origin_x
// pixels left of the image's origin. Returns the image id.
int add_terrain(rt::Assets& assets, const std::string& name, const std::vector<std::string>& grid,
                int origin_x);

// Shape-only masks of the run room, by image name.
inline constexpr const char* kKeepZoneMask = "mask_keep_zone";
inline constexpr const char* kActivateZoneMask = "mask_activate_zone";
inline constexpr const char* kActivateZoneBMask = "mask_activate_zone_b";
inline constexpr const char* kActivateZoneCMask = "mask_activate_zone_c";
inline constexpr const char* kDirectorSpotMask = "mask_lvl_marker";
// A w x h box mask under name (nothing drawn).
int add_shape_mask(rt::Assets& assets, const std::string& name, int w, int h);

} // namespace art
