#include "run/director.hpp"

#include "run/dev_tools.hpp"
#include "run/level_piece.hpp"
#include "run/props.hpp"
#include "run/slots.hpp"
#include "runtime/engine.hpp"
#include "state/master_controller.hpp"

#include <stdexcept>

namespace run {

namespace {

// One row per block of ten slots, in the notation of the design: NN a regular pool, L the lift,
// B1..B5 a boss, A any boss, F the final boss, - nothing.
constexpr const char* kEasy[] = {
    "-  02 01 02 L  01 02 03 01 B1",
    "01 02 03 01 L  02 03 04 01 B2",
    "02 03 04 02 L  03 04 05 01 B3",
};
constexpr const char* kMedium[] = {
    "02 03 04 02 L  03 04 05 02 B1", "03 04 05 03 L  04 05 06 03 B2", "04 05 06 03 L  05 06 07 04 B3",
    "05 06 07 05 L  06 07 08 06 B4", "06 07 08 06 L  07 08 09 06 B5",
};
constexpr const char* kHard[] = {
    "04 05 06 03 L  05 06 07 04 B2", "05 06 07 05 L  06 07 08 06 B3", "06 07 08 06 L  07 08 09 06 B4",
    "07 08 09 07 L  08 09 10 07 B5", "08 09 10 08 L  09 10 10 01 F",
};
constexpr const char* kEndless[] = {
    "-  02 03 01 L  02 03 04 01 B1", "02 03 04 02 L  03 04 05 02 B2", "03 04 05 03 L  04 05 06 03 B3",
    "04 05 06 03 L  05 06 07 04 B4", "05 06 07 05 L  06 07 08 06 B5", "06 07 08 06 L  07 08 09 06 A",
    "07 08 09 07 L  08 09 10 07 A",  "08 09 10 08 L  09 10 10 08 A",
};

template <size_t N> std::vector<std::string> table(const char* const (&rows)[N])
{
    std::vector<std::string> out;
    for (const char* r : rows)
        for (std::string& s : parse_slot_row(r)) out.push_back(std::move(s));
    return out;
}

constexpr const char* kDirectors[] = {"oc_easy", "oc_medium", "oc_hard",
                                      "oc_endless"}; // by runner_difficulty

} // namespace

std::vector<std::string> parse_slot_row(std::string_view row)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < row.size()) {
        while (i < row.size() && row[i] == ' ') ++i;
        size_t j = i;
        while (j < row.size() && row[j] != ' ') ++j;
        if (j == i) break;
        std::string_view w = row.substr(i, j - i);
        i = j;
        if (w == "-")
            out.emplace_back();
        else if (w == "L")
            out.emplace_back("oc_trans_01");
        else if (w == "A")
            out.emplace_back("oc_boss_all");
        else if (w == "F")
            out.emplace_back("oc_boss_final");
        else if (w.size() == 2 && w[0] == 'B')
            out.push_back("oc_boss_0" + std::string(1, w[1]));
        else
            out.push_back("oc_spawn_" + std::string(w));
    }
    return out;
}

const DirectorDef& director_def(std::string_view kind)
{
    static const DirectorDef easy{1, Counting::on_start, table(kEasy), 30, -1, -1};
    static const DirectorDef medium{0, Counting::on_free_frame, table(kMedium), 50, -1, -1};
    static const DirectorDef hard{0, Counting::on_free_frame, table(kHard), -1, -1, -1};
    static const DirectorDef endless{1, Counting::on_free_frame, table(kEndless), -1, 80, 60};
    if (kind == "oc_easy") return easy;
    if (kind == "oc_medium") return medium;
    if (kind == "oc_hard") return hard;
    if (kind == "oc_endless") return endless;
    throw std::logic_error("no director " + std::string(kind));
}

const DirectorDef* lvl_marker::director() const
{
    return is(MarkerRole::director) ? role()->director : nullptr;
}

bool lvl_marker::spot_free() const
{
    return meeting<lvl_parent>(x, y) == nullptr;
}

bool lvl_marker::place_if_free(std::string_view piece)
{
    if (piece.empty() || !spot_free()) return false;
    return state::create_named(piece, x - 3, y) != nullptr;
}

void lvl_marker::on_create()
{
    rt::World& w = rt::world();
    if (is(MarkerRole::tester)) {
        lvl = -6; // the tanuki arena first
        return;
    }
    if (is(MarkerRole::legacy)) {
        lvl = 0;
        countdown = 1;
        boss_req = 10;
        const state::master_controller* m = state::mc_if_present();
        // The legacy generator hands over to the tester as it stands: lvl 0 places lvl_b01 first.
        if (m && m->dev == 1) {
            create_dev_tools();
            w.change_kind(*this, w.kind_or_throw(kTesterKind), false);
        }
        return;
    }
    if (const DirectorDef* d = director()) {
        lvl = 0;
        countdown = d->start_count;
        return;
    }
    lvl = 0;
    countdown = 1;
    const state::master_controller* m = state::mc_if_present();
    int difficulty = m ? m->runner_difficulty : 0;
    if (difficulty >= 1 && difficulty <= 4)
        w.change_kind(*this, w.kind_or_throw(kDirectors[difficulty - 1]), true);
    if (m && m->dev == 1) {
        create_dev_tools();
        // The tester takes the director's place: no slot table runs in a developer run.
        w.change_kind(*this, w.kind_or_throw(kTesterKind), true);
    }
}

void lvl_marker::on_key_pressed()
{
    if (is(MarkerRole::tester) && rt::input().pressed(rt::Key::p)) heal_robots();
}

void lvl_marker::on_step()
{
    if (const DirectorDef* d = director())
        director_step(*d);
    else if (is(MarkerRole::tester))
        tester_step();
    else if (is(MarkerRole::legacy))
        legacy_step();
}

void lvl_marker::director_step(const DirectorDef& d)
{
    rt::World& w = rt::world();
    auto start_slot = [&](int k) {
        if (k < 0 || k >= static_cast<int>(d.slots.size()) || d.slots[k].empty()) return false;
        // The slot object makes its piece inside this call, so the spot is covered at once.
        w.create(w.kind_or_throw(d.slots[k]), x, y);
        const int next = k + 1 == d.loop_from ? d.loop_to : k + 1;
        if (next < static_cast<int>(d.slots.size()) && !d.slots[next].empty()) paint_ahead(d.slots[next]);
        return true;
    };
    if (d.counting == Counting::on_start) {
        if (spot_free() && start_slot(countdown)) ++countdown;
    } else if (spot_free()) {
        // ENDLESS goes back to the start of its lap only in a free frame, so the count rests at 80
        // while the last slot's piece covers the spot.
        if (countdown == d.loop_from) countdown = d.loop_to;
        start_slot(countdown);
        ++countdown;
    }
    if (d.end_count >= 0 && countdown == d.end_count && piece_count() == 1) {
        state::create_named("lvl_x01", x, y);
        rt::world().create<lvl_x01_bg>(x, y);
        rt::world().create<teleporter>(0, 0);
        countdown = d.end_count + 1;
    }
}

void lvl_marker::tester_step()
{
    place_if_free(tester_piece(lvl));
}

void lvl_marker::legacy_step()
{
    rt::Random& r = rt::rng();
    lvl = static_cast<int>(r.irandom(49));
    boss = static_cast<int>(r.irandom(4));
    trans = static_cast<int>(r.irandom(1));
    // Each step tests the spot anew and a passing step raises the count even when it names no
    // piece (arena value 0), so the later steps of the frame see the new count.
    if (spot_free() && countdown % boss_req == 0) {
        place_if_free(legacy_arena(boss));
        ++countdown;
    }
    if (spot_free() && countdown % (boss_req / 2) == 0) {
        place_if_free(legacy_lift(trans));
        ++countdown;
    }
    if (spot_free()) {
        place_if_free(legacy_regular(lvl));
        ++countdown;
    }
}

void lvl_marker::fields(rt::Fields& f)
{
    rt::Instance::fields(f);
    f.field("countdown", countdown);
    f.field("lvl", lvl);
    f.field("boss", boss);
    f.field("trans", trans);
    f.field("boss_req", boss_req);
}

} // namespace run
