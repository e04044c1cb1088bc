/*
 * Moves between screens by fading a cover in or out and then acting once the fade is over:
 * changing room, restoring a snapshot or removing itself. The kinds share one class and differ
 * only in their table row, which registration attaches to the kind and def() reads back. Creation
 * sets the counter ani and usually the frame rate; each step then advances ani, tests it against
 * the row's end rule and runs the row's action, while drawing passes the same counter to the
 * cover.
 */
#include "state/transitions.hpp"

#include "runtime/engine.hpp"
#include "state/links.hpp"
#include "state/run_flow.hpp"

#include <memory>

namespace state {

namespace {
// Brings the game back to speed after a run end that slowed it to 10 frames a second.
constexpr int kNormalFps = 30;
constexpr int kEndAni = 110;

using Ends = TransitionDef::Ends;
using Then = TransitionDef::Then;

struct Row {
    const char* name;
    TransitionDef def;
};

// Black fades end in their 8th frame (ani 120), the continue screen's in its 55th (exactly 110),
// the white restoring ones in their 6th.
const Row kTransitions[] = {
    {"trans_play", {.room = "play", .flush_textures = true}},
    {"trans_select", {.room = "select"}},
    {"trans_equip", {.room = "get_equipped"}},
    {"trans_runner_lvl", {.room = "runner_levels"}},
    {"trans_loading", {.room = "loading_room"}},
    {"trans_game", {.room = "the_game"}},
    {"trans_passcode", {.room = "passcode_room"}},
    {"trans_options", {.room = "options_room"}},
    {"trans_shop", {.room = "shop_room"}},
    {"trans_back", {.ends = Ends::above_110, .then = Then::go_back}},
    {"trans_title", {.ends = Ends::above_110, .room = "title_room"}},
    {"trans_clear", {.room = "clear_room", .sets_fps = false}},
    {"trans_continuescreen",
     {.step = 2, .ends = Ends::at_110, .then = Then::continue_screen, .room = "continue_room"}},
    {"trans_loadgame", {.color = rt::kWhite, .step = 20, .then = Then::load_checkpoint}},
    {"trans_unpause", {.color = rt::kWhite, .step = 20, .then = Then::unpause}},
    {"trans_fadein", {.start = 100, .step = -15, .ends = Ends::at_0, .then = Then::vanish}},
    {"trans_slowfadein", {.start = 100, .step = -1, .ends = Ends::at_0, .then = Then::vanish}},
};

// at_110 needs a step that lands on 110 exactly: 2 from 0 does so in frame 55, and 112 no longer
// matches. at_0 accepts values below zero because 100 in steps of -15 goes from 10 to -5 and skips
// 0.
bool ended(const TransitionDef& d, int ani)
{
    switch (d.ends) {
    case Ends::at_least_110:
        return ani >= kEndAni;
    case Ends::above_110:
        return ani > kEndAni;
    case Ends::at_110:
        return ani == kEndAni;
    case Ends::at_0:
        return ani <= 0;
    }
    return false;
}
} // namespace

// Without a kind or its data, the static default row is used, so the returned reference stays
// valid.
const TransitionDef& transition::def() const
{
    static const TransitionDef none{};
    const TransitionDef* d = kind ? kind->data_as<TransitionDef>() : nullptr;
    return d ? *d : none;
}

void transition::on_create()
{
    // A fade-in must start from its row's 100: from 0 its first step would already count as ended.
    ani = def().start;
    if (def().sets_fps) rt::world().set_fps(kNormalFps);
}

void transition::on_step()
{
    const TransitionDef& d = def();
    ani += d.step;
    if (!ended(d, ani)) return;

    rt::World& w = rt::world();
    switch (d.then) {
    case Then::go_to_room:
        if (d.flush_textures) {
            rt::draw().flush_textures();
            // The run's tunes never follow into the menus (a run ended from the pause screen).
            stop_run_music();
        }
        rt::particles().destroy_all();
        w.goto_room(d.room);
        break;
    case Then::go_back:
        rt::particles().destroy_all();
        // With no previous room, no room change is asked for.
        if (const rt::Room* back = w.previous_room()) w.goto_room(back->name);
        break;
    case Then::continue_screen:
        destroy_every("object269");
        destroy_every("b_button_test");
        w.goto_room(d.room);
        rt::particles().destroy_all();
        break;
    case Then::load_checkpoint:
        w.restore_snapshot(kCheckpointSnapshot);
        break;
    case Then::unpause:
        // The gain comes from options_music as it stands before the pause snapshot is asked back.
        rt::audio().set_group_gain(audio_group::kRunMusic, volume_gain(mc().options_music));
        w.restore_snapshot(kPauseSnapshot);
        break;
    case Then::vanish:
        destroy();
        break;
    }
}

void transition::on_draw()
{
    // ani can lie outside 0 to 100 here, such as 105 late in a black fade.
    draw_cover(def().color, ani);
}

void transition::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
}

void register_transitions(rt::World& w)
{
    for (const Row& r : kTransitions)
        w.add_data<transition>({.name = r.name, .depth = depth::kCover},
                               std::make_shared<TransitionDef>(r.def));
}

} // namespace state
