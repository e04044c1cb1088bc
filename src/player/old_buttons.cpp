/*
 * Turns Space, Enter and touches into robot actions for a second pair of controls. Keys go through
 * the shared jump and fire functions, while touches are handled in the step handlers, which test
 * each touch point against the areas of the live jump_button and shoot_button. A touch on the jump
 * area runs the leg steps directly. A touch on the fire area is matched by robot number, equipped
 * weapon and touch phase against a table of rules. Actions run once per qualifying touch point, so
 * two fingers act twice in a frame.
 */
#include "player/old_buttons.hpp"

#include "player/jump_button.hpp"
#include "player/robot.hpp"
#include "player/shoot_button.hpp"
#include "player/shots.hpp"
#include "runtime/shape.hpp"

namespace player {

namespace {
constexpr double kJumpX = -32, kShootX = 384, kY = 136; // the standard layout, whatever the option
constexpr double kJetEffectDy = 44;

enum class Touch { down, held, up };

// Touch points inside any area of a current control of kind T.
template <class T> bool in_area(int point)
{
    // With no live control of kind T the walk visits nothing and the answer is false. A point
    // covered by several areas still counts once.
    const rt::Input& in = rt::input();
    bool inside = false;
    rt::world().each<T>(
        [&](T& c) { inside = inside || rt::covers_point(c.shape(), in.touch_x(point), in.touch_y(point)); });
    return inside;
}

// Runs fn once for each point in the given phase that lies on an area. Two fingers held on the
// fire area add 2 to GIGA's charge per frame, reaching kChargeMid (30) from 0 in 15 frames instead
// of 30.
template <class T, class F> void each_touch(Touch t, F&& fn)
{
    const rt::Input& in = rt::input();
    for (int p = 0; p < rt::kTouchPoints; ++p) {
        bool on = t == Touch::down   ? in.touch_pressed(p)
                  : t == Touch::held ? in.touch_held(p)
                                     : in.touch_released(p);
        if (on && in_area<T>(p)) fn();
    }
}

void place(rt::Instance& i, double x)
{
    i.x = x;
    i.y = kY;
    // This scale has no effect on touches, which are tested against the current controls' shapes.
    i.xscale = i.yscale = kButtonScale;
}
} // namespace

void old_jump_button::on_create()
{
    place(*this, kJumpX);
    jet_length = 0;
    float_length = lfoat_length = kFloatBudget;
}

void old_jump_button::on_key_held()
{
    // Refills jet_length and lfoat_length; float_length belongs to the touch path and stays as it
    // is.
    if (rt::input().held(rt::Key::space)) jump_hold(jet_length, lfoat_length);
}

void old_jump_button::on_key_pressed()
{
    if (rt::input().pressed(rt::Key::space)) jump_press();
}

void old_jump_button::on_step()
{
    // Unlike the current control, a touch-down presses before it holds.
    each_touch<jump_button>(Touch::down, [] { jump_press(); });
    // The leg steps need a robot to act on, so without one the handler ends here and the budgets
    // keep their values.
    giga* r = rt::world().first<giga>();
    if (!r) return;
    // Each leg step gets its own pass over the points, so two fingers run drift, drift, jet, jet,
    // float, float.
    each_touch<jump_button>(Touch::held, [&] { drift_steps(*r); });
    each_touch<jump_button>(Touch::held, [&] {
        // The budget is refilled for every held point and passed by value, so jet_length stays at
        // 60 afterwards.
        jet_length = kJetBudget;
        jet_steps(*r, jet_length, kJetEffectDy);
    });
    each_touch<jump_button>(Touch::held, [&] {
        float_length = kFloatBudget;
        float_steps(*r, float_length);
    });
}

void old_jump_button::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("jet_length", jet_length);
    f.field("float_length", float_length);
    f.field("lfoat_length", lfoat_length);
}

void old_shoot_button::on_create()
{
    place(*this, kShootX);
}

void old_shoot_button::on_key_held()
{
    if (rt::input().held(rt::Key::enter)) fire_hold();
}

void old_shoot_button::on_key_pressed()
{
    if (rt::input().pressed(rt::Key::enter)) fire_press();
}

void old_shoot_button::on_key_released()
{
    if (rt::input().released(rt::Key::enter)) fire_release();
}

namespace {

// One touch rule. The action takes no arguments, so its lambda captures nothing and finds its
// robot through as().
struct FireRow {
    Robot robot;
    int weapon; // -1 either
    Touch touch;
    void (*act)();
};

// Writes through a robot's kind reach it only when it is of that kind.
template <class T, class F> void as(F&& fn)
{
    if (T* r = rt::world().first<T>()) fn(*r);
}

// The rows in the order they are tested; each runs once per touch point that qualifies.
const FireRow kFireRows[] = {
    {Robot::giga, 0, Touch::down,
     [] {
         as<giga>([](giga& r) {
             if (live("g_shot") < giga::kBlastCap) r.arm(kFires);
         });
     }},
    {Robot::giga, 1, Touch::down,
     [] {
         as<giga>([](giga& r) {
             if (live("g_shot_2a") < giga::kBlastCap) r.arm(kFires);
         });
     }},
    {Robot::giga, 1, Touch::held, [] { as<giga>([](giga& r) { r.charge += 1; }); }},
    // Unlike the fire control's release, a touch-up never clears the charge.
    {Robot::giga, 1, Touch::up,
     [] {
         as<giga>([](giga& r) {
             if (live("g_shot_2a") < giga::kBlastCap && r.charge >= giga::kChargeMid) r.arm(kFires);
         });
     }},
    // No weapon test and no cap on live beams.
    {Robot::tera, -1, Touch::held, [] { as<tera>([](tera& r) { r.stream(); }); }},
    // A salvo starts on a held touch.
    {Robot::tera, 1, Touch::held,
     [] {
         // With weapon 1 the row above has already streamed for this touch. The step must equal 6
         // exactly, and setting it to 0 stops a second finger from starting another salvo in the
         // same frame.
         as<tera>([](tera& r) {
             if (r.shot_count != tera::kSalvoReady) return;
             r.stream();
             r.shot_count = 0;
         });
     }},
    {Robot::peta, 0, Touch::held,
     [] {
         as<peta>([](peta& r) {
             r.stream();
             r.burn += 1;
         });
     }},
    {Robot::peta, 1, Touch::down,
     [] {
         as<peta>([](peta& r) {
             if (live("p_shot_2a") == 0)
                 r.stream();
             else
                 set_off_every("p_shot_2a");
         });
     }},
    // No test for a live shot.
    {Robot::zetta, 0, Touch::down,
     [] {
         // The first touch sets the countdown to 10, so another finger landing in the same frame
         // is ignored.
         as<zetta>([](zetta& r) {
             if (r.shoot_count > 0) return;
             r.arm(zetta::kArms);
             r.shoot_count = zetta::kShotRearm;
         });
     }},
    {Robot::zetta, 1, Touch::down,
     [] {
         as<zetta>([](zetta& r) {
             if (r.shoot_count > 0) return;
             r.arm(zetta::kArms);
             r.shoot_count = zetta::kSnipeRearm;
         });
     }},
    {Robot::deca, -1, Touch::down, [] { as<deca>([](deca& r) { r.arm(kFires); }); }},
    // With a slash out, nothing at all.
    {Robot::kilo, -1, Touch::down,
     [] {
         as<myria>([](myria& r) {
             if (live("m_shot") == 0) r.arm(myria::kSwingsNow);
         });
     }},
    {Robot::exa, -1, Touch::down,
     [] {
         as<exa>([](exa& r) {
             r.arm(kFires);
             set_off_every("e_shot_2");
         });
     }},
    {Robot::yotta, 0, Touch::down,
     [] {
         as<yatto>([](yatto& r) {
             if (r.shoot_count > 0) return;
             r.arm(kFires);
             r.shoot_count = yatto::kShatterRearm;
         });
     }},
    {Robot::yotta, 0, Touch::up, [] { set_off_every("y_shot_a"); }},
    {Robot::yotta, 1, Touch::down,
     [] {
         as<yatto>([](yatto& r) {
             if (live("y_shot_2") == 0) r.arm(kFires);
         });
     }},
};

} // namespace

// Every matching row runs, not just the first: TERA with weapon 1 takes both its any-weapon row
// and its salvo row, in table order.
void old_shoot_button::on_step()
{
    if (!rt::world().exists<giga>()) return;
    const Robot robot = mc().robot();
    const int weapon = mc().equip_arm;
    for (const FireRow& row : kFireRows)
        if (row.robot == robot && (row.weapon < 0 || row.weapon == weapon))
            each_touch<shoot_button>(row.touch, row.act);
}

void old_shoot_button::on_destroy()
{
    stop_fire_sounds();
}

} // namespace player
