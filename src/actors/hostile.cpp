/*
 * Takes hp from the robot on contact, with one shared invulnerability count behind both ways in,
 * and ends a shot in a small explosion.
 */
#include "actors/hostile.hpp"
#include "player/effects.hpp"

#include "runtime/engine.hpp"

namespace actors {

namespace {
constexpr int kBurstReach = 18; // how far a bursting shot backs onto what it met
constexpr double kBurstX = 7, kBurstY = 3;
} // namespace

bool hurt_robot_flat(giga& robot, double amount)
{
    if (robot.hurt > 0) return false;
    robot.hurt = kHurtFrames;
    robot.hp -= amount;
    rt::world().create<player::crash>(robot.x, robot.y);
    return true;
}

bool hurt_robot(giga& robot, double n)
{
    return hurt_robot_flat(robot, n * player::mc().damage_x);
}

void burst(rt::Instance& shot)
{
    rt::audio().play("shot_hit_sound");
    // Moves first, because the explosion is placed from the x and y the shot ends at.
    shot.move_contact_any(180, kBurstReach);
    state::create_named("explosion_sml", shot.x + kBurstX, shot.y + kBurstY);
    shot.destroy();
}

} // namespace actors
