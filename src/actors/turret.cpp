// The fixed gun: once awake, a bullet every 30 frames, showing its warning look for the last five.
#include "actors/enemies.hpp"
#include "runtime/engine.hpp"

namespace actors {

namespace {
constexpr int kWarn = 25, kFire = 30;
constexpr double kMuzzleX = -6, kMuzzleY = 24;
const EnemyRow kRow{
    .hp = 40,
    .aim_x = 4,
    .aim_y = 28,
    .damage = 2,
    .bit_chance = 3,
    .drop_x = 8,
    .drop_y = 24,
    .boom_x = 8,
    .boom_y = 25,
    .gravity = 0,
    .freeze = {.thaw_image = "turret_ani1", .frozen_ani = 15, .frozen_image = "turret_frozen"}};
} // namespace

const EnemyRow& turret::row() const
{
    return kRow;
}

// The death test comes first, and a gun beaten in its firing frame still fires.
void turret::on_step()
{
    beaten();
    if (activate != run::kActive) return;
    ani += 1;
    if (ani == kWarn) set_image("turret_ani2");
    if (ani == kFire) {
        rt::world().create<enemy_shot>(x + kMuzzleX, y + kMuzzleY);
        rt::audio().play("turret_shot_sound");
        set_image("turret_ani1");
        ani = 0;
    }
}

void turret::on_zone(run::zone&)
{
    activate = run::kActive;
}

} // namespace actors
