// The arenas that do more than their row: the oni tank's wall, the kappa's won frames, the
// yamajiji's track, the menreiki's dispatcher and the final arena.
#include "actors/arenas/arena.hpp"

#include "actors/bosses/boss.hpp"
#include "actors/bosses/chirizuka.hpp"
#include "actors/bosses/menreiki.hpp"
#include "actors/bosses/oni_tank.hpp"
#include "actors/bosses/yamajiji.hpp"
#include "player/robot.hpp"
#include "run/props.hpp"
#include "runtime/engine.hpp"
#include "runtime/fields.hpp"
#include "state/codes.hpp"
#include "state/master_controller.hpp"
#include "state/run_flow.hpp"

#include <functional>

namespace actors {

namespace {
constexpr double kWallDx = 768, kWallDy = 144;
constexpr double kKappaStandsRightOf = 152; // the robot's place once it has caught up is 153
constexpr double kTrackDx = 368, kTrackDy = 256;
constexpr double kBoxDx = 440, kBoxDy = 224;
constexpr double kLidDx = 80, kLidDy = -8;
constexpr double kHandleDx = 107, kHandleDy = 12;
constexpr double kMusicFadeMs = 4000;

// The health is a pickup row, known by name only.
void each_octet(const std::function<void(rt::Instance&)>& fn)
{
    state::each_of("octet", fn);
}
} // namespace

// ---- oni tank

void lvl_z_oni_tank::after_move()
{
    if (phase() != Arena::scrolling_in || rt::world().count<tank_wall>() != 1) return;
    rt::world().each<tank_wall>([this](tank_wall& w) {
        w.x = x + kWallDx;
        w.y = y + kWallDy;
    });
}

// ---- kappa

void lvl_z_kappa::before_halt_test()
{
    // On the pier (not on a platform) the robot stands and waits.
    auto* g = rt::world().first<player::giga>();
    if (phase() == Arena::fight && g && g->x > kKappaStandsRightOf &&
        g->meeting(g->x, g->y + 1, *kind) == this)
        g->run = 0;
}

void lvl_z_kappa::while_won()
{
    // Once: the first won frame in which the one robot stands.
    if (won_set_out || rt::world().count<player::giga>() != 1) return;
    auto* g = rt::world().first<player::giga>();
    if (g->run != 0) return;
    g->run = 1;
    won_set_out = 1;
    if (run::pannel::registered) rt::world().create<run::pannel>(x + 864, y + 144);
    state::create_named("octet", x + 896, y + 173);
}

void lvl_z_kappa::fields(rt::Fields& f)
{
    arena::fields(f);
    f.field("won_set_out", won_set_out);
}

// ---- yamajiji

void lvl_z_yamajiji::halt_actions()
{
    arena::halt_actions();
    // The health and panels stand with the track instead of the scroll.
    each_octet([](rt::Instance& i) { i.set_speed(0); });
    rt::world().each<run::pannel>([](run::pannel& i) { i.set_speed(0); });
}

void lvl_z_yamajiji::while_won()
{
    rt::world().each<yama_track>([](yama_track& t) {
        t.set_image("yama_track_ani");
        t.frame = 0;
        t.image_speed = 0;
    });
    const auto scroll = [](rt::Instance& i) {
        i.hspeed = -run::kScroll;
        i.vspeed = 0;
    };
    each_octet(scroll);
    rt::world().each<run::pannel>(scroll);
}

void lvl_z_yamajiji::while_won_end()
{
    rt::world().each<yama_track>([this](yama_track& t) {
        t.x = x + kTrackDx;
        t.y = y + kTrackDy;
    });
}

// ---- menreiki

bool lvl_z_menreiki::halt_guard() const
{
    // With every mask beaten while it scrolled in, the halt would start the boss music over the
    // win's silence: it scrolls through instead, and the dispatcher lets it go as after a fight.
    if (!rt::world().exists<menreiki_mask>()) return false;
    return arena::halt_guard();
}

void lvl_z_menreiki::while_won()
{
    arena::while_won();
    rt::world().destroy_all<menreiki_parent>();
}

// ---- chirizuka

void lvl_z_chirizuka::before_halt_test()
{
    rt::Instance* r = robot();
    if (!r || musicfade_flag != 0 || x >= r->x) return;
    musicfade_flag = 1;
    rt::world().create<chirizuka_fade>(0, 0);
    rt::audio().set_group_gain(state::audio_group::kRunMusic, 0, kMusicFadeMs);
}

bool lvl_z_chirizuka::halt_guard() const
{
    return activate <= 0 && !death_fading();
}

void lvl_z_chirizuka::halt_actions()
{
    if (auto* g = rt::world().first<player::giga>()) g->run = 0;
    if (ArenaBoss* b = boss()) b->on_arena_halt();
    rt::audio().set_group_gain(state::audio_group::kRunMusic, state::volume_gain(state::mc().options_music));
}

void lvl_z_chirizuka::while_won()
{
    activate = static_cast<int>(Arena::final_done);
    if (rt::Instance* r = robot()) state::create_named("character_teleport_effect", r->x, 0);
    state::create_named("game_clear", 0, 0);
    rt::world().each<player::giga>([](player::giga& g) {
        g.blend = rt::kWhite;
        g.alpha = 0;
        g.gravity = 0;
        g.set_speed(0);
    });
}

void lvl_z_chirizuka::after_move()
{
    rt::World& w = rt::world();
    if (w.count<chirizuka_box>() == 0) return;
    w.each<chirizuka_box>([this](chirizuka_box& b) {
        b.x = x + kBoxDx;
        b.y = y + kBoxDy;
    });
    const chirizuka_box* box = w.first<chirizuka_box>();
    const chirizuka_lid* lid = w.first<chirizuka_lid>();
    if (box && lid && lid->activate == 0)
        w.each<chirizuka_lid>([box](chirizuka_lid& l) {
            l.x = box->x + kLidDx;
            l.y = box->y + kLidDy;
        });
    if (box)
        w.each<chirizuka_handle>([box](chirizuka_handle& h) {
            h.x = box->x + kHandleDx;
            h.y = box->y + kHandleDy;
        });
}

void lvl_z_chirizuka::fields(rt::Fields& f)
{
    arena::fields(f);
    f.field("musicfade_flag", musicfade_flag);
}

} // namespace actors
