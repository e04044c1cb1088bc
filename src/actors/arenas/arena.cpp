// The arena behaviour every boss fight shares, and the row of each arena.
#include "actors/arenas/arena.hpp"

#include "actors/bosses/boss.hpp"
#include "actors/bosses/chirizuka.hpp"
#include "actors/bosses/jorogumo.hpp"
#include "actors/bosses/kappa.hpp"
#include "actors/bosses/kirin.hpp"
#include "actors/bosses/menreiki.hpp"
#include "actors/bosses/mokumokuren.hpp"
#include "actors/bosses/oni_tank.hpp"
#include "actors/bosses/tanuki.hpp"
#include "actors/bosses/wanyudo.hpp"
#include "actors/bosses/yamajiji.hpp"
#include "art/terrain.hpp"
#include "player/robot.hpp"
#include "runtime/engine.hpp"
#include "state/codes.hpp"

#include <memory>

namespace actors {

namespace {

// Turns a table of rows into level pieces that scroll in and, where the row names a boss, halt,
// wake it and scroll on once it is beaten. On creation an arena sets out its row's contents and
// gives its id to the boss parts among them. The step handler tests for the halt and the end-step
// handler does the moving, so the test sees the position left by the previous frame. A boss ends
// its fight by calling boss_beaten() through that id, which enters the won phase. Registration
// hangs each row on its kind, where row() reads it back.
constexpr double kDepthArena = 30;    // as every level piece
constexpr double kDepthBackdrop = 58; // behind the panels and pieces, in front of the town

// The standard set every arena but two sets out, around its boss.
constexpr ArenaContent kOctet{"octet", 896, 173};
constexpr ArenaContent kLamp{"lamp", 112, 176};
// The kappa's row leaves out kPanelC and kOctet because lvl_z_kappa::while_won() sets them out
// later at the same offsets, 864, 144 and 896, 173. Those numbers are written out there, so a
// change here has to be repeated.
constexpr ArenaContent kPanelA{"pannel", 32, 144}, kPanelB{"pannel", 128, 144}, kPanelC{"pannel", 864, 144};

// The order of the result is the order of creation. For the oni tank it gives octet, tank_wheels,
// lamp, the three panels, tank_wall and last oni_tank_bg.
std::vector<ArenaContent> standard(std::initializer_list<ArenaContent> boss, const char* background,
                                   std::initializer_list<ArenaContent> before_bg = {})
{
    std::vector<ArenaContent> out{kOctet};
    out.insert(out.end(), boss);
    out.insert(out.end(), {kLamp, kPanelA, kPanelB, kPanelC});
    out.insert(out.end(), before_bg);
    out.push_back({background, 0, 0});
    return out;
}

// Which arena each backdrop keeps to.
struct Backdrop {
    const char* kind;
    // Looked up by kind name in every end step, so no pointer to an arena is kept that could
    // outlive it.
    const char* follows;
};
constexpr Backdrop kBackdrops[] = {
    {"wanyudo_bg", "lvl_z_wanyudo"},
    {"oni_tank_bg", "lvl_z_oni_tank"},
    {"moku_bg_sprite", "lvl_z_mokumokuren"},
    {"tanuki_bg", "lvl_z_tanuki"},
    {"kappa_bg", "lvl_z_kappa"},
    {"yamajiji_bg", "lvl_z_yamajiji"},
    {"joro_bg", "lvl_z_jorogumo"},
    {"kirin_bg", "lvl_z_kirin"},
    {"menreiki_bg", "lvl_z_menreiki"},
    {"chirizuka_bg", "lvl_z_chirizuka"},
};

} // namespace

// Built on the first call and kept from then on. A boss field holds the address of the kind's
// `registered` pointer, not its value, so the table may be built before the boss kinds are
// registered. The order of the rows matters: banner() uses a row's index as its rank, so with the
// kappa (5) and the jorogumo (7) both in play the jorogumo is named.
const std::vector<ArenaRow>& arena_rows()
{
    static const std::vector<ArenaRow> rows = {
        {.kind = "lvl_z_wanyudo",
         .image = "z_wanyudo",
         .contents = standard({{"wanyudo_mask", 690, 144}}, "wanyudo_bg"),
         .boss = &wanyudo_mask::registered,
         .banner = "wanyudo_txt",
         .repeats_halt = true},
        {.kind = "lvl_z_oni_tank",
         .image = "z_oni_tank",
         .contents = standard({{"tank_wheels", 792, 208}}, "oni_tank_bg", {{"tank_wall", 768, 144}}),
         .boss = &tank_wheels::registered,
         .banner = "onitank_txt",
         .repeats_halt = true},
        // No boss fights here: it scrolls through.
        {.kind = "lvl_z_raijin", .image = "z_raijin", .contents = standard({}, "wanyudo_bg")},
        {.kind = "lvl_z_mokumokuren",
         .image = "z_mokumokuren",
         .contents = standard({}, "moku_bg_sprite"),
         .boss = &moku_screen::registered,
         .banner = "mokumokuren_txt",
         .boss_made_at_halt = true},
        {.kind = "lvl_z_tanuki",
         .image = "z_tanuki",
         .contents = standard({}, "tanuki_bg", {{"tanuki_body", 496, -200}}),
         .boss = &tanuki_body::registered,
         .banner = "tanuki_txt"},
        {.kind = "lvl_z_kappa",
         .image = "z_kappa",
         .contents = {kLamp,
                      kPanelA,
                      kPanelB,
                      {"kappa_bg", 0, 0},
                      {"kappa_body", 912, 64},
                      {"kappa_water", 0, 0, true}},
         .boss = &kappa_body::registered,
         .banner = "kappa_txt",
         .needs_robot = true},
        {.kind = "lvl_z_yamajiji",
         .image = "z_yamajijii",
         .contents = standard({{"yamajiji", 664, 64}, {"yama_floor", 256, 256}, {"yama_track", 368, 256}},
                              "yamajiji_bg"),
         .boss = &yamajiji::registered,
         .banner = "yamajiji_txt",
         .halt_x = -253,
         .repeats_halt = true,
         .stands_robot = false,
         .coins_follow_on = true},
        {.kind = "lvl_z_jorogumo",
         .image = "z_jorogumo",
         .contents = standard({{"joro_mask", 624, -88}}, "joro_bg"),
         .boss = &joro_mask::registered,
         .banner = "jorogumo_txt",
         .needs_robot = true,
         .intro = true,
         .coins_follow_on = true},
        {.kind = "lvl_z_kirin",
         .image = "z_kirin",
         .contents = standard({{"kirin_body", 464, 256}}, "kirin_bg"),
         .boss = &kirin_body::registered,
         .banner = "kirin_txt",
         .needs_robot = true,
         .intro = true,
         .coins_follow_on = true},
        {.kind = "lvl_z_menreiki",
         .image = "z_menreiki",
         .contents = standard({{"menreiki_parent", 1000, 0, true},
                               {"menreiki_y_mask", 0, 0},
                               {"menreiki_b_mask", 0, 0},
                               {"menreiki_r_mask", 656, 112}},
                              "menreiki_bg"),
         .boss = &menreiki_parent::registered,
         .banner = "menreiki_txt",
         .needs_robot = true,
         .intro = true},
        {.kind = "lvl_z_chirizuka",
         .image = "z_chirizuka",
         .contents = {kLamp,
                      kPanelA,
                      kPanelB,
                      {"chirizuka_bg", 0, 0},
                      {"chirizuka_box", 448, on_arena(224), true},
                      {"chirizuka_lid", 448, on_arena(224), true},
                      {"chirizuka_handle", 448, on_arena(224), true}},
         .boss = &chirizuka_box::registered,
         .banner = "chirizuka_txt"},
    };
    return rows;
}

// Compares the text of the names, not the pointers, and gives nullptr for a kind that has no row.
const ArenaRow* arena_row(std::string_view kind)
{
    for (const ArenaRow& r : arena_rows())
        if (kind == r.kind) return &r;
    return nullptr;
}

// ---- the shared behaviour

void arena::on_create()
{
    enter(Arena::scrolling_in);
    // Whatever is newer than the last instance listed here was made by create_contents(), directly
    // or in a content's own creation handler. This relies on all() listing instances in creation
    // order.
    const std::vector<rt::Instance*> before = rt::world().all();
    create_contents();
    share_with_made_since(before.empty() ? 0 : before.back()->order);
}

void arena::create_contents()
{
    // Read the position once: a content that moves itself must not move the rest.
    const double ox = x, oy = y;
    // A room content ignores the arena's position: menreiki_parent goes to room x 1000 wherever
    // the arena is, while joro_mask goes to the arena's x + 624.
    for (const ArenaContent& c : row().contents)
        state::create_named(c.kind, c.room ? c.dx : ox + c.dx, c.room ? c.dy : oy + c.dy);
}

// Only instances that are also an ArenaLink take the id, so lamps, panels and the like pass
// through untouched. The comparison is strict, which keeps the instance that gave the mark, and
// the parts of an earlier arena, out of it.
void arena::share_with_made_since(uint64_t after) const
{
    for (rt::Instance* i : rt::world().all())
        if (auto* link = dynamic_cast<ArenaLink*>(i); link && i->order > after) link->arena_id = id;
}

ArenaBoss* arena::boss() const
{
    const KindRef k = row().boss;
    // Two pointers are tested: the row may name no boss, and the kind it names may not be
    // registered yet. The cast below turns a missing instance into nullptr as well.
    rt::Instance* b = k && *k ? rt::world().first(**k) : nullptr;
    return dynamic_cast<ArenaBoss*>(b);
}

void arena::on_step()
{
    if (!state::touches(*this, "keep_zone")) destroy(); // the rest of this frame still runs
    // Runs ahead of the halt test, so an override sees the phase as the last frame left it.
    before_halt_test();
    // Tests for at or past the line, not equality, since a scroll step may jump over it. At x -256
    // a point 792 along the arena lies at room x 536.
    if (x <= row().halt_x && halt_guard()) {
        enter(Arena::fight);
        halt_actions();
    }
    // Tested after the halt, so a win that came since the last step is acted on here in the same
    // frame.
    if (phase() == Arena::won) while_won();
}

bool arena::halt_guard() const
{
    const ArenaRow& r = row();
    if (!r.boss) return false;
    // For a row that halts once, `activate` carries the phase number, and entering the fight
    // closes this test for the following frames.
    if (!r.repeats_halt) return activate <= 0 && (!r.needs_robot || robot());
    const ArenaBoss* b = boss();
    // The won test is needed because x is still past halt_x after the win; without it a boss part
    // that still stands would pull the arena back into the fight.
    return b && rt::world().count(**r.boss) == 1 && b->parts_stand() && phase() != Arena::won;
}

// With repeats_halt this runs in every frame of the fight, so on_arena_halt() must bear repeated
// calls. A row should not join repeats_halt with intro, which would make a new bossintro each
// frame, nor with boss_made_at_halt, whose boss the guard would wait for in vain.
void arena::halt_actions()
{
    const ArenaRow& r = row();
    if (r.boss_made_at_halt && *r.boss) {
        const std::vector<rt::Instance*> before = rt::world().all();
        rt::world().create(**r.boss, x, y);
        // Must come before on_arena_halt(), so that the new boss already knows its arena when it
        // is woken.
        share_with_made_since(before.empty() ? 0 : before.back()->order);
    }
    if (ArenaBoss* b = boss()) b->on_arena_halt();
    if (r.stands_robot)
        if (auto* g = rt::world().first<player::giga>()) g->run = 0;
    // Made directly, without the death test of start_fight_intro(); the rows with an intro also
    // set needs_robot, so they do not halt without a robot.
    if (r.intro) rt::world().create<bossintro>(0, 0);
}

void arena::while_won()
{
    if (auto* g = rt::world().first<player::giga>()) g->run = 1;
}

void arena::on_end_step()
{
    // The fight phase is the one in which the base scrolls() is false, and that alone holds the
    // arena still.
    if (scrolls()) x -= run::kScroll;
    if (phase() == Arena::won) {
        if (row().coins_follow_on) {
            if (auto* g = rt::world().first<player::giga>()) g->run = 1;
            // Set going at the scroll's pace, not carried: a coin also moves by its own speed.
            state::each_of("mon_boss", [](rt::Instance& c) { c.hspeed = -run::kScroll; });
        }
        // Called after the move, so that parts placed from x and y here, such as the yamajiji's
        // track, land on this frame's position instead of trailing by one scroll step.
        while_won_end();
    }
    after_move();
}

// ---- backdrops and drums

void arena_bg::on_end_step()
{
    const auto* follows = kind->data_as<Backdrop>();
    // The raijin's arena also sets out wanyudo_bg, which takes the second branch as long as no
    // lvl_z_wanyudo exists.
    if (rt::Instance* a = follows ? state::first_of(follows->follows) : nullptr) {
        // An arena at x -256 puts its backdrop at -256 + 240 = -16.
        x = a->x + kBgDx;
        y = a->y + kBgDy;
        placed = true;
    } else {
        // Without its arena it keeps pace with the scroll, so it leaves the room like a piece.
        x -= run::kScroll;
    }
}

void arena_bg::on_outside_room()
{
    // A backdrop not yet armed is kept, because it may be set out beyond the room's edge before it
    // scrolls in.
    if (activate == run::kActive) destroy();
}

void arena_bg::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("activate", activate);
}

void raijin_drum::on_create()
{
    blend = rt::kWhite;
    alpha = 0;
    alph = 0;
    const std::string& n = kind->name();
    // Reads the last two characters of the kind's name, so a drum's name must end in two digits;
    // std::stoi throws if it finds none. raijin_drum01 starts at angle 0, raijin_drum07 at 180 and
    // raijin_drum12 at 330.
    const int number = std::stoi(n.substr(n.size() - 2));
    ani = 30 * (number - 1);
}

void raijin_drum::on_step()
{
    angle = ani;
    xscale = yscale = 1;
    // alph grows by 0.5 a frame and reaches 100 after 200 frames; it goes on growing, so the value
    // is capped at 1.
    alpha = std::min(1.0, alph / 100);
    ani += 1;
    if (ani >= 359) ani = 0; // a turn every 359 frames
    alph += 0.5;
}

void raijin_drum::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
    f.field("alph", alph);
}

void register_arenas(rt::World& w)
{
    // The ground is flat from end to end at the run's ground line (local y 256), so the robot
    // crosses the whole arena before and after the fight; the top row is solid and undrawn, so
    // the director waits while an arena halts over its spot.
    constexpr int kCols = 60, kRows = 21, kGroundRow = 16;
    // Row 0 is the solid undrawn top, rows 1 to 15 are open and rows 16 to 20 are ground. Row 16
    // at y 256 means cells of 16, so 60 columns span 960.
    std::vector<std::string> grid{std::string(kCols, '=')};
    for (int r = 1; r < kRows; ++r) grid.push_back(std::string(kCols, r < kGroundRow ? '.' : '#'));
    // The kappa's is a pier over the water: the same deck, on posts.
    std::vector<std::string> pier = grid;
    // Starts one row below the deck to leave the deck whole. The posts stand in columns 3, 11, 19
    // and so on up to 59.
    for (int r = kGroundRow + 1; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) pier[r][c] = c % 8 == 3 ? '#' : '.';
    for (const ArenaRow& r : arena_rows())
        art::add_terrain(w.engine().assets, r.image, std::string_view(r.kind) == "lvl_z_kappa" ? pier : grid,
                         0);

    for (const Backdrop& b : kBackdrops)
        w.add_data<arena_bg>({.name = b.kind, .image = b.kind, .depth = kDepthBackdrop}, b)
            .collides("activate_zone", &arena_bg::on_activate_zone);

    // The common parent that the row kinds name. It carries no row of its own, and row() needs
    // one, so it is not a kind to create.
    w.add<arena>({.name = "arena", .depth = kDepthArena, .solid = true, .visible = false});
    for (const ArenaRow& r : arena_rows()) {
        const rt::KindDef def{
            .name = r.kind, .image = r.image, .parent = "arena", .depth = kDepthArena, .solid = true};
        const std::string_view k = r.kind;
        // These names must match the rows' kinds exactly: one that does not falls through to the
        // plain arena and loses its overrides without any error.
        if (k == "lvl_z_oni_tank")
            w.add_data<lvl_z_oni_tank>(def, r);
        else if (k == "lvl_z_kappa")
            w.add_data<lvl_z_kappa>(def, r);
        else if (k == "lvl_z_yamajiji")
            w.add_data<lvl_z_yamajiji>(def, r);
        else if (k == "lvl_z_menreiki")
            w.add_data<lvl_z_menreiki>(def, r);
        else if (k == "lvl_z_chirizuka")
            w.add_data<lvl_z_chirizuka>(def, r);
        else
            w.add_data<arena>(def, r);
    }

    for (int n = 1; n <= 12; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "raijin_drum%02d", n);
        // One less than the backdrops' depth, which draws the drums just in front of them.
        w.add_data<raijin_drum>({.name = name, .image = name, .depth = kDepthBackdrop - 1}, nullptr);
    }
}

} // namespace actors
