// Yamajiji: rides the solid track, walks at the robot, screams, drops a block, leaps back; beaten,
// his blocks stop and fade, and the last of them lets the arena go.
#include "actors/bosses/yamajiji.hpp"

#include "runtime/engine.hpp"
#include "runtime/math.hpp"
#include "state/links.hpp"
#include "state/run_flow.hpp"

#include <algorithm>

namespace actors {

namespace {
constexpr double kLife = 1000;
constexpr double kAimX = 32, kAimY = 32;
constexpr double kGravity = 1;
constexpr double kWalk = 3; // the scroll's pace: riding in he keeps his place on the track
constexpr Offset kCoins{56, 56}, kStar{56, 42};

// Where he is on the track (his x less its x) decides what he does; every range is open, so at
// whole-pixel steps of 3 each is met exactly once a pass.
constexpr double kLeapBelow = 40;
constexpr double kLeapUp = -15, kLeapRight = 8; // about 30 frames and 240 px back up the track
constexpr double kDropFrom = 160, kDropTo = 164;
constexpr double kScreamFrom = 188, kScreamTo = 192;
constexpr double kShoutFrom = 160, kShoutTo = 192;
constexpr double kStrideFrom = 54, kStrideTo = 80; // the last steps before the leap
constexpr double kPlantFrom = 47, kPlantTo = 54;
constexpr double kCrouchFrom = 40, kCrouchTo = 47;
constexpr double kFreshFrom = 280;                     // just landed (or riding in), striding out
constexpr double kBlockRoomX = 368, kBlockRoomY = -16; // above the room's top edge: it falls in

constexpr double kTrackAnim = 0.5, kTrackAnimBeaten = 1;

constexpr double kBlockFall = 8;    // most a block falls per frame
constexpr double kBlockLands = 8;   // it settles once the track is this close below
constexpr int kBlockSettleMax = 15; // and moves down to touch it
constexpr double kBlockSlide = 3;
constexpr int kBlockLooks = 14;

constexpr Offset kFloorBursts[] = {{42, 16}, {68, 16}, {96, 16}};

constexpr double kDepthTrack = kDepthBoss + 2, kDepthFloor = kDepthBoss + 3;

bool between(double v, double from, double to)
{
    return v > from && v < to;
}

// The end of a fade: the track rolls off with the scroll and the arena goes on.
void finish_fade(const ArenaLink& link)
{
    rt::world().each<yama_track>([](yama_track& t) { t.set_motion(180, kWalk); });
    link.release_arena();
}
} // namespace

// ---- the hermit

void yamajiji::on_create()
{
    hp = kLife;
    aim_x = kAimX;
    aim_y = kAimY;
    homing = run::Homing::yamajiji;
    activate = run::kDormant;
    gravity = kGravity;
    gravity_direction = 270;
    set_motion(180, kWalk);
}

void yamajiji::enter(Phase p)
{
    phase = p;
    phase_frames = 0;
    switch (p) {
    case Phase::riding_in:
    case Phase::walking:
        break;
    case Phase::shouting:
        set_image("yama_shout");
        break;
    case Phase::leaping:
        vspeed = kLeapUp;
        hspeed = kLeapRight;
        play("yama_jump_sound");
        break;
    }
}

void yamajiji::on_arena_halt()
{
    activate = run::kActive;
    rt::world().destroy_all<yama_floor>(); // its removal starts the music
    rt::world().each<yama_track>([](yama_track& t) {
        t.activate = run::kActive;
        t.set_speed(0);
    });
}

void yamajiji::on_begin_step()
{
    reset_tint();
    // In the air unless the track says otherwise this frame.
    set_image("yama_jump");
}

void yamajiji::on_step()
{
    ++phase_frames;
    if (hp > 0) return;
    rt::world().each<yama_block>(
        [](yama_block& b) { b.activate = static_cast<int>(yama_block::State::stopped); });
    rt::world().each<yama_track>([](yama_track& t) { t.image_speed = kTrackAnimBeaten; });
    if (auto* g = rt::world().first<giga>()) g->run = 0;
    destroy();
}

void yamajiji::on_track(yama_track& track)
{
    const double dx = x - track.x;
    vspeed = 0;
    set_motion(180, kWalk);
    set_image("yama_stand");
    if (activate != run::kActive) {
        if (phase != Phase::riding_in) enter(Phase::riding_in);
    } else if (phase == Phase::riding_in || phase == Phase::leaping) {
        enter(Phase::walking);
    }
    walk(dx);
}

void yamajiji::walk(double dx)
{
    if (between(dx, kStrideFrom, kStrideTo)) set_image("yama_ani1");
    if (between(dx, kPlantFrom, kPlantTo)) set_image("yama_stand");
    if (between(dx, kCrouchFrom, kCrouchTo)) set_image("yama_ani2");
    if (dx < kLeapBelow) enter(Phase::leaping);
    if (dx > kFreshFrom) set_image("yama_ani1");
    if (between(dx, kDropFrom, kDropTo))
        share_arena(*rt::world().create<yama_block>(kBlockRoomX, kBlockRoomY));
    if (between(dx, kScreamFrom, kScreamTo)) play("yama_screem_sound");
    if (between(dx, kShoutFrom, kShoutTo)) {
        if (phase == Phase::walking) enter(Phase::shouting);
        set_image("yama_shout");
    } else if (phase == Phase::shouting) {
        enter(Phase::walking);
    }
}

void yamajiji::on_destroy()
{
    pay_reward(*this, kCoins, kStar);
    // The blocks' fade is what lets the arena go; with none about, the same wait without them.
    if (!rt::world().exists<yama_block>()) share_arena(*rt::world().create<yama_release>(x, y));
}

void yamajiji::fields(rt::Fields& f)
{
    boss_parent::fields(f);
    f.field("phase_frames", phase_frames);
}

// ---- the track

void yama_track::on_create()
{
    set_motion(180, kWalk);
    set_image("yama_track_ani");
    frame = 0;
    image_speed = 0;
    activate = run::kDormant;
    flag = 0;
}

void yama_track::on_step()
{
    if (activate != run::kActive || flag != 0) return;
    image_speed = kTrackAnim;
    flag = 1;
}

void yama_track::on_outside_room()
{
    if (flag == 1) destroy();
}

void yama_track::on_end_step()
{
    blend = rt::kWhite;
    alpha = 1;
}

void yama_track::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("activate", activate);
    f.field("flag", flag);
    f.field("hp", hp);
    f.field("frozen", frozen);
}

// ---- the trapdoor

void yama_floor::on_create()
{
    set_motion(180, kWalk);
}

void yama_floor::on_end_step()
{
    blend = rt::kWhite;
    alpha = 1;
}

void yama_floor::on_destroy()
{
    if (death_fading()) return;
    for (const Offset& o : kFloorBursts) state::create_named("explosion_mid", x + o.dx, y + o.dy);
    start_fight_intro();
}

void yama_floor::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("hp", hp);
    f.field("activate", activate);
    f.field("frozen", frozen);
}

// ---- the blocks

void yama_block::on_create()
{
    gravity = kGravity;
    gravity_direction = 270;
    hp = 100;
    activate = static_cast<int>(State::falling);
    alph = 100;
    blk = 1 + rt::rng().irandom(kBlockLooks - 1);
    set_image(blk == 1 ? std::string("yama_block") : "yama_block" + std::to_string(blk));
}

void yama_block::on_begin_step()
{
    gravity = kGravity;
    const bool over_track = meeting<yama_track>(x, y + kBlockLands) != nullptr;
    if (activate == static_cast<int>(State::falling) && over_track) {
        play("nurikabe_land_sound");
        activate = static_cast<int>(State::sliding);
    }
    if (over_track) {
        gravity = 0;
        vspeed = 0;
        move_contact_solid(270, kBlockSettleMax);
    }
    blend = rt::kWhite;
    alpha = 1;
}

void yama_block::on_step()
{
    vspeed = std::min(vspeed, kBlockFall);
}

void yama_block::on_end_step()
{
    if (activate == static_cast<int>(State::sliding)) x -= kBlockSlide;
    if (rt::world().exists<yamajiji>()) return;
    if (fade()) {
        finish_fade(*this);
        destroy();
    }
}

void yama_block::on_outside_room()
{
    if (activate == static_cast<int>(State::sliding)) destroy();
}

void yama_block::fields(rt::Fields& f)
{
    boss_piece::fields(f);
    f.field("hp", hp);
    f.field("frozen", frozen);
    f.field("activate", activate);
    f.field("blk", blk);
}

void yama_release::on_end_step()
{
    if (!fade()) return;
    finish_fade(*this);
    destroy();
}

void register_yamajiji(rt::World& w)
{
    w.add<yama_track>({.name = "yama_track", .image = "yama_track_ani", .depth = kDepthTrack, .solid = true});
    w.add<yamajiji>({.name = "yamajiji", .image = "yama_stand", .mask = "yamajiji", .depth = kDepthBoss})
        .collides<yama_track>(&yamajiji::on_track);
    w.add<yama_floor>({.name = "yama_floor", .image = "yama_floor", .depth = kDepthFloor});
    w.add<yama_block>({.name = "yama_block", .image = "yama_block", .depth = kDepthBossShot});
    w.add<yama_release>({.name = "yama_release", .visible = false});
}

} // namespace actors
