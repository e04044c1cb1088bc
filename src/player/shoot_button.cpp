// The fire control: arms the weapon of the robot that plays. Each source acts by itself, so Enter
// and the mouse held together charge twice as fast.
#include "player/shoot_button.hpp"

#include "player/robot.hpp"

namespace player {

namespace {
const ControlSources kFireSources{.key = rt::Key::enter,
                                  .mouse = rt::MouseButton::left,
                                  .pads = {rt::PadButton::face2, rt::PadButton::face3, rt::PadButton::face4},
                                  .standard_x = 384,
                                  .mirrored_x = -32,
                                  .icon = "show_shoot_button"};
constexpr int kBlastCap = 3, kBeamCap = 5;

Robot robot_number()
{
    return mc().robot();
}
int weapon()
{
    return mc().equip_arm;
}

// Writes through a kind's name reach a robot only when it is of that kind.
template <class T> T* as()
{
    return rt::world().first<T>();
}
} // namespace

void arm(giga& r, int countdown)
{
    r.shoot = 1;
    r.shoot_ani = countdown;
}

shoot_button::shoot_button()
{
    sources_ = &kFireSources;
}

void stop_fire_sounds()
{
    rt::audio().stop("g_shot_2_sound");
    rt::audio().stop("g_shot_2a_sound");
}

void shoot_button::on_destroy()
{
    stop_fire_sounds();
}

void shoot_button::hold()
{
    light_icon();
    fire_hold();
}

void shoot_button::press()
{
    fire_press();
}

void shoot_button::release()
{
    fire_release();
}

void fire_hold()
{
    giga* r = as<giga>();
    if (r && robot_number() == Robot::giga && weapon() == 1) r->charge += 1;
    if (auto* t = as<tera>(); t && weapon() == 0 && live("t_shot") < kBeamCap) {
        t->shoot = 1;
        t->terashot = 15;
    }
    if (auto* p = as<peta>(); p && weapon() == 0) {
        p->shoot = 1;
        p->terashot = 15;
        p->burn += 1;
    }
}

void fire_press()
{
    const Robot n = robot_number();
    const int arm_no = weapon();
    giga* r = as<giga>();
    if (r && n == Robot::giga && live("g_shot") < kBlastCap) arm(*r, 15);
    if (auto* t = as<tera>(); t && t->shot_count == 6 && arm_no == 1) {
        t->shoot = 1;
        t->terashot = 15;
        t->shot_count = 0;
    }
    if (auto* p = as<peta>(); p && n == Robot::peta && arm_no == 1) {
        // A press makes the ring, or lets the one there go.
        if (live("p_shot_2a") == 0) {
            p->shoot = 1;
            p->terashot = 15;
        } else {
            set_on_every("p_shot_2a", "flag", 1);
        }
    }
    if (auto* z = as<zetta>(); z && z->shoot_count <= 0) {
        if (arm_no == 0 && live("z_shot") == 0) {
            arm(*z, 20);
            z->shoot_count = 10;
        } else if (arm_no == 1) {
            arm(*z, 20);
            z->shoot_count = 30;
        }
    }
    if (r && (n == Robot::deca || n == Robot::kilo)) arm(*r, 15);
    set_on_every("e_shot_2", "flag", 1); // a press while a mine lies detonates it
    if (r && n == Robot::exa) arm(*r, 15);
    if (auto* k = as<myria>(); k && live("m_shot") == 0) arm(*k, 5);
    if (auto* y = as<yatto>(); y && n == Robot::yotta) {
        if (arm_no == 0 && y->shoot_count <= 0) {
            arm(*y, 15);
            y->shoot_count = 15;
        }
        if (arm_no == 1 && live("y_shot_2") == 0) arm(*y, 15);
    }
}

void fire_release()
{
    const Robot n = robot_number();
    const int arm_no = weapon();
    giga* r = as<giga>();
    if (r && n == Robot::giga && arm_no == 1) {
        if (live("g_shot_2a") < kBlastCap && r->charge >= 30) arm(*r, 15);
        // A release that fires nothing loses the charge.
        if (r->shoot_ani != 15) r->charge = 0;
    }
    if (n == Robot::yotta && arm_no == 0) set_on_every("y_shot_a", "flag", 1);
}

} // namespace player
