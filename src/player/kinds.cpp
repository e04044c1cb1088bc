#include "app/subsystems.hpp"
#include "player/character_spawn.hpp"
#include "player/effects.hpp"
#include "player/hud.hpp"
#include "player/jump_button.hpp"
#include "player/old_buttons.hpp"
#include "player/robot.hpp"
#include "player/shoot_button.hpp"
#include "player/shots.hpp"
#include "run/targets.hpp"

namespace player {

namespace {

// Shape-only images: what the robot and the controls collide with, whatever is drawn.
void add_shape(rt::Assets& a, const char* name, int w, int h, rt::MaskRect box)
{
    if (a.image_id(name) >= 0) return;
    rt::Image img;
    img.name = name;
    img.w = w;
    img.h = h;
    img.mask_mode = rt::MaskMode::box;
    img.mask_rect = box;
    img.frames.emplace_back(static_cast<size_t>(w) * h, 0u);
    a.add_image(std::move(img));
}

} // namespace

void register_kinds(rt::World& w)
{
    rt::Assets& a = w.engine().assets;
    add_shape(a, kRobotMask, kRobotW, kRobotH, kRobotBox);
    add_shape(a, kButtonArea, kButtonW, kButtonH, {0, 0, kButtonW, kButtonH});

    w.add<character_spawn>({.name = "character_spawn", .visible = false});
    w.add<jump_button>({.name = "jump_button", .mask = kButtonArea, .visible = false});
    w.add<shoot_button>({.name = "shoot_button", .mask = kButtonArea, .visible = false});
    w.add<old_jump_button>({.name = "old_jump_button", .mask = kButtonArea, .visible = false});
    w.add<old_shoot_button>({.name = "old_shoot_button", .mask = kButtonArea, .visible = false});
    w.add<shots_parent>({.name = "shots_parent"});
    w.add<object66>({.name = "object66", .image = "giga_stand", .mask = kRobotMask});
    // Only the level pieces are ground to land on; the free tests count every solid.
    w.add<giga>({.name = "giga", .image = "giga_stand", .mask = kRobotMask, .depth = state::depth::kRobot})
        .collides<lvl_parent>(&giga::on_land);
    w.add<tera>({.name = "tera", .image = "tera_stand", .depth = state::depth::kRobot});
    w.add<peta>({.name = "peta", .image = "peta_stand", .depth = state::depth::kRobot});
    w.add<zetta>({.name = "zetta", .image = "zetta_stand", .depth = state::depth::kRobot});
    w.add<deca>({.name = "deca", .image = "deca_stand", .depth = state::depth::kRobot});
    w.add<myria>({.name = "myria", .image = "myria_stand", .depth = state::depth::kRobot});
    w.add<exa>({.name = "exa", .image = "exa_stand", .depth = state::depth::kRobot});
    w.add<yatto>({.name = "yatto", .image = "yatto_stand", .depth = state::depth::kRobot});
    register_hud(w);
    register_effects(w);
    register_shots(w);
    // The parents of what the shots hit; a boss part takes the boss rule where a shot has one.
    shots_hit<run::enemy_parent, Target::enemy>(w);
    shots_hit<run::boss_parent, Target::boss>(w);
    shots_hit<run::shot_parent, Target::shot_parent>(w);
}

} // namespace player
