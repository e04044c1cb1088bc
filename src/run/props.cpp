/*
 * Moves and removes the props that accompany level pieces. Panels copy the halt and restart of an
 * arena, lift backgrounds go when their lift goes, and the level-end gate and teleporter are
 * pinned to the first piece in the end step. Props with an `activate` flag leave the room unharmed
 * until a zone has armed them.
 */
#include "run/props.hpp"

#include "runtime/engine.hpp"
#include "state/links.hpp"

namespace run {

// ---- panels

void pannel::on_create()
{
    hspeed = -kScroll;
    activate = kDormant;
}

void pannel::on_step()
{
    // Panels halt and resume with an arena or lift only while it is the only piece.
    lvl_parent* p = only_piece();
    // With no piece, or two and more, the panel keeps its present speed; so it does in the phases
    // scrolling_in and final_done.
    if (!p) return;
    if (p->phase() == Arena::fight)
        hspeed = 0;
    else if (p->phase() == Arena::won)
        hspeed = -kScroll;
}

void pannel::on_outside_room()
{
    if (activate == kActive) destroy();
}

void pannel::fields(rt::Fields& f)
{
    rt::Instance::fields(f);
    f.field("activate", activate);
}

// ---- the lift car

void elev::on_create()
{
    // This is the field inherited from lvl_parent, used here as the armed flag: kActive is 1, the
    // same number as Arena::fight.
    activate = kDormant;
    frame = 0;
    image_speed = 0;
}

void elev::on_outside_room()
{
    if (activate == kActive) destroy();
}

// ---- backgrounds

void lift_bg::on_step()
{
    // lvl_y01_bg goes with lvl_y01, lvl_y02_bg with lvl_y02.
    std::string_view name = kind->name();
    // "lvl_y01_bg" has 10 characters, so the first 7 are kept: "lvl_y01".
    std::string_view lift = name.substr(0, name.size() - 3);
    const rt::Kind* k = rt::world().kind(lift);
    if (!k || !rt::world().exists(*k)) destroy();
}

void lvl_x01_bg::on_end_step()
{
    if (lvl_parent* p = first_piece()) {
        x = p->x + kEndBgDx;
        y = p->y + kEndBgDy;
    }
    // The last arena's panel and health pickup sit where the gate stands; they go.
    rt::World& w = rt::world();
    for (const char* name : {"pannel", "octet"}) {
        const rt::Kind* k = w.kind(name);
        if (!k) continue;
        // Taken after the move above, so the overlap test uses the gate's position in this frame.
        rt::Shape me = shape();
        w.each(*k, [&](rt::Instance& i) {
            if (rt::overlap(me, i.shape())) i.destroy();
        });
    }
}

void lvl_x01_bg::on_outside_room()
{
    if (activate == kActive) destroy();
}

void lvl_x01_bg::fields(rt::Fields& f)
{
    rt::Instance::fields(f);
    f.field("activate", activate);
}

// ---- teleporter

void teleporter::on_step()
{
    if (++count >= kSparkleEvery) {
        count = 0;
        state::create_named("teleporter_effect", x, y - 3);
    }
    rt::Instance* robot = state::first_of("giga");
    if (!robot || robot->x < x) return;
    state::create_named("character_teleport_effect", x, 0);
    state::create_named("game_clear", 0, 0);
    // The handler runs on after destroy(). The robot is not removed, only made invisible and freed
    // from gravity.
    destroy();
    state::destroy_every("teleporter_effect");
    robot->blend = rt::kWhite;
    robot->alpha = 0;
    robot->gravity = 0;
    robot->set_motion(0, kScroll);
}

void teleporter::on_end_step()
{
    if (lvl_parent* p = first_piece()) {
        x = p->x + kTeleporterDx;
        y = p->y + kTeleporterDy;
    }
}

void teleporter::fields(rt::Fields& f)
{
    rt::Instance::fields(f);
    f.field("count", count);
}

} // namespace run
