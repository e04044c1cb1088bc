/*
 * Turns a scenario text into a headless run of the game and writes what happened as lines of JSON,
 * one for each printed frame. run_text() hands the text to parse(), and run() boots a Game from
 * the result, then for each frame applies the steps, runs the engine and prints the state if
 * asked. Faults are looked for twice: parse() finds those visible in the text alone, while check()
 * needs the registered kinds and rooms, so boot() calls it from the before_start hook. The running
 * code leans on both, since it searches steps and prints by frame and writes fields without
 * testing the values again.
 */
#include "harness/scenario.hpp"

#include "runtime/fields.hpp"
#include "runtime/ini.hpp"
#include "state/master_controller.hpp"

// Save values are plain numbers, as the game's own store reads them.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <sstream>
#include <utility>
#include <variant>

namespace harness {

namespace {

// ---------------------------------------------------------------- names

constexpr const char* kKeyNames[] = {"space", "enter", "escape",  "backspace", "del", "f10", "left", "right",
                                     "up",    "down",  "page_up", "page_down", "d0",  "d1",  "d2",   "d3",
                                     "d4",    "d5",    "d6",      "d7",        "d8",  "d9",  "a",    "b",
                                     "c",     "d",     "e",       "f",         "g",   "h",   "i",    "j",
                                     "k",     "l",     "m",       "n",         "o",   "p",   "q",    "r",
                                     "s",     "t",     "u",       "v",         "w",   "x",   "y",    "z"};
// The position of a name in its table is cast straight to the enum value in apply(), so the order
// has to follow the enum too; the assertion compares only the lengths. A new key needs its name
// inserted at the matching place.
static_assert(std::size(kKeyNames) == static_cast<size_t>(rt::Key::count));
constexpr const char* kMouseNames[] = {"mouse_left", "mouse_right", "mouse_middle"};
static_assert(std::size(kMouseNames) == static_cast<size_t>(rt::MouseButton::count));
constexpr const char* kPadNames[] = {"pad_face1",  "pad_face2", "pad_face3", "pad_face4", "pad_start",
                                     "pad_select", "pad_up",    "pad_down",  "pad_left",  "pad_right"};
static_assert(std::size(kPadNames) == static_cast<size_t>(rt::PadButton::count));

// Linear search for an exact, case-sensitive match. The array is taken by reference so that N
// comes from its type, and -1 stands for not found because 0 is a valid index.
template <size_t N> int index_of(const char* const (&names)[N], std::string_view name)
{
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<int>(i);
    return -1;
}

// The three tables are tried in turn, and the device is remembered beside the index because the
// same number means a different button on each. The pad_ and mouse_ prefixes keep the names apart:
// "left" is a key, "pad_left" a pad button.
std::optional<Button> button_named(std::string_view name)
{
    if (int i = index_of(kKeyNames, name); i >= 0) return Button{Button::Device::key, i};
    if (int i = index_of(kMouseNames, name); i >= 0) return Button{Button::Device::mouse, i};
    if (int i = index_of(kPadNames, name); i >= 0) return Button{Button::Device::pad, i};
    return std::nullopt;
}

// ---------------------------------------------------------------- lines

struct Fault {
    // The message alone, without a place. The parsing helpers don't know which line they work on;
    // parse() catches the fault and puts the line number in front.
    std::string text;
};

std::vector<std::string> words(std::string_view line)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        size_t j = i;
        while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
        // Trailing white space leaves both indexes at the end of the line, and without this test
        // it would add an empty word. Callers count words and read w[0].front(), so no word may be
        // empty.
        if (j > i) out.emplace_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// The text after the first n words, trimmed.
std::string rest_after(std::string_view line, int n)
{
    // Works on the raw line instead of on the split words, so spaces inside the text survive. For
    // "save my  saves" and n = 1 the result is "my  saves", with both spaces. A line of n words or
    // fewer gives an empty string.
    size_t i = 0;
    for (int w = 0; w < n; ++w) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    }
    std::string_view r = line.substr(i);
    while (!r.empty() && std::isspace(static_cast<unsigned char>(r.front()))) r.remove_prefix(1);
    while (!r.empty() && std::isspace(static_cast<unsigned char>(r.back()))) r.remove_suffix(1);
    return std::string(r);
}

bool to_number(std::string_view t, double& out)
{
    if (t.empty()) return false;
    // from_chars accepts a minus sign but no plus, so one plus is taken off first: "+1.5" reads as
    // 1.5.
    if (t.front() == '+') t.remove_prefix(1);
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    // The whole text has to be used up, so "12px" fails although it begins with a number.
    // from_chars also reads "inf" and "nan", which isfinite turns away.
    return ec == std::errc() && end == t.data() + t.size() && std::isfinite(out);
}

// Stricter than to_number: decimal digits with an optional minus, so "+5", "5.0" and "5e3" all
// fail. A value too large for 64 bits fails as well, through the error code.
bool to_whole(std::string_view t, int64_t& out)
{
    if (t.empty()) return false;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return ec == std::errc() && end == t.data() + t.size();
}

double number(const std::string& t, const char* what)
{
    double v;
    if (!to_number(t, v)) throw Fault{std::string(what) + " must be a number, not '" + t + "'"};
    return v;
}

// The lowest frame depends on the use. Steps, "frames" and "print every" start at 1, while "print"
// may name 0, the state before the first frame is run. The upper bound keeps the cast to int in
// range, and the lower bound of 1 lets 0 mean "not given" in s.frames and s.print_every.
int frame_number(const std::string& t, int lowest)
{
    int64_t v;
    if (!to_whole(t, v) || v < lowest || v > 100'000'000)
        throw Fault{"a frame must be a whole number from " + std::to_string(lowest) + ", not '" + t + "'"};
    return static_cast<int>(v);
}

// Counts the words from index "from" on. The subtraction is unsigned, so callers must already know
// that w holds at least that many words: parse_line has a first word, and parse_step has tested
// for three.
void arity(const std::vector<std::string>& w, size_t from, size_t n, const char* form)
{
    if (w.size() - from != n) throw Fault{std::string("expected '") + form + "'"};
}

void parse_step(const std::vector<std::string>& w, std::string_view line, Step& st)
{
    // w[0] is "at", w[1] the frame, w[2] the action.
    if (w.size() < 3) throw Fault{"expected 'at FRAME ACTION ...'"};
    st.frame = frame_number(w[1], 1);
    const std::string& a = w[2];
    using A = Step::Action;
    if (a == "hold" || a == "press" || a == "release" || a == "tap") {
        arity(w, 3, 1, "at FRAME hold|press|release|tap BUTTON");
        st.action = a == "hold" ? A::hold : a == "press" ? A::press : a == "release" ? A::release : A::tap;
        auto b = button_named(w[3]);
        if (!b) throw Fault{"unknown button '" + w[3] + "'"};
        st.button = *b;
    } else if (a == "click" || a == "mouse") {
        arity(w, 3, 2, a == "click" ? "at FRAME click X Y" : "at FRAME mouse X Y");
        st.action = a == "click" ? A::click : A::mouse;
        st.x = number(w[3], "x");
        st.y = number(w[4], "y");
    } else if (a == "touch") {
        // The word count tells the two forms apart: five words lift the finger and the fifth must
        // be "up", six words put it at X Y.
        if (w.size() != 5 && w.size() != 6)
            throw Fault{"expected 'at FRAME touch POINT X Y' or 'at FRAME touch POINT up'"};
        int64_t p;
        if (!to_whole(w[3], p) || p < 0 || p >= rt::kTouchPoints)
            throw Fault{"a touch point is 0 to " + std::to_string(rt::kTouchPoints - 1) + ", not '" + w[3] +
                        "'"};
        st.point = static_cast<int>(p);
        if (w.size() == 5) {
            if (w[4] != "up") throw Fault{"expected 'at FRAME touch POINT X Y' or 'at FRAME touch POINT up'"};
            st.action = A::lift;
        } else {
            st.action = A::touch;
            st.x = number(w[4], "x");
            st.y = number(w[5], "y");
        }
    } else if (a == "set") {
        if (w.size() < 6) throw Fault{"expected 'at FRAME set KIND FIELD VALUE'"};
        st.action = A::set;
        st.kind = w[3];
        st.field = w[4];
        // The value is everything after the five words "at FRAME set KIND FIELD", so a text may
        // contain spaces without quotes.
        st.value = rest_after(line, 5);
        // One pair of quotes around the value is dropped. They are needed for a text with spaces
        // at its ends, which rest_after would trim, and for an empty text: "" counts as the sixth
        // word and becomes an empty value. Quotes inside the value stay.
        if (st.value.size() >= 2 && st.value.front() == '"' && st.value.back() == '"')
            st.value = st.value.substr(1, st.value.size() - 2);
    } else if (a == "create") {
        arity(w, 3, 3, "at FRAME create KIND X Y");
        st.action = A::create;
        st.kind = w[3];
        st.x = number(w[4], "x");
        st.y = number(w[5], "y");
    } else {
        throw Fault{"unknown action '" + a + "'"};
    }
}

// Where a frame was named, for faults found once the whole text is read.
struct Lines {
    // Settings already read that may appear only once; "print", "show" and "at" are not entered
    // here and may be repeated.
    std::set<std::string> seen;
    std::vector<std::pair<int, int>> prints; // frame, line
    // The line of "print every", kept for the message when no "frames" line turns up anywhere in
    // the text.
    int every = 0;
};

// Reads one line into the scenario, or throws Fault. Blank lines and lines whose first word starts
// with # are skipped; a # further along is an ordinary word, so a comment can't follow a setting
// on the same line.
void parse_line(Scenario& s, Lines& lines, std::string_view line, int n)
{
    std::vector<std::string> w = words(line);
    if (w.empty() || w[0].front() == '#') return;
    const std::string& key = w[0];
    // Called before the value is read, so a second "seed" line is reported as a repeat even if its
    // value is bad as well.
    auto once = [&] {
        if (!lines.seen.insert(key).second) throw Fault{"'" + key + "' is given twice"};
    };
    if (key == "seed") {
        once();
        arity(w, 1, 1, "seed NUMBER");
        uint64_t v;
        // Parsed as unsigned, which gives the full 64-bit range and makes from_chars refuse a
        // minus sign.
        auto [end, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), v);
        if (ec != std::errc() || end != w[1].data() + w[1].size())
            throw Fault{"a seed is a whole number from 0, not '" + w[1] + "'"};
        s.seed = v;
    } else if (key == "platform") {
        once();
        arity(w, 1, 1, "platform desktop|mobile");
        if (w[1] == "desktop")
            s.platform = rt::Platform::desktop;
        else if (w[1] == "mobile")
            s.platform = rt::Platform::mobile;
        else
            throw Fault{"a platform is desktop or mobile, not '" + w[1] + "'"};
    } else if (key == "language") {
        once();
        arity(w, 1, 1, "language CODE");
        bool two_letters = w[1].size() == 2 && std::islower(static_cast<unsigned char>(w[1][0])) &&
                           std::islower(static_cast<unsigned char>(w[1][1]));
        if (!two_letters) throw Fault{"a language is a two-letter code such as en or pt, not '" + w[1] + "'"};
        s.language = w[1];
    } else if (key == "save") {
        once();
        s.save_dir = rest_after(line, 1);
        if (s.save_dir.empty()) throw Fault{"expected 'save FOLDER'"};
    } else if (key == "dev") {
        once();
        arity(w, 1, 1, "dev 0|1");
        if (w[1] != "0" && w[1] != "1") throw Fault{"developer mode is 0 or 1, not '" + w[1] + "'"};
        s.dev = w[1] == "1";
    } else if (key == "room") {
        once();
        arity(w, 1, 1, "room NAME");
        s.room = w[1];
        s.room_line = n;
    } else if (key == "frames") {
        once();
        arity(w, 1, 1, "frames COUNT");
        s.frames = frame_number(w[1], 1);
        s.frames_line = n;
    } else if (key == "print") {
        if (w.size() < 2) throw Fault{"expected 'print FRAME...' or 'print every COUNT'"};
        if (w[1] == "every") {
            // "print every" has its own test for repeats, because plain "print" lines may be given
            // many times and beside it. A non-zero count is the mark that it was given.
            if (s.print_every) throw Fault{"'print every' is given twice"};
            arity(w, 1, 2, "print every COUNT");
            s.print_every = frame_number(w[2], 1);
            lines.every = n;
        } else {
            for (size_t i = 1; i < w.size(); ++i) {
                s.prints.push_back(frame_number(w[i], 0));
                // The frame is stored a second time with its line, since s.prints is later sorted
                // and stripped of duplicates and could no longer tell where a frame was written.
                lines.prints.emplace_back(s.prints.back(), n);
            }
        }
    } else if (key == "show") {
        if (w.size() < 3) throw Fault{"expected 'show KIND FIELD...'"};
        s.watches.push_back({n, w[1], std::vector<std::string>(w.begin() + 2, w.end())});
    } else if (key == "at") {
        Step st{};
        st.line = n;
        parse_step(w, line, st);
        s.steps.push_back(std::move(st));
    } else {
        throw Fault{"unknown setting '" + key + "'"};
    }
}

std::string at_line(int n, const std::string& text)
{
    return "line " + std::to_string(n) + ": " + text;
}

// ---------------------------------------------------------------- fields by name

// Finds one field by name through the runtime and reads it, or writes it from text when given a value.
struct Access {
    enum class Type { none, real, whole, whole64, flag, text };
    Type type = Type::none;
    double number = 0;
    std::string text;

    // Without a value this only reads. With one it writes the field first and then reads it back.
    // The results of the number parsing don't stop anything here, so a value must have passed
    // fits() beforehand, as check() sees to for each "set" step. If no listed type is found under
    // the name, type stays none, which is how check() detects an unknown field.
    Access(rt::Instance& i, std::string_view name, const std::string* value = nullptr)
    {
        rt::with_field(i, name, [&](const rt::FieldRef& f) {
            if (auto* v = std::get_if<double*>(&f.place)) {
                type = Type::real;
                if (value) to_number(*value, **v);
                number = **v;
            } else if (auto* v = std::get_if<int*>(&f.place)) {
                type = Type::whole;
                int64_t w = **v;
                if (value && to_whole(*value, w)) **v = static_cast<int>(w);
                number = **v;
            } else if (auto* v = std::get_if<int64_t*>(&f.place)) {
                type = Type::whole64;
                if (value) to_whole(*value, **v);
                number = static_cast<double>(**v);
            } else if (auto* v = std::get_if<bool*>(&f.place)) {
                type = Type::flag;
                // Any text other than "1" and "true" clears the flag; after fits() that leaves
                // just "0" and "false".
                if (value) **v = *value == "1" || *value == "true";
                number = **v;
            } else if (auto* v = std::get_if<std::string*>(&f.place)) {
                type = Type::text;
                if (value) **v = *value;
                text = **v;
            }
        });
    }
};

// Tells whether Access can write the text into a field of this type without loss of meaning. It
// accepts the same spellings as the constructor above, so a change in one needs the same change in
// the other.
bool fits(Access::Type t, const std::string& v)
{
    double d;
    int64_t w;
    switch (t) {
    case Access::Type::real:
        return to_number(v, d);
    case Access::Type::whole:
        // The cast to 32 bits and back must leave the number unchanged. 3000000000 parses as int64
        // but would turn into -1294967296, so it is refused.
        return to_whole(v, w) && w == static_cast<int32_t>(w);
    case Access::Type::whole64:
        return to_whole(v, w);
    case Access::Type::flag:
        return v == "0" || v == "1" || v == "true" || v == "false";
    case Access::Type::text:
        return true;
    case Access::Type::none:
        return false;
    }
    return false;
}

const char* type_name(Access::Type t)
{
    switch (t) {
    case Access::Type::real:
        return "a number";
    case Access::Type::whole:
    case Access::Type::whole64:
        return "a whole number";
    case Access::Type::flag:
        return "0, 1, true or false";
    default:
        return "a text";
    }
}

// ---------------------------------------------------------------- JSON

void json_number(std::string& out, double v)
{
    // JSON has no notation for infinity or NaN, and a field of the game may hold either.
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    if (v == 0) v = 0; // no "-0"
    char buf[32];
    // Whole numbers as a reader writes them (100000, not 1e+05), as far as a double holds them.
    const bool whole = v == std::trunc(v) && std::abs(v) < 0x1p63;
    // Whole values go through int64_t, and the 2^63 bound above keeps that cast defined. So 3.0
    // gives 3 and 100000.0 gives 100000, while 2.5 and 1e20 take the double form, the shortest
    // text that reads back as the same value.
    auto [end, ec] = whole ? std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(v))
                           : std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, ec == std::errc() ? end : buf);
}

// The length of the well-formed UTF-8 sequence starting at s[i], or 0 (overlong forms, surrogates
// and code points above U+10FFFF are not well formed).
size_t utf8_length(std::string_view s, size_t i)
{
    // Reading past the end yields 0, which is not a continuation byte, so a sequence cut off by
    // the end of the string counts as malformed without separate length tests.
    const auto at = [&](size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0; };
    const unsigned char c = at(0);
    const auto tail = [&](size_t k) { return (at(k) & 0xC0) == 0x80; };
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return tail(1) ? 2 : 0;
    // The second byte's range depends on the first: that is what rules out the bad forms.
    const unsigned char lo = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
    // E0 and F0 raise the lower bound to shut out overlong forms, ED lowers the upper one to shut
    // out surrogates, and F4 lowers it to stop at U+10FFFF. For example ED A0 80 would be U+D800,
    // and A0 is above 9F, so it is refused.
    const unsigned char hi = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
    if (at(1) < lo || at(1) > hi) return 0;
    if (c >= 0xE0 && c <= 0xEF) return tail(2) ? 3 : 0;
    if (c >= 0xF0 && c <= 0xF4) return tail(2) && tail(3) ? 4 : 0;
    // Reached by stray continuation bytes, by C0 and C1, and by F5 and above, none of which can
    // start a sequence.
    return 0;
}

// Bytes of a save key may be anything: a byte that is not part of well-formed UTF-8 is written as
// the escape of the code point of the same number, so every line stays valid JSON.
void json_string(std::string& out, std::string_view s)
{
    out += '"';
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t n = utf8_length(s, i);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || n == 0) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out.append(s.substr(i, n));
        }
        i += n == 0 ? 1 : n;
    }
    out += '"';
}

// Appends the save file as an object of sections, each an object of keys. A file that is absent or
// can't be loaded gives {}, so a run that has saved nothing still prints a valid line.
void save_json(std::string& out, const std::filesystem::path& file)
{
    out += '{';
    CSimpleIniA ini(/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false);
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (in && ini.LoadData(text.str()) >= 0) {
        // Collected into sorted maps first, so the output order depends on the names alone and two
        // runs with the same save contents print the same text.
        std::map<std::string, std::map<std::string, std::string>> all;
        CSimpleIniA::TNamesDepend sections;
        ini.GetAllSections(sections);
        for (const auto& sec : sections) {
            CSimpleIniA::TNamesDepend keys;
            ini.GetAllKeys(sec.pItem, keys);
            for (const auto& k : keys) all[sec.pItem][k.pItem] = ini.GetValue(sec.pItem, k.pItem, "");
        }
        bool first_sec = true;
        for (const auto& [sec, keys] : all) {
            if (!first_sec) out += ',';
            first_sec = false;
            json_string(out, sec);
            out += ":{";
            bool first_key = true;
            for (const auto& [k, v] : keys) {
                if (!first_key) out += ',';
                first_key = false;
                json_string(out, k);
                out += ':';
                double d;
                // Whatever the game's own store reads as a number is printed as a JSON number,
                // anything else as a string.
                if (rt::IniStore::parse(v, d))
                    json_number(out, d);
                else
                    json_string(out, v);
            }
            out += '}';
        }
    }
    out += '}';
}

} // namespace

// ---------------------------------------------------------------- parse and check

Parsed parse(std::string_view text)
{
    Scenario s;
    Lines lines;
    int n = 0;
    size_t pos = 0;
    // The condition is <= so that a last line without a newline is read. A text that ends in a
    // newline gives one more, empty line, which parse_line skips. An empty text is therefore a
    // valid scenario made of defaults.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++n;
        try {
            parse_line(s, lines, line, n);
        } catch (const Fault& f) {
            return {std::nullopt, at_line(n, f.text)};
        }
        pos = end + 1;
    }
    // Frames can be compared with the end only after the whole text is read, because the "frames"
    // line may stand below the steps it limits.
    auto late = [&](int frame, int line) {
        return Parsed{std::nullopt,
                      at_line(line, "frame " + std::to_string(frame) + " comes after the last frame (" +
                                        std::to_string(s.frames) + ")")};
    };
    if (s.frames) {
        for (const Step& st : s.steps)
            if (st.frame > s.frames) return late(st.frame, st.line);
        for (auto [frame, line] : lines.prints)
            if (frame > s.frames) return late(frame, line);
    } else if (s.print_every) {
        return {std::nullopt,
                at_line(lines.every, "'print every' needs a 'frames' line to know where to stop")};
    }
    // Looked up by frame as the run goes; within a frame they keep the file's order.
    std::stable_sort(s.steps.begin(), s.steps.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    std::sort(s.prints.begin(), s.prints.end());
    // prints_at() uses a binary search, which needs this order. "print 5 2" and "print 5" together
    // become 2, 5.
    s.prints.erase(std::unique(s.prints.begin(), s.prints.end()), s.prints.end());
    return {std::move(s), {}};
}

// Tests the names in a scenario against what the world has registered and returns the first fault,
// or an empty string. Kinds must be registered by then, including those added by the extra hook,
// which is why boot() runs that hook first.
std::string check(const Scenario& s, rt::World& w)
{
    if (!s.room.empty() && !w.room(s.room)) return at_line(s.room_line, "unknown room '" + s.room + "'");
    auto field_type = [&](const rt::Kind& k, const std::string& field) {
        // Fields are looked up on an instance, so a throwaway one is made from the kind and
        // dropped when the lambda returns.
        std::unique_ptr<rt::Instance> sample = k.make();
        return Access(*sample, field).type;
    };
    for (const Watch& wt : s.watches) {
        const rt::Kind* k = w.kind(wt.kind);
        if (!k) return at_line(wt.line, "unknown kind '" + wt.kind + "'");
        for (const std::string& f : wt.fields)
            if (field_type(*k, f) == Access::Type::none)
                return at_line(wt.line, "unknown field '" + f + "' of " + wt.kind);
    }
    // In the file's order, so the first fault named is the first one written.
    std::vector<const Step*> by_line;
    for (const Step& st : s.steps) by_line.push_back(&st);
    std::sort(by_line.begin(), by_line.end(), [](const Step* a, const Step* b) { return a->line < b->line; });
    for (const Step* step : by_line) {
        const Step& st = *step;
        // The remaining actions name neither a kind nor a field, and parse_step has already
        // checked all they hold.
        if (st.action != Step::Action::set && st.action != Step::Action::create) continue;
        const rt::Kind* k = w.kind(st.kind);
        if (!k) return at_line(st.line, "unknown kind '" + st.kind + "'");
        if (st.action != Step::Action::set) continue;
        Access::Type t = field_type(*k, st.field);
        if (t == Access::Type::none)
            return at_line(st.line, "unknown field '" + st.field + "' of " + st.kind);
        if (!fits(t, st.value))
            return at_line(st.line, "field '" + st.field + "' of " + st.kind + " takes " + type_name(t) +
                                        ", not '" + st.value + "'");
    }
    return {};
}

// Without a "frames" line the run goes to the latest frame named by a print or a step: "print 10"
// and "at 40 tap a" give 40. With nothing named it is 0, and run() prints the state after boot
// without stepping.
int last_frame(const Scenario& s)
{
    if (s.frames) return s.frames;
    int last = 0;
    for (int f : s.prints) last = std::max(last, f);
    for (const Step& st : s.steps) last = std::max(last, st.frame);
    return last;
}

bool prints_at(const Scenario& s, int frame)
{
    // Frame 0 is a multiple of every count, so it is excluded here and shown only when named by a
    // "print" line. With "print every 10" and 25 frames the lines are 10 and 20; frame 25 isn't
    // added.
    if (s.print_every && frame > 0 && frame % s.print_every == 0) return true;
    if (std::binary_search(s.prints.begin(), s.prints.end(), frame)) return true;
    // With nothing asked, the last frame is shown.
    return s.prints.empty() && !s.print_every && frame == last_frame(s);
}

// ---------------------------------------------------------------- running

namespace {
// Carries the fault out of the Game constructor, since the hook that finds it returns nothing. As
// a type of its own it lets boot() catch just this case, while other exceptions pass through.
struct Rejected {
    std::string error;
};
} // namespace

// Returns a game ready for frame 1, or null with the reason in error.
std::unique_ptr<Game> boot(const Scenario& s, std::string& error, const Extra& extra)
{
    Options o;
    o.platform = s.platform;
    o.seed = s.seed;
    o.language = s.language;
    o.save_dir = s.save_dir;
    o.claim_save_dir = true; // as the game does: one process per save folder
    std::vector<rt::Placement> first_room;
    bool elsewhere = false;
    // Runs inside the Game constructor, so the captured locals are still alive, and what it stores
    // in first_room and elsewhere is ready for the code after the constructor returns.
    o.before_start = [&](rt::Engine& e) {
        if (extra) extra(e);
        if (std::string fault = check(s, e.world); !fault.empty()) {
            // The harness made a temporary folder it will not get to remove.
            std::error_code ec;
            if (s.save_dir.empty()) std::filesystem::remove_all(e.ini.folder(), ec);
            throw Rejected{fault};
        }
        if (!s.save_dir.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(s.save_dir, ec);
        }
        rt::Room& first = *e.world.rooms().front();
        elsewhere = !s.room.empty() && s.room != first.name;
        // The placements of the first room are moved out before the world starts, so its instances
        // aren't created on the way to the room the scenario asked for.
        if (elsewhere) first_room = std::exchange(first.placed, {});
    };
    std::unique_ptr<Game> g;
    try {
        g = std::make_unique<Game>(o);
    } catch (const Rejected& r) {
        error = r.error;
        return nullptr;
    }
    if (g->refused()) {
        error = "the save folder " + g->save_dir().string() + " is in use by another copy of the game";
        return nullptr;
    }
    // Developer mode is read when a run starts, so it is set before any room of the scenario.
    if (s.dev) state::mc().dev = 1;
    if (elsewhere) {
        g->world().goto_room(s.room);
        // One frame lets the room change happen before the scenario begins. It isn't counted: the
        // scenario's frame 1 comes after it.
        g->run(1);
        // Put back only after the first room has been left, so that a later visit finds its usual
        // contents.
        g->world().rooms().front()->placed = std::move(first_room);
    }
    return g;
}

// Feeds the engine the input and changes of one frame and must be called just before that frame is
// run. Call it for each frame in turn: a press is let go by the call for the following frame, so
// skipping that one would leave the button down. Returned notes are messages for the user and
// don't stop the run.
std::vector<std::string> apply(const Scenario& s, Game& g, int frame)
{
    std::vector<std::string> notes;
    rt::Input& in = g.engine().input;
    auto set_button = [&](const Button& b, bool down) {
        switch (b.device) {
        case Button::Device::key:
            in.key(static_cast<rt::Key>(b.code), down);
            break;
        case Button::Device::mouse:
            in.mouse_button(static_cast<rt::MouseButton>(b.code), down);
            break;
        case Button::Device::pad:
            in.pad_button(static_cast<rt::PadButton>(b.code), down);
            break;
        }
    };
    auto at_frame = [&](int f) {
        struct ByFrame {
            bool operator()(const Step& st, int f) const { return st.frame < f; }
            bool operator()(int f, const Step& st) const { return f < st.frame; }
        };
        // Relies on the steps being sorted by frame, as parse() leaves them. A frame without steps
        // gives an empty span, as does frame 0, which the first call asks for.
        auto [from, to] = std::equal_range(s.steps.begin(), s.steps.end(), f, ByFrame{});
        return std::span<const Step>(from, to);
    };
    // A press lasts exactly one frame: let go before the next one.
    for (const Step& st : at_frame(frame - 1))
        if (st.action == Step::Action::press) set_button(st.button, false);
    for (const Step& st : at_frame(frame)) {
        using A = Step::Action;
        switch (st.action) {
        case A::hold:
        case A::press:
            // Holds and presses look alike at this point; the difference is the release made above
            // on the next frame. Since that comes first, "at 5 press a" and "at 6 press a" send
            // down, then up and down again, two separate presses.
            set_button(st.button, true);
            break;
        case A::release:
            set_button(st.button, false);
            break;
        case A::tap:
            set_button(st.button, true);
            set_button(st.button, false);
            break;
        case A::click:
            g.click(st.x, st.y);
            break;
        case A::mouse:
            g.mouse_move(st.x, st.y);
            break;
        case A::touch:
            in.touch(st.point, true, st.x, st.y);
            break;
        case A::lift:
            // The release is sent at the point's present position, because "up" carries no
            // coordinates of its own.
            in.touch(st.point, false, in.touch_x(st.point), in.touch_y(st.point));
            break;
        case A::create:
            g.world().create(st.kind, st.x, st.y);
            break;
        case A::set: {
            // The value goes to all instances found, not just the first. Finding none is only
            // noted, since whether one exists at that frame depends on how the game went.
            std::vector<rt::Instance*> all = g.all(st.kind);
            if (all.empty())
                notes.push_back(
                    at_line(st.line, "no " + st.kind + " to set at frame " + std::to_string(frame)));
            for (rt::Instance* i : all) {
                // The constructor does the writing; the object itself isn't used afterwards.
                Access written(*i, st.field, &st.value);
            }
            break;
        }
        }
    }
    return notes;
}

// Builds one line of output without the final newline. It isn't a pure read: it flushes the store
// to disk and empties the sounds list, so a second call for the same frame would show no sounds.
std::string state_json(const Scenario& s, Game& g, int frame, std::vector<std::string>& sounds)
{
    std::string out = "{\"frame\":";
    json_number(out, frame);
    out += ",\"room\":";
    json_string(out, g.room());
    out += ",\"instances\":[";
    rt::World& w = g.world();
    std::vector<std::pair<const rt::Kind*, const Watch*>> watches;
    for (const Watch& wt : s.watches) watches.emplace_back(w.kind(wt.kind), &wt);
    bool first = true;
    for (rt::Instance* i : w.all()) {
        if (!first) out += ',';
        first = false;
        out += "{\"kind\":";
        json_string(out, i->kind->name());
        out += ",\"id\":";
        json_number(out, static_cast<double>(i->id));
        out += ",\"x\":";
        json_number(out, i->x);
        out += ",\"y\":";
        json_number(out, i->y);
        // Names already written for this instance. The four standard fields are entered from the
        // start, and several "show" lines can match one instance through its kind and a parent
        // kind, so without this a key could appear twice in the object.
        std::set<std::string> done = {"kind", "id", "x", "y"};
        for (const auto& [k, wt] : watches) {
            if (!k || !i->is(*k)) continue;
            for (const std::string& f : wt->fields) {
                if (!done.insert(f).second) continue;
                Access a(*i, f);
                out += ',';
                json_string(out, f);
                out += ':';
                if (a.type == Access::Type::text)
                    json_string(out, a.text);
                else if (a.type == Access::Type::flag)
                    out += a.number != 0 ? "true" : "false";
                else
                    json_number(out, a.number);
            }
        }
        out += '}';
    }
    out += "],\"save\":";
    // The save is read back from disk below, so pending changes must be written out first or the
    // line would show an older state.
    g.engine().ini.flush();
    save_json(out, g.save_dir() / Game::kSaveFile);
    out += ",\"sounds\":[";
    first = true;
    for (const std::string& name : sounds) {
        if (!first) out += ',';
        first = false;
        json_string(out, name);
    }
    sounds.clear();
    out += "]}";
    return out;
}

// Returns 2 when the game couldn't be booted and 0 otherwise; notes from apply() go to err without
// changing the result.
int run(const Scenario& s, std::ostream& out, std::ostream& err, const Extra& extra)
{
    std::string error;
    std::unique_ptr<Game> g = boot(s, error, extra);
    if (!g) {
        err << error << '\n';
        return 2;
    }
    // The names of the sounds started since the last line printed: all the run keeps of its audio.
    std::vector<std::string> sounds;
    auto take_sounds = [&] {
        for (std::string& name : g->sounds_started()) sounds.push_back(std::move(name));
        g->clear_sounds();
    };
    // Sounds from the boot, including the extra frame spent on changing rooms, are gathered here
    // and belong to the first line printed.
    take_sounds();
    if (prints_at(s, 0)) out << state_json(s, *g, 0, sounds) << '\n';
    int last = last_frame(s);
    // Stops early when the game ends itself, and frames after that print nothing even if they were
    // asked for.
    for (int f = 1; f <= last && !g->world().ended(); ++f) {
        for (const std::string& note : apply(s, *g, f)) err << note << '\n';
        g->run(1);
        // Taken after each frame, printed or not, so a line lists the sounds of all frames since
        // the line before. With "print every 10" the line for 20 covers frames 11 to 20.
        take_sounds();
        if (prints_at(s, f)) out << state_json(s, *g, f, sounds) << '\n';
    }
    return 0;
}

// A text that doesn't parse gives the same result, 2, as one refused at boot, so a caller sees one
// code for any scenario that couldn't start.
int run_text(std::string_view text, std::ostream& out, std::ostream& err, const Extra& extra)
{
    Parsed p = parse(text);
    if (!p.scenario) {
        err << p.error << '\n';
        return 2;
    }
    return run(*p.scenario, out, err, extra);
}

} // namespace harness
