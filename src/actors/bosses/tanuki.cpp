// Tanuki: the drop, the 250-frame cycle of leaves, dash and roll back, the bottles, the defeat.
#include "actors/bosses/tanuki.hpp"

#include "runtime/engine.hpp"
#include "runtime/math.hpp"

namespace actors {

namespace {
constexpr double kLife = 400;
constexpr double kAimX = 48, kAimY = 36;
constexpr double kDropGravity = 0.5;
constexpr double kLandsDy = 80; // from the arena: its wheels then stand on the ground

// The cycle, by the body's counter; it starts at -100 so the first leaf comes 100 frames after
// the halt, once the banners have gone.
constexpr int kAniStart = -100;
constexpr int kEyesOn = 1, kEyesOff = 85;
constexpr int kWindUpAt = 120, kRevAt = 130, kDashAt = 135, kRollBackAt = 185;
constexpr int kCycle = 250;
constexpr double kDashSpeed = -8, kRollSpeed = 2;
constexpr double kDashLimitDx = 432, kRollLimitDx = 496; // from the arena, tested before the move
constexpr double kTailWindSpeed = 0.6, kTailUnwindSpeed = 0.18, kWheelsRollSpeed = 0.3;

constexpr int kBottleEvery = 50;
constexpr Offset kBottleAt{68, 0};
constexpr Offset kCoins{8, 12}, kStar{56, 42};

constexpr double kDepthTail = kDepthBoss + 1, kDepthFront = kDepthBoss - 1;
constexpr Offset kTailAt{104, 24}, kEyesAt{32, 32}, kWheelsAt{0, 136};
struct PartRow {
    Offset at;
    double alpha; // at creation
};
constexpr PartRow kTail{kTailAt, 1}, kEyes{kEyesAt, 0}; // the eyes hidden until they glow

// The leaves: when the body sends each, from where, how fast, and what it costs the robot.
struct LeafRow {
    int sent_at;
    double dy;
    double slide;
    Offset contact;  // where its contact test looks
    bool multiplied; // by the body part's damage factor, or flat
    bool needs_first;
};
constexpr double kLeafDx = 96;
constexpr double kLeafDamage = 8;
constexpr LeafRow kLeaves[] = {
    {1, 136, 9, {-10, 0}, true, false},
    {31, 104, 12, {-13, -4}, false, false},
    {61, 72, 15, {-13, -4}, false, true}, // only while the first leaf is still out
};
constexpr const char* kLeafKinds[] = {"tanuki_leaf1", "tanuki_leaf2", "tanuki_leaf3"};
// The three leaves share one class, the tail and the eyes another: their kinds are kept as they
// are registered.
const rt::Kind* leaf_kinds[3] = {};
const rt::Kind* tail_kind = nullptr;
const rt::Kind* eyes_kind = nullptr;
constexpr double kLeafLife = 10;
constexpr double kStopLineDx = 392; // from the arena, 40 left of the dash limit
constexpr int kSlideAt = 45, kInvisibleFrom = 18, kBlinkOutFrom = 140, kBlinkOutTo = 154, kLeafGone = 156;
constexpr double kLeafAnimSpeed = 0.6;

constexpr double kBottleLift = -10, kBottleGravity = 1;
constexpr int kBottleSpin = 20;
constexpr double kBottleDamage = 1;
constexpr Offset kBottleBoom{7, 3};

void place_on_body(rt::Instance& part, Offset at)
{
    if (const tanuki_body* b = rt::world().first<tanuki_body>()) {
        part.x = b->x + at.dx;
        part.y = b->y + at.dy;
    }
}

void set_anim(rt::Instance* i, int frame, double speed)
{
    if (!i) return;
    i->frame = frame;
    i->image_speed = speed;
}

} // namespace

// ---- the body

void tanuki_body::on_create()
{
    hp = kLife;
    aim_x = kAimX;
    aim_y = kAimY;
    frozen = -1;
    activate = static_cast<int>(Halt::carried_in);
    ani = kAniStart;
    hspeed = -kScrollSpeed; // keeps pace with the arena
    tail_id = rt::world().create(*tail_kind, x, y)->id;
    wheels_id = rt::world().create<tanuki_wheels>(x, y)->id;
    eyes_id = rt::world().create(*eyes_kind, x, y)->id;
}

void tanuki_body::enter(Phase p)
{
    phase = p;
    phase_frames = 0;
    rt::World& w = rt::world();
    rt::Instance* tail = w.find(tail_id);
    switch (p) {
    case Phase::carried_in:
        break;
    case Phase::dropping:
        hspeed = 0;
        gravity = kDropGravity;
        gravity_direction = 270;
        activate = static_cast<int>(Halt::halted);
        break;
    case Phase::landed:
        vspeed = 0;
        gravity = 0;
        play("nurikabe_land_sound");
        start_fight_intro();
        break;
    case Phase::leaves:
        if (rt::Instance* eyes = w.find(eyes_id)) eyes->alpha = 1;
        break;
    case Phase::wind_up:
        set_anim(tail, 0, kTailWindSpeed);
        break;
    case Phase::dash:
        set_anim(tail, 1, 0);
        hspeed = kDashSpeed;
        break;
    case Phase::roll_back:
        set_anim(tail, 0, kTailUnwindSpeed);
        set_anim(w.find(wheels_id), 1, kWheelsRollSpeed);
        hspeed = kRollSpeed;
        break;
    }
}

void tanuki_body::on_step()
{
    if (hp <= 0) {
        defeat();
        return;
    }
    if (!halted()) return;
    ++ani;
    ++sake;
    ++phase_frames;
    switch (static_cast<int>(ani)) {
    case kEyesOn:
        enter(Phase::leaves);
        break;
    case kWindUpAt:
        enter(Phase::wind_up);
        break;
    case kDashAt:
        enter(Phase::dash);
        break;
    case kRollBackAt:
        enter(Phase::roll_back);
        break;
    default:
        break;
    }
    cycle_events();
    switch (phase) {
    case Phase::dash:
        dash();
        break;
    case Phase::roll_back:
        roll_back();
        break;
    default:
        break;
    }
    if (ani >= kCycle) ani = 0;
    throw_bottle();
}

void tanuki_body::cycle_events()
{
    for (int i = 0; i < 3; ++i) {
        const LeafRow& leaf = kLeaves[i];
        if (ani != leaf.sent_at || (leaf.needs_first && rt::world().count(*leaf_kinds[0]) == 0)) continue;
        share_arena(*static_cast<tanuki_leaf*>(rt::world().create(*leaf_kinds[i], x + kLeafDx, y + leaf.dy)));
    }
    if (ani == kEyesOff)
        if (rt::Instance* eyes = rt::world().find(eyes_id)) eyes->alpha = 0;
    if (ani == kRevAt) play("tanuki_rev");
}

// The limits read the place before this frame's move, so a dash can run a little past its line.
void tanuki_body::dash()
{
    const rt::Instance* a = arena();
    if (a && hspeed < 0 && x <= a->x + kDashLimitDx) {
        hspeed = 0;
        play("tanuki_stop");
    }
}

void tanuki_body::roll_back()
{
    const rt::Instance* a = arena();
    if (a && hspeed > 0 && x > a->x + kRollLimitDx) {
        hspeed = 0;
        set_anim(rt::world().find(tail_id), 0, 0);
        set_anim(rt::world().find(wheels_id), 0, 0);
    }
}

void tanuki_body::throw_bottle()
{
    if (sake < kBottleEvery) return;
    sake = 0;
    rt::world().create<tanuki_sake>(x + kBottleAt.dx, y + kBottleAt.dy);
}

void tanuki_body::defeat()
{
    destroy();
    for (int64_t part : {tail_id, eyes_id})
        if (rt::Instance* p = rt::world().find(part)) p->destroy();
    for (const rt::Kind* leaf : leaf_kinds) rt::world().destroy_all(*leaf);
}

void tanuki_body::on_end_step()
{
    if (phase != Phase::dropping || death_fading()) return;
    const rt::Instance* a = arena();
    if (!a || y <= a->y + kLandsDy) return;
    y = a->y + kLandsDy;
    enter(Phase::landed);
}

void tanuki_body::on_destroy()
{
    pay_reward(*this, kCoins, kStar);
}

void tanuki_body::fields(rt::Fields& f)
{
    boss_parent::fields(f);
    f.field("sake", sake);
    f.field("tail_id", tail_id);
    f.field("wheels_id", wheels_id);
    f.field("eyes_id", eyes_id);
    f.field("phase_frames", phase_frames);
}

// ---- tail, eyes and wheels

void tanuki_part::on_create()
{
    frame = 0;
    image_speed = 0;
    blend = rt::kWhite;
    alpha = kind->data_as<PartRow>()->alpha;
}

void tanuki_part::on_end_step()
{
    place_on_body(*this, kind->data_as<PartRow>()->at);
}

void tanuki_wheels::on_create()
{
    frame = 0;
    image_speed = 0;
}

void tanuki_wheels::on_end_step()
{
    if (rt::world().exists<tanuki_body>()) {
        place_on_body(*this, kWheelsAt);
        return;
    }
    if (alph == 100) {
        set_image("tanuki_wheels_sprite");
        frame = 0;
        image_speed = 1;
    }
    if (fade()) {
        destroy();
        release_arena();
    }
}

// ---- leaves

void tanuki_leaf::on_create()
{
    hp = kLeafLife;
    activate = -1;
    frozen = -1;
    image_speed = kLeafAnimSpeed;
    play("tanuki_leaf_sound");
}

void tanuki_leaf::on_step()
{
    const auto& leaf = *kind->data_as<LeafRow>();
    if (giga* g = meeting<giga>(x + leaf.contact.dx, y + leaf.contact.dy)) {
        if (leaf.multiplied)
            hurt_robot(*g, kLeafDamage);
        else
            hurt_robot_flat(*g, kLeafDamage);
        burst(*this);
        return;
    }
    if (frozen <= 0) ++ani; // a frozen leaf's counter stands still
    const int a = static_cast<int>(ani);
    if (a >= 2 && a <= kInvisibleFrom && a % 2 == 0) alpha = a % 4 == 0 ? 1 : 0;
    if (a >= kBlinkOutFrom && a <= kBlinkOutTo && a % 2 == 0) alpha = a % 4 == 0 ? 0 : 1;
    if (a == kSlideAt) hspeed = -leaf.slide;
    if (const rt::Instance* ar = arena(); ar && frozen <= 0 && x <= ar->x + kStopLineDx) hspeed = 0;
    if (a >= kLeafGone) destroy();
}

void tanuki_leaf::on_end_step()
{
    apply_freeze(*this, freeze());
    if (const rt::Instance* ar = arena()) {
        const double line = ar->x + kStopLineDx;
        if (x < line) x = line;
        // One frozen in its slide stood still right of the line: it goes to the line at once.
        if (ani > kSlideAt && x > line && rt::eq(x, xsave)) x = line;
    }
    xsave = x;
}

// Frozen, it hangs where it is; the thaw gives back the phase the freezing shot lowered.
const Freeze& tanuki_leaf::freeze() const
{
    static constexpr Freeze kFreeze{.save_h = true,
                                    .save_v = true,
                                    .thaw_image = "tanuki_leaf_sprite",
                                    .thaw_image_speed = kLeafAnimSpeed,
                                    .frozen_image = "tanuki_leaf_frozen",
                                    .holds = true,
                                    .thaw_activate = run::kFreezeSlows};
    return kFreeze;
}

void tanuki_leaf::fields(rt::Fields& f)
{
    shot_parent::fields(f);
    f.field("xsave", xsave);
}

// ---- the bottle

void tanuki_sake::on_create()
{
    hp = 1;
    frozen = -1;
    activate = run::kDormant;
    gravity = kBottleGravity;
    gravity_direction = 270;
    vspeed = kBottleLift;
    // -2 to +5, never straight up: a draw of 0 goes left like a -1.
    hspeed = rt::rng().irandom(7) - 2;
    if (hspeed == 0) hspeed = -1;
}

void tanuki_sake::on_step()
{
    ani += kBottleSpin;
    angle = ani;
    if (hp <= 0) destroy();
}

void tanuki_sake::on_terrain(run::lvl_parent&)
{
    blow_up(*this, "explosion_sound", kBottleBoom);
}

void tanuki_sake::on_robot(giga& robot)
{
    hurt_robot(robot, kBottleDamage);
    blow_up(*this, "shot_hit_sound", kBottleBoom);
}

void register_tanuki(rt::World& w)
{
    w.add<tanuki_body>({.name = "tanuki_body", .image = "tanuki_body", .depth = kDepthBoss});
    tail_kind = &w.add_data<tanuki_part>(
                      {.name = "tanuki_tail", .image = "tanuki_tail_ani", .depth = kDepthTail}, kTail)
                     .kind();
    eyes_kind =
        &w.add_data<tanuki_part>({.name = "tanuki_eyes", .image = "tanuki_eyes", .depth = kDepthFront}, kEyes)
             .kind();
    w.add<tanuki_wheels>({.name = "tanuki_wheels", .image = "tanuki_wheels_ani", .depth = kDepthFront});
    for (int i = 0; i < 3; ++i)
        leaf_kinds[i] =
            &w.add_data<tanuki_leaf>(
                  {.name = kLeafKinds[i], .image = "tanuki_leaf_sprite", .depth = kDepthBossShot}, kLeaves[i])
                 .kind();
    w.add<tanuki_sake>({.name = "tanuki_sake", .image = "tanuki_sake", .depth = kDepthBossShot})
        .collides<run::lvl_parent>(&tanuki_sake::on_terrain)
        .collides<giga>(&tanuki_sake::on_robot);
}

} // namespace actors
