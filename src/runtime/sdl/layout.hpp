// The geometry the platform needs that is not drawing itself: where the logical screen sits in a
// window, and how a text breaks into lines. Free of SDL, so tests check it directly.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::sdl {

// The logical screen inside a window: scaled by the largest whole number that fits, centred,
// the rest left black. A window smaller than the screen shrinks it to fit instead.
struct View {
    double scale = 1;
    int x = 0, y = 0, w = 0, h = 0;
};

inline View fit_view(int out_w, int out_h, int logical_w, int logical_h)
{
    View v;
    int n = std::min(out_w / logical_w, out_h / logical_h);
    if (n >= 1) {
        v.scale = n;
        v.w = logical_w * n;
        v.h = logical_h * n;
    } else {
        v.scale = std::max(
            1e-3, std::min(static_cast<double>(out_w) / logical_w, static_cast<double>(out_h) / logical_h));
        v.w = std::max(1, static_cast<int>(logical_w * v.scale));
        v.h = std::max(1, static_cast<int>(logical_h * v.scale));
    }
    v.x = (out_w - v.w) / 2;
    v.y = (out_h - v.h) / 2;
    return v;
}

// A point of the output (window pixels) in logical coordinates; outside the letterbox it lies
// outside the screen, never clamped onto its edge.
inline void to_logical(const View& v, double px, double py, double& lx, double& ly)
{
    lx = (px - v.x) / v.scale;
    ly = (py - v.y) / v.scale;
}

// Decodes one UTF-8 code point at s[i], advancing i; a malformed byte reads as U+FFFD.
inline char32_t next_code_point(std::string_view s, size_t& i)
{
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra == 0) {
        ++i;
        return c;
    }
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return U'\uFFFD';
    }
    char32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// Breaks a text into lines: "#" (and a newline) always breaks; with a wrap width, words move to
// the next line once the line would grow wider than it. A single word wider than the width
// keeps a line of its own rather than being cut.
inline std::vector<std::string> break_lines(std::string_view text, double wrap,
                                            const std::function<double(std::string_view)>& width_of)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find_first_of("#\n", start);
        std::string_view para =
            text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        if (wrap <= 0) {
            lines.emplace_back(para);
        } else {
            std::string line;
            size_t p = 0;
            bool any = false;
            while (p <= para.size()) {
                size_t sp = para.find(' ', p);
                if (sp == std::string_view::npos) sp = para.size();
                std::string_view word = para.substr(p, sp - p);
                std::string trial = any ? line + " " + std::string(word) : std::string(word);
                if (any && width_of(trial) > wrap) {
                    lines.push_back(line);
                    line = std::string(word);
                } else {
                    line = std::move(trial);
                }
                any = true;
                p = sp + 1;
            }
            lines.push_back(line);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// A line cut where its face sets extra room between two characters: each piece with the room
// that stands before it. A line without such a pair is one piece.
struct Piece {
    std::string text;
    double before = 0;
};

template <class KernList> std::vector<Piece> kerned_pieces(std::string_view line, const KernList& kerns)
{
    std::vector<Piece> out{{}};
    char32_t prev = 0;
    for (size_t i = 0; i < line.size();) {
        const size_t at = i;
        const char32_t cp = next_code_point(line, i);
        for (const auto& k : kerns)
            if (prev != 0 && k.left == prev && k.right == cp) {
                out.push_back({{}, static_cast<double>(k.extra)});
                break;
            }
        out.back().text.append(line.substr(at, i - at));
        prev = cp;
    }
    return out;
}

// The width of a line with its face's extra room, given the width of plain text.
template <class KernList>
double kerned_width(std::string_view line, const KernList& kerns,
                    const std::function<double(std::string_view)>& width_of)
{
    if (kerns.empty()) return width_of(line);
    double w = 0;
    for (const Piece& p : kerned_pieces(line, kerns)) w += p.before + width_of(p.text);
    return w;
}

} // namespace rt::sdl
