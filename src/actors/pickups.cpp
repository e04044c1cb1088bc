// What the robot collects: health for its life, coins for the balance. Each pickup differs only
// by its row: what it gives, its sound, and how it moves.
#include "actors/pickups.hpp"
#include "player/effects.hpp"

#include "runtime/engine.hpp"
#include "runtime/math.hpp"
#include "state/codes.hpp"
#include "state/master_controller.hpp"
#include "state/run_flow.hpp"

#include <cmath>

namespace actors {

namespace {
constexpr int kBolster = static_cast<int>(state::Body::bolster);
constexpr int kBattery = static_cast<int>(state::Body::battery);
constexpr double kSpin = 0.4;
constexpr double kHopH = -3, kHopV = -2.5, kFallGravity = 0.2, kMaxFall = 5;
constexpr double kBurstSpeed = 2.5;
constexpr int kLandReach = 15;
constexpr double kFeel = 5; // how far `monx` looks above and below itself

// False when there is no single piece, as is `resumed`. Phases other than fight and won satisfy
// neither, so one is not the opposite of the other.
bool halted()
{
    run::lvl_parent* p = run::only_piece();
    return p && p->phase() == run::Arena::fight;
}
bool resumed()
{
    run::lvl_parent* p = run::only_piece();
    return p && p->phase() == run::Arena::won;
}

// Fields left out take the defaults in `PickupRow`. A row with coins never heals, since `on_robot`
// returns once it has paid.
const std::vector<PickupRow> kRows = {
    {.kind = "bit",
     .image = "bit_ani",
     .health = 2,
     .sound = "bit_sound",
     .flight = Flight::drift,
     .rounds = true},
    {.kind = "byte", .image = "byte_ani", .health = 8, .sound = "byte_sound", .flight = Flight::drift},
    // Only the level end's background takes away an octet that was never collected.
    {.kind = "octet",
     .image = "octet_ani",
     .fills = true,
     .bolster = false,
     .sound = "octet_sound",
     .flight = Flight::drift,
     .gone_left = false},
    {.kind = "mon", .image = "mon_ani2", .coins = 1, .sound = "mn_sound", .flight = Flight::hop},
    {.kind = "mon_boss",
     .image = "mon_ani2",
     .coins = 1,
     .sound = "mn_sound",
     .flight = Flight::burst,
     .gone_left = false,
     .outside_left_ends = true},
    {.kind = "object559",
     .image = "mon_ani2",
     .coins = 1,
     .sound = "mn_sound",
     .flight = Flight::burst,
     .lands_unless_battery = true,
     .any_solid_ends = false,
     .resume_sets_h_only = true},
    {.kind = "mon_boss2",
     .image = "mon_ani2",
     .coins = 1,
     .bolster = false,
     .sound = "mn_sound",
     .flight = Flight::burst,
     .launch_from = 90,
     .launch_spread = 0},
    {.kind = "monx",
     .image = "monx_ani",
     .coins = 20,
     .bolster = false,
     .sound = "mn_sound",
     .flight = Flight::bounce,
     .gone_left = false,
     .restarts_sound = false},
};
} // namespace

const std::vector<PickupRow>& pickup_rows()
{
    return kRows;
}

void pickup::on_create()
{
    const PickupRow& r = row();
    image_speed = kSpin;
    switch (r.flight) {
    case Flight::drift:
        set_motion(180, kScrollSpeed);
        if (r.rounds) {
            x = std::round(x);
            y = std::round(y);
        }
        break;
    case Flight::hop:
        hspeed = kHopH;
        vspeed = kHopV;
        gravity = kFallGravity;
        break;
    case Flight::burst:
        // Kept as a member so that `fields` can pass it on. A draw of 20 gives a heading of 45 +
        // 20 = 65; a spread of 0 makes no draw at all.
        d = r.launch_spread > 0 ? rt::rng().irandom(r.launch_spread) : 0;
        gravity = kFallGravity;
        set_motion(r.launch_from + d, kBurstSpeed);
        break;
    case Flight::bounce:
        vspeed = kHopV;
        gravity = kFallGravity;
        break;
    }
    gravity_direction = 270;
}

void pickup::on_step()
{
    const PickupRow& r = row();
    switch (r.flight) {
    case Flight::drift:
        if (halted()) hspeed = 0;
        if (resumed()) set_motion(180, kScrollSpeed);
        break;
    case Flight::hop:
        // Down is positive, so the cap limits falling only: 5.2 becomes 5, while a rise of -2.5
        // passes unchanged.
        vspeed = std::min(vspeed, kMaxFall);
        break;
    case Flight::burst:
        if (resumed()) {
            // Turning the whole motion to 180 also wipes the vertical speed, on each step of the
            // won phase; setting `hspeed` alone leaves the fall running.
            if (r.resume_sets_h_only)
                hspeed = -kScrollSpeed;
            else
                set_motion(180, kScrollSpeed);
        }
        vspeed = std::min(vspeed, kMaxFall);
        break;
    case Flight::bounce: {
        if (resumed()) set_motion(180, kScrollSpeed);
        bool roof = !free_at(x, y - kFeel);
        if (!roof) vspeed = std::min(vspeed, kMaxFall);
        if (roof && vspeed < 0) {
            vspeed = 0;
            gravity = kFallGravity;
        }
        // Gravity is restored whenever nothing solid is near below, so a coin whose ground scrolls
        // away falls again.
        if (free_at(x, y + kFeel)) {
            gravity = kFallGravity;
            if (!resumed()) hspeed = 0;
        } else if (vspeed > 0) {
            // Reached only while falling, so a coin launched close to the ground is not snapped
            // back on its way up. Gravity goes to 0 so that it rests without building up speed.
            move_contact_solid(270, kLandReach);
            vspeed = 0;
            gravity = 0;
        }
        break;
    }
    }
    if (r.gone_left && x < 0) destroy();
}

void pickup::on_end_step()
{
    const PickupRow& r = row();
    // `hop` and `object559` end only inside terrain pieces; the other bursts end inside whatever
    // `free_at` counts as solid.
    if (r.flight == Flight::hop || (r.flight == Flight::burst && !r.any_solid_ends)) {
        if (meeting<run::lvl_parent>(x, y)) destroy();
    } else if (r.flight == Flight::burst) {
        if (!free_at(x, y)) destroy();
    }
}

void pickup::on_outside_room()
{
    // `mon_boss` has `gone_left` off, so `on_step` never removes it. The x test spares a coin that
    // leaves by another side.
    if (row().outside_left_ends && x < 0) destroy();
}

void pickup::on_land(run::lvl_parent&)
{
    const PickupRow& r = row();
    // With the battery body on, the coin is neither moved out of the piece nor slowed, so
    // `on_end_step` removes it if it still overlaps one.
    if (r.lands_unless_battery && player::mc().equip_body == kBattery) return;
    move_contact_solid(270, kLandReach);
    vspeed = 0;
    if (r.lands_unless_battery) gravity = 0;
}

void pickup::on_robot(giga& robot)
{
    const PickupRow& r = row();
    // The row belongs to the kind, not to this instance, so `r` stays usable after this call.
    destroy();
    // With the bolster body on, a `byte` heals 8 * 2 = 16 and a `mon` pays 2, but `monx` opts out
    // and still pays 20.
    const double times = r.bolster && player::mc().equip_body == kBolster ? 2 : 1;
    if (r.coins > 0) {
        rt::world().create<player::mon_effect>(robot.x, robot.y);
        player::mc().account_mon += static_cast<int64_t>(r.coins * times);
        // A new coin cuts the last one's sound short (the big coin lets it ring).
        if (r.restarts_sound) rt::audio().stop(r.sound);
        rt::audio().play(r.sound);
        return;
    }
    rt::world().create<player::heal_effect>(robot.x, robot.y);
    if (r.fills) {
        // The test keeps a robot that is already above full life from being cut down to it.
        if (robot.hp < state::kFullLife) robot.hp = state::kFullLife;
        state::music_object::set(state::Music::level);
    } else {
        robot.hp += r.health * times;
    }
    rt::audio().play(r.sound);
}

void pickup::fields(rt::Fields& f)
{
    rt::Instance::fields(f);
    f.field("d", d);
}

void register_pickups(rt::World& w)
{
    for (const PickupRow& r : kRows) {
        auto k = w.add_data<pickup>({.name = r.kind, .image = r.image, .depth = state::depth::kPickup}, r);
        // `drift` has no terrain handling and `bounce` tests for solids itself, so neither gets
        // the landing handler.
        if (r.flight == Flight::hop || r.flight == Flight::burst)
            k.collides<run::lvl_parent>(&pickup::on_land);
        k.collides<giga>(&pickup::on_robot);
    }
}

} // namespace actors
