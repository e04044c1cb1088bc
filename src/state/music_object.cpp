// The run music: the level theme, the boss intro then the boss theme, silence after a win, and
// the final boss's lullaby, whose end starts the last fight.
#include "runtime/engine.hpp"
#include "state/links.hpp"
#include "state/run_flow.hpp"

namespace state {

void music_object::on_create()
{
    // Also undoes the pause's lowered run music after a run ended from the pause screen.
    rt::audio().set_group_gain(audio_group::kMenuMusic, volume_gain(mc().options_music));
    rt::audio().set_group_gain(audio_group::kRunMusic, volume_gain(mc().options_music));
}

void music_object::on_end_step()
{
    rt::Audio& a = rt::audio();
    if (state() == Music::silent) {
        a.stop(kLevelTheme);
        a.stop(kBossIntro);
        a.stop(kBossTheme);
    }
    if (mc().runner_lvl != 1) return;

    // The lullaby is served in silence too: a run whose last health pickup was missed still
    // reaches the final fight.
    const bool lullaby_allowed = state() == Music::level || state() == Music::silent;
    if (state() == Music::level && lullaby == 0 && !a.playing(kLevelTheme)) a.play(kLevelTheme, true);
    if (lullaby_allowed && lullaby == 1 && lullaby_flag == 1 && !a.playing(kLullaby)) {
        a.stop(kLevelTheme);
        a.play(kLullaby);
        lullaby_flag = 0;
        return;
    }
    if (lullaby_allowed && lullaby == 1 && lullaby_flag == 0 && !a.playing(kLullaby)) {
        // Its destroy handler starts the final fight, setting boss and boss_flag right here.
        destroy_every("chirizuka_text");
        lullaby = 0;
    }
    if (state() == Music::boss_fight && boss_flag == 1 && !a.playing(kBossIntro)) {
        boss_flag = 0;
        a.stop(kLevelTheme);
        a.play(kBossIntro);
    }
    if (state() == Music::boss_fight && !a.playing(kBossIntro) && !a.playing(kBossTheme))
        a.play(kBossTheme, true);
}

void music_object::on_destroy()
{
    stop_run_music();
}

void music_object::set(Music to)
{
    rt::world().each<music_object>([&](music_object& m) {
        m.boss = static_cast<int>(to);
        if (to == Music::boss_fight) m.boss_flag = 1;
    });
}

void music_object::ask_lullaby()
{
    rt::world().each<music_object>([](music_object& m) { m.lullaby = 1; });
}

void music_object::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("boss", boss);
    f.field("boss_flag", boss_flag);
    f.field("lullaby", lullaby);
    f.field("lullaby_flag", lullaby_flag);
}

void register_run_flow(rt::World& w)
{
    w.add<autosave>({.name = "autosave", .depth = depth::kCheckpoint});
    w.add<pause_object>({.name = "pause_object", .visible = false});
    register_run_ends(w);
    w.add<music_object>({.name = "music_object", .visible = false});
    // One in the run room from its start: nothing else creates it.
    if (rt::Room* run = w.room("the_game")) run->place("music_object", 0, 0);
}

} // namespace state
