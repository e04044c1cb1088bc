// The flaming wheel: revs once as it wakes, then races left at 4.5 with a six-frame roll.
#include "actors/enemies.hpp"
#include "player/effects.hpp"
#include "runtime/engine.hpp"
#include "runtime/math.hpp"

namespace actors {

namespace {
constexpr double kRace = 4.5;
constexpr int kSecondImage = 3, kCycle = 6;
constexpr double kDustX = 8, kDustY = 32; // under its wheel
const EnemyRow kRow{.hp = 21,
                    .aim_x = 8,
                    .aim_y = 8,
                    .damage = 4,
                    .bit_chance = 2,
                    .drop_x = 0,
                    .drop_y = 8,
                    .boom_x = 7,
                    .boom_y = 10,
                    .gravity = 1,
                    .freeze = {.save_h = true,
                               .save_v = true,
                               .thaw_gravity = 1,
                               .drifts = true,
                               .frozen_ani = 0,
                               .frozen_image = "kozo_frozen"}};
} // namespace

const EnemyRow& wheelie_kozo::row() const
{
    return kRow;
}

void wheelie_kozo::on_step()
{
    // Comes before the activity check, so the death test also runs for a wheel that is still
    // dormant.
    beaten();
    if (activate != run::kActive) return;
    ani += 1;
    // The image is chosen before the count wraps: counts 1 and 2 show the first image, 3 to 6 the
    // second, and then 6 becomes 0.
    set_image(ani < kSecondImage ? "kozo_ani1" : "kozo_ani2");
    if (ani >= kCycle) ani = 0;
}

void wheelie_kozo::on_zone(run::zone&)
{
    // Only the first contact finds the wheel dormant, so later ones add no sound or dust.
    // `activate` must therefore be set after this test.
    if (activate == run::kDormant) {
        rt::audio().play("kozo_rev");
        rt::world().create<player::dust_effect>(x + kDustX, y + kDustY);
    }
    // Outside the test, so each further contact sets the full speed again.
    set_motion(rt::dir::kLeft, kRace);
    activate = run::kActive;
}

} // namespace actors
