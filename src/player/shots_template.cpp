// The shot template every flying shot starts from, the parts all shots share, and the table of
// every shot kind with its values.
#include "player/shots.hpp"

#include "runtime/math.hpp"
#include "state/codes.hpp"

#include <algorithm>
#include <vector>

namespace player {

namespace {
constexpr rt::Color kHitTint = rt::rgb(255, 128, 0);
constexpr rt::Color kTealTint = rt::rgb(28, 154, 143); // YOTTA's shots
// In front of the robot, behind the effects.
constexpr double kShotDepth = (state::depth::kRobot + state::depth::kEffect) / 2;
} // namespace

// ---------------------------------------------------------------- shared parts

namespace {
// The list is built on first use, so registration code in other files can add to it at whatever
// point it runs.
std::vector<const rt::Kind* const*>& target_classes()
{
    static std::vector<const rt::Kind* const*> slots;
    return slots;
}
} // namespace

// Keeps the address of a class's registered pointer, not its value, so the class may get its kind
// after this call. A class given in several roles calls here once per role and still takes one
// slot. The pointer has to outlive the shots.
void add_target_class(const rt::Kind* const* registered)
{
    auto& slots = target_classes();
    if (std::find(slots.begin(), slots.end(), registered) == slots.end()) slots.push_back(registered);
}

namespace {
std::vector<std::string>& walls()
{
    static std::vector<std::string> names;
    return names;
}
} // namespace

// Names are copied into owned strings, so the view passed in may die after the call. A repeated
// name is dropped and the order of first arrival is kept.
void add_wall_kind(std::string_view kind)
{
    if (std::find(walls().begin(), walls().end(), kind) == walls().end()) walls().emplace_back(kind);
}

// This is the live list, not a copy: a later add_wall_kind can move its storage, so don't hold
// iterators or element references across registration.
const std::vector<std::string>& wall_kinds()
{
    return walls();
}

void shot::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
    f.field("alph", alph);
    f.field("flag", flag);
}

// The platform is asked at each hit, not at creation: with g_shot's {10, 15} a hit takes 10 on
// desktop and 15 on mobile.
double shot::by_platform(const double (&d)[2])
{
    return mc().mobile() ? d[1] : d[0];
}

// Moves along x alone, whatever the shot's direction, one pixel at a time so that it can't jump
// over a thin target. If nothing comes within reach the shot still ends up n pixels further right.
void shot::step_to_contact(int n)
{
    // "Something" is a solid or any kind the shot has a rule for; zones and effects are not.
    const auto touching = [&](double px) {
        if (!free_at(px, y)) return true;
        // One list serves every shot kind, so the row's roles play no part here. A slot whose
        // class has no kind yet is null and is skipped.
        for (const rt::Kind* const* target : target_classes())
            if (*target && meeting(px, y, **target)) return true;
        return false;
    };
    // A target the shot overlaps stops it at once: only a solid one put it back before the rule.
    if (touching(x)) return;
    // Looks one pixel ahead before moving, so the shot ends beside the target and not inside it:
    // if contact would begin at x + 4, it stops at x + 3.
    for (int i = 0; i < n && !touching(x + 1); ++i) x += 1;
}

void shot::burst_at(double dx, double dy) const
{
    spawn("explosion_sml", x + dx, y + dy);
}

// Full opacity is set with the colour so the hit shows on a faded target too. Nothing here puts
// either value back.
void shot::tint(rt::Instance& target) const
{
    target.blend = row().teal ? kTealTint : kHitTint;
    target.alpha = 1;
}

// The step comes before the burst, so the explosion appears where the shot met its target. Life
// may drop below zero, as t.hp is the target's own field and isn't clamped. The shot is not
// destroyed here: each caller decides that afterwards.
void shot::strike_hard(Struck& t, double damage, int step)
{
    rt::audio().play("shot_hit_sound");
    step_to_contact(step);
    burst_at(row().ex, row().ey);
    tint(t.who);
    t.hp -= damage;
}

// ---------------------------------------------------------------- the template

void bolt::on_create()
{
    const ShotRow& r = row();
    // For the template, ani is the countdown of the remaining life; with a lifetime of 0 on_step
    // leaves it alone.
    ani = r.lifetime;
    alpha = r.alpha;
    if (r.flash)
        if (giga* g = rt::world().first<giga>()) spawn("shot_flash", g->x + 26, g->y + 26);
    // Directions are in degrees, 0 to the right and 90 up, while y grows downward.
    set_motion(r.direction, r.speed);
    if (r.sound) rt::audio().play(r.sound);
}

// With a lifetime of 20, ani goes from 20 to 0 and the twentieth call destroys the shot. A kind
// that uses this handler needs sideways speed: one with speed 0, or aimed straight up, would be
// gone at its first step.
void bolt::on_step()
{
    if (row().lifetime > 0) {
        ani -= 1;
        if (ani <= 0) destroy();
    }
    if (rt::eq(hspeed, 0)) destroy();
}

// Reached only by kinds whose row, or whose family's first member, has terrain set. The step is a
// fixed 5 here; the row's steps apply to targets.
void bolt::on_terrain(lvl_parent&)
{
    rt::audio().play("shot_hit_sound");
    step_to_contact(5);
    burst_at(row().ex, row().ey);
    destroy();
}

// Which roles arrive here is settled at registration, since shots_hit adds a handler only for
// roles in the row. Subclasses with an extra rule handle it first and pass the rest on, as the
// flame does with the wheel.
void bolt::strike(Target role, Struck& t)
{
    const ShotRow& r = row();
    switch (role) {
    case Target::enemy:
    case Target::wall: {
        // Example for fly_on: g_shot_2c takes 60, so an enemy with 60 life drops to 0 and the shot
        // flies on, while one with 61 keeps 1 and the shot is destroyed.
        const bool wall = role == Target::wall;
        strike_hard(t, by_platform(wall ? r.wall_damage : r.enemy_damage), wall ? r.wall_step : r.enemy_step);
        // The fly-on rule reads the life the hit left.
        if (!r.fly_on || t.hp > 0) destroy();
        break;
    }
    case Target::moku_screen: // the screen always stops a shot
        // The screen has one damage for both platforms, and fly_on is not consulted, so even
        // g_shot_2c ends here.
        strike_hard(t, r.special_damage, r.special_step);
        destroy();
        break;
    case Target::shot_parent: // passes through projectiles, hurting them every frame of overlap
        // There is no contact step because the shot isn't stopping and its path must not shift.
        // z_shot takes 40 per frame, so three frames of overlap cost 120.
        rt::audio().play("shot_hit_sound");
        burst_at(r.ex, r.ey);
        tint(t.who);
        t.hp -= r.special_damage;
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- the shot kinds

namespace {
// A row without a role's bit gets no collision handler for it, so adding a case to strike is not
// enough: the bit must be in the row too.
constexpr unsigned kE = role_bit(Target::enemy), kW = role_bit(Target::wall);
constexpr unsigned kBoss = role_bit(Target::boss), kProjectile = role_bit(Target::shot_parent);
constexpr unsigned kBullet = role_bit(Target::enemy_shot), kScreen = role_bit(Target::moku_screen);
constexpr unsigned kWheel = role_bit(Target::wanyudo_wheel);

// The name also serves as the image name, and it is what other code looks the kind up by.
struct ShotKind {
    const char* name;
    const char* parent; // a family's first member, for the rest of the family
    ShotRow row;
};

// Each kind gets its own copy of the row, which shot::row() reads back through the kind. List a
// parent before its children. The terrain handler is bound to the virtual shot::on_terrain, so
// each class's own override runs. Target handlers are added later by shots_hit, which walks the
// kinds already in the world, so these must be registered first.
template <class T> void add_family(rt::World& w, std::initializer_list<ShotKind> kinds)
{
    for (const ShotKind& s : kinds) {
        const std::string parent = s.parent ? s.parent : "shots_parent";
        auto kind = w.add_data<T>({.name = s.name, .image = s.name, .parent = parent, .depth = kShotDepth},
                                  std::make_shared<ShotRow>(s.row));
        // A family's later members take the terrain rule from the first.
        if (s.row.terrain && !s.parent)
            rt::KindBuilder<shot>(w, kind.kind()).template collides<lvl_parent>(&shot::on_terrain);
    }
}
} // namespace

// Only raises the flag; each class acts on it in its own on_step. A mine destroys itself, a ring
// piece launches, and a shield piece waits until it has faded in far enough. Instances that aren't
// shots are passed over.
void set_off_every(std::string_view kind)
{
    state::each_of(kind, [](rt::Instance& i) {
        if (auto* s = dynamic_cast<shot*>(&i)) s->flag = 1;
    });
}

// Fields a row leaves out take the ShotRow defaults, among them speed 14, a muzzle flash, terrain
// on, and contact steps of 5 for enemies and 15 for walls.
void register_shots(rt::World& w)
{
    // GIGA
    add_family<bolt>(
        w, {{"g_shot",
             nullptr,
             {.roles = kE | kW, .sound = "g_shot_sound", .enemy_damage = {10, 15}, .wall_damage = {10, 15}}},
            {"g_shot_2a",
             nullptr,
             {.roles = kE | kW,
              .sound = "g_shot_sound",
              .ex = 4,
              .ey = 0,
              .enemy_damage = {6, 10},
              .wall_damage = {6, 10}}},
            {"g_shot_2b",
             nullptr,
             {.roles = kE | kW,
              .sound = "g_shot_2b_sound",
              .ex = 8,
              .ey = 0,
              .enemy_damage = {25, 25},
              .wall_damage = {25, 25}}},
            {"g_shot_2c",
             nullptr,
             {.roles = kE | kW | kScreen,
              .sound = "g_shot_2c_sound",
              .ex = 32,
              .ey = 0,
              .enemy_damage = {60, 60},
              .wall_damage = {60, 60},
              .fly_on = true,
              .special_damage = 60,
              .special_step = 15}}});
    // With no roles and terrain off, the glow and its sparkles get no collision handlers from
    // add_family or shots_hit.
    add_family<charge_glow>(w, {{"g_shot_2", nullptr, {.terrain = false}}});
    add_family<charge_sparkle>(w, {{"g_shot_2_effect", nullptr, {.terrain = false}}});
    // TERA
    add_family<bolt>(w, {{"t_shot",
                          nullptr,
                          {.roles = kE | kW,
                           .sound = "t_shot_sound",
                           .lifetime = 20,
                           .enemy_damage = {4, 4},
                           .wall_damage = {4, 4},
                           .wall_step = 5}},
                         {"t_shot_2a",
                          nullptr,
                          {.roles = kE | kW,
                           .speed = 8,
                           .sound = "t_shot_2_sound",
                           .enemy_damage = {8, 8},
                           .wall_damage = {8, 8},
                           .wall_step = 5}},
                         {"t_shot_2b",
                          nullptr,
                          {.roles = kE | kW,
                           .speed = 8,
                           .sound = "t_shot_2_sound",
                           .enemy_damage = {6, 6},
                           .wall_damage = {8, 8},
                           .wall_step = 5,
                           .alpha = 0.75}}});
    // PETA
    add_family<flame>(w, {{"p_shot",
                           nullptr,
                           {.roles = kE | kW | kWheel,
                            .sound = "p_shot_sound",
                            .enemy_damage = {3.5, 3.5},
                            .wall_damage = {3.5, 3.5},
                            .wall_step = 5}}});
    {
        constexpr ShotRow ring{.roles = kE | kW,
                               .terrain = false,
                               .enemy_damage = {10, 10},
                               .wall_damage = {10, 10},
                               .wall_step = 5};
        // The start angles are 45 degrees apart to fill the circle. alph gains 15 a frame, so
        // starts 15 apart light the pieces one frame after another: the first reaches 15 on its
        // first step, the last, from -105, on its eighth. Each plays the fire sound at that point.
        auto piece = [&](double angle, double alph) {
            ShotRow r = ring;
            r.start_angle = angle;
            r.start_alph = alph;
            return r;
        };
        add_family<ring_piece>(w, {{"p_shot_2a", nullptr, piece(0, 0)}});
        add_family<ring_piece>(w, {{"p_shot_2b", "p_shot_2a", piece(45, -15)},
                                   {"p_shot_2c", "p_shot_2a", piece(90, -30)},
                                   {"p_shot_2d", "p_shot_2a", piece(135, -45)},
                                   {"p_shot_2e", "p_shot_2a", piece(180, -60)},
                                   {"p_shot_2f", "p_shot_2a", piece(225, -75)},
                                   {"p_shot_2g", "p_shot_2a", piece(270, -90)},
                                   {"p_shot_2h", "p_shot_2a", piece(315, -105)}});
    }
    // ZETTA
    add_family<bolt>(w, {{"z_shot",
                          nullptr,
                          {.roles = kE | kW | kProjectile,
                           .sound = "z_shot_sound",
                           .terrain = false,
                           .enemy_damage = {40, 40},
                           .wall_damage = {40, 40},
                           .special_damage = 40}}});
    add_family<snipe_beam>(w, {{"z_shot_2", nullptr, {.roles = kE | kW | kBullet, .terrain = false}}});
    // DECA
    add_family<torpedo>(w, {{"d_shot",
                             nullptr,
                             {.roles = kE | kW,
                              .speed = 0,
                              .flash = false,
                              .enemy_damage = {20, 20},
                              .wall_damage = {20, 20}}}});
    add_family<missile>(w, {{"d_shot_2",
                             nullptr,
                             {.roles = kE | kW,
                              .speed = 6,
                              .flash = false,
                              .enemy_damage = {10, 15},
                              .wall_damage = {10, 15}}}});
    // KILO
    add_family<slash>(w, {{"m_shot", nullptr, {.roles = kE | kW | kBullet, .terrain = false}}});
    // Lives at most five steps. A hit that kills leaves it flying for what remains of them; a
    // target that survives the 40 ends it.
    add_family<bolt>(w, {{"m_shot_2",
                          nullptr,
                          {.roles = kE | kW | kScreen,
                           .sound = "m_shot_2_sound",
                           .lifetime = 5,
                           .terrain = false,
                           .enemy_damage = {40, 40},
                           .wall_damage = {40, 40},
                           .wall_step = 5,
                           .fly_on = true,
                           .special_damage = 60,
                           .special_step = 5}}});
    // EXA: a fan of five, of which the middle one flashes and sounds for all.
    {
        // Damage is per shard, so a target hit by all five loses 12.5 on desktop and 25 on mobile.
        auto shard = [](double dir, bool middle) {
            return ShotRow{.roles = kE | kW,
                           .direction = dir,
                           .sound = middle ? "e_shot_sound" : nullptr,
                           .flash = middle,
                           .enemy_damage = {2.5, 5},
                           .wall_damage = {2.5, 5}};
        };
        add_family<bolt>(w, {{"e_shot_a", nullptr, shard(20, false)},
                             {"e_shot_b", nullptr, shard(10, false)},
                             {"e_shot_c", nullptr, shard(0, true)},
                             {"e_shot_d", nullptr, shard(-10, false)},
                             {"e_shot_e", nullptr, shard(-20, false)}});
    }
    // The row only says what the mine can hit: its speed, damage and steps are constants in the
    // mine's own functions, so setting them here would change nothing.
    add_family<mine>(w, {{"e_shot_2", nullptr, {.roles = kE | kW}}});
    {
        // The slot is the offset from the bursting mine and points the same way as the flight: (0,
        // -5) lies above it and goes with direction 90.
        auto frag = [](double dx, double dy, double dir) {
            return ShotRow{.roles = kE | kW, .direction = dir, .slot_x = dx, .slot_y = dy};
        };
        add_family<fragment>(w, {{"e_shot_2a", nullptr, frag(-3, -3, 135)}});
        // mine::on_destroy creates the fragments by these names and skips a name it can't find, so
        // a rename must be made in its list as well.
        add_family<fragment>(w, {{"e_shot_2b", "e_shot_2a", frag(0, -5, 90)},
                                 {"e_shot_2c", "e_shot_2a", frag(3, -3, 45)},
                                 {"e_shot_2d", "e_shot_2a", frag(5, 0, 0)},
                                 {"e_shot_2e", "e_shot_2a", frag(3, 3, 315)},
                                 {"e_shot_2f", "e_shot_2a", frag(0, 5, 270)},
                                 {"e_shot_2g", "e_shot_2a", frag(-3, 3, 225)},
                                 {"e_shot_2h", "e_shot_2a", frag(-5, 0, 180)}});
    }
    // YOTTA: the shield's slots around the robot, its fade-in start and its launch directions.
    {
        // alph gains 25 a frame and a released piece leaves once it is above 200. Starting from 0
        // that is the ninth step, from -50 the eleventh and from -100 the thirteenth, so the
        // shield opens from the middle outward, two steps apart.
        auto piece = [](double dx, double dy, double alph, double dir) {
            return ShotRow{.roles = kE | kW,
                           .direction = dir,
                           .terrain = false,
                           .teal = true,
                           .start_alph = alph,
                           .slot_x = dx,
                           .slot_y = dy};
        };
        // shield_piece compares its kind's name with y_shot_a to play the creation and launch
        // sounds once for all five, so this name must stay in step with that code.
        add_family<shield_piece>(w, {{"y_shot_a", nullptr, piece(8, -4, -100, 90)}});
        add_family<shield_piece>(w, {{"y_shot_b", "y_shot_a", piece(26, 3, -50, 45)},
                                     {"y_shot_c", "y_shot_a", piece(33, 20, 0, 0)},
                                     {"y_shot_d", "y_shot_a", piece(26, 38, -50, 315)},
                                     {"y_shot_e", "y_shot_a", piece(9, 45, -100, 270)}});
    }
    // kBoss gives the lance a separate handler for boss parts, where strike takes 6 instead of 10.
    add_family<lance>(w, {{"y_shot_2", nullptr, {.roles = kE | kW | kBoss, .terrain = false, .teal = true}}});
    // Damage is left out because freeze_shot::strike picks its own, 15 or 6 on a target already
    // frozen. The lifetime, flash and sound still work through the template.
    add_family<freeze_shot>(
        w, {{"y_shot",
             nullptr,
             {.roles = kE | kW | kProjectile, .sound = "g_shot_sound", .lifetime = 20, .teal = true}}});
}

} // namespace player
