// The game's fonts by name. A pixel face at 16 and 32 px; at the small sizes, faces drawn pixel by
// pixel for that size, so accents, dots and digits stay whole on the 528 x 296 screen.
#pragma once

namespace art::fonts {

// Where each face lives once its Debian package is installed.
struct Face {
    const char* file;
    const char* package;
};
inline constexpr Face kPixel{"/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf",
                             "fonts-dotgothic16"};
// A bitmap face with strikes from 12 px up and all of Latin-1.
inline constexpr Face kSmall{"/usr/share/fonts/opentype/terminus/terminus-normal.otb", "fonts-terminus-otb"};
// A 5 x 8 bitmap face: digits that never read as letters.
inline constexpr Face kTiny{"/usr/share/fonts/X11/misc/5x8.pcf.gz", "xfonts-base"};
inline constexpr Face kFaces[] = {kPixel, kSmall, kTiny};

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
