// The sandal: lies flat and scrolls, arms inside its zone and slaps up as soon as it is out.
#include "actors/enemies.hpp"
#include "runtime/engine.hpp"
#include "runtime/math.hpp"

namespace actors {

namespace {
// Runs an enemy that lies flat until a zone arms it, then leaps once it no longer touches
// activate_zone_c. The `activate` field carries the whole sequence: on_zone() sets it to active,
// on_step() waits for the contact to end and moves it on to kSlapping, and on_outside_room()
// removes the enemy in either state.
constexpr int kSlapping = 2; // `activate` after the slap
// Upward speed is negative: 8 / 0.5 gives 16 frames of rising, about 64 pixels, before it falls.
constexpr double kSlapSpeed = -8, kSlapGravity = 0.5;
constexpr double kSlapAimX = 8, kSlapAimY = 30; // it stands up tall
const EnemyRow kRow{.hp = 5,
                    .aim_x = 8,
                    .aim_y = 16,
                    .damage = 6,
                    .bit_chance = 7,
                    .drop_x = 0,
                    .drop_y = 0,
                    .boom_x = 12,
                    .boom_y = 12,
                    .gravity = 0,
                    .freeze = {.save_h = true,
                               .save_v = true,
                               .thaw_gravity = 1,
                               .drifts = true,
                               .frozen_ani = 0,
                               .frozen_image = "bakezori_frozen",
                               .counts_down = false}};
} // namespace

const EnemyRow& bakezori::row() const
{
    return kRow;
}

void bakezori::on_step()
{
    beaten();
    if (activate == run::kActive && !touches("activate_zone_c")) {
        aim_x = kSlapAimX;
        aim_y = kSlapAimY;
        // Leaving the active state makes the slap happen once; otherwise the speed would be set
        // anew in every frame outside the zone.
        activate = kSlapping;
        set_image("bakezori_ani3");
        vspeed = kSlapSpeed;
        gravity = kSlapGravity;
        gravity_direction = rt::dir::kDown;
        // Stopped first, so that sandals slapping close together restart one sound instead of
        // stacking it.
        rt::audio().stop("bakezori_slap");
        rt::audio().play("bakezori_slap");
    }
}

void bakezori::on_zone(run::zone&)
{
    activate = run::kActive;
    set_image("bakezori_ani2");
}

void bakezori::on_outside_room()
{
    // One that is still dormant is kept, since it may lie outside the room before it scrolls in.
    if (activate == run::kActive || activate == kSlapping) destroy();
}

} // namespace actors
