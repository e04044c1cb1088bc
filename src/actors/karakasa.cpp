// The umbrella: waits below the screen, shoots up once it is at x 320, and glides down from the
// top of its leap. It always leaves a health bit.
#include "actors/enemies.hpp"
#include "runtime/engine.hpp"
#include "runtime/math.hpp"

namespace actors {

namespace {
constexpr double kShiftY = 320; // out of sight below the room
constexpr double kLaunchX = 320;
constexpr double kLaunch = -25, kLaunchGravity = 1;
constexpr double kGlide = 2; // a fall faster than this opens the glide
const EnemyRow kRow{.hp = 12,
                    .aim_x = 8,
                    .aim_y = 12,
                    .damage = 4,
                    .bit_chance = -1,
                    .drop_x = 8,
                    .drop_y = 8,
                    .boom_x = 8,
                    .boom_y = 8,
                    .gravity = 0,
                    .freeze = {.save_h = true,
                               .save_v = true,
                               .thaw_gravity = 0.05,
                               .thaw_image = "karakasa_ani1",
                               .drifts = true,
                               .frozen_ani = 0,
                               .frozen_image = "karakasa_frozen"},
                    .always = "bit"};
} // namespace

const EnemyRow& karakasa::row() const
{
    return kRow;
}

void karakasa::on_create()
{
    enemy::on_create();
    y += kShiftY;
}

void karakasa::on_step()
{
    beaten();
    if (activate == run::kActive) {
        if (rt::eq(vspeed, 0)) set_image("karakasa_ani2");
        if (vspeed > kGlide) {
            set_image("karakasa_ani3");
            gravity = 0;
            vspeed = kGlide;
        }
    }
    if (activate == run::kDormant && x <= kLaunchX) {
        rt::audio().play("karakasa_launch_sound");
        vspeed = kLaunch;
        gravity = kLaunchGravity;
        gravity_direction = 270;
        activate = run::kActive;
    }
}

// Below the room it is waiting, not lost: only leaving on the left removes it.
void karakasa::on_outside_room()
{
    if (x < 0) destroy();
}

} // namespace actors
