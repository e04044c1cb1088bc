#include "player/effects.hpp"

#include "player/hud.hpp"
#include "player/robot.hpp"

#include <string>

namespace player {

namespace {
constexpr double kEffectDepth = -20;
constexpr double kBeamHeight = 40;
constexpr int kBeamStart = 100, kBeamStep = 20;
} // namespace

void character_spawn_effect::on_create()
{
    const int n = mc().player;
    if (n >= 1 && n <= 8) set_image(std::string(kRobotKinds[n - 1]) + "_spawn");
    counter = kBeamStart;
    xscale = 1;
    yscale = kBeamHeight;
    rt::audio().play("spawn_sound");
}

void character_spawn_effect::on_step()
{
    counter -= kBeamStep;
    xscale = counter / 100.0;
    if (counter > 0) return;
    destroy();
    ended();
}

// The life bar stops showing full and follows the robot once the beam is gone.
void character_spawn_effect::ended()
{
    rt::world().each<lifebar>([](lifebar& b) { b.activate = 1; });
}

void character_spawn_effect::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("counter", counter);
}

void register_effects(rt::World& w)
{
    w.add<character_spawn_effect>({.name = "character_spawn_effect", .depth = kEffectDepth});
    w.add<character_teleport_effect>({.name = "character_teleport_effect", .depth = kEffectDepth});
}

} // namespace player
