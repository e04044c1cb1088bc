// The floating gun: bobs about the height it was set at, fires the frame after it wakes and then
// every 40 frames, and swooshes from the moment it nears the screen.
#include "actors/enemies.hpp"
#include "runtime/engine.hpp"

namespace actors {

namespace {
constexpr double kStartAbove = 8; // so it starts its bob from the top
constexpr double kBob = 0.1;
constexpr double kSpin = 0.5;
constexpr int kFireAt = 1, kCycle = 40, kSoundEvery = 5;
constexpr double kMuzzleX = 5, kMuzzleY = 15;
const EnemyRow kRow{.hp = 15,
                    .aim_x = 16,
                    .aim_y = 16,
                    .damage = 2,
                    .bit_chance = 3,
                    .drop_x = 8,
                    .drop_y = 8,
                    .boom_x = 16,
                    .boom_y = 16,
                    .gravity = 0,
                    .freeze = {.save_h = true,
                               .save_v = true,
                               .thaw_image = "paracannon_ani1",
                               .thaw_image_speed = kSpin,
                               .drifts = true,
                               .frozen_ani = -10,
                               .frozen_image = "paracannon_frozen"}};
} // namespace

const EnemyRow& paracannon::row() const
{
    return kRow;
}

void paracannon::on_create()
{
    enemy::on_create();
    set_image("paracannon_ani1");
    image_speed = kSpin;
    baseline = y;
    y -= kStartAbove;
}

void paracannon::on_step()
{
    beaten();
    if (activate == run::kActive) ani += 1;
    if (sound_activate == 1) sound_ani += 1;
    if (ani == kFireAt) {
        rt::world().create<enemy_shot>(x + kMuzzleX, y + kMuzzleY);
        rt::audio().play("turret_shot_sound");
    }
    if (sound_ani == kSoundEvery) {
        rt::audio().play("para_swoosh");
        sound_ani = 0;
    }
    if (ani == kCycle) ani = 0;
    // Gravity always points back at the baseline; exactly on it, the pull is left as it was.
    if (y < baseline) {
        gravity = kBob;
        gravity_direction = 270;
    } else if (y > baseline) {
        gravity = kBob;
        gravity_direction = 90;
    }
}

void paracannon::on_zone(run::zone&)
{
    activate = run::kActive;
}
void paracannon::on_zone_b(run::zone&)
{
    sound_activate = 1;
}

void paracannon::fields(rt::Fields& f)
{
    enemy::fields(f);
    f.field("baseline", baseline);
    f.field("sound_ani", sound_ani);
    f.field("sound_activate", sound_activate);
}

} // namespace actors
