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
// A 6 x 9 bitmap face with all of Latin-1: its capitals are 6 px tall, so two lines 8 px apart
// keep a pixel between them with their shadows, and accents stay whole.
inline constexpr Face kSmall{"/usr/share/fonts/X11/misc/6x9.pcf.gz", "xfonts-base"};
// A 6 x 12 bold bitmap face: digits with whole, thick strokes that read over a busy run.
inline constexpr Face kBold{"/usr/share/fonts/opentype/terminus/terminus-bold.otb", "fonts-terminus-otb"};
inline constexpr Face kFaces[] = {kPixel, kSmall, kBold};

inline constexpr const char* kDefault = "font 0";          // "autosaving..."
inline constexpr const char* kDigits = "nesfont_8pt";      // coin counter, boss hp, level numbers
inline constexpr const char* kMenu = "menu_font";          // buttons, descriptions, item names, prices
inline constexpr const char* kName = "name_font";          // title prompt, robot names
inline constexpr const char* kHeading = "heading_font";    // CONTINUE?, CLEAR, PAUSE, tutorial hints
inline constexpr const char* kDevLabel = "dev_label_font"; // developer piece labels

// A price "(250x )" keeps room for its coin between the "x" and the closing bracket: the coin
// stands 20 px left of the text's right end.
inline constexpr int kPriceGap = 7;

// Line heights. The menu font fits 12-px line spacing and three lines of a long description in 160 px.
// A bitmap face draws at its own strike whatever the height asked.
inline constexpr int kMenuSize = 12;
inline constexpr int kDigitsSize = 12;
inline constexpr int kNameSize = 16;
inline constexpr int kHeadingSize = 32;

} // namespace art::fonts
