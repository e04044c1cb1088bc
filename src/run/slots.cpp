/*
 * Holds the pools of level pieces and draws from them. A slot_spawner picks one entry in its
 * creation handler, creates that piece and destroys itself, so it never waits for a step.
 * paint_ahead() reads the same pools earlier, to have oversized pictures painted before a draw may
 * need them. Entries are kind names, looked up in the world only when used.
 */
#include "run/slots.hpp"

#include "run/level_piece.hpp"
#include "runtime/engine.hpp"

#include <stdexcept>

namespace run {

namespace {

std::vector<std::string> pieces(std::initializer_list<int> numbers)
{
    std::vector<std::string> out;
    // Pads to two digits: 2 becomes "lvl_b02" and 51 becomes "lvl_b51".
    for (int n : numbers) out.push_back((n < 10 ? "lvl_b0" : "lvl_b") + std::to_string(n));
    return out;
}

std::vector<std::string> arenas(std::initializer_list<const char*> bosses)
{
    std::vector<std::string> out;
    for (const char* b : bosses) out.push_back(std::string("lvl_z_") + b);
    return out;
}

} // namespace

// An entry's position is its draw value, so reordering a pool changes which piece a given draw
// yields. The table is built once, on the first call, and references to it stay valid.
const std::vector<SlotTable>& slot_tables()
{
    // The draw order is the pools' own, not the piece numbers' (08 ends with b29; 10 has b42 before b34).
    static const std::vector<SlotTable> all = {
        {"oc_spawn_01", {pieces({2, 7, 51, 52, 54, 55, 56, 57})}},
        {"oc_spawn_02", {pieces({53, 58, 59, 60, 61, 62, 63, 64})}},
        {"oc_spawn_03", {pieces({5, 11, 23, 41, 43, 65, 66, 67})}},
        {"oc_spawn_04", {pieces({4, 8, 12, 13, 15, 16, 31, 46, 48})}},
        {"oc_spawn_05", {pieces({1, 3, 6, 22, 25, 33, 35, 37, 39})}},
        {"oc_spawn_06", {pieces({44, 68, 69, 70, 72, 73, 74, 75})}},
        {"oc_spawn_07", {pieces({10, 28, 30, 32, 45, 50, 76, 78})}},
        {"oc_spawn_08", {pieces({9, 24, 27, 36, 38, 40, 47, 49, 29})}},
        {"oc_spawn_09", {pieces({14, 19, 20, 77, 79, 80, 81, 82})}},
        {"oc_spawn_10", {pieces({17, 18, 21, 26, 42, 34, 71})}},
        {"oc_trans_01", {{"lvl_y01", "lvl_y02"}}},
        {"oc_boss_01", {arenas({"jorogumo", "kirin"})}},
        {"oc_boss_02", {arenas({"tanuki", "kappa"})}},
        {"oc_boss_03", {arenas({"mokumokuren", "oni_tank"})}},
        {"oc_boss_04", {arenas({"yamajiji", "menreiki"})}},
        {"oc_boss_05", {arenas({"wanyudo"})}},
        {"oc_boss_all",
         {arenas({"jorogumo", "kirin", "tanuki", "mokumokuren", "oni_tank", "kappa", "yamajiji", "menreiki",
                  "wanyudo"})}},
        {"oc_boss_final", {arenas({"chirizuka"})}},
    };
    return all;
}

void paint_ahead(std::string_view slot)
{
    // A lift and its shaft are eight screens of pixels each; a piece or an arena, about two, is
    // painted in time as it comes in.
    constexpr int64_t kPaintAheadFrom = int64_t{4} * rt::kScreenW * rt::kScreenH;
    rt::World& w = rt::world();
    const rt::Kind* k = w.kind(slot);
    const SlotPool* pool = k ? k->data_as<SlotPool>() : nullptr;
    // An unknown slot name or a kind without a pool is ignored here, whereas a bad entry in a pool
    // makes the spawner throw.
    if (!pool) return;
    for (const std::string& piece : pool->entries)
        for (const std::string& name : {piece, piece + "_bg"}) { // a piece's backdrop, where it has one
            // Entry "lvl_y01" is tried as "lvl_y01" and "lvl_y01_bg"; a name with no kind or no
            // image is skipped.
            const rt::Kind* shown = w.kind(name);
            const rt::Image* im = shown ? rt::assets().image(shown->image()) : nullptr;
            if (im && static_cast<int64_t>(im->w) * im->h > kPaintAheadFrom)
                rt::draw().paint_ahead(shown->image());
        }
}

void slot_spawner::on_create()
{
    rt::World& w = rt::world();
    const SlotPool* pool = kind->data_as<SlotPool>();
    int n = pool ? static_cast<int>(pool->entries.size()) : 0;
    // irandom includes its upper bound, hence n - 1: oc_trans_01 has two entries, so the draw is 0
    // or 1, and 1 gives "lvl_y02".
    if (n > 0) lvl = rt::rng().irandom(n - 1);
    if (n > 0) {
        const std::string& drawn = pool->entries[static_cast<size_t>(lvl)];
        const rt::Kind* piece = w.kind(drawn);
        if (!piece) throw std::logic_error(kind->name() + " draws " + drawn + ", which no kind is");
        w.create(*piece, x - 3, y);
    }
    // Also reached with an empty pool, where the slot goes away without creating a piece.
    destroy();
}

void slot_spawner::fields(rt::Fields& f)
{
    rt::Instance::fields(f);
    f.field("lvl", lvl);
}

} // namespace run
