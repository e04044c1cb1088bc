/*
 * Gives hittable parts their saved fields, their death test and their common reward, and registers
 * the three parent kinds.
 */
#include "run/targets.hpp"

#include "run/level_piece.hpp"
#include "runtime/engine.hpp"

namespace run {

void hittable::fields(rt::Fields& f)
{
    rt::Instance::fields(f);
    f.field("hp", hp);
    f.field("frozen", frozen);
    f.field("activate", activate);
    f.field("aim_x", aim_x);
    f.field("aim_y", aim_y);
    f.field("hspd", hspd);
    f.field("vspd", vspd);
    f.field("ani", ani);
    f.field("drop", drop);
}

bool hittable::beaten(double ex, double ey)
{
    // An `hp` of exactly 0 already counts as beaten.
    if (hp > 0) return false;
    destroy();
    state::create_named("explosion_mid", x + ex, y + ey);
    return true;
}

void hittable::drop_bit_or_mon(double d, double dx, double dy)
{
    // With d = 3, a draw of 2.9 gives a `bit` and a draw of 3 a `mon`; the draw stays in `drop`,
    // which fields() lists.
    drop = rt::rng().random(10);
    state::create_named(drop < d ? "bit" : "mon", x + dx, y + dy);
}

void register_targets(rt::World& w)
{
    w.add<enemy_parent>({.name = "enemy_parent"});
    w.add<boss_parent>({.name = "boss_parent"});
    w.add<shot_parent>({.name = "shot_parent"});
}

} // namespace run
