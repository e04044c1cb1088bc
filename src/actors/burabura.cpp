// The homing flame: steers at the robot while it is in its zone, keeps its course outside it,
// and bursts on the robot whether or not the hit counts.
#include "actors/enemies.hpp"
#include "runtime/engine.hpp"

namespace actors {

namespace {
constexpr double kHoming = 4;
constexpr double kTargetX = 8, kTargetY = 8; // the robot's chest
constexpr int kSecondImage = 6, kCycle = 12;
const EnemyRow kRow{.hp = 5,
                    .aim_x = 8,
                    .aim_y = 12,
                    .damage = 10,
                    .bit_chance = 5,
                    .drop_x = 0,
                    .drop_y = 0,
                    .boom_x = 8,
                    .boom_y = 12,
                    .gravity = 0,
                    .freeze = run::kNoFreeze};
} // namespace

const EnemyRow& burabura::row() const
{
    return kRow;
}

void burabura::on_step()
{
    beaten();
    if (activate == run::kActive) {
        ani += 1;
        set_image(ani < kSecondImage ? "bura_ani1" : "bura_ani2");
        if (ani >= kCycle) ani = 0;
    }
    if (touches("activate_zone")) set_image("bura_wake2");
}

void burabura::on_zone(run::zone&)
{
    if (auto* robot = rt::world().first<giga>())
        move_toward(robot->x + kTargetX, robot->y + kTargetY, kHoming);
    if (activate == run::kDormant) {
        rt::audio().play("oni_flame_shot");
        activate = run::kActive;
    }
}

void burabura::on_robot_bura(giga& robot)
{
    hurt_robot(robot, row().damage);
    destroy();
    state::create_named("explosion_mid", x + row().boom_x, y + row().boom_y);
}

} // namespace actors
