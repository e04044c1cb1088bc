// The fire control: arms the weapon of the robot that plays. Each source acts by itself, so Enter
// and the mouse held together charge twice as fast. Each robot answers a hold, a press and a
// release by its own rules below.
#include "player/shoot_button.hpp"

#include "player/robot.hpp"
#include "player/shots.hpp"

namespace player {

namespace {
const ControlSources kFireSources{.key = rt::Key::enter,
                                  .mouse = rt::MouseButton::left,
                                  .pads = {rt::PadButton::face2, rt::PadButton::face3, rt::PadButton::face4},
                                  .standard_x = 384,
                                  .mirrored_x = -32,
                                  .icon = "show_shoot_button"};

// One robot's answers to the fire control, for the weapon it has equipped (0 or 1). Each reaches
// its robot by type, so with another robot in play it finds nothing and does nothing.
struct FireRules {
    virtual ~FireRules() = default;
    virtual void hold(int /*weapon*/) const {}
    virtual void press(int /*weapon*/) const {}
    virtual void release(int /*weapon*/) const {}
};

// GIGA: G.BLAST fires on each press; G.CHARGE fires small at once, charges while held and lets
// the charge go on release.
struct GigaFire : FireRules {
    void hold(int weapon) const override
    {
        if (giga* r = rt::world().first<giga>(); r && weapon == 1) r->charge += 1;
    }
    void press(int) const override
    {
        if (giga* r = rt::world().first<giga>(); r && live("g_shot") < giga::kBlastCap) r->arm(kFires);
    }
    void release(int weapon) const override
    {
        giga* r = rt::world().first<giga>();
        if (!r || weapon != 1) return;
        if (live("g_shot_2a") < giga::kBlastCap && r->charge >= giga::kChargeMid) r->arm(kFires);
        // A release that fires nothing loses the charge.
        if (r->shoot_ani != kFires) r->charge = 0;
    }
};

// TERA: T.BEAM streams while held, up to its cap; T.SALVO starts on a press once it is ready.
struct TeraFire : FireRules {
    void hold(int weapon) const override
    {
        if (tera* t = rt::world().first<tera>(); t && weapon == 0 && live("t_shot") < tera::kBeamCap)
            t->stream();
    }
    void press(int weapon) const override
    {
        tera* t = rt::world().first<tera>();
        if (!t || weapon != 1 || t->shot_count != tera::kSalvoReady) return;
        t->stream();
        t->shot_count = 0;
    }
};

// PETA: P.FLAME streams while held and counts how long; a P.INFERNO press makes the ring, or
// lets the one there go.
struct PetaFire : FireRules {
    void hold(int weapon) const override
    {
        if (peta* p = rt::world().first<peta>(); p && weapon == 0) {
            p->stream();
            p->burn += 1;
        }
    }
    void press(int weapon) const override
    {
        peta* p = rt::world().first<peta>();
        if (!p || weapon != 1) return;
        if (live("p_shot_2a") == 0)
            p->stream();
        else
            set_off_every("p_shot_2a");
    }
};

// ZETTA: a press fires five frames later, and the next press counts only once it is re-armed.
struct ZettaFire : FireRules {
    void press(int weapon) const override
    {
        zetta* z = rt::world().first<zetta>();
        if (!z || z->shoot_count > 0) return;
        if (weapon == 0 && live("z_shot") == 0) {
            z->arm(zetta::kArms);
            z->shoot_count = zetta::kShotRearm;
        } else if (weapon == 1) {
            z->arm(zetta::kArms);
            z->shoot_count = zetta::kSnipeRearm;
        }
    }
};

// DECA: every press fires; the weapon block keeps to the caps.
struct DecaFire : FireRules {
    void press(int) const override
    {
        if (giga* r = rt::world().first<giga>()) r->arm(kFires);
    }
};

// KILO swings at its own countdown: at once, or ten frames later while a slash is still out.
struct KiloFire : FireRules {
    void press(int) const override
    {
        if (giga* r = rt::world().first<giga>()) r->arm(kFires);
        if (myria* k = rt::world().first<myria>(); k && live("m_shot") == 0) k->arm(myria::kSwingsNow);
    }
};

// EXA: a press fires, and detonates a mine that lies.
struct ExaFire : FireRules {
    void press(int) const override
    {
        set_off_every("e_shot_2");
        if (giga* r = rt::world().first<giga>()) r->arm(kFires);
    }
};

// YOTTA: Y.SHATTER forms its shield on a press, re-armed after fifteen frames, and launches it on
// release; Y.LANCE fires while none is out.
struct YottaFire : FireRules {
    void press(int weapon) const override
    {
        yatto* y = rt::world().first<yatto>();
        if (!y) return;
        if (weapon == 0 && y->shoot_count <= 0) {
            y->arm(kFires);
            y->shoot_count = yatto::kShatterRearm;
        }
        if (weapon == 1 && live("y_shot_2") == 0) y->arm(kFires);
    }
    void release(int weapon) const override
    {
        if (weapon == 0) set_off_every("y_shot_a");
    }
};

// The rules of the robot that plays, by its number; none for no robot.
const FireRules& rules()
{
    static const FireRules none;
    static const GigaFire giga_rules;
    static const TeraFire tera_rules;
    static const PetaFire peta_rules;
    static const ZettaFire zetta_rules;
    static const DecaFire deca_rules;
    static const KiloFire kilo_rules;
    static const ExaFire exa_rules;
    static const YottaFire yotta_rules;
    static const FireRules* const by_number[] = {&none,       &giga_rules,  &tera_rules,
                                                 &peta_rules, &zetta_rules, &deca_rules,
                                                 &kilo_rules, &exa_rules,   &yotta_rules};
    const int n = static_cast<int>(mc().robot());
    return n >= 0 && n <= state::kRobotCount ? *by_number[n] : none;
}

int weapon()
{
    return mc().equip_arm;
}
} // namespace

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
    rules().hold(weapon());
}

void fire_press()
{
    rules().press(weapon());
}

void fire_release()
{
    rules().release(weapon());
}

} // namespace player
