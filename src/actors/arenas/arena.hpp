// The boss arenas: level pieces that halt the scroll while their boss fights and let it go on
// once the boss is beaten. One behaviour, driven by a row per arena; the arenas that do more
// than the row says override its hooks.
#pragma once

#include "actors/bosses/boss.hpp"
#include "run/level_piece.hpp"
#include "run/targets.hpp"

#include <string_view>
#include <vector>

namespace actors {

struct ArenaContent {
    const char* kind;
    double dx = 0, dy = 0;
    bool room = false; // at that position of the room, not from the arena
};

// A kind by its class: `&tanuki_body::registered`, read once the kinds are registered.
using KindRef = const rt::Kind* const*;

struct ArenaRow {
    const char* kind;                   // "lvl_z_jorogumo"
    const char* image;                  // its terrain
    std::vector<ArenaContent> contents; // in creation order, its background among them
    KindRef boss = nullptr;             // the part the halt wakes; none: the arena never halts
    const char* banner = nullptr;       // the boss's name, as the intro shows it
    bool boss_made_at_halt = false;     // the halt creates the boss part (at the arena) instead
    double halt_x = -256;
    // The halt is held, and the boss woken again, in every frame while exactly one boss part
    // stands with its parts; otherwise the arena halts once.
    bool repeats_halt = false;
    bool needs_robot = false;     // does not halt while no robot exists
    bool stands_robot = true;     // the robot stands still during the fight
    bool intro = false;           // the arena starts the boss music at the halt
    bool coins_follow_on = false; // the reward coins go with the scroll once the fight is won
};

const std::vector<ArenaRow>& arena_rows();
const ArenaRow* arena_row(std::string_view kind);

using run::Arena;

struct arena : rt::Object<arena, run::lvl_parent>, BossStage {
    void on_create() override;
    void on_step() override;
    void on_end_step() override;

    const ArenaRow& row() const { return *kind->data_as<ArenaRow>(); }

    void boss_beaten() override { enter(Arena::won); }
    Banner banner() const override { return {row().banner, static_cast<int>(&row() - arena_rows().data())}; }

protected:
    virtual void create_contents();
    virtual bool halt_guard() const;
    virtual void halt_actions();
    // The boss part of this arena, or nullptr; with two, the first.
    ArenaBoss* boss() const;
    // Hands this arena's id to every link made since `after` (a creation order).
    void share_with_made_since(uint64_t after) const;
    virtual void while_won();       // frame handler, every frame while won
    virtual void while_won_end() {} // end-frame handler, after the move
    virtual void before_halt_test() {}
    virtual void after_move() {} // end-frame handler, every frame after the (possible) move
    virtual bool scrolls() const { return phase() == Arena::scrolling_in || phase() == Arena::won; }
};

// The oni tank's wall rides in on the arena and stays where the halt left it.
struct lvl_z_oni_tank : rt::Object<lvl_z_oni_tank, arena> {
protected:
    void after_move() override;
};

// Over water: its last panel and health come only with the win, once the robot stands.
struct lvl_z_kappa : rt::Object<lvl_z_kappa, arena> {
    int won_set_out = 0; // 1 once the last panel and the health are out
    void fields(rt::Fields& f) override;

protected:
    void before_halt_test() override;
    void while_won() override;
};

// The robot keeps running on the track; the arena holds the panels and health itself.
struct lvl_z_yamajiji : rt::Object<lvl_z_yamajiji, arena> {
protected:
    void halt_actions() override;
    void while_won() override;
    void while_won_end() override;
};

// The mask dispatcher goes with the win; a fight already won on the way in is not started again.
struct lvl_z_menreiki : rt::Object<lvl_z_menreiki, arena> {
protected:
    bool halt_guard() const override;
    void while_won() override;
};

// The final arena: fades the music as it comes, and its win ends the run.
struct lvl_z_chirizuka : rt::Object<lvl_z_chirizuka, arena> {
    int musicfade_flag = 0;
    void fields(rt::Fields& f) override;

protected:
    bool halt_guard() const override;
    void halt_actions() override;
    void while_won() override;
    void before_halt_test() override;
    void after_move() override;
    bool scrolls() const override { return phase() == Arena::scrolling_in; }
};

// A fight's backdrop: keeps to its arena at (240, 16); once armed, leaving the room removes it.
struct arena_bg : rt::Object<arena_bg, rt::Instance> {
    int activate = run::kDormant;
    bool placed = false; // set out at its arena's origin, it is armed only once it has followed it
    void on_end_step() override;
    void on_outside_room() override;
    void on_activate_zone(run::zone&)
    {
        if (placed) activate = run::kActive;
    }
    void fields(rt::Fields& f) override;
};

// The twelve drums of a fight that never comes: they turn and fade in, nothing more.
struct raijin_drum : rt::Object<raijin_drum, rt::Instance> {
    double ani = 0;
    double alph = 0;
    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

inline constexpr double kBgDx = 240, kBgDy = 16;

void register_arenas(rt::World& w);

} // namespace actors
