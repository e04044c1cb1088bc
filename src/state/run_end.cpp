// The run-end fades: death (to the continue screen), game_over (to the title), game_clear (to
// the clear screen).
#include "runtime/engine.hpp"
#include "state/links.hpp"
#include "state/run_flow.hpp"

namespace state {

namespace {
constexpr int kSlowFps = 10; // the last moments of a lost run run at a third of the speed
constexpr int kEndAni = 110;
constexpr int kFadeStep = 2;
constexpr int kClearStart = -50; // the clear cover waits 12 frames before it shows
constexpr int kClearStep = 4;
const rt::Color kDeathWhite = rt::kWhite;

// What stops making sense once a run is over.
void remove_run_leftovers(bool effects_of_death)
{
    destroy_every("jump_button");
    destroy_every("autosave");
    destroy_every("crash");
    if (effects_of_death) {
        destroy_every("heal_effect");
    } else {
        destroy_every("dust_effect");
    }
    destroy_every("mon_effect");
}
} // namespace

// ---------------------------------------------------------------- death

void death::on_create()
{
    ani = 0;
    remove_run_leftovers(true);
    destroy_every("music_object"); // the run music stops with the robot
    rt::world().set_fps(kSlowFps);
}

void death::on_step()
{
    ani += kFadeStep;
    // Exactly once: the cover stays opaque and the count goes on past 110.
    if (ani == kEndAni) create_named("trans_continuescreen", 0, 0);
}

void death::on_end_step()
{
    x = 0;
    y = 0;
}

void death::on_draw()
{
    draw_cover(kDeathWhite, ani);
}

void death::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
}

// ---------------------------------------------------------------- game_over

void game_over::on_create()
{
    rt::audio().stop(kLevelTheme);
    rt::audio().stop(kBossTheme);
    ani = 0;
    remove_run_leftovers(false);
    rt::world().set_fps(kSlowFps);
}

void game_over::on_step()
{
    ani += kFadeStep;
    if (ani == kEndAni) create_named("trans_title", 0, 0);
}

void game_over::on_draw()
{
    draw_cover(rt::kWhite, ani);
}

void game_over::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
}

// ---------------------------------------------------------------- game_clear

void game_clear::on_create()
{
    ani = kClearStart;
    remove_run_leftovers(false);
    destroy_every("shots_parent"); // every shot in flight vanishes at once
}

void game_clear::on_step()
{
    ani += kClearStep;
    if (ani >= kEndAni) {
        rt::world().goto_room("clear_room");
        rt::particles().destroy_all();
    }
}

void game_clear::on_end_step()
{
    x = 0;
    y = 0;
}

void game_clear::on_draw()
{
    draw_cover(rt::kBlack, ani);
}

void game_clear::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
}

} // namespace state
