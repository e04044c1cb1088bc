// The run's ground and props: piece terrain drawn from the level grids, the run room's shape-only
// zones, and plain stand-ins for the props whose final art is not in the set yet.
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

// The props' images, each under the name its kind uses ("pannel", "pannel2", "elev_ani",
// "lvl_x01_bg", "lvl_y01_bg", "lvl_y02_bg", "teleporter"); an image the art set already has is kept.
void add_run_props(rt::Assets& assets);

} // namespace art
