// The cat: dashes left at 9 once awake, one puff of dust every six frames.
#include "actors/enemies.hpp"
#include "player/effects.hpp"
#include "runtime/engine.hpp"
#include "runtime/math.hpp"

namespace actors {

namespace {
// Against the scroll speed of 3 this gains 6 pixels a frame on the pieces.
constexpr double kDash = 9;
constexpr int kSecondImage = 3, kCycle = 6;
constexpr double kDustX = 8, kDustY = 16;
const EnemyRow kRow{.hp = 11,
                    .aim_x = 8,
                    .aim_y = 8,
                    .damage = 6,
                    .bit_chance = 2,
                    .drop_x = 8,
                    .drop_y = 0,
                    .boom_x = 16,
                    .boom_y = 8,
                    .gravity = 1,
                    .freeze = {.save_h = true,
                               .save_v = true,
                               .thaw_gravity = 1,
                               .drifts = true,
                               .frozen_ani = 0,
                               .frozen_image = "neko_frozen"}};
} // namespace

const EnemyRow& neko::row() const
{
    return kRow;
}

void neko::on_step()
{
    beaten();
    if (activate != run::kActive) return;
    ani += 1;
    // ani was raised just above, so 1 is the first frame of a cycle: puff on 1, first image on 1
    // and 2, second on 3 to 6, then back to 0 and a new puff on the next frame.
    if (ani == 1) rt::world().create<player::dust_effect>(x + kDustX, y + kDustY);
    set_image(ani < kSecondImage ? "neko_ani1" : "neko_ani2");
    if (ani >= kCycle) ani = 0;
}

void neko::on_zone(run::zone&)
{
    // Tested before activate changes, so the rev plays on the contact that wakes it; later ones
    // just set the speed again.
    if (activate == run::kDormant) rt::audio().play("neko_rev");
    set_motion(rt::dir::kLeft, kDash);
    activate = run::kActive;
}

} // namespace actors
