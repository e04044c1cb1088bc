// The lantern: harmless, and however it goes it leaves a byte.
#include "actors/hazards.hpp"

namespace actors {

namespace {
constexpr double kFlicker = 0.2;
const EnemyRow kRow{
    .hp = 60,
    .aim_x = 16,
    .aim_y = 16,
    .damage = 0,
    .bit_chance = -1,
    .drop_x = 4,
    .drop_y = 8,
    .boom_x = 8,
    .boom_y = 25,
    .gravity = 0,
    .freeze = {.thaw_image = "lamp_ani", .thaw_image_speed = kFlicker, .frozen_image = "lamp_frozen"},
    .always = "byte"};
} // namespace

const EnemyRow& lamp::row() const
{
    return kRow;
}

void lamp::on_create()
{
    enemy::on_create();
    set_image("lamp_ani");
    image_speed = kFlicker;
}

void lamp::on_step()
{
    beaten();
}

void lamp::on_zone(run::zone&)
{
    activate = run::kActive;
}

} // namespace actors
