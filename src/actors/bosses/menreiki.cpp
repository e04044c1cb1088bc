// Menreiki: the dispatcher wakes the three stones and sends the masks out in turn, 30 frames after
// the last attack ended; each mask's attack runs by its own count and ends in the reset.
#include "actors/bosses/menreiki.hpp"

#include "runtime/engine.hpp"
#include "runtime/math.hpp"
#include "state/run_flow.hpp"

#include <algorithm>

namespace actors {

namespace {
// ---- the dispatcher
constexpr double kPlaceX = 400, kPlaceY = on_arena(80);
constexpr int kStonesGlowAt = 15, kAwakeAt = 75; // frames of the waking
constexpr int kSendAt = 30;                      // frames after an attack ends
constexpr Offset kCoins{8, 12};

// ---- every mask
constexpr double kLife = 300;
constexpr double kAimX = 20, kAimY = 24;
constexpr int kFadeIn = 2;       // alph per frame
constexpr int kAfterReset = -15; // so it stays unseen a few frames back home
constexpr int kFaceAt = 20;      // count: the stone turns face and the jet lights
constexpr Offset kJetLit{55, 22};
constexpr Offset kStar{56, 42};

// ---- the red charge
constexpr int kFullCharge = 100; // alph as it wakes, so its fade at the edge takes a fixed time
constexpr int kChargeFrom = 100;
constexpr double kChargeStep = 24;
constexpr int kSparks = 4;
constexpr double kChargeDamage = 12;
constexpr double kHoldX = 64;    // where a charge that met the robot stops and fades
constexpr int kHoldFade = 6;     // alph per frame
constexpr double kMissCost = 50; // a charge that meets nothing flies out of the room
constexpr int kSparkW = 47, kSparkH = 55;
constexpr double kSparkRise = 1, kSparkFade = 20, kSparkAlpha = 0.8;
constexpr rt::Color kSparkColour = rt::rgb(255, 255, 128);

// ---- the blue drift
constexpr int kDriftLeftFrom = 115;
constexpr int kIceFrom = 115, kIceTo = 299; // one ice shot at a time
constexpr double kIceDx = -48;
constexpr int kJetOutAt = 320;
constexpr int kBlueFadeFrom = 337;
constexpr int kBlueFade = 6;
constexpr int kIceDropMax = 39;
constexpr double kIceCreep = 1, kIceFly = 12;
constexpr int kIceFadeIn = 10, kIceLeavesAt = 120;

// ---- the yellow dashes
constexpr double kDash = 24;
struct Dash {
    int from, to; // counts, both included; to 0: until it leaves the room
    int dir;
};
constexpr Dash kDashes[] = {{100, 104, -1}, {135, 140, 1}, {171, 181, -1}, {212, 0, 1}};
constexpr int kBoltsAt[] = {120, 156, 197}; // after each of the first three dashes
constexpr Offset kBoltFrom{8, 48};
constexpr double kBoltFall = 16;
constexpr double kFloorY = on_arena(200); // the bolts split here, and their halves sweep along it
constexpr double kFloorSweep = 32;

constexpr double kDepthJet = kDepthBoss + 1;

// The masks as arena parts: where each waits, how it drifts out, where its jet rides.
struct MaskLook {
    Offset home;
    const char* stone;
    const char* face;
    Offset drift;
    int drift_to; // count: drifting from kFaceAt to here
    int wakes_at; // count: the face animates
    double jet_dy;
};
} // namespace

struct menreiki_mask::Look : MaskLook {};

namespace {
const menreiki_mask::Look kRed{{{656, 112}, "menreiki_red_stone", "menreiki_red_mask", {1, 2}, 67, 85, 21}};
const menreiki_mask::Look kBlue{
    {{624, 64}, "menreiki_blue_stone", "menreiki_blue_mask", {1, 2}, 84, 100, 19}};
const menreiki_mask::Look kYellow{
    {{592, 112}, "menreiki_yellow_stone", "menreiki_yellow_mask", {2, 1}, 67, 85, 19}};

menreiki_parent* dispatcher()
{
    return rt::world().first<menreiki_parent>();
}
} // namespace

struct menreiki_shot::Row {
    double hp;
    Offset aim;
    double damage;
    const char* burst;
    Offset burst_at;
};

namespace {
const menreiki_shot::Row kIce{5, {32, 8}, 5, "explosion_mid", {0, 0}};
const menreiki_shot::Row kBolt{20, {4, 3}, 2, "explosion_sml", {7, 3}};
const menreiki_shot::Row kFloorShot{20, {4, 3}, 10, "explosion_sml", {7, 3}};
struct FloorShot {
    const char* kind;
    int dir;
};
constexpr FloorShot kFloorShots[] = {{"menreiki_y_shot2", -1}, {"menreiki_y_shot3", 1}};
// The two floor shots share one class: their kinds are kept as they are registered.
const rt::Kind* floor_shot_kinds[2] = {};
} // namespace

// ---- the dispatcher

void menreiki_parent::on_create()
{
    x = kPlaceX;
    y = kPlaceY;
}

void menreiki_parent::enter(Phase p)
{
    active = static_cast<int>(p);
    phase_frames = 0;
    switch (p) {
    case Phase::waiting:
    case Phase::waking:
        break;
    case Phase::fighting:
        // Awake: the stones stop glowing and wait for their turn.
        rt::world().each<menreiki_mask>([](menreiki_mask& m) {
            m.frame = 0;
            m.image_speed = 0;
        });
        spawn_count = 0;
        break;
    }
}

void menreiki_parent::on_step()
{
    if (dead == 0 && !rt::world().exists<menreiki_mask>()) win();
    if (dead == 1 && --alph == 0) {
        destroy();
        release_arena();
    }
    ++phase_frames;
    // The waking ends into the fight within the same frame.
    if (phase() == Phase::waking) wake();
    if (phase() == Phase::fighting) fight();
}

void menreiki_parent::wake()
{
    ++spawn_count;
    if (spawn_count == kStonesGlowAt)
        rt::world().each<menreiki_mask>([](menreiki_mask& m) { m.image_speed = 1; });
    if (spawn_count >= kAwakeAt) enter(Phase::fighting);
}

void menreiki_parent::fight()
{
    ++count;
    if (count == kSendAt) dispatch();
}

// Every mask gone: each made its own explosion as it went, so the reward shows no star.
void menreiki_parent::win()
{
    dead = 1;
    pay_reward(*this, kCoins, std::nullopt);
}

void menreiki_parent::dispatch()
{
    // Red, blue, yellow, then red and blue again: a turn whose mask is gone passes at once. The
    // second round goes out without the call.
    struct Turn {
        int turn, next;
        const rt::Kind* const* kind;
        bool call;
    };
    const Turn turns[] = {{1, 2, &menreiki_r_mask::registered, true},
                          {2, 3, &menreiki_b_mask::registered, true},
                          {3, 1, &menreiki_y_mask::registered, true},
                          {1, 2, &menreiki_r_mask::registered, false},
                          {2, 3, &menreiki_b_mask::registered, false}};
    for (const Turn& t : turns) {
        if (mask != t.turn) continue;
        mask = t.next;
        rt::Instance* m = *t.kind ? rt::world().first(**t.kind) : nullptr;
        if (!m) continue;
        if (t.call) play("menreiki_activate_sound");
        static_cast<menreiki_mask*>(m)->flag = 1;
        return;
    }
}

void menreiki_parent::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("active", active);
    f.field("phase_frames", phase_frames);
    f.field("spawn_count", spawn_count);
    f.field("mask", mask);
    f.field("count", count);
    f.field("dead", dead);
    f.field("alph", alph);
}

// ---- every mask

const menreiki_mask::Look& menreiki_mask::look() const
{
    return kRed;
}
const menreiki_mask::Look& menreiki_r_mask::look() const
{
    return kRed;
}
const menreiki_mask::Look& menreiki_b_mask::look() const
{
    return kBlue;
}
const menreiki_mask::Look& menreiki_y_mask::look() const
{
    return kYellow;
}

void menreiki_mask::on_create()
{
    hp = kLife;
    aim_x = kAimX;
    aim_y = kAimY;
    homing = is<menreiki_r_mask>()   ? run::Homing::menreiki_r_mask
             : is<menreiki_b_mask>() ? run::Homing::menreiki_b_mask
                                     : run::Homing::menreiki_y_mask;
    alph = 0;
    flag = 0;
    count = 0;
    alpha = 0;
    set_image(look().stone);
    image_speed = 0;
}

void menreiki_mask::on_step()
{
    alpha = std::clamp(alph / 100.0, 0.0, 1.0);
    if (fades_in()) alph += kFadeIn;
    if (flag == 1) {
        ++count;
        set_out();
        attack();
    }
    if (hp <= 0) destroy();
}

void menreiki_mask::set_out()
{
    const Look& l = look();
    if (count == 1) image_speed = 1;
    if (count == kFaceAt) {
        set_image(l.face);
        image_speed = 0;
        rt::world().create<menreiki_jet>(x + kJetLit.dx, y + kJetLit.dy);
    }
    if (count >= kFaceAt && count <= l.drift_to) {
        x += l.drift.dx;
        y += l.drift.dy;
    }
    if (count == l.wakes_at) image_speed = 1;
}

void menreiki_mask::reset()
{
    alpha = 0;
    flag = 0;
    count = 0;
    alph = kAfterReset;
    if (auto* d = dispatcher()) d->count = 0;
}

void menreiki_mask::on_end_step()
{
    if (flag == 1) {
        const double jx = x + kJetLit.dx, jy = y + look().jet_dy;
        rt::world().each<menreiki_jet>([&](menreiki_jet& j) {
            j.x = jx;
            j.y = jy;
        });
        return;
    }
    if (rt::Instance* a = arena()) {
        x = a->x + look().home.dx;
        y = a->y + look().home.dy;
    }
    const menreiki_parent* d = dispatcher();
    if (d && d->phase() == menreiki_parent::Phase::fighting) {
        set_image(look().stone);
        frame = 0;
        image_speed = 0;
    }
}

void menreiki_mask::on_outside_room()
{
    // Only out on an attack: while the arena scrolls in, the homes are still right of the room.
    if (flag != 1) return;
    reset();
    left_the_room();
    rt::world().destroy_all<menreiki_jet>();
}

void menreiki_mask::on_destroy()
{
    state::create_named("explosion_boss", x + kStar.dx, y + kStar.dy);
    if (auto* d = dispatcher()) d->count = 0;
    rt::world().destroy_all<menreiki_jet>();
}

void menreiki_mask::fields(rt::Fields& f)
{
    boss_parent::fields(f);
    f.field("alph", alph);
    f.field("flag", flag);
    f.field("count", count);
    f.field("giga_colide", giga_colide);
}

// ---- red: the charge

void menreiki_r_mask::attack()
{
    if (count == look().wakes_at) alph = kFullCharge;
    if (count >= kChargeFrom) {
        x -= kChargeStep;
        play("menreiki_flame_sound");
        for (int i = 0; i < kSparks; ++i) rt::world().create<menreiki_r_effect>(x, y);
    }
    if (giga_colide != 1 || x > kHoldX) return;
    rt::audio().stop("menreiki_flame_sound");
    rt::world().destroy_all<menreiki_r_effect>();
    rt::world().destroy_all<menreiki_jet>();
    x = kHoldX;
    alph -= kHoldFade;
    if (alph < 0 && count > kChargeFrom) {
        reset();
        giga_colide = 0;
    }
}

void menreiki_r_mask::on_robot(giga& robot)
{
    giga_colide = 1;
    hurt_robot(robot, kChargeDamage);
}

void menreiki_r_mask::left_the_room()
{
    hp -= kMissCost;
}

void menreiki_r_effect::on_create()
{
    ani_alpha = 100;
    spawn_x = rt::rng().irandom(kSparkW);
    spawn_y = rt::rng().irandom(kSparkH);
    x += spawn_x;
    y += spawn_y;
    if (!rt::world().first<menreiki_r_mask>() ||
        !rt::world().instance_at(x, y, *menreiki_r_mask::registered)) {
        destroy();
        return;
    }
    vspeed = -kSparkRise;
    blend = kSparkColour;
    alpha = kSparkAlpha;
}

void menreiki_r_effect::on_step()
{
    ani_alpha -= kSparkFade;
    alpha = kSparkAlpha * std::max(0.0, ani_alpha) / 100;
    if (ani_alpha < 0) destroy();
}

void menreiki_r_effect::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani_alpha", ani_alpha);
    f.field("spawn_x", spawn_x);
    f.field("spawn_y", spawn_y);
}

// ---- blue: the drift and the ice

void menreiki_b_mask::attack()
{
    if (count >= kDriftLeftFrom) x -= 1;
    if (count >= kIceFrom && count <= kIceTo && !rt::world().exists<menreiki_b_shot>())
        rt::world().create<menreiki_b_shot>(x + kIceDx, y);
    if (count == kJetOutAt) rt::world().destroy_all<menreiki_jet>();
    if (count >= kBlueFadeFrom) alph -= kBlueFade;
    if (alph < 0 && count > kJetOutAt) reset();
}

// ---- yellow: the dashes and the bolts

void menreiki_y_mask::attack()
{
    for (const Dash& d : kDashes)
        if (count >= d.from && (d.to == 0 || count <= d.to)) x += d.dir * kDash;
    for (int at : kBoltsAt)
        if (count == at) rt::world().create<menreiki_y_shot1>(x + kBoltFrom.dx, y + kBoltFrom.dy);
}

// ---- the shots

const menreiki_shot::Row& menreiki_shot::row() const
{
    return kBolt;
}
const menreiki_shot::Row& menreiki_b_shot::row() const
{
    return kIce;
}
const menreiki_shot::Row& menreiki_floor_shot::row() const
{
    return kFloorShot;
}

void menreiki_shot::on_create()
{
    hp = row().hp;
    aim_x = row().aim.dx;
    aim_y = row().aim.dy;
    frozen = -1;
    activate = run::kDormant;
}

void menreiki_shot::on_step()
{
    if (hp <= 0) destroy();
}

void menreiki_shot::on_robot(giga& robot)
{
    play("shot_hit_sound");
    const Row& r = row();
    state::create_named(r.burst, x + r.burst_at.dx, y + r.burst_at.dy);
    hurt_robot(robot, r.damage);
    destroy();
}

void menreiki_b_shot::on_create()
{
    menreiki_shot::on_create();
    alph = 0;
    spawn_y = rt::rng().irandom(kIceDropMax);
    y += spawn_y;
    hspeed = -kIceCreep;
    alpha = 0;
}

void menreiki_b_shot::on_step()
{
    set_image("menreiki_blue_shot_a");
    alph += kIceFadeIn;
    alpha = std::min(1.0, alph / 100.0);
    if (alph == kIceLeavesAt) play("menreiki_ice_sound");
    if (alph > kIceLeavesAt) {
        set_image("menreiki_blue_shot_b");
        hspeed = -kIceFly;
    }
    menreiki_shot::on_step();
}

void menreiki_b_shot::fields(rt::Fields& f)
{
    menreiki_shot::fields(f);
    f.field("alph", alph);
    f.field("spawn_y", spawn_y);
}

void menreiki_y_shot1::on_create()
{
    menreiki_shot::on_create();
    play("menreiki_zap_sound");
    vspeed = kBoltFall;
}

void menreiki_y_shot1::on_step()
{
    if (y >= kFloorY) {
        for (const rt::Kind* k : floor_shot_kinds) rt::world().create(*k, x, y);
        destroy();
        return;
    }
    menreiki_shot::on_step();
}

void menreiki_floor_shot::on_create()
{
    menreiki_shot::on_create();
    y = kFloorY;
    const auto* s = kind->data_as<FloorShot>();
    hspeed = (s ? s->dir : -1) * kFloorSweep;
}

void register_menreiki(rt::World& w)
{
    w.add<menreiki_parent>({.name = "menreiki_parent", .visible = false});
    w.add<menreiki_mask>({.name = "menreiki_mask", .visible = false});
    auto mask = [](const char* name) {
        return rt::KindDef{.name = name, .image = name, .depth = kDepthBoss};
    };
    w.add<menreiki_r_mask>(mask("menreiki_r_mask")).collides<giga>(&menreiki_r_mask::on_robot);
    w.add<menreiki_b_mask>(mask("menreiki_b_mask"));
    w.add<menreiki_y_mask>(mask("menreiki_y_mask"));
    w.add<menreiki_jet>({.name = "menreiki_jet", .image = "menreiki_jet", .depth = kDepthJet});
    w.add<menreiki_r_effect>(
        {.name = "menreiki_r_effect", .image = "menreiki_r_effect", .depth = kDepthBossShot});

    w.add<menreiki_shot>({.name = "menreiki_shot", .visible = false});
    w.add<menreiki_b_shot>(
         {.name = "menreiki_b_shot", .image = "menreiki_blue_shot_a", .depth = kDepthBossShot})
        .collides<giga>(&menreiki_shot::on_robot);
    w.add<menreiki_y_shot1>(
         {.name = "menreiki_y_shot1", .image = "menreiki_y_shot1", .depth = kDepthBossShot})
        .collides<giga>(&menreiki_shot::on_robot);
    for (int i = 0; i < 2; ++i) {
        const FloorShot& s = kFloorShots[i];
        floor_shot_kinds[i] =
            &w.add_data<menreiki_floor_shot>({.name = s.kind, .image = s.kind, .depth = kDepthBossShot}, s)
                 .collides<giga>(&menreiki_shot::on_robot)
                 .kind();
    }
}

} // namespace actors
