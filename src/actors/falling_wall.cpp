// The falling wall and the tutorial block: they scroll in, arm in the zone and drop 16 pixels a
// frame once out of it, then stand as walls that step left with the pieces and hold the robot back.
#include "actors/hazards.hpp"
#include "player/effects.hpp"
#include "player/shots.hpp"

#include "runtime/engine.hpp"
#include "runtime/math.hpp"
#include "state/codes.hpp"

namespace actors {

namespace {
constexpr double kShiftX = -3; // set out one scroll step early
constexpr double kDrop = 16;
constexpr double kAim = 32, kBoom = 32;
constexpr double kSize = 64;
constexpr double kTutorialFloor = 160; // the tutorial block stops here whatever lies below
constexpr double kWallHp = 60, kTutorialHp = 10;
constexpr int kDustPuffs = 9;
constexpr double kDustStep = 8;

const WallRow kNurikabeFall{.standing = false, .tutorial = false, .becomes = "nurikabe_wall"};
const WallRow kNurikabeWall{.standing = true, .tutorial = false, .becomes = nullptr};
const WallRow kTutblockFall{.standing = false, .tutorial = true, .becomes = "tutblock_wall"};
const WallRow kTutblockWall{.standing = true, .tutorial = true, .becomes = nullptr};

const Freeze kFallFreeze{.save_h = true,
                         .save_v = true,
                         .thaw_image = "nurikabe_ani1_left",
                         .drifts = true,
                         .frozen_ani = 0,
                         .frozen_image = "nurikabe_frozen"};
const Freeze kWallFreeze{.thaw_image = "nurikabe_ani1_left", .frozen_image = "nurikabe_frozen"};
} // namespace

void falling_wall::on_create()
{
    aim_x = aim_y = kAim;
    frozen = -1;
    if (wall().standing) return; // a wall keeps what its fall had
    hp = wall().tutorial ? kTutorialHp : kWallHp;
    ani = hspd = vspd = 0;
    x += kShiftX;
}

void falling_wall::on_begin_step()
{
    enemy_parent::on_begin_step();
    dropped = false;
    if (wall().standing) return;
    // Neither frozen nor thawing in this frame.
    if (activate == run::kActive && !state::touches(*this, "activate_zone") && frozen < 0) {
        fell_from = y;
        y += kDrop;
        dropped = true;
    }
}

void falling_wall::on_step()
{
    if (!wall().standing) {
        set_motion(rt::dir::kLeft, kScrollSpeed);
        beaten(kBoom, kBoom);
        if (wall().tutorial && alive() && y >= kTutorialFloor) {
            hspeed = 0;
            y = kTutorialFloor;
            turn_into_wall();
        }
        return;
    }
    if (!wall().tutorial) {
        // With no robot there is nothing to watch, and the wall does not even die.
        if (!rt::world().exists<giga>()) return;
        watch_robot();
    }
    beaten(kBoom, kBoom);
    hspeed = vspeed = gravity = 0;
}

void falling_wall::watch_robot()
{
    giga* robot = rt::world().first<giga>();
    if (robot->x >= x) set_image("nurikabe_ani1_cent");
    if (robot->x >= x + kSize) set_image("nurikabe_ani1_right");
    if (meeting<giga>(x, y - 1) || meeting<giga>(x - 1, y)) set_image("nurikabe_an1_closed");
}

// The runtime has put the wall back only to where its drop took it, so it lands from the height
// it had before the drop: flush on the terrain it reached.
void falling_wall::on_land(run::lvl_parent&)
{
    if (dropped) y = fell_from;
    if (!meeting<run::lvl_parent>(x, y + kDrop)) return;
    hspeed = 0;
    move_contact_solid(270, static_cast<int>(kDrop));
    turn_into_wall();
}

void falling_wall::turn_into_wall()
{
    rt::world().change_kind(*this, rt::world().kind_or_throw(wall().becomes), true);
    rt::audio().play("nurikabe_land_sound");
    for (int i = 0; i < kDustPuffs; ++i)
        rt::world().create<player::dust_effect>(x + i * kDustStep, y + kSize);
}

void falling_wall::on_zone(run::zone&)
{
    if (activate == run::kDormant) activate = run::kActive;
}

void falling_wall::on_end_step()
{
    enemy_parent::on_end_step();
    // By position: the walls keep step with the pieces, whatever a speed would do.
    if (wall().standing) x -= kScrollSpeed;
}

const Freeze& falling_wall::freeze() const
{
    return wall().standing ? kWallFreeze : kFallFreeze;
}

void falling_wall::on_outside_room()
{
    if (activate == run::kActive) destroy();
}

void falling_wall::fields(rt::Fields& f)
{
    enemy_parent::fields(f);
    f.field("fell_from", fell_from);
    f.field("dropped", dropped);
}

void register_falling_walls(rt::World& w)
{
    const char* img = "nurikabe_ani1_left";
    w.add_data<falling_wall>({.name = "nurikabe_fall", .image = img, .depth = state::depth::kHazard},
                             kNurikabeFall)
        .collides<run::lvl_parent>(&falling_wall::on_land)
        .collides<run::zone>("activate_zone", &falling_wall::on_zone);
    // The standing wall is solid for the robot and is in no parent kind: the shots name it.
    w.add_data<falling_wall>({.name = "nurikabe_wall",
                              .image = img,
                              .depth = state::depth::kHazard,
                              .solid = true,
                              .no_parent = true},
                             kNurikabeWall);
    // Without its rule a shot only bursts on the wall, and the wall carries the robot off the screen.
    player::shots_hit<falling_wall, player::Target::wall>(w, "nurikabe_wall");
    w.add_data<falling_wall>({.name = "tutblock_fall", .image = img, .depth = state::depth::kHazard},
                             kTutblockFall)
        .collides<run::zone>("activate_zone", &falling_wall::on_zone);
    w.add_data<falling_wall>(
        {.name = "tutblock_wall", .image = img, .depth = state::depth::kHazard, .solid = true},
        kTutblockWall);
}

} // namespace actors
