// The shots of ZETTA, DECA and KILO that are more than the template: the sniper beam, the
// torpedo, the homing missile and the sword slash.
#include "player/shots.hpp"

#include "runtime/math.hpp"
#include "state/links.hpp"

namespace player {

namespace {
constexpr double kBeamX = 27, kBeamY = 16;
constexpr double kBeamDamage = 40;
constexpr double kTorpedoPush = 0.5; // gravity to the right
constexpr double kTorpedoY = 18;
constexpr double kMissileSpeed = 6, kMissileTurn = 1;
constexpr double kViewBottom = 296, kViewRight = 528; // a missile tracks only what is in view
constexpr double kSlashX = -8, kSlashY = -8;
constexpr double kSlashDamage = 100;
constexpr double kDeflectDirection = 45, kDeflectSpeed = 14;

// What the missile steers at: the boss part of the highest rank there is, else the part nearest
// the robot, else the standing wall nearest it.
run::hittable* missile_target(const giga& g)
{
    run::hittable* best = nullptr;
    double best_d = 0;
    rt::world().each<run::enemy_parent>([&](run::enemy_parent& p) {
        const double d = rt::point_distance(g.x, g.y, p.x, p.y);
        const run::Homing rank = p.homing_rank();
        if (!best || rank > best->homing_rank() || (rank == best->homing_rank() && d < best_d)) {
            best = &p;
            best_d = d;
        }
    });
    if (best) return best;
    for (const std::string& wall : wall_kinds())
        if (const rt::Kind* k = rt::world().kind(wall))
            if (rt::Instance* w = rt::world().nearest(*k, g.x, g.y)) return static_cast<run::hittable*>(w);
    return nullptr;
}
} // namespace

// ---------------------------------------------------------------- Z.SNIPE

void snipe_beam::on_create()
{
    if (giga* g = rt::world().first<giga>()) spawn("shot_flash", g->x + 26, g->y + 26);
    rt::audio().play("z_shot_2_sound");
    flag = 0;
}

void snipe_beam::on_begin_step()
{
    if (giga* g = rt::world().first<giga>()) {
        x = g->x + kBeamX;
        y = g->y + kBeamY;
    }
    if (flag == 2) destroy();
}

void snipe_beam::strike(Target role, Struck& t)
{
    if (role != Target::enemy && role != Target::wall && role != Target::enemy_shot) return;
    // Many hits in one frame sound as one.
    rt::audio().stop("shot_hit_sound");
    rt::audio().play("shot_hit_sound");
    tint(t.who);
    t.hp -= kBeamDamage;
}

// ---------------------------------------------------------------- D.TORPEDO

void torpedo::on_create()
{
    rt::audio().play("d_shot_sound");
    gravity = kTorpedoPush;
    gravity_direction = 0;
}

void torpedo::on_step()
{
    if (deca* d = rt::world().first<deca>()) y = d->y + kTorpedoY;
    if (rt::eq(hspeed, 0)) destroy();
}

// ---------------------------------------------------------------- D.MISSILE

void missile::on_create()
{
    rt::audio().play("d_shot_2_sound");
    set_motion(0, kMissileSpeed);
    angle = 0;
}

void missile::on_step()
{
    if (rt::eq(hspeed, 0)) {
        destroy();
        return;
    }
    nearest_enemy = -1;
    giga* g = rt::world().first<giga>();
    if (!g) return;
    // Nearest to the robot, not to the missile; if that one is out of the window, none is tried.
    run::hittable* t = missile_target(*g);
    if (!t || !(t->y > 0 && t->y < kViewBottom && t->x > g->x && t->x < kViewRight)) return;
    nearest_enemy = static_cast<double>(t->id);
    const double aim = rt::point_direction(x, y, t->x + t->aim_x, t->y + t->aim_y);
    const double heading = rt::steer(direction(), aim, kMissileTurn);
    set_motion(heading, kMissileSpeed);
    angle = heading;
}

void missile::fields(rt::Fields& f)
{
    bolt::fields(f);
    f.field("nearest_enemy", nearest_enemy);
}

// ---------------------------------------------------------------- K.SLASH

void slash::on_create()
{
    ani = 5;
    flag = 0;
    type = 0;
    rt::audio().play("m_shot_sound");
    giga* k = rt::world().first<myria>();
    if (!k) k = rt::world().first<giga>();
    if (k && !k->ground_below()) {
        set_image("myria_shot_b");
        type = 1;
    }
}

void slash::on_begin_step()
{
    if (flag == 1) set_image(type == 0 ? "myria_shot_a2" : "myria_shot_b2");
}

// The blank image is set only after the collisions, so the slash keeps hitting while unseen.
void slash::on_end_step()
{
    ani -= 1;
    myria* k = rt::world().first<myria>();
    if (ani <= 0) set_image("blank_sprite");
    if (ani <= -5 && k) k->shoot = 0;
    if (ani <= -10) {
        if (k) k->shoot = 0;
        destroy();
    }
    if (k) {
        x = k->x + kSlashX;
        y = k->y + kSlashY;
    }
    flag = 1;
}

void slash::strike(Target role, Struck& t)
{
    if (role == Target::enemy_shot) {
        t.who.set_motion(kDeflectDirection, kDeflectSpeed);
        if (t.activate) *t.activate = -1;
        return;
    }
    if (role != Target::enemy && role != Target::wall) return;
    tint(t.who);
    t.hp -= kSlashDamage;
}

void slash::fields(rt::Fields& f)
{
    shot::fields(f);
    f.field("type", type);
}

} // namespace player
