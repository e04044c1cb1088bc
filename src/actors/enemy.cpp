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

void enemy::freeze_block()
{
    const Freeze& f = row().freeze;
    if (frozen < 0) {
        if (f.save_h) hspd = hspeed;
        if (f.save_v) vspd = vspeed;
    } else if (frozen == 0) {
        if (f.save_h) hspeed = hspd;
        if (f.save_v) vspeed = vspd;
        if (f.thaw_gravity >= 0) gravity = f.thaw_gravity;
        if (f.thaw_image) set_image(f.thaw_image);
        if (f.thaw_image_speed >= 0) image_speed = f.thaw_image_speed;
    } else {
        if (f.drifts) {
            hspeed = -kScrollSpeed;
            if (!f.keeps_v) {
                vspeed = 0;
                gravity = 0;
            }
        }
        if (f.frozen_ani != 1e9) ani = f.frozen_ani;
        if (f.frozen_image) set_image(f.frozen_image);
    }
}

} // namespace actors
