// The mortar: once awake, a shell up and left every 30 frames, the first after 10.
#include "actors/enemies.hpp"
#include "runtime/engine.hpp"

namespace actors {

namespace {
// Counts of ani, which runs from 1 to 30: the shot falls on 10, the resting image returns on 13,
// and the reset at 30 puts the next shot 10 frames later, 30 after the last.
constexpr int kFire = 10, kSettle = 13, kCycle = 30;
constexpr double kMuzzleX = 16, kMuzzleY = 16;
const EnemyRow kRow{
    .hp = 41,
    .aim_x = 24,
    .aim_y = 24,
    .damage = 4,
    .bit_chance = 3,
    .drop_x = 16,
    .drop_y = 16,
    .boom_x = 32,
    .boom_y = 32,
    .gravity = 0,
    .freeze = {.thaw_image = "cauldron_ani1", .frozen_ani = -10, .frozen_image = "cauldron_frozen"}};
} // namespace

const EnemyRow& cauldron::row() const
{
    return kRow;
}

void cauldron::on_step()
{
    beaten();
    if (activate != run::kActive) return;
    ani += 1;
    if (ani == kFire) {
        rt::world().create<cannon_shot>(x + kMuzzleX, y + kMuzzleY);
        rt::audio().play("cauldron_shot");
        set_image("cauldron_ani2");
    }
    if (ani == kSettle) set_image("cauldron_ani1");
    if (ani == kCycle) ani = 0;
}

// Further contacts write the same value and leave ani alone, so staying in the zone does not
// disturb the firing rhythm.
void cauldron::on_zone(run::zone&)
{
    activate = run::kActive;
}

} // namespace actors
