/*
 * Gives the regular enemies their shared start values, contact damage, landing and reward, with
 * the figures that differ read through the virtual row().
 */
#include "actors/enemy.hpp"

#include "runtime/engine.hpp"

namespace actors {

void enemy::on_create()
{
    const EnemyRow& r = row();
    hp = r.hp;
    aim_x = r.aim_x;
    aim_y = r.aim_y;
    set_motion(180, kScrollSpeed);
    gravity = r.gravity;
    gravity_direction = 270;
}

void enemy::on_robot(giga& robot)
{
    // At 0 the call must be skipped: hurt_robot would still start the invulnerability and the
    // crash effect.
    if (row().damage > 0) hurt_robot(robot, row().damage);
}

void enemy::on_land(run::lvl_parent&)
{
    move_contact_solid(270, kLandReach);
    vspeed = 0;
}

void enemy::drop_reward()
{
    if (row().always)
        state::create_named(row().always, x + row().drop_x, y + row().drop_y);
    else if (row().bit_chance >= 0)
        drop_bit_or_mon(row().bit_chance, row().drop_x, row().drop_y);
}

} // namespace actors
