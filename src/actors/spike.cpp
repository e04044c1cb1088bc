// The spike: hangs from the terrain above or stands on the terrain below (that one wins), and is
// the hardest-hitting of the regular parts.
#include "actors/hazards.hpp"

namespace actors {

namespace {
constexpr double kFeel = 10; // how far it looks for terrain above and below
const EnemyRow kRow{.hp = 100,
                    .aim_x = 16,
                    .aim_y = 16,
                    .damage = 20,
                    .bit_chance = -1,
                    .drop_x = 0,
                    .drop_y = 0,
                    .boom_x = 8,
                    .boom_y = 25,
                    .gravity = 0,
                    .freeze = {}}; // it counts `frozen` down, but nothing holds it
} // namespace

const EnemyRow& spike::row() const
{
    return kRow;
}

void spike::on_create()
{
    enemy::on_create();
    if (meeting<run::lvl_parent>(x, y - kFeel)) set_image("spike_top");
    if (meeting<run::lvl_parent>(x, y + kFeel)) set_image("spike_bottom");
}

// It looks for its zone instead of waiting to be told.
void spike::on_step()
{
    if (touches("activate_zone")) activate = run::kActive;
    beaten();
}

} // namespace actors
