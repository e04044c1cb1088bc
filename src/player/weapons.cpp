// The weapon blocks of the eight robots' frame handlers: each reads the firing fields that the
// fire button set this frame and makes its shots. Offsets are from the robot's position.
#include "player/robot.hpp"

namespace player {

namespace {
constexpr int kSlashFires = myria::kSwingsNow;  // KILO's countdown value
constexpr int kBeamEvery = 2, kSalvoEvery = 3;  // frames between TERA's shots
constexpr int kFlameEvery = 1;                  // P.FLAME: a flame every frame it is held
constexpr int kSlashRest = 10, kCutRest = 15;   // KILO's frames before the next swing
constexpr int kTorpedoCap = 3, kMissileCap = 4; // DECA's shots alive at once
constexpr int kBurstCap = 3;                    // E.BURST's middle shards alive at once
constexpr int kFlameRange = 13, kFlameRangeMin = 5;
constexpr int kFlameBurnsOut = 100; // holds before the flame starts to shrink
constexpr int kFlameShrinkEvery = 10;

int weapon()
{
    return mc().equip_arm;
}
} // namespace

// ---------------------------------------------------------------- creation

void tera::on_create()
{
    start_stream();
    shot_count = 3; // armed 6 frames after the first frame
}

void peta::on_create()
{
    start_stream();
    burn = 0;
    burndamage = 0;
    fire_range = kFlameRange;
}

void zetta::on_create()
{
    start_robot();
    shoot_count = 0;
}

void deca::on_create()
{
    start_robot();
}

void myria::on_create()
{
    start_robot();
    cooldown = 0;
}

void exa::on_create()
{
    start_robot();
}

void yatto::on_create()
{
    start_robot();
    shoot_count = 0;
}

// ---------------------------------------------------------------- GIGA: G.BLAST, G.CHARGE

void giga::weapon_block()
{
    if (shoot_ani != kFires) return;
    if (weapon() == 0) {
        fire("g_shot", 22, 16);
        return;
    }
    if (charge < kChargeMid)
        fire("g_shot_2a", 22, 18);
    else if (charge < kChargeFull)
        fire("g_shot_2b", 14, 18);
    else
        fire("g_shot_2c", 6, 18);
    charge = 0;
}

// ---------------------------------------------------------------- TERA: T.BEAM, T.SALVO

void tera::weapon_block()
{
    if (weapon() == 0) {
        if (burst <= 0 && terashot == kFires && live("t_shot") < kBeamCap) {
            fire("t_shot", 22, 16);
            burst = kBeamEvery;
        }
        return;
    }
    // The salvo steps on by itself every third frame until it is ready again.
    if (burst > 0) return;
    if (shot_count == 0) fire("t_shot_2a", 22, 18);
    if (shot_count == 1 || shot_count == 2) fire("t_shot_2b", 22, 18);
    if (shot_count < kSalvoReady) {
        burst = kSalvoEvery;
        shot_count += 1;
    }
}

// ---------------------------------------------------------------- PETA: P.FLAME, P.INFERNO

void peta::reset_shoot()
{
    if (terashot > 0) return;
    shoot = 0;
    burn = 0;
    burndamage = 0;
    fire_range = kFlameRange;
}

void peta::weapon_block()
{
    if (weapon() == 0) {
        if (terashot == kFires && burst <= 0) {
            fire("p_shot", 26, 18);
            burst = kFlameEvery;
        }
    } else if (terashot == kFires) {
        // The ring's first piece places the other seven.
        fire("p_shot_2a", 0, 0);
        for (const char* piece :
             {"p_shot_2b", "p_shot_2c", "p_shot_2d", "p_shot_2e", "p_shot_2f", "p_shot_2g", "p_shot_2h"})
            spawn(piece, 0, 0);
    }
    // A flame held long shrinks, two frames of reach every ten frames, down to five.
    if (burn >= kFlameBurnsOut) burndamage += 1;
    if (burndamage >= kFlameShrinkEvery) {
        burndamage = 0;
        fire_range -= 2;
    }
    if (fire_range <= kFlameRangeMin) fire_range = kFlameRangeMin;
}

// ---------------------------------------------------------------- ZETTA: Z.SHOT, Z.SNIPE

void zetta::weapon_block()
{
    if (shoot_ani != kFires) return;
    if (weapon() == 0)
        fire("z_shot", 22, 16);
    else
        fire("z_shot_2", 27, 17);
}

void zetta::weapon_countdown()
{
    shoot_ani -= 1;
    shoot_count -= 1;
}

// ---------------------------------------------------------------- DECA: D.MISSILE, D.TORPEDO

void deca::weapon_block()
{
    if (shoot_ani != kFires) return;
    if (weapon() == 1) {
        if (live("d_shot") < kTorpedoCap) fire("d_shot", 22, 16);
    } else if (live("d_shot_2") < kMissileCap) {
        fire("d_shot_2", 22, 16);
    }
}

// ---------------------------------------------------------------- KILO: K.SLASH, K.CUT

void myria::weapon_block()
{
    if (cooldown > 0 || shoot_ani != kSlashFires) return;
    if (weapon() == 0) {
        if (live("m_shot") == 0) {
            fire("m_shot", -8, -8);
            cooldown = kSlashRest;
        }
    } else {
        fire("m_shot_2", 16, -8);
        cooldown = kCutRest;
    }
}

// ---------------------------------------------------------------- EXA: E.BURST, E.MINE

void exa::weapon_block()
{
    if (shoot_ani != kFires) return;
    if (weapon() == 0) {
        if (live("e_shot_c") < kBurstCap)
            for (const char* shard : {"e_shot_a", "e_shot_b", "e_shot_c", "e_shot_d", "e_shot_e"})
                fire(shard, 22, 17);
    } else if (live("e_shot_2") == 0 && live("e_shot_2a") == 0) {
        fire("e_shot_2", 28, 19);
    }
}

// ---------------------------------------------------------------- YOTTA: Y.SHATTER, Y.LANCE

void yatto::weapon_block()
{
    if (shoot_ani != kFires) return;
    if (weapon() == 0)
        for (const char* piece : {"y_shot_a", "y_shot_b", "y_shot_c", "y_shot_d", "y_shot_e"})
            fire(piece, 22, 17);
    else
        fire("y_shot_2", 22, 17);
}

void yatto::weapon_countdown()
{
    shoot_ani -= 1;
    shoot_count -= 1;
}

// ---------------------------------------------------------------- fields

void streamer::fields(rt::Fields& f)
{
    giga::fields(f);
    f.field("terashot", terashot);
    f.field("burst", burst);
}

void tera::fields(rt::Fields& f)
{
    streamer::fields(f);
    f.field("shot_count", shot_count);
}

void peta::fields(rt::Fields& f)
{
    streamer::fields(f);
    f.field("burn", burn);
    f.field("burndamage", burndamage);
    f.field("fire_range", fire_range);
}

void zetta::fields(rt::Fields& f)
{
    giga::fields(f);
    f.field("shoot_count", shoot_count);
}

void myria::fields(rt::Fields& f)
{
    giga::fields(f);
    f.field("cooldown", cooldown);
}

void yatto::fields(rt::Fields& f)
{
    giga::fields(f);
    f.field("shoot_count", shoot_count);
}

} // namespace player
