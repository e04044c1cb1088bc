#include "pieces/opening_piece.hpp"

#include "runtime/engine.hpp"

namespace pieces {

namespace {
// music_object.boss: 2 keeps the run music silent, 0 plays the level theme.
constexpr int kMusicSilent = 2, kMusicLevel = 0;

void set_music(int boss)
{
    const rt::Kind* k = rt::world().kind("music_object");
    if (!k) return;
    rt::world().each(*k, [&](rt::Instance& m) { run::set_number_field(m, "boss", boss); });
}

void create_once(const char* kind)
{
    const rt::Kind* k = rt::world().kind(kind);
    if (k && !rt::world().exists(*k)) rt::world().create(*k, 0, 0);
}
} // namespace

void lvl_a01::on_create()
{
    run::create_if_known("autosave", 0, 0);
    activate = 0;
    create_contents();
}

void lvl_a01::on_begin_step()
{
    if (x > kSpawnAtMost) set_music(kMusicSilent);
    if (x > kSpawnAbove && x <= kSpawnAtMost) {
        set_music(kMusicLevel);
        run::create_if_known("character_spawn", 0, 0);
    }
}

void lvl_a01::on_step()
{
    leave_if_off_keep_zone(); // the hints below still run in the frame it goes
    if (x > kJumpHintFrom && x < kJumpHintTo) create_once("jump_notice");
    if (x > kFireHintFrom && x < kFireHintTo) create_once("fire_notice");
}

} // namespace pieces
