// The jump control. Every source runs its action by itself, so two sources held in one frame
// thrust twice; in the frame a source goes down its hold runs before its press.
#include "player/jump_button.hpp"

#include "player/robot.hpp"
#include "runtime/math.hpp"
#include "runtime/shape.hpp"

namespace player {

namespace {
constexpr double kJumpSpeed = -11.5;
constexpr double kBoostSpeed = -10;
constexpr double kDriftFall = 1; // L.DRIFT: falling held to 1 a frame before gravity
constexpr double kJetTakeOff = -3;
constexpr double kJetThrust = 1.3; // against gravity 1
constexpr double kJetTopSpeed = -6;
constexpr double kJetBudget = 60;
constexpr double kFloatKick = -2;
constexpr double kFloatBudget = 15;
constexpr double kIconLit = 0.75;
constexpr double kStandardX = -32, kMirroredX = 384, kButtonY = 136;

enum Leg { kBoost = 1, kDrift = 2, kJet = 3, kFloat = 4 };

giga* robot()
{
    return rt::world().first<giga>();
}

bool desktop()
{
    return mc().settings_platform == 1;
}
} // namespace

void jump_button::on_create()
{
    jet_length = 0;
    lfoat_length = kFloatBudget;
    xscale = yscale = kButtonScale;
    // The layout is read once: a change in the options shows from the next run on.
    x = mc().options_cont_mobile == 1 ? kMirroredX : kStandardX;
    y = kButtonY;
}

void jump_button::on_key_held()
{
    if (rt::input().held(rt::Key::space)) hold();
}

void jump_button::on_key_pressed()
{
    if (rt::input().pressed(rt::Key::space)) press();
}

void jump_button::on_mouse()
{
    if (!desktop()) return;
    const rt::Input& in = rt::input();
    if (in.held(rt::MouseButton::right)) hold();
    if (in.pressed(rt::MouseButton::right)) press();
}

bool jump_button::touches(int point) const
{
    const rt::Input& in = rt::input();
    return rt::covers_point(shape(), in.touch_x(point), in.touch_y(point));
}

void jump_button::on_step()
{
    const rt::Input& in = rt::input();
    for (rt::PadButton b : {rt::PadButton::face1, rt::PadButton::face4}) {
        if (in.held(b)) hold();
        if (in.pressed(b)) press();
    }
    if (desktop()) return;
    for (int p = 0; p < rt::kTouchPoints; ++p)
        if (in.touch_held(p) && touches(p)) hold();
    for (int p = 0; p < rt::kTouchPoints; ++p)
        if (in.touch_pressed(p) && touches(p)) press();
}

void jump_button::press()
{
    giga* r = robot();
    if (!r) return;
    const int leg = mc().equip_leg;
    // The double jump is tested first, so one press never both jumps and boosts.
    if (leg == kBoost && r->djump == 1) {
        r->vspeed = kBoostSpeed;
        r->djump = 2;
        rt::audio().play("j_boost_sound");
        spawn("j_boost_effect", r->x, r->y);
        spawn("boost_effect", r->x, r->y);
    }
    if (leg != kJet && r->djump == 0 && rt::eq(r->vspeed, 0)) {
        r->vspeed = kJumpSpeed;
        r->djump = 1;
    }
}

void jump_button::hold()
{
    auto& m = mc();
    // The icon lights whether or not a robot plays (a spawn with no robot number keeps the controls).
    if (const rt::Kind* icon = rt::world().kind("show_jump_button"))
        rt::world().each(*icon, [&](rt::Instance& i) {
            i.blend = rt::kWhite;
            i.alpha = kIconLit * m.options_cont_show;
        });
    giga* r = robot();
    if (!r) {
        jet_length = kJetBudget;
        lfoat_length = kFloatBudget;
        return;
    }
    const int leg = m.equip_leg;

    if (leg == kDrift) {
        if (rt::gt(r->vspeed, kDriftFall)) r->vspeed = kDriftFall;
        if (rt::gt(r->vspeed, 0)) {
            if (!any_of("f_drift_effect")) spawn("f_drift_effect", r->x, r->y);
            spawn("drift_effect", r->x, r->y);
        }
    }

    jet_length = kJetBudget;
    if (leg == kJet) {
        if (r->djump == 0 && rt::eq(r->vspeed, 0)) {
            r->vspeed = kJetTakeOff;
            r->djump = 1;
        }
        if (rt::gt(r->vspeed, kJetTopSpeed) && rt::lt(m.float_time, jet_length)) {
            r->vspeed -= kJetThrust;
            m.float_time += 1;
            spawn("jet_effect", r->x + 8, r->y + 47);
        }
        if (!any_of("f_drift_effect")) spawn("f_drift_effect", r->x, r->y);
        if (rt::ge(m.float_time, jet_length)) r->djump = 2;
    }

    lfoat_length = kFloatBudget;
    if (leg == kFloat) {
        if (rt::gt(r->vspeed, 0) && rt::lt(m.float_time, lfoat_length)) {
            r->vspeed = kFloatKick;
            m.float_time += 1;
        }
        if (rt::eq(r->vspeed, 0) && !any_of("f_drift_effect")) spawn("f_drift_effect", r->x, r->y);
        if (r->djump == 1) spawn("float_effect", r->x, r->y);
        if (rt::ge(m.float_time, lfoat_length)) r->djump = 2;
    }
}

void jump_button::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("jet_length", jet_length);
    f.field("lfoat_length", lfoat_length);
}

} // namespace player
