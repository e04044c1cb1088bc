// Names of images the game needs that have no name of their own in the game's tables; shared with the
// code that draws them.
#pragma once

namespace art::names {

inline constexpr const char* kCover = "cover16"; // 16 x 16 white, drawn 33 x 20 by every fade
inline constexpr const char* kTestPattern = "test_pattern";

// Every kind whose image has no name of its own (the shots, effects, touch icons, enemies' shots,
// boss parts) finds its image under the kind's own name: "g_shot", "explosion_mid", "show_jump_button".
// The exceptions are listed here.
inline constexpr const char* kCoinIcon = "mon_ani2"; // the counter's and the price labels' coin
inline constexpr const char* kRunSky = "run_sky";    // the run room's backdrop, 528 x 296
inline constexpr const char* kCloud0 = "cloud_0";    // cloud particle types 0 and 1
inline constexpr const char* kCloud1 = "cloud_1";
inline constexpr const char* kButtonTestReleased = "a_button_test";
inline constexpr const char* kButtonTestHeld = "a_button_test_held";

} // namespace art::names
