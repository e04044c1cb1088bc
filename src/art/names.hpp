// Names of images the game needs that have no name of their own in the game's tables; shared with the
// code that draws them.
#pragma once

namespace art::names {

inline constexpr const char* kCover = "cover16"; // 16 x 16 white, drawn 33 x 20 by every fade
inline constexpr const char* kTestPattern = "test_pattern";

} // namespace art::names
