// The game's fonts by name. All come from one pixel face; sizes suit the 528 x 296 screen.
#pragma once

namespace art::fonts {

// Where the face lives once the fonts-dotgothic16 package is installed.
inline constexpr const char* kFile = "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf";
inline constexpr const char* kPackage = "fonts-dotgothic16";

inline constexpr const char* kDefault = "font 0";          // "autosaving..."
inline constexpr const char* kDigits = "nesfont_8pt";      // coin counter, boss hp, level numbers
inline constexpr const char* kMenu = "menu_font";          // buttons, descriptions, item names, prices
inline constexpr const char* kName = "name_font";          // title prompt, robot names
inline constexpr const char* kHeading = "heading_font";    // CONTINUE?, CLEAR, PAUSE, tutorial hints
inline constexpr const char* kDevLabel = "dev_label_font"; // developer piece labels

// Line heights. The menu font fits 12-px line spacing and three lines of a long description in 160 px.
inline constexpr int kMenuSize = 12;
inline constexpr int kDigitsSize = 8;
inline constexpr int kNameSize = 16;
inline constexpr int kHeadingSize = 32;

} // namespace art::fonts
