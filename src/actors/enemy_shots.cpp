// The guns' bullet and the cauldron's shell. Neither resets its tint, both go the moment they are
// outside the room, and both burst on the terrain and on the robot.
#include "actors/enemies.hpp"
#include "runtime/engine.hpp"
#include "runtime/math.hpp"

namespace actors {

namespace {
constexpr double kBulletSpeed = 14;
constexpr double kBulletDamage = 2;
constexpr double kShellDirection = 135, kShellSpeed = 18, kShellGravity = 1;
constexpr double kShellDamage = 4;
} // namespace

void enemy_shot::on_create()
{
    set_motion(rt::dir::kLeft, kBulletSpeed);
    hp = 1;
    aim_x = 4;
    aim_y = 3;
}

// The flame takes no harm from it.
void enemy_shot::on_burabura(burabura&)
{
    burst(*this);
}

double enemy_shot::damage() const
{
    return kBulletDamage;
}

void cannon_shot::on_create()
{
    set_motion(kShellDirection, kShellSpeed);
    gravity = kShellGravity;
    gravity_direction = rt::dir::kDown;
    hp = 8;
    aim_x = 5;
    aim_y = 5;
}

double cannon_shot::damage() const
{
    return kShellDamage;
}

} // namespace actors
