// The game's master palette: a few ramps that everything is drawn from, so the screens agree.
#pragma once

#include "runtime/assets.hpp"

namespace art {

using rt::Pixel;

constexpr Pixel argb(int r, int g, int b, int a = 255)
{
    return (static_cast<Pixel>(a & 255) << 24) | (static_cast<Pixel>(r & 255) << 16) |
           (static_cast<Pixel>(g & 255) << 8) | static_cast<Pixel>(b & 255);
}
constexpr Pixel hex(uint32_t rgb, int a = 255)
{
    return (static_cast<Pixel>(a & 255) << 24) | (rgb & 0xFFFFFF);
}
constexpr Pixel with_alpha(Pixel c, int a)
{
    return (c & 0xFFFFFF) | (static_cast<Pixel>(a & 255) << 24);
}
// Mixes two colours: t = 0 gives a, 1 gives b.
Pixel mix(Pixel a, Pixel b, double t);

inline constexpr Pixel kClear = 0;

namespace pal {
// Ink and paper.
inline constexpr Pixel ink = hex(0x1A1426); // every outline
inline constexpr Pixel white = hex(0xFFFFFF);
inline constexpr Pixel black = hex(0x000000);
inline constexpr Pixel cream = hex(0xF2E8C6); // texts, highlights on terrain
inline constexpr Pixel gold = hex(0xE3B77D);
// Interface: purple-mauve panels.
inline constexpr Pixel plum = hex(0x37133D);
inline constexpr Pixel purple = hex(0x410C62);
inline constexpr Pixel violet = hex(0x6A3D8C);
inline constexpr Pixel mauve = hex(0x83455B);
inline constexpr Pixel rose = hex(0xC77B8E);
// Dusk sky and the far town.
inline constexpr Pixel night = hex(0x1B1A3A);
inline constexpr Pixel dusk = hex(0x6A4A8C);
inline constexpr Pixel glow = hex(0xE8A06A);
inline constexpr Pixel far1 = hex(0x2C3557);
inline constexpr Pixel far2 = hex(0x3B4A6E);
inline constexpr Pixel far3 = hex(0x4F5F82);
inline constexpr Pixel far4 = hex(0x687898);
// Wood, stone and paper of the old town.
inline constexpr Pixel wood_dk = hex(0x4A2A26);
inline constexpr Pixel wood = hex(0x7A4432);
inline constexpr Pixel wood_lt = hex(0xA8664A);
inline constexpr Pixel stone_dk = hex(0x3E4A5C);
inline constexpr Pixel stone = hex(0x66758A);
inline constexpr Pixel stone_lt = hex(0x93A2B4);
inline constexpr Pixel paper = hex(0xD9CFAE);
// Hostile things: desaturated reds, violets and greens with bright eyes.
inline constexpr Pixel red_dk = hex(0x6E1E2A);
inline constexpr Pixel red = hex(0xB8404A);
inline constexpr Pixel red_lt = hex(0xE8877A);
inline constexpr Pixel moss_dk = hex(0x34503E);
inline constexpr Pixel moss = hex(0x5E8A5A);
inline constexpr Pixel moss_lt = hex(0xA6C98A);
inline constexpr Pixel eye = hex(0xFFF45C);
inline constexpr Pixel fire = hex(0xFF8A2A);
inline constexpr Pixel fire_lt = hex(0xFFD25C);
inline constexpr Pixel magenta = hex(0xE0307A);
inline constexpr Pixel pale_yellow = hex(0xFFFF80); // sparks and the healer's pulse
// Friendly shots and pickups.
inline constexpr Pixel cyan = hex(0x5CE6FF);
inline constexpr Pixel cyan_lt = hex(0xC8F8FF);
inline constexpr Pixel blue = hex(0x3A7BFF);
inline constexpr Pixel pink = hex(0xFF7AB8);
inline constexpr Pixel green = hex(0x5CE07A);
inline constexpr Pixel coin = hex(0xF5C542);
inline constexpr Pixel coin_dk = hex(0xB07A22);
inline constexpr Pixel grey = hex(0x9A9AA8);
inline constexpr Pixel grey_lt = hex(0xD4D4DC);
inline constexpr Pixel ice = hex(0xB8ECFF);
inline constexpr Pixel ice_dk = hex(0x5AA8D0);

// The whole master palette by index, darkest ramps first: for swatches, tests and palette swaps.
inline constexpr Pixel kMaster[] = {
    ink,     black, white,  cream,   gold, plum,    purple, violet,  mauve,    rose,    night,       dusk,
    glow,    far1,  far2,   far3,    far4, wood_dk, wood,   wood_lt, stone_dk, stone,   stone_lt,    paper,
    red_dk,  red,   red_lt, moss_dk, moss, moss_lt, eye,    fire,    fire_lt,  magenta, pale_yellow, cyan,
    cyan_lt, blue,  pink,   green,   coin, coin_dk, grey,   grey_lt, ice,      ice_dk,
};
} // namespace pal

} // namespace art
