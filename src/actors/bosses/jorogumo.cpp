// Jorogumo: the mask drops in, lays three eggs every 80 frames and is beaten by the robot's shots
// or, at the latest, at its 25th volley.
#include "actors/bosses/jorogumo.hpp"

#include "runtime/engine.hpp"
#include "runtime/math.hpp"

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace actors {

namespace {
constexpr double kLife = 500;
constexpr double kAimX = 24, kAimY = 38;
constexpr double kDropSpeed = 4;
constexpr double kSettlesBelowY = on_arena(140); // it lands 144 below the arena's top
constexpr int kFirstVolley = 40;                 // frames from the landing
constexpr int kVolleyEvery = 80;
constexpr int kVolleys = 25; // the 25th never hatches: it ends the fight
constexpr Offset kCoins{56, 56}, kStar{56, 42};

constexpr double kDepthBody = kDepthBoss + 1, kDepthFrontLeg = kDepthBoss + 2, kDepthBackLeg = kDepthBoss + 3;

constexpr Offset kBodyAt{24, 24};
constexpr double kShudderDy = 2; // before each volley
constexpr double kBackLegDx = 0, kFrontLegDx = 28, kLegDy = 44;

constexpr int kEggFadeIn = 10;   // percent a frame
constexpr int kEggHatches = 120; // hatches once alph is above this: in its 13th frame

constexpr double kSpiderLife = 15;
constexpr double kSpiderSpeed = 2.5;
constexpr double kSpiderTurn = 2;  // degrees a frame
constexpr double kSpiderAimDy = 8; // it steers at the robot's (x, y + 8)
constexpr double kSpiderDamage = 2;
constexpr double kSpiderAnimSpeed = 0.2;

struct Egg {
    int angle; // the spider's first course; also names the egg and the spider
};
constexpr Egg kEggs[] = {{120}, {150}, {180}, {210}, {240}};

std::string egg_kind(int angle)
{
    return "joro_spawn_" + std::to_string(angle);
}
std::string spider_kind(int angle)
{
    return "joro_spider_" + std::to_string(angle);
}

// The legs share one class, the eggs another and the spiders a third, an egg and a spider for
// each course: their kinds are kept as they are registered.
constexpr int kCourses = static_cast<int>(std::size(kEggs));
const rt::Kind* leg_kinds[2] = {};
const rt::Kind* egg_kinds[kCourses] = {};
const rt::Kind* spider_kinds[kCourses] = {};

int course(int angle)
{
    for (int i = 0; i < kCourses; ++i)
        if (kEggs[i].angle == angle) return i;
    throw std::logic_error("no jorogumo egg sets out at " + std::to_string(angle));
}

// The four volley patterns: the eggs' courses and offsets from the mask.
struct Laid {
    int angle;
    double dx, dy;
};
constexpr Laid kPatterns[4][3] = {
    {{180, -48, 48}, {150, -32, 16}, {120, -8, -16}},
    {{180, -48, 64}, {180, -48, 32}, {180, -48, 0}},
    {{210, -32, 0}, {180, -16, 48}, {150, -32, 96}},
    {{240, -80, -32}, {210, -64, 0}, {180, -48, 32}},
};

// The leg frame before each volley, by the mask's count; other counts keep the frame.
int leg_frame(int flag, int current)
{
    if (flag > 21 || flag < 10) return 1;
    switch (flag) {
    case 21:
        return 2;
    case 19:
        return 3;
    case 16:
        return 4;
    case 13:
        return 5;
    case 10:
        return 6;
    default:
        return current;
    }
}

int data_angle(const rt::Instance& i)
{
    const auto* e = i.kind->data_as<Egg>();
    return e ? e->angle : 180;
}

} // namespace

// ---- the mask

void joro_mask::on_create()
{
    hp = kLife;
    aim_x = kAimX;
    aim_y = kAimY;
    homing = run::Homing::joro_mask;
    flag = kFirstVolley;
    countdown = kVolleys;
    rt::world().create<joro_body>(x, y);
    for (const rt::Kind* leg : leg_kinds) rt::world().create(*leg, x, y);
    enter(Phase::scrolling_in);
}

void joro_mask::enter(Phase p)
{
    activate = static_cast<int>(p);
    phase_frames = 0;
    switch (p) {
    case Phase::scrolling_in:
        hspeed = -kScrollSpeed; // keeps pace with the arena
        break;
    case Phase::descending:
        hspeed = 0;
        break;
    case Phase::laying:
        hspeed = 0;
        count_to_volley(); // the landing frame already counts
        break;
    }
}

void joro_mask::on_step()
{
    spawn = rt::rng().irandom(3);
    ++phase_frames;
    switch (phase()) {
    case Phase::scrolling_in:
        break;
    case Phase::descending:
        descend();
        break;
    case Phase::laying:
        count_to_volley();
        break;
    }
    if (countdown <= 0 || hp <= 0) destroy();
}

void joro_mask::descend()
{
    y += kDropSpeed;
    if (y > kSettlesBelowY) enter(Phase::laying);
}

void joro_mask::count_to_volley()
{
    if (--flag != 0) return;
    lay_volley();
    flag = kVolleyEvery;
    --countdown;
    play("joro_spawn_sound");
}

void joro_mask::lay_volley()
{
    for (const Laid& egg : kPatterns[spawn])
        rt::world().create(*egg_kinds[course(egg.angle)], x + egg.dx, y + egg.dy);
}

void joro_mask::on_destroy()
{
    pay_reward(*this, kCoins, kStar);
    // Every spider (and whatever else can be shot) goes with the mask, and every egg unhatched,
    // those of this very frame's volley too.
    rt::world().destroy_all<enemy_parent>();
    for (const rt::Kind* egg : egg_kinds) rt::world().destroy_all(*egg);
}

void joro_mask::fields(rt::Fields& f)
{
    boss_parent::fields(f);
    f.field("flag", flag);
    f.field("countdown", countdown);
    f.field("spawn", spawn);
    f.field("phase_frames", phase_frames);
}

// ---- body and legs

void joro_body::on_step()
{
    if (rt::world().exists<joro_mask>()) return;
    if (fade()) {
        destroy();
        release_arena();
    }
}

void joro_body::on_end_step()
{
    const joro_mask* m = rt::world().first<joro_mask>();
    if (!m) return;
    x = m->x + kBodyAt.dx;
    y = m->y + kBodyAt.dy;
    if (m->phase() != joro_mask::Phase::laying) return;
    const int f = m->flag;
    if (f == 8 || f == 9 || f == 2 || f == 3) y += kShudderDy;
    if (f == 80 || f == 77 || f == 74) {
        state::create_named("explosion_sml", x + rt::rng().irandom(72), y + rt::rng().irandom(48));
        play("shot_hit_sound");
    }
}

void joro_leg::on_create()
{
    image_speed = 0;
    frame = 0;
}

void joro_leg::on_step()
{
    const joro_mask* m = rt::world().first<joro_mask>();
    if (!m) {
        if (fade()) destroy();
        return;
    }
    if (m->phase() == joro_mask::Phase::laying) frame = leg_frame(m->flag, static_cast<int>(frame));
}

void joro_leg::on_end_step()
{
    if (const joro_mask* m = rt::world().first<joro_mask>()) {
        x = m->x + (kind->name() == "joro_fleg" ? kFrontLegDx : kBackLegDx);
        y = m->y + kLegDy;
    }
}

// ---- eggs and spiders

void joro_egg::on_create()
{
    alph = 0;
    alpha = 0;
    angle = data_angle(*this) - 180; // shows the spider that will hatch
}

void joro_egg::on_step()
{
    alph += kEggFadeIn;
    alpha = std::min(1.0, alph / 100.0);
    if (alph <= kEggHatches) return;
    rt::world().create(*spider_kinds[course(data_angle(*this))], x, y);
    destroy();
}

void joro_egg::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("alph", alph);
}

void joro_spider::on_create()
{
    hp = kSpiderLife;
    aim_x = aim_y = 0;
    frozen = -1;
    activate = run::kDormant;
    set_motion(data_angle(*this), kSpiderSpeed);
    angle = direction() - 180;
    image_speed = kSpiderAnimSpeed;
}

void joro_spider::on_step()
{
    rt::Instance* r = robot();
    if (activate == run::kDormant && frozen <= 0 && r) {
        // The course swings about the robot rather than settling on it.
        const double course =
            rt::steer(angle + 180, rt::point_direction(x, y, r->x, r->y + kSpiderAimDy), kSpiderTurn);
        angle = course - 180;
        set_motion(course, kSpiderSpeed);
    }
    if (hp <= 0) {
        state::create_named("explosion_mid", x, y);
        destroy();
        return;
    }
    // A course turned exactly vertical is given up: the spider drops away unseen.
    if (rt::eq(hspeed, 0)) destroy();
}

// Frozen, it hangs where it is.
const Freeze& joro_spider::freeze() const
{
    static constexpr Freeze kFreeze{.save_h = true,
                                    .save_v = true,
                                    .thaw_image = "joro_spider_ani",
                                    .thaw_image_speed = kSpiderAnimSpeed,
                                    .frozen_image = "joro_spider_frozen",
                                    .holds = true};
    return kFreeze;
}

void joro_spider::on_robot(giga& g)
{
    play("shot_hit_sound");
    state::create_named("explosion_mid", x, y);
    hurt_robot(g, kSpiderDamage);
    destroy();
}

void register_jorogumo(rt::World& w)
{
    w.add<joro_mask>({.name = "joro_mask", .image = "joro_mask", .depth = kDepthBoss});
    w.add<joro_body>({.name = "joro_body", .image = "joro_body", .depth = kDepthBody});
    leg_kinds[0] = &w.add_data<joro_leg>(
                         {.name = "joro_bleg", .image = "joro_bleg_ani", .depth = kDepthBackLeg}, nullptr)
                        .kind();
    leg_kinds[1] = &w.add_data<joro_leg>(
                         {.name = "joro_fleg", .image = "joro_fleg_ani", .depth = kDepthFrontLeg}, nullptr)
                        .kind();
    for (int i = 0; i < kCourses; ++i) {
        const Egg& e = kEggs[i];
        egg_kinds[i] =
            &w.add_data<joro_egg>(
                  {.name = egg_kind(e.angle), .image = egg_kind(e.angle), .depth = kDepthBossShot}, e)
                 .kind();
        spider_kinds[i] =
            &w.add_data<joro_spider>(
                  {.name = spider_kind(e.angle), .image = "joro_spider_ani", .depth = kDepthBossShot}, e)
                 .collides(&joro_spider::on_robot)
                 .kind();
    }
}

} // namespace actors
