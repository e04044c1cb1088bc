// Chirizuka: the prelude in the dark, the head on its spring, the box that drops it, the healer,
// the thrower's waves and the defeat that ends a HARD run.
#include "actors/bosses/chirizuka.hpp"

#include "art/fonts.hpp"
#include "art/names.hpp"
#include "runtime/engine.hpp"
#include "state/master_controller.hpp"
#include "state/run_flow.hpp"

#include <algorithm>

namespace actors {

namespace {
// The prelude.
constexpr double kTextX = 264, kTextY = 64;
constexpr rt::Color kTextColour = rt::rgb(227, 183, 125);
constexpr double kTextFadeIn = 3;        // percent a frame: the first line is full from its 34th frame
constexpr int kLidFliesAt = 481;         // the frame after the last line
constexpr double kHandleAnimSpeed = 0.2; // the crank turns from the halt
constexpr double kLidSpin = 13, kLidRise = 12;
constexpr double kCoverAcross = 33, kCoverDown = 20;

// Which line shows at which text frame; two blank frames between lines.
struct Line {
    int from, to;
    std::string state::master_controller::*text;
};
constexpr Line kLines[] = {
    {2, 119, &state::master_controller::chirizuka_lullaby_a},
    {122, 179, &state::master_controller::chirizuka_lullaby_b},
    {182, 239, &state::master_controller::chirizuka_lullaby_c},
    {242, 359, &state::master_controller::chirizuka_lullaby_d},
    {362, 419, &state::master_controller::chirizuka_lullaby_e},
    {422, 479, &state::master_controller::chirizuka_lullaby_f},
};

// The head.
constexpr double kHeadLife = 1000;
constexpr double kHeadAimX = 0, kHeadAimY = 72;
constexpr Offset kHeadFromBox{72, 0};
constexpr double kLaunchSpeed = -24, kLaunchFriction = 1.6;
constexpr double kHoverLine = on_arena(16),
                 kHoverPull = 0.3;                        // it bobs about this line, undamped once falling
constexpr double kRestLine = on_arena(95), kDropPull = 1; // dropped, within the robot's reach
constexpr double kTiltPerFrame = 1, kMostTilt = -10;
constexpr Offset kSpringAt{-16, 122};
constexpr Offset kStar{56, 42};
constexpr double kSpringAlpha = 0.5;

// The box.
constexpr double kBoxLife = 200;
constexpr double kBoxAimX = 80, kBoxAimY = 16;
// The empty phase: blank until the box shows again, then two flickers, then the relaunch.
constexpr int kFlickerOff1 = 62, kFlickerOn2 = 64, kFlickerOff2 = 66, kRelaunchAt = 68;
constexpr Offset kHealerFromBox{160, -72};
constexpr int kFadeEnd = -60; // 160 frames after the defeat the box lets the arena go

// The healer and its pulses.
constexpr double kPartLife = 50; // healer, bakas and rising karakasa alike
constexpr double kSwoopLife = 10;
constexpr double kPartAimX = 12, kPartAimY = 32;                  // healer, bakas and karakasa alike
constexpr double kHealerPull = 0.05, kHealerLine = on_arena(128); // it bobs about this line
constexpr int kPulseEvery = 15;
constexpr Offset kPulseFrom{12, 32};
constexpr double kHealAbove = 5, kHealBelow = 200, kHeal = 30;
constexpr double kPulseSwell = 10, kPulseFade = 3, kPulseSpeed = 3;
constexpr double kPulseToY = 300; // below the room's bottom edge
constexpr double kPulseWide = 125, kPulseTall = 200;
constexpr rt::Color kPulseLight = rt::rgb(255, 255, 128), kPulseDeep = rt::rgb(255, 128, 0);

// The thrower. Its count moves in half steps and creations test for equal values, so a step that
// grows in the middle of a pass can skip every value until the pass restarts.
constexpr double kThrowerStart = -80, kPassEnd = 200;
constexpr double kStepBase = 0.5;
struct Hurry {
    double below, extra; // head life below which the count runs this much faster
};
constexpr Hurry kHurries[] = {{700, 0.5}, {400, 1}, {100, 2}};
constexpr double kRisingAt[] = {-60, -40, -20}; // only the first pass starts below 0
constexpr Offset kRisingFromBox{80, 8};
constexpr double kBakaFirst = 0, kBakaLast = 72, kBakaEvery = 8;
constexpr double kBakaRowX = 392, kBakaSpread = 4, kBakaRowY = 296; // the bottom edge
constexpr double kShallowAt = 32, kDeepAt = 120;
constexpr double kSwoopX = 400, kSwoopY = -100;

// What the thrower sends.
constexpr double kBakaLeap = -20, kBakaPull = 2;
constexpr double kContactDamage = 8;
constexpr Offset kBurstAt{8, 12};
constexpr double kRiseSpeed = -16, kRisenAbove = -100;
constexpr double kSwoopSpeed = -6;
constexpr KaraSwoop kDeepSwoop{15.5, 0.37}, kShallowSwoop{11, 0.4};

constexpr double kDepthHead = kDepthBoss - 1, kDepthSpring = kDepthBoss + 1, kDepthBox = kDepthBoss,
                 kDepthLid = kDepthBoss - 2, kDepthHandle = kDepthBoss - 2;
// The dark hides the scene but not the box, the robot or the lines.
constexpr double kDepthCover = kDepthBoss + 2, kDepthText = state::depth::kEffect - 1;

constexpr double kDown = 270, kUp = 90;

// Gravity pulling toward a horizontal line; unchanged exactly on it.
void pull_toward(rt::Instance& i, double line, double g)
{
    i.gravity = g;
    if (i.y < line) i.gravity_direction = kDown;
    if (i.y > line) i.gravity_direction = kUp;
}

chirizuka_head* head()
{
    return rt::world().first<chirizuka_head>();
}
chirizuka_box* box()
{
    return rt::world().first<chirizuka_box>();
}

void hittable_part(hittable& p, double life, double ax, double ay)
{
    p.hp = life;
    p.aim_x = ax;
    p.aim_y = ay;
    p.frozen = -1;
}

template <class T> void set_alpha_of(double a)
{
    rt::world().each<T>([a](T& i) { i.alpha = a; });
}

// The two swoops share one class: their kinds are kept as they are registered.
const rt::Kind* deep_swoop_kind = nullptr;
const rt::Kind* shallow_swoop_kind = nullptr;

void burst_on_robot(rt::Instance& part, giga& robot)
{
    hurt_robot(robot, kContactDamage);
    state::create_named("explosion_mid", part.x + kBurstAt.dx, part.y + kBurstAt.dy);
    part.destroy();
}
} // namespace

// ---- the prelude

const std::string* chirizuka_line(int ani)
{
    for (const Line& l : kLines)
        if (ani >= l.from && ani <= l.to) return &(state::mc().*l.text);
    return nullptr;
}

void chirizuka_text::on_create()
{
    state::music_object::ask_lullaby();
    alph = 0;
    ani = 0;
}

void chirizuka_text::on_step()
{
    alph += kTextFadeIn;
    ++ani;
    if (ani == kLidFliesAt) rt::world().each<chirizuka_lid>([](chirizuka_lid& l) { l.activate = 1; });
}

void chirizuka_text::on_draw()
{
    const std::string* line = chirizuka_line(ani);
    if (!line) return;
    rt::TextStyle style;
    style.font = rt::assets().font_id(art::fonts::kMenu);
    style.color = kTextColour;
    style.alpha = std::min(1.0, alph / 100);
    style.align = rt::Align::center;
    rt::draw().text(kTextX, kTextY, *line, style); // once, without a shadow: it glows in the dark
}

void chirizuka_text::on_destroy()
{
    // The lullaby has ended: the fight begins.
    rt::world().create<bossintro>(0, 0);
    if (chirizuka_box* b = box())
        rt::world().create<chirizuka_head>(b->x + kHeadFromBox.dx, b->y + kHeadFromBox.dy);
    rt::world().destroy_all<chirizuka_fade>();
}

void chirizuka_text::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("alph", alph);
    f.field("ani", ani);
}

void chirizuka_fade::on_create()
{
    ani = 0;
    blend = rt::kBlack;
    alpha = 0;
    xscale = kCoverAcross;
    yscale = kCoverDown;
}

void chirizuka_fade::on_step()
{
    ++ani;
    alpha = std::min(1.0, ani / 100.0);
}

void chirizuka_fade::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
}

void chirizuka_lid::on_step()
{
    if (activate != 1) return;
    ani += kLidSpin;
    y -= kLidRise;
    angle = ani;
}

void chirizuka_lid::on_outside_room()
{
    if (activate == 1) destroy();
}

void chirizuka_lid::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("activate", activate);
    f.field("ani", ani);
}

void chirizuka_handle::on_create()
{
    // Still on its first frame until the halt sets the crank turning.
    frame = 0;
    image_speed = 0;
}

// ---- the head

void chirizuka_head::on_create()
{
    hittable_part(*this, kHeadLife, kHeadAimX, kHeadAimY);
    enter(Phase::launched);
    rt::world().create<chirizuka_spring>(x + kSpringAt.dx, y + kSpringAt.dy);
    rt::world().destroy_all<chirizuka_lid>(); // one still in flight vanishes as the head comes out
}

void chirizuka_head::enter(Phase p)
{
    active = static_cast<int>(p);
    phase_frames = 0;
    switch (p) {
    case Phase::launched:
        // Up at full speed, damped until it first falls.
        ang = 0;
        vspeed = kLaunchSpeed;
        friction = kLaunchFriction;
        break;
    case Phase::dropped:
        break;
    }
}

void chirizuka_head::launch(double from_x, double from_y)
{
    enter(Phase::launched);
    x = from_x;
    y = from_y;
}

void chirizuka_head::drop()
{
    if (phase() != Phase::dropped) enter(Phase::dropped);
}

void chirizuka_head::on_step()
{
    ++phase_frames;
    if (vspeed > 0) friction = 0;
    switch (phase()) {
    case Phase::launched:
        hover();
        break;
    case Phase::dropped:
        rest();
        break;
    }
    ang = std::max(ang, kMostTilt);
    angle = ang;
    if (hp <= 0) defeat();
}

void chirizuka_head::hover()
{
    pull_toward(*this, kHoverLine, kHoverPull);
    // The first hit on the launched head starts the waves.
    if (hp < kHeadLife && !rt::world().exists<chirizuka_baka_spawn>())
        rt::world().create<chirizuka_baka_spawn>(0, 0);
}

void chirizuka_head::rest()
{
    gravity = kDropPull;
    gravity_direction = kDown;
    ang -= kTiltPerFrame;
    if (y > kRestLine) {
        y = kRestLine;
        gravity = 0; // its speed is kept: it is pressed onto the line every frame
    }
}

void chirizuka_head::defeat()
{
    if (chirizuka_box* b = box()) b->fade_out();
    destroy();
    // Every partner goes; bakas already thrown finish their flight.
    rt::World& w = rt::world();
    w.destroy_all<chirizuka_spring>();
    w.destroy_all<chirizuka_handle>();
    w.destroy_all<chirizuka_bura>();
    w.destroy_all<chirizuka_bura_effect>();
    w.destroy_all<chirizuka_kara_spring>();
    w.destroy_all<chirizuka_kara_fall>();
    w.destroy_all<chirizuka_baka_spawn>();
}

void chirizuka_head::on_destroy()
{
    // The last boss pays nothing: the clear screen does.
    pay_reward(*this, {}, kStar, 0);
}

void chirizuka_head::fields(rt::Fields& f)
{
    boss_parent::fields(f);
    f.field("active", active);
    f.field("phase_frames", phase_frames);
    f.field("ang", ang);
}

void chirizuka_spring::on_create()
{
    alpha = kSpringAlpha;
}

void chirizuka_spring::on_step()
{
    if (const chirizuka_head* h = head()) {
        x = h->x + kSpringAt.dx;
        y = h->y + kSpringAt.dy;
    }
}

// ---- the box

void chirizuka_box::on_create()
{
    set_hp = kBoxLife;
    hittable_part(*this, set_hp, kBoxAimX, kBoxAimY);
    homing = run::Homing::chirizuka_box;
    ani = 0;
    ani_count = 60;
    activate = 0;
    alph_ = 100;
}

void chirizuka_box::on_arena_halt()
{
    rt::world().create<chirizuka_text>(0, 0);
    rt::world().each<chirizuka_handle>([](chirizuka_handle& h) {
        h.set_image("chirizuka_handle_ani");
        h.frame = 0;
        h.image_speed = kHandleAnimSpeed;
    });
}

void chirizuka_box::enter(Phase p)
{
    phase_ = p;
    phase_frames = 0;
    switch (p) {
    case Phase::full: // thrown back out, with a healer if none is left and a fresh thrower
        refill();
        break;
    case Phase::empty:
        if (chirizuka_head* h = head()) h->drop();
        rt::world().destroy_all<chirizuka_baka_spawn>(); // no waves while the head is down
        break;
    case Phase::fading:
        set_image("chirizuka_box_sprite");
        activate = static_cast<int>(Phase::fading);
        break;
    }
}

void chirizuka_box::fade_out()
{
    enter(Phase::fading);
}

void chirizuka_box::on_step()
{
    // The box runs before the head in every frame: the head acts on what the box set just now.
    ++phase_frames;
    switch (phase_) {
    case Phase::full:
        full();
        break;
    case Phase::empty:
        empty();
        break;
    case Phase::fading:
        fading();
        break;
    }
}

void chirizuka_box::full()
{
    // Emptied by shots: the empty phase's first frame is this one.
    if (hp > 0) return;
    enter(Phase::empty);
    empty();
}

void chirizuka_box::empty()
{
    if (count_empty()) enter(Phase::full);
}

// Blank until the box shows again, two flickers, then due for its relaunch.
bool chirizuka_box::count_empty()
{
    auto show = [this](bool shown) {
        set_image(shown ? "chirizuka_box_sprite" : "blank");
        set_alpha_of<chirizuka_handle>(shown ? 1 : 0);
    };
    show(false);
    set_alpha_of<chirizuka_spring>(0);
    ++ani;
    if (ani >= ani_count) {
        show(true);
        set_alpha_of<chirizuka_spring>(kSpringAlpha);
    }
    if (ani >= kFlickerOff1) show(false);
    if (ani >= kFlickerOn2) show(true);
    if (ani >= kFlickerOff2) show(false);
    return ani >= kRelaunchAt;
}

void chirizuka_box::refill()
{
    if (!rt::world().exists<chirizuka_bura>())
        rt::world().create<chirizuka_bura>(x + kHealerFromBox.dx, y + kHealerFromBox.dy);
    set_image("chirizuka_box_sprite");
    set_alpha_of<chirizuka_handle>(1);
    ani = 0;
    hp = set_hp;
    if (chirizuka_head* h = head()) h->launch(x + kHeadFromBox.dx, y + kHeadFromBox.dy);
    rt::world().create<chirizuka_baka_spawn>(0, 0);
}

void chirizuka_box::fading()
{
    // Beaten while emptied (or emptied under the fade), the box counts out its empty phase under
    // the fade, refill and all; with the head gone, the healer and thrower it makes go at once.
    if (hp <= 0 && count_empty()) refill();
    set_image("chirizuka_box_sprite");
    --alph_;
    blend = rt::kBlack;
    alpha = std::max(0, alph_) / 100.0;
    if (alph_ == kFadeEnd) {
        destroy();
        release_arena();
    }
}

void chirizuka_box::on_end_step()
{
    // While the dark lasts the box cannot be hurt.
    if (rt::world().count<chirizuka_fade>() == 1) hp = set_hp;
}

void chirizuka_box::fields(rt::Fields& f)
{
    enemy_parent::fields(f);
    f.field("set_hp", set_hp);
    f.field("ani_count", ani_count);
    f.field("alph_", alph_);
    f.field("phase_frames", phase_frames);
}

// ---- the healer

void chirizuka_bura::on_create()
{
    hittable_part(*this, kPartLife, kPartAimX, kPartAimY);
    homing = run::Homing::chirizuka_bura;
    alph = 0;
    count_effect = 0;
    hold_point = kHealerLine;
    image_speed = 0.2;
}

void chirizuka_bura::on_begin_step()
{
    blend = rt::kWhite;
    alpha = alph / 100;
}

void chirizuka_bura::on_step()
{
    ++alph;
    pull_toward(*this, hold_point, kHealerPull);
    if (++count_effect == kPulseEvery) {
        count_effect = 0;
        rt::world().create<chirizuka_bura_effect>(x + kPulseFrom.dx, y + kPulseFrom.dy);
        play("burabura_shine");
    }
    if (hp <= 0) {
        destroy();
        state::create_named("explosion_mid", x + kPulseFrom.dx, y + kPulseFrom.dy);
    }
}

void chirizuka_bura::on_end_step()
{
    if (!head()) destroy();
}

void chirizuka_bura::fields(rt::Fields& f)
{
    enemy_parent::fields(f);
    f.field("alph", alph);
    f.field("count_effect", count_effect);
    f.field("hold_point", hold_point);
}

void chirizuka_bura_effect::on_create()
{
    if (rt::world().count<chirizuka_box>() != 1) {
        destroy();
        return;
    }
    chirizuka_box* b = box();
    if (b->hp > kHealAbove && b->hp < kHealBelow) b->hp += kHeal;
    xscale = yscale = 0;
    ani = 0;
    alph = 100;
    flick = 0;
}

void chirizuka_bura_effect::on_step()
{
    ani += kPulseSwell;
    alph -= kPulseFade;
    // Toward a fixed point of the room, low on the left, by way of the box.
    move_toward(kBoxAimX, kPulseToY, kPulseSpeed);
    xscale = ani / kPulseWide;
    yscale = ani / kPulseTall;
    blend = flick == 0 ? kPulseLight : kPulseDeep;
    alpha = std::max(0.0, alph / 100);
    if (alph <= 0) destroy();
}

void chirizuka_bura_effect::on_end_step()
{
    flick = 1 - flick;
}

void chirizuka_bura_effect::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
    f.field("alph", alph);
    f.field("flick", flick);
}

// ---- the thrower and what it throws

void chirizuka_baka_spawn::on_step()
{
    rt::World& w = rt::world();
    const chirizuka_box* b = box();
    if (b)
        for (double at : kRisingAt)
            if (count == at)
                w.create<chirizuka_kara_spring>(b->x + kRisingFromBox.dx, b->y + kRisingFromBox.dy);
    for (double at = kBakaFirst; at <= kBakaLast; at += kBakaEvery)
        if (count == at) w.create<chirizuka_baka>(kBakaRowX - kBakaSpread * count, kBakaRowY);
    if (count == kShallowAt) rt::world().create(*shallow_swoop_kind, kSwoopX, kSwoopY);

    count += kStepBase;
    const double life = head() ? head()->hp : kHeadLife;
    for (const Hurry& h : kHurries)
        if (life < h.below) count += h.extra;

    if (count == kDeepAt) rt::world().create(*deep_swoop_kind, kSwoopX, kSwoopY);
    if (count >= kPassEnd) count = 0;
}

void chirizuka_baka_spawn::on_end_step()
{
    if (!head()) destroy();
}

void chirizuka_baka_spawn::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("count", count);
}

void chirizuka_baka::on_create()
{
    hittable_part(*this, kPartLife, kPartAimX, kPartAimY);
    vspeed = kBakaLeap;
    gravity = kBakaPull;
    gravity_direction = kDown;
    activate = 0;
    rt::audio().stop("bakezori_slap");
    play("bakezori_slap");
}

void chirizuka_baka::on_step()
{
    if (vspeed > 0) activate = 1; // from now on leaving the room removes it
}

void chirizuka_baka::on_robot(giga& robot)
{
    burst_on_robot(*this, robot);
}

void chirizuka_kara_spring::on_create()
{
    hittable_part(*this, kPartLife, kPartAimX, kPartAimY);
    vspeed = kRiseSpeed;
    play("karakasa_launch_sound");
}

void chirizuka_kara_spring::on_step()
{
    if (y < kRisenAbove) destroy();
}

void chirizuka_kara_fall::on_create()
{
    const KaraSwoop* s = kind->data_as<KaraSwoop>();
    hittable_part(*this, kSwoopLife, kPartAimX, kPartAimY);
    hspeed = kSwoopSpeed;
    vspeed = s ? s->vspeed : kDeepSwoop.vspeed;
    gravity = s ? s->gravity : kDeepSwoop.gravity;
    gravity_direction = kUp;
}

void chirizuka_kara_fall::on_robot(giga& robot)
{
    burst_on_robot(*this, robot);
}

void register_chirizuka(rt::World& w)
{
    // In creation order the box comes before the head, so its frame handler runs first.
    w.add<chirizuka_box>({.name = "chirizuka_box", .image = "chirizuka_box_sprite", .depth = kDepthBox});
    w.add<chirizuka_head>({.name = "chirizuka_head", .image = "chirizuka_head", .depth = kDepthHead});
    w.add<chirizuka_spring>({.name = "chirizuka_spring", .image = "chirizuka_spring", .depth = kDepthSpring});
    w.add<chirizuka_lid>({.name = "chirizuka_lid", .image = "chirizuka_lid", .depth = kDepthLid});
    w.add<chirizuka_handle>(
        {.name = "chirizuka_handle", .image = "chirizuka_handle_ani", .depth = kDepthHandle});
    w.add<chirizuka_text>({.name = "chirizuka_text", .depth = kDepthText});
    w.add<chirizuka_fade>({.name = "chirizuka_fade", .image = art::names::kCover, .depth = kDepthCover});
    w.add<chirizuka_bura>({.name = "chirizuka_bura", .image = "chirizuka_bura_ani", .depth = kDepthBoss});
    w.add<chirizuka_bura_effect>(
        {.name = "chirizuka_bura_effect", .image = "chirizuka_bura_effect", .depth = kDepthBossShot});
    w.add<chirizuka_baka_spawn>({.name = "chirizuka_baka_spawn", .visible = false});
    w.add<chirizuka_baka>({.name = "chirizuka_baka", .image = "chirizuka_baka", .depth = kDepthBossShot})
        .collides(&chirizuka_baka::on_robot);
    w.add<chirizuka_kara_spring>(
        {.name = "chirizuka_kara_spring", .image = "chirizuka_kara_spring", .depth = kDepthBossShot});
    // Both swoops are one kind family: the parent carries the contact, each row its course.
    w.add<chirizuka_kara_fall>({.name = "chirizuka_kara_fall",
                                .image = "chirizuka_kara_fall_a",
                                .depth = kDepthBossShot,
                                .visible = false})
        .collides(&chirizuka_kara_fall::on_robot);
    deep_swoop_kind = &w.add_data<chirizuka_kara_fall>({.name = "chirizuka_kara_fall_a",
                                                        .image = "chirizuka_kara_fall_a",
                                                        .parent = "chirizuka_kara_fall",
                                                        .depth = kDepthBossShot},
                                                       kDeepSwoop)
                           .kind();
    shallow_swoop_kind = &w.add_data<chirizuka_kara_fall>({.name = "chirizuka_kara_fall_b",
                                                           .image = "chirizuka_kara_fall_b",
                                                           .parent = "chirizuka_kara_fall",
                                                           .depth = kDepthBossShot},
                                                          kShallowSwoop)
                              .kind();
}

} // namespace actors
