// The leaping fish: climbs while it touches its zone, sinks slowly under its weak gravity and
// waits again wherever it lands. Its bite is a flat 6 whatever the body part.
#include "actors/enemies.hpp"
#include "runtime/engine.hpp"

namespace actors {

namespace {
constexpr double kLeapH = -4.5, kLeapV = -2;
constexpr int kSecondImage = 4, kCycle = 8;
constexpr double kBite = 6;
const EnemyRow kRow{.hp = 20,
                    .aim_x = 8,
                    .aim_y = 24,
                    .damage = 0,
                    .bit_chance = 5,
                    .drop_x = 8,
                    .drop_y = 8,
                    .boom_x = 12,
                    .boom_y = 22,
                    .gravity = 0.05,
                    .freeze = {.save_h = true,
                               .save_v = true,
                               .thaw_gravity = 0.05,
                               .drifts = true,
                               .frozen_ani = 0,
                               .frozen_image = "shachi_frozen"}};
} // namespace

const EnemyRow& shachi::row() const
{
    return kRow;
}

void shachi::on_step()
{
    beaten();
    if (activate != run::kActive) return;
    ani += 1;
    if (ani == 1) rt::audio().play("shachi_swoosh");
    set_image(ani < kSecondImage ? "shachi_ani1" : "shachi_ani2");
    if (ani >= kCycle) ani = 0;
}

void shachi::on_zone(run::zone&)
{
    activate = run::kActive;
    y -= 1;
    hspeed = kLeapH;
    vspeed = kLeapV;
}

void shachi::on_land_shachi(run::lvl_parent& piece)
{
    on_land(piece);
    set_motion(180, kScrollSpeed);
    set_image("shachi_wake");
    activate = run::kDormant;
}

void shachi::on_robot_shachi(giga& robot)
{
    hurt_robot_flat(robot, kBite);
}

} // namespace actors
