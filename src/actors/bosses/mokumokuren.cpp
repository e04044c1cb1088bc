// Mokumokuren: the screen's fade in, its life rebuilt from the eyes, the eyes' cycle and shots,
// the defeat test and the fade out.
#include "actors/bosses/mokumokuren.hpp"

#include "player/shots.hpp"
#include "runtime/engine.hpp"
#include "runtime/math.hpp"

namespace actors {

namespace {
constexpr double kBaseLife = 225;
constexpr double kSecondEyeAt = 150, kThirdEyeAt = 75; // the screen's life that brings each
constexpr int kFadeInStep = 2, kIntroAtAlph = 2;       // the intro in the screen's second frame
constexpr Offset kOnBackdrop{208, 48};
// A screen beaten before any eye came out pays the reward itself, from its middle.
constexpr Offset kScreenCoins{88, 96}, kScreenStar{96, 96};

constexpr const char* kEyes[] = {"moku_eyes1", "moku_eyes2", "moku_eyes3"};
struct EyeRow {
    double aim_y;
    int rows;   // eye 3 also uses the two top rows
    bool first; // plays the shot sound, brings the others, pays the reward
};
constexpr EyeRow kEyeRows[] = {{26, 4, true}, {26, 4, false}, {16, 6, false}};
constexpr double kEyeAimX = 24;
constexpr double kCellW = 48, kCellH = 32, kLowRowsY = 64;

// The open cycle, by the eye's counter.
constexpr int kOpening[] = {30, 32, 34, 36}; // moku_ani2 ... moku_ani5
constexpr int kClosing[] = {80, 82, 84, 86}; // moku_ani4 ... moku_ani1
constexpr int kFireAt = 50, kShutAt = 90;
constexpr int kOpenAlph = 50;
constexpr Offset kShotsAt[] = {{12, 16}, {36, 16}};
constexpr Offset kCoins{8, 12}, kStar{40, 16};

constexpr double kShotSpeed = 5, kShotDamage = 6;
constexpr Offset kShotAimAhead{48, 16}; // from the robot

constexpr double kDepthEyes = kDepthBoss - 1;

std::string eye_image(int n)
{
    return "moku_ani" + std::to_string(n);
}

// The three eyes share one class: their kinds are kept as they are registered.
const rt::Kind* eye_kinds[3] = {};

template <class F> void each_eye(F&& fn)
{
    for (const rt::Kind* kind : eye_kinds) rt::world().each(*kind, fn);
}

int eyes_out(int i)
{
    return rt::world().count(*eye_kinds[i]);
}
} // namespace

// ---- the screen

void moku_screen::on_create()
{
    hp = kBaseLife;
    activate = static_cast<int>(Phase::fading_in);
    alph = 0;
    blend = rt::kWhite;
    alpha = 0;
}

void moku_screen::enter(Phase p)
{
    activate = static_cast<int>(p);
    phase_frames = 0;
    switch (p) {
    case Phase::fading_in:
        break;
    case Phase::fight:
        rt::world().create(*eye_kinds[0], 0, 0);
        break;
    case Phase::beaten:
        // No eye ever came out to pay for the win: the screen pays, so the boss tune stops.
        if (eyes_out(0) == 0) pay_reward(*this, kScreenCoins, kScreenStar);
        break;
    }
}

// The life rule runs before the eyes' handlers and before the shots land.
void moku_screen::on_begin_step()
{
    blend = rt::kWhite;
    const int n1 = eyes_out(0), n2 = eyes_out(1), n3 = eyes_out(2);
    const bool counted = n1 == 1 && ((n2 == 0 && n3 == 0) || (n2 == 1 && n3 <= 1));
    if (!counted) return;
    double life = kBaseLife;
    each_eye([&life](rt::Instance& e) { life += static_cast<moku_eye&>(e).hp; });
    hp = life;
}

void moku_screen::on_step()
{
    ++phase_frames;
    switch (phase()) {
    case Phase::fading_in:
        fade_in();
        break;
    case Phase::fight:
        break;
    case Phase::beaten:
        fade_out();
        break;
    }
    alpha = alph / 100.0;
}

void moku_screen::fade_in()
{
    if (alph == kIntroAtAlph) rt::world().create<bossintro>(0, 0);
    if (alph < 100) alph += kFadeInStep;
    if (alph == 100 && !death_fading()) enter(Phase::fight);
}

void moku_screen::fade_out()
{
    --alph;
    rt::world().destroy_all<moku_shot>();
    if (alph > 0) return;
    release_arena();
    destroy();
}

// The defeat test sees a hit on the screen itself before the next rebuild undoes it. The first
// eye is the part whose removal wins the fight, whatever removed it.
void moku_screen::on_end_step()
{
    if (hp <= 0 || (phase() == Phase::fight && eyes_out(0) == 0)) {
        if (phase() != Phase::beaten) enter(Phase::beaten);
        for (const rt::Kind* k : eye_kinds) rt::world().destroy_all(*k);
        rt::world().destroy_all<moku_shot>();
    }
    if (rt::Instance* bg = state::first_of("moku_bg_sprite")) {
        x = bg->x + kOnBackdrop.dx;
        y = bg->y + kOnBackdrop.dy;
    }
}

void moku_screen::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("hp", hp);
    f.field("activate", activate);
    f.field("alph", alph);
    f.field("phase_frames", phase_frames);
}

// ---- the eyes

void moku_eye::on_create()
{
    const EyeRow& r = *kind->data_as<EyeRow>();
    hp = 0;
    aim_x = kEyeAimX;
    aim_y = r.aim_y;
    frozen = -1;
    set(Cycle::choosing);
    alph = 0;
    ani = 0;
    blend = rt::kWhite;
    alpha = 0;
    set_image(eye_image(1));
    image_speed = 0;
}

void moku_eye::on_begin_step()
{
    const EyeRow& r = *kind->data_as<EyeRow>();
    if (cycle() == Cycle::choosing) {
        if (r.first) bring_more_eyes();
        xspot = rt::rng().irandom(3);
        yspot = rt::rng().irandom(r.rows - 1);
        set(Cycle::chosen);
    }
    if (const moku_screen* s = rt::world().first<moku_screen>()) {
        x = s->x + xspot * kCellW;
        y = s->y + (yspot < 4 ? kLowRowsY + yspot * kCellH : (yspot - 4) * kCellH);
    }
}

// Only at the start of the first eye's cycle.
void moku_eye::bring_more_eyes()
{
    auto* s = rt::world().first<moku_screen>();
    if (!s) return;
    if (s->hp <= kSecondEyeAt && eyes_out(1) == 0) rt::world().create(*eye_kinds[1], 0, 0);
    if (s->hp <= kThirdEyeAt && eyes_out(2) == 0) rt::world().create(*eye_kinds[2], 0, 0);
}

void moku_eye::on_step()
{
    switch (cycle()) {
    case Cycle::chosen:
        alph += kOpenAlph;
        set(Cycle::open);
        ani = 1;
        break;
    case Cycle::open:
        ani += 1;
        open_cycle();
        break;
    case Cycle::fading_out:
        alph -= kOpenAlph;
        if (alph < 0) {
            set(Cycle::choosing);
            alph = 0;
        }
        break;
    default:
        break;
    }
    blend = rt::kWhite;
    alpha = alph / 100.0;
}

void moku_eye::open_cycle()
{
    const int a = static_cast<int>(ani);
    for (int i = 0; i < 4; ++i) {
        if (a == kOpening[i]) set_image(eye_image(i + 2));
        if (a == kClosing[i]) set_image(eye_image(4 - i));
        if (a == kOpening[i] || a == kClosing[i]) {
            frame = 0;
            image_speed = 1;
        }
    }
    if (a == kFireAt) {
        for (const Offset& o : kShotsAt) rt::world().create<moku_shot>(x + o.dx, y + o.dy);
        if (kind->data_as<EyeRow>()->first) play("moku_shot_sound");
    }
    if (a == kShutAt) {
        set(Cycle::fading_out);
        ani = 0;
        alph -= kOpenAlph;
    }
}

void moku_eye::on_destroy()
{
    if (kind->data_as<EyeRow>()->first)
        pay_reward(*this, kCoins, kStar);
    else
        state::create_named("explosion_boss", x + kStar.dx, y + kStar.dy);
}

void moku_eye::fields(rt::Fields& f)
{
    enemy_parent::fields(f);
    f.field("alph", alph);
    f.field("xspot", xspot);
    f.field("yspot", yspot);
}

// ---- the shot

void moku_shot::on_create()
{
    hp = 1;
    frozen = -1;
    activate = run::kDormant;
    if (const giga* g = rt::world().first<giga>())
        set_motion(rt::point_direction(x, y, g->x + kShotAimAhead.dx, g->y + kShotAimAhead.dy), kShotSpeed);
    else
        set_motion(180, kShotSpeed);
}

double moku_shot::damage() const
{
    return kShotDamage;
}

void register_mokumokuren(rt::World& w)
{
    w.add<moku_screen>({.name = "moku_screen", .image = "moku_screen", .depth = kDepthBoss});
    player::shots_hit<moku_screen, player::Target::moku_screen>(w);
    for (int i = 0; i < 3; ++i)
        eye_kinds[i] =
            &w.add_data<moku_eye>({.name = kEyes[i], .image = "moku_ani1", .depth = kDepthEyes}, kEyeRows[i])
                 .kind();
    w.add<moku_shot>({.name = "moku_shot", .image = "moku_shot", .depth = kDepthBossShot})
        .collides<run::lvl_parent>(&moku_shot::on_terrain)
        .collides<burabura>(&moku_shot::on_burabura)
        .collides<giga>(&moku_shot::on_robot);
}

} // namespace actors
