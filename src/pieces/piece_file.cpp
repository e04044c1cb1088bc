/*
 * Parses the text of each embedded piece into a PieceFile and keeps the results in one sorted list
 * for the whole program. The parser goes line by line through four sections, top, terrain,
 * contents and done, and stops at the first error. Loading the list turns such an error into an
 * exception, so its users only see pieces that parsed in full.
 */
#include "pieces/piece_file.hpp"

#include "pieces/piece_data.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace pieces {

namespace {

std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

std::vector<std::string_view> words(std::string_view s)
{
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// The whole word must be a number that fits an int: "-12" passes, "12x" and "+12" fail. On failure
// v may still have changed, as "12x" leaves 12 in it.
bool to_int(std::string_view s, int& v)
{
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

} // namespace

// lx counts from the image's origin, ly from the grid's top. Negatives are refused before
// dividing, because integer division rounds towards zero and would put a point just left of the
// grid in column 0.
bool PieceFile::solid_px(int lx, int ly) const
{
    int gx = lx + origin_x;
    if (gx < 0 || ly < 0) return false;
    return solid(gx / kCell, ly / kCell);
}

// On failure the result is only partly filled, so a caller has to look at error to tell; it is set
// to empty on success.
PieceFile parse_piece(std::string_view text, std::string* error)
{
    PieceFile p;
    std::string err;
    auto fail = [&](int line, const std::string& what) {
        if (err.empty()) err = "line " + std::to_string(line) + ": " + what;
    };
    enum class Section { top, terrain, contents, done } section = Section::top;
    int line_no = 0;
    size_t pos = 0;
    // The <= lets a last line without a newline through: for "ab" pos goes from 0 to 3, past the
    // size of 2, and the loop ends.
    while (pos <= text.size() && err.empty()) {
        size_t nl = text.find('\n', pos);
        std::string_view raw =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++line_no;
        std::string_view line = trim(raw);
        if (section == Section::terrain) {
            if (line == "end") {
                if (static_cast<int>(p.grid.size()) != p.rows)
                    fail(line_no, "terrain has the wrong number of rows");
                section = Section::top;
                continue;
            }
            if (static_cast<int>(line.size()) != p.cols) {
                fail(line_no, "terrain row is not " + std::to_string(p.cols) + " cells wide");
                continue;
            }
            if (line.find_first_not_of(".#=") != std::string_view::npos)
                fail(line_no, "unknown terrain cell");
            p.grid.emplace_back(line);
            continue;
        }
        // '#' is also a ground cell, so only whole lines outside the grid are comments.
        if (line.empty() || line.front() == '#') continue;
        auto w = words(line);
        if (section == Section::contents) {
            if (w.size() == 1 && w[0] == "end") {
                section = Section::done;
                continue;
            }
            Entry e;
            if (w.size() != 3 || !to_int(w[1], e.dx) || !to_int(w[2], e.dy)) {
                fail(line_no, "a content entry is: kind dx dy");
                continue;
            }
            e.kind = std::string(w[0]);
            p.contents.push_back(std::move(e));
            continue;
        }
        if (section == Section::done) {
            fail(line_no, "text after the contents");
            continue;
        }
        // The conditions also store: to_int writes origin_x, cols and rows while testing them,
        // hence the empty origin branch. "terrain 60 17" means 60 columns by 17 rows. A known word
        // with the wrong arguments ends up in the error branch.
        if (w[0] == "piece" && w.size() == 2)
            p.name = w[1];
        else if (w[0] == "image" && w.size() == 2)
            p.image = w[1];
        else if (w[0] == "pool" && w.size() == 2)
            p.pool = w[1];
        else if (w[0] == "origin" && w.size() == 2 && to_int(w[1], p.origin_x)) {
        } else if (w[0] == "terrain" && w.size() == 3 && to_int(w[1], p.cols) && to_int(w[2], p.rows) &&
                   p.cols > 0 && p.rows > 0)
            section = Section::terrain;
        else if (w[0] == "contents" && w.size() == 1)
            section = Section::contents;
        else
            fail(line_no, "unknown line: " + std::string(line));
    }
    if (err.empty()) {
        // origin may be left out, but a contents block has to be there and closed, even when it
        // lists nothing.
        if (p.name.empty() || p.image.empty() || p.pool.empty())
            err = "piece, image and pool are required";
        else if (p.grid.empty())
            err = "no terrain";
        else if (section != Section::done)
            err = "contents not closed by end";
    }
    if (error) *error = err;
    return p;
}

// Built on the first call and never changed, so references to its pieces stay good. Sorting makes
// the order independent of how the files were embedded.
const std::vector<PieceFile>& all_pieces()
{
    static const std::vector<PieceFile> all = [] {
        std::vector<PieceFile> out;
        for (const EmbeddedPiece& e : embedded_pieces()) {
            std::string err;
            PieceFile p = parse_piece(e.text, &err);
            if (!err.empty()) throw std::runtime_error("piece " + std::string(e.name) + ": " + err);
            out.push_back(std::move(p));
        }
        std::sort(out.begin(), out.end(),
                  [](const PieceFile& a, const PieceFile& b) { return a.name < b.name; });
        return out;
    }();
    return all;
}

// Needs the exact name; null when no piece has it.
const PieceFile* find_piece(std::string_view name)
{
    for (const PieceFile& p : all_pieces())
        if (p.name == name) return &p;
    return nullptr;
}

} // namespace pieces
