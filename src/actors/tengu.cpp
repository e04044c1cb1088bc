// The flyer: set out high and far right of its place, it speeds up to 6 in its own zone.
#include "actors/enemies.hpp"
#include "runtime/engine.hpp"

namespace actors {

namespace {
constexpr double kShiftX = 188; // it comes in from beyond the piece's right edge
constexpr double kFly = 6;
constexpr double kFlap = 0.2;
constexpr int kSoundEvery = 10;
const EnemyRow kRow{.hp = 21,
                    .aim_x = 8,
                    .aim_y = 8,
                    .damage = 4,
                    .bit_chance = 2,
                    .drop_x = 12,
                    .drop_y = 12,
                    .boom_x = 16,
                    .boom_y = 8,
                    .gravity = 0,
                    .freeze = {.save_h = true,
                               .thaw_image = "tengu_ani",
                               .thaw_image_speed = kFlap,
                               .drifts = true,
                               .keeps_v = true,
                               .frozen_image = "tengu_frozen"}};
} // namespace

const EnemyRow& tengu::row() const
{
    return kRow;
}

void tengu::on_create()
{
    enemy::on_create();
    x += kShiftX;
    set_image("tengu_ani");
    image_speed = kFlap;
}

void tengu::on_step()
{
    beaten();
    if (activate != run::kActive) return;
    if (++sound_ani == kSoundEvery) {
        rt::audio().play("tengu_swoosh");
        sound_ani = 0;
    }
}

void tengu::on_zone(run::zone&)
{
    activate = run::kActive;
    set_motion(180, kFly);
}

// Its zone lies right of the view, so it wakes while still out there: only leaving the room on
// another side removes it.
void tengu::on_outside_room()
{
    if (activate == run::kActive && shape().x0 < rt::world().current_room().w) destroy();
}

void tengu::fields(rt::Fields& f)
{
    enemy::fields(f);
    f.field("sound_ani", sound_ani);
}

} // namespace actors
