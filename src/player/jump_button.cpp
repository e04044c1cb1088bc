// The jump control: a press jumps or boosts, a hold drifts, thrusts or floats, by the leg part worn.
#include "player/jump_button.hpp"

#include "player/effects.hpp"
#include "player/robot.hpp"
#include "runtime/math.hpp"

namespace player {

namespace {
constexpr double kJumpSpeed = -11.5;
constexpr double kBoostSpeed = -10;
constexpr double kDriftFall = 1; // L.DRIFT: falling held to 1 a frame before gravity
constexpr double kJetTakeOff = -3;
constexpr double kJetThrust = 1.3; // against gravity 1
constexpr double kJetTopSpeed = -6;
constexpr double kFloatKick = -2;
constexpr double kJetEffectDy = 47;

const ControlSources kJumpSources{.key = rt::Key::space,
                                  .mouse = rt::MouseButton::right,
                                  .pads = {rt::PadButton::face1, rt::PadButton::face4},
                                  .standard_x = -32,
                                  .mirrored_x = 384,
                                  .icon = "show_jump_button"};

giga* robot()
{
    return rt::world().first<giga>();
}

// One trail follows the robot at a time.
void trail_effect(const giga& r)
{
    if (!rt::world().exists<f_drift_effect>()) rt::world().create<f_drift_effect>(r.x, r.y);
}
} // namespace

jump_button::jump_button()
{
    sources_ = &kJumpSources;
}

void jump_button::on_create()
{
    control_button::on_create();
    jet_length = 0;
    lfoat_length = kFloatBudget;
}

void jump_press()
{
    giga* r = robot();
    if (!r) return;
    const Leg leg = mc().leg();
    // The double jump is tested first, so one press never both jumps and boosts.
    if (leg == Leg::boost && r->djump == Jump::first_used) {
        r->vspeed = kBoostSpeed;
        r->djump = Jump::spent;
        rt::audio().play("j_boost_sound");
        rt::world().create<j_boost_effect>(r->x, r->y);
        rt::world().create<boost_effect>(r->x, r->y);
    }
    if (leg != Leg::jet && r->djump == Jump::ready && rt::eq(r->vspeed, 0)) {
        r->vspeed = kJumpSpeed;
        r->djump = Jump::first_used;
    }
}

void drift_steps(giga& r)
{
    if (mc().leg() != Leg::drift) return;
    if (rt::gt(r.vspeed, kDriftFall)) r.vspeed = kDriftFall;
    if (rt::gt(r.vspeed, 0)) {
        trail_effect(r);
        rt::world().create<drift_effect>(r.x, r.y);
    }
}

void jet_steps(giga& r, double budget, double effect_dy)
{
    auto& m = mc();
    if (m.leg() != Leg::jet) return;
    if (r.djump == Jump::ready && rt::eq(r.vspeed, 0)) {
        r.vspeed = kJetTakeOff;
        r.djump = Jump::first_used;
    }
    if (rt::gt(r.vspeed, kJetTopSpeed) && rt::lt(m.float_time, budget)) {
        r.vspeed -= kJetThrust;
        m.float_time += 1;
        rt::world().create<jet_effect>(r.x + 8, r.y + effect_dy);
    }
    trail_effect(r);
    if (rt::ge(m.float_time, budget)) r.djump = Jump::spent;
}

void float_steps(giga& r, double budget)
{
    auto& m = mc();
    if (m.leg() != Leg::float_) return;
    if (rt::gt(r.vspeed, 0) && rt::lt(m.float_time, budget)) {
        r.vspeed = kFloatKick;
        m.float_time += 1;
    }
    if (rt::eq(r.vspeed, 0)) trail_effect(r);
    if (r.djump == Jump::first_used) rt::world().create<float_effect>(r.x, r.y);
    if (rt::ge(m.float_time, budget)) r.djump = Jump::spent;
}

void jump_hold(double& jet_length, double& lfoat_length)
{
    giga* r = robot();
    jet_length = kJetBudget;
    lfoat_length = kFloatBudget;
    if (!r) return;
    drift_steps(*r);
    jet_steps(*r, jet_length, kJetEffectDy);
    float_steps(*r, lfoat_length);
}

void jump_button::press()
{
    jump_press();
}

void jump_button::hold()
{
    // The icon lights whether or not a robot plays (a spawn with no robot number keeps the controls).
    light_icon();
    jump_hold(jet_length, lfoat_length);
}

void jump_button::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("jet_length", jet_length);
    f.field("lfoat_length", lfoat_length);
}

} // namespace player
