// The run-end fades: death (to the continue screen), game_over (to the title), game_clear (to
// the clear screen).
#include "runtime/engine.hpp"
#include "state/links.hpp"
#include "state/run_flow.hpp"

namespace state {

namespace {
constexpr int kSlowFps = 10;
constexpr int kEndAni = 110;

using Then = RunEndDef::Then;

struct Row {
    const char* name;
    RunEndDef def;
};

// death's count goes on past 110 with its cover opaque; the clear cover waits 12 frames before
// it shows.
const Row kRunEnds[] = {
    {"death",
     {.to = "trans_continuescreen",
      .effects_of_death = true,
      .removes = "music_object", // the run music stops with the robot
      .slows = true,
      .stays_at_origin = true}},
    {"game_over", {.to = "trans_title", .stops_level_tunes = true, .slows = true}},
    {"game_clear",
     {.color = rt::kBlack,
      .start = -50,
      .step = 4,
      .once = false,
      .then = Then::go_to_room,
      .to = "clear_room",
      .removes = "shots_parent", // every shot in flight vanishes at once
      .stays_at_origin = true}},
};

// What stops making sense once a run is over.
void remove_run_leftovers(bool effects_of_death)
{
    destroy_every("jump_button");
    rt::world().destroy_all<autosave>();
    destroy_every("crash");
    if (effects_of_death) {
        destroy_every("heal_effect");
    } else {
        destroy_every("dust_effect");
    }
    destroy_every("mon_effect");
}
} // namespace

const RunEndDef& run_end::def() const
{
    static const RunEndDef none{};
    const RunEndDef* d = kind ? kind->data_as<RunEndDef>() : nullptr;
    return d ? *d : none;
}

void run_end::on_create()
{
    const RunEndDef& d = def();
    if (d.stops_level_tunes) {
        rt::audio().stop(kLevelTheme);
        rt::audio().stop(kBossTheme);
    }
    ani = d.start;
    remove_run_leftovers(d.effects_of_death);
    if (d.removes) destroy_every(d.removes);
    if (d.slows) rt::world().set_fps(kSlowFps);
}

void run_end::on_step()
{
    const RunEndDef& d = def();
    ani += d.step;
    if (d.once ? ani != kEndAni : ani < kEndAni) return;
    switch (d.then) {
    case Then::transition:
        create_named(d.to, 0, 0);
        break;
    case Then::go_to_room:
        rt::world().goto_room(d.to);
        rt::particles().destroy_all();
        break;
    }
}

void run_end::on_end_step()
{
    if (!def().stays_at_origin) return;
    x = 0;
    y = 0;
}

void run_end::on_draw()
{
    draw_cover(def().color, ani);
}

void run_end::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
}

void register_run_ends(rt::World& w)
{
    for (const Row& r : kRunEnds) w.add_data<run_end>({.name = r.name, .depth = depth::kCover}, r.def);
}

} // namespace state
