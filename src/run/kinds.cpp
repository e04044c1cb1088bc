/*
 * Registers the run's shape masks and object kinds with the world, then places the zones and the
 * marker in the room "the_game". Masks come first, then the kinds that name them, and the room
 * placement follows because it refers to kinds by name. The kZones table feeds all three steps, so
 * a zone's shape, kind and position come from one row. Targets, scenery and developer tools are
 * registered by their own functions, called from here.
 */
#include "app/subsystems.hpp"
#include "art/terrain.hpp"
#include "run/dev_tools.hpp"
#include "run/director.hpp"
#include "run/level_piece.hpp"
#include "run/props.hpp"
#include "run/scenery.hpp"
#include "run/slots.hpp"
#include "run/targets.hpp"
#include "runtime/engine.hpp"

#include "state/codes.hpp"
#include <memory>

namespace run {

namespace {

namespace depth = state::depth;

// The run room's zones (room data). keep_zone reaches left only to -64, so a piece has left it by
// the time the piece after it halts at -256, and right past the creation point 525; both
// activate zones reach y -128 to 448 so panels set out at dy -32 and 368 still arm.
struct ZoneData {
    const char* kind;
    const char* mask;
    // Left, top, width and height in pixels: activate_zone spans x 432 to 432 + 96 = 528, which is
    // where activate_zone_b begins.
    int x, y, w, h;
};
constexpr ZoneData kZones[] = {
    {"keep_zone", art::kKeepZoneMask, -64, -64, 640, 416},
    {"activate_zone", art::kActivateZoneMask, 432, -128, 96, 576},
    {"activate_zone_b", art::kActivateZoneBMask, 528, -128, 32, 576},
    {"activate_zone_c", art::kActivateZoneCMask, 240, -128, 288, 576},
};
// New pieces start 3 px left of the marker, so 528 gives the creation point 525; moving the marker
// moves that point with it.
constexpr double kMarkerX = 528, kMarkerY = -32;
constexpr int kSpotW = 4, kSpotH = 16;

} // namespace

void register_kinds(rt::World& w)
{
    rt::Assets& assets = w.engine().assets;
    for (const ZoneData& z : kZones) art::add_shape_mask(assets, z.mask, z.w, z.h);
    art::add_shape_mask(assets, art::kDirectorSpotMask, kSpotW, kSpotH);

    w.add<lvl_parent>({.name = "lvl_parent", .depth = depth::kPiece, .solid = true});
    register_targets(w);
    for (const ZoneData& z : kZones)
        w.add_data<zone>({.name = z.kind, .mask = z.mask, .visible = false}, nullptr);

    // Registered without data, so role() is null and is() answers false for each role until the
    // marker changes kind.
    w.add<lvl_marker>({.name = "lvl_marker", .mask = art::kDirectorSpotMask, .visible = false});
    // The def is copied into shared storage, but its director pointer is not a copy: the table
    // that director_def() returns must outlive the kinds.
    auto marker = [&](const char* name, MarkerDef def) {
        w.add_data<lvl_marker>({.name = name, .parent = "lvl_marker", .visible = false},
                               std::make_shared<const MarkerDef>(def));
    };
    for (const char* d : {"oc_easy", "oc_medium", "oc_hard", "oc_endless"})
        marker(d, {MarkerRole::director, &director_def(d)});
    marker(kTesterKind, {MarkerRole::tester});
    marker(kLegacyTesterKind, {MarkerRole::legacy});
    // Pools hold piece names as plain text and nothing here checks them; a name without a kind
    // throws only when slot_spawner draws it.
    for (const SlotTable& t : slot_tables())
        w.add_data<slot_spawner>({.name = t.kind, .visible = false}, t.pool);

    w.add<pannel>({.name = "pannel", .image = "pannel", .depth = depth::kPanel})
        .collides("activate_zone", &pannel::on_activate_zone);
    w.add<pannel2>({.name = "pannel2", .image = "pannel2", .depth = depth::kPanel});
    w.add<elev>({.name = "elev", .image = "elev_ani", .depth = depth::kPiece})
        .collides("activate_zone", &elev::on_activate_zone);
    // The names matter: lift_bg::on_step cuts off "_bg" to find its lift, and paint_ahead() adds
    // "_bg" to find the shaft picture.
    w.add_data<lift_bg>({.name = "lvl_y01_bg", .image = "lvl_y01_bg", .depth = depth::kLiftShaft}, nullptr);
    w.add_data<lift_bg>({.name = "lvl_y02_bg", .image = "lvl_y02_bg", .depth = depth::kLiftShaft}, nullptr);
    w.add<lvl_x01_bg>({.name = "lvl_x01_bg", .image = "lvl_x01_bg", .depth = depth::kLevelEndBack})
        .collides("activate_zone", &lvl_x01_bg::on_activate_zone);
    w.add<teleporter>({.name = "teleporter", .image = "teleporter", .depth = depth::kTeleporter});

    if (rt::Room* room = w.room("the_game")) {
        for (const ZoneData& z : kZones) room->place(z.kind, z.x, z.y);
        room->place("lvl_marker", kMarkerX, kMarkerY);
    }
    register_scenery(w);
    register_dev_tools(w);
}

} // namespace run
