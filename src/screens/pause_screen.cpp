// The pause screen: back into the paused run through its snapshot, or out of it for good.
#include "screens/pause_screen.hpp"

#include "run/director.hpp"
#include "state/codes.hpp"
#include "state/links.hpp"
#include "state/master_controller.hpp"
#include "state/run_flow.hpp"

namespace screens {

namespace {
constexpr double kHeadingX = 264, kHeadingY = 80;
constexpr double kColumnX = 220, kContinueY = 136, kEndY = 168;
} // namespace

void pause_controller::on_create()
{
    rt::particles().destroy_all();
}

void pause_controller::on_draw()
{
    const state::master_controller& m = state::mc();
    rt::World& w = rt::world();
    if (const auto* b = w.first<pause_continue>()) button_label(*b, m.spause_a);
    if (const auto* b = w.first<pause_endgame>()) button_label(*b, m.spause_b);
    heading_text(kHeadingX, kHeadingY, m.spause);
}

void pause_continue::on_press()
{
    show_pressed();
    play_sound(kSelectSound);
    state::create_named("trans_unpause", 0, 0);
}

void pause_endgame::on_press()
{
    state::mc().leave_run();
    leave_to("trans_play");
    rt::world().destroy_all<run::lvl_marker>();
    rt::world().destroy_all<state::music_object>();
    // The run music object stayed in the run room: its tunes are stopped here, not left playing
    // at a third of their volume into the menus.
    state::stop_run_music();
}

void register_pause_screen(rt::World& w)
{
    w.add<pause_controller>({.name = "pause_controller", .depth = state::depth::kMenuLabels});
    w.add<pause_continue>({.name = "pause_continue", .image = "select_blank"});
    w.add<pause_endgame>({.name = "pause_endgame", .image = "select_blank"});
    if (rt::Room* r = w.room("pause_room")) {
        r->place("pause_controller", 0, 0);
        r->place("pause_continue", kColumnX, kContinueY);
        r->place("pause_endgame", kColumnX, kEndY);
    }
}

} // namespace screens
