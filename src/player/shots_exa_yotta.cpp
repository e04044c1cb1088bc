// The shots of EXA and YOTTA that are more than the template: the mine and its fragments, the
// shield pieces, the lance and the freezing shot.
#include "player/shots.hpp"

#include "runtime/math.hpp"

namespace player {

namespace {
constexpr double kMineSpeed = 8, kMineDamage = 10;
constexpr double kFragmentSpeed = 14, kFragmentDrift = 3; // drifts left with the scrolling world
constexpr double kFragmentDamage = 10;
constexpr double kShieldFade = 25;      // alph per frame
constexpr double kShieldLaunchAt = 200; // a released piece leaves once faded in this far
constexpr double kShieldSpeed = 14;
constexpr double kShieldHeld = 25, kShieldFlying = 15;
constexpr double kLanceX = 27, kLanceY = 18;
constexpr double kLanceDamage = 10, kLanceBossDamage = 6;
constexpr double kFreezeDamage = 15, kFrozenDamage = 6;
constexpr int kFreezeFrames = 20;

const char* const kFragments[] = {"e_shot_2a", "e_shot_2b", "e_shot_2c", "e_shot_2d",
                                  "e_shot_2e", "e_shot_2f", "e_shot_2g", "e_shot_2h"};
} // namespace

// ---------------------------------------------------------------- E.MINE

void mine::on_create()
{
    if (giga* g = rt::world().first<giga>()) spawn("shot_flash", g->x + 26, g->y + 26);
    rt::audio().play("e_shot_2a_sound");
    set_motion(0, kMineSpeed);
    flag = 0;
    outside = 0;
}

void mine::on_step()
{
    if (flag == 1) destroy(); // detonated by a press
    if (rt::eq(hspeed, 0)) destroy();
}

void mine::on_terrain(lvl_parent&)
{
    rt::audio().play("shot_hit_sound");
    step_to_contact(5);
    destroy();
}

void mine::strike(Target role, Struck& t)
{
    if (role != Target::enemy && role != Target::wall) return;
    rt::audio().play("shot_hit_sound");
    step_to_contact(role == Target::wall ? 15 : 5);
    tint(t.who);
    t.hp -= kMineDamage;
    destroy();
}

void mine::on_outside_room()
{
    outside = 1;
    destroy();
}

// Every way a mine goes bursts it, the sweep at the robot's death or the level's clear too;
// only leaving the room does not.
void mine::on_destroy()
{
    if (outside == 1) return;
    spawn("explosion_mid", x, y);
    for (const char* name : kFragments)
        if (const rt::Kind* k = rt::world().kind(name)) {
            const ShotRow& r = *k->data_as<ShotRow>();
            rt::world().create(*k, x + r.slot_x, y + r.slot_y);
        }
    rt::audio().play("e_shot_2b_sound");
}

void mine::fields(rt::Fields& f)
{
    shot::fields(f);
    f.field("outside", outside);
}

void fragment::on_create()
{
    set_motion(row().direction, kFragmentSpeed);
    hspeed -= kFragmentDrift;
    flag = 0;
}

void fragment::on_step()
{
    if (rt::eq(hspeed, 0)) destroy();
}

void fragment::on_terrain(lvl_parent&)
{
    if (flag != 1) return;
    rt::audio().play("shot_hit_sound");
    step_to_contact(5);
    burst_at(0, 0);
    destroy();
}

void fragment::strike(Target role, Struck& t)
{
    if (flag != 1 || (role != Target::enemy && role != Target::wall)) return;
    rt::audio().play("shot_hit_sound");
    step_to_contact(role == Target::wall ? 15 : 5);
    burst_at(0, 0);
    tint(t.who);
    t.hp -= kFragmentDamage;
    destroy();
}

// ---------------------------------------------------------------- Y.SHATTER

void shield_piece::on_create()
{
    if (giga* g = rt::world().first<giga>()) {
        x = g->x + row().slot_x;
        y = g->y + row().slot_y;
    }
    blend = rt::kWhite;
    alpha = 0;
    alph = row().start_alph;
    flag = 0;
    if (kind->name() == "y_shot_a") rt::audio().play("y_shot_a_sound");
}

void shield_piece::on_step()
{
    alpha = alph / 100;
    alph += kShieldFade;
    if (flag == 0) {
        if (giga* g = rt::world().first<giga>()) {
            x = g->x + row().slot_x;
            y = g->y + row().slot_y;
        }
    }
    // Released pieces leave as they finish fading in: the middle one first, the outer pair last.
    if (flag == 1 && alph > kShieldLaunchAt) {
        set_motion(row().direction, kShieldSpeed);
        flag = 2;
        if (kind->name() == "y_shot_a") rt::audio().play("y_shot_b_sound");
    }
}

void shield_piece::strike(Target role, Struck& t)
{
    if (role != Target::enemy && role != Target::wall) return;
    const double damage = flag == 0 ? kShieldHeld : kShieldFlying;
    t.hp -= damage;
    rt::audio().play("shot_hit_sound");
    step_to_contact(5);
    tint(t.who);
    burst_at(0, 0);
    destroy();
}

// Held pieces stay with the robot wherever it is.
void shield_piece::on_outside_room()
{
    if (flag > 1) destroy();
}

// ---------------------------------------------------------------- Y.LANCE

void lance::on_create()
{
    ani = 0;
    rt::audio().play("y_shot_sound_2");
}

void lance::on_end_step()
{
    ani += 1;
    if (ani == 2) set_image("yatto_shot_2b");
    if (ani == 3) set_image("yatto_shot_2c");
    if (ani == 13) set_image("yatto_shot_2b");
    if (ani == 14) set_image("yatto_shot_2a");
    if (ani == 15) destroy();
    if (giga* g = rt::world().first<giga>()) {
        x = g->x + kLanceX;
        y = g->y + kLanceY;
    }
}

// A boss part takes only the boss rule, the most specific of the two it matches.
void lance::strike(Target role, Struck& t)
{
    if (role != Target::enemy && role != Target::wall && role != Target::boss) return;
    tint(t.who);
    t.hp -= role == Target::boss ? kLanceBossDamage : kLanceDamage;
}

// ---------------------------------------------------------------- the freezing shot

void freeze_shot::strike(Target role, Struck& t)
{
    if (role != Target::enemy && role != Target::wall && role != Target::shot_parent) return;
    const bool frozen = t.frozen && *t.frozen > 0;
    strike_hard(t, frozen ? kFrozenDamage : kFreezeDamage, role == Target::wall ? 15 : 5);
    if (t.frozen) *t.frozen = kFreezeFrames;
    if (role == Target::shot_parent && t.activate) *t.activate -= run::kFreezeSlows;
    destroy();
}

} // namespace player
