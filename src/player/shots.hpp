// The robot's shots. Most fly right on one template (a row of values each); the others are
// their own classes below. Every one is a member of `shots_parent`.
#pragma once

#include "player/robot.hpp"
#include "run/targets.hpp"

namespace player {

// The kinds of target a shot may have a rule for, beside the terrain.
enum class Target { enemy, wall, boss, shot_parent, enemy_shot, moku_screen, wanyudo_wheel };

inline constexpr unsigned role_bit(Target t)
{
    return 1u << static_cast<unsigned>(t);
}

// A touched target as a shot sees it: its life, and where it has them its freeze timer,
// `activate` and its answer to fire.
struct Struck {
    rt::Instance& who;
    double& hp;
    int* frozen = nullptr;
    int* activate = nullptr;
    void (*burned)(rt::Instance&) = nullptr;
};

// Per-kind values of a shot. Damages are {desktop, mobile}, chosen at the moment of the hit.
struct ShotRow {
    unsigned roles = 0; // role_bit of every target kind the shot has a rule for
    double speed = 14, direction = 0;
    const char* sound = nullptr;
    bool flash = true;   // the muzzle flash at creation
    int lifetime = 0;    // frame handlers; 0 for none
    bool terrain = true; // bursts on the level pieces
    double ex = 7, ey = 3;
    double enemy_damage[2] = {0, 0}, wall_damage[2] = {0, 0};
    int enemy_step = 5, wall_step = 15; // at most this far right to contact
    bool fly_on = false;                // a killing hit leaves it flying
    double alpha = 1;
    bool teal = false;         // YOTTA's tint instead of the orange one
    double special_damage = 0; // `moku_screen` (always stops) or `shot_parent` (passes through)
    int special_step = 0;
    // Values of one member of a family (ring piece, fragment, shield piece).
    double start_angle = 0, start_alph = 0, slot_x = 0, slot_y = 0;
};

// What every shot class shares: its row and its hit rules by target kind.
struct shot : rt::Object<shot, shots_parent> {
    using kind_data = ShotRow;
    double ani = 0, alph = 0, flag = 0;
    const ShotRow& row() const { return *kind->data_as<ShotRow>(); }
    virtual void strike(Target, Struck&) {}
    virtual void on_terrain(lvl_parent&) {}
    void fields(rt::Fields& f) override;
    // The collision handler for a target class in a role.
    template <class T, Target R> void hit_as(T& t)
    {
        Struck s{t, t.hp};
        if constexpr (requires { t.frozen; }) s.frozen = &t.frozen;
        if constexpr (requires { t.activate; }) s.activate = &t.activate;
        if constexpr (requires { t.on_burned(); })
            s.burned = [](rt::Instance& i) { static_cast<T&>(i).on_burned(); };
        strike(R, s);
    }

protected:
    static double by_platform(const double (&d)[2]);
    // Steps right, at most n pixels, until it touches something solid or a target; none if it does.
    void step_to_contact(int n);
    void burst_at(double dx, double dy) const;
    void tint(rt::Instance& target) const;
    // Sound, contact step, small explosion at the row's offset, tint and damage.
    void strike_hard(Struck& t, double damage, int step);
};

// The template: flies right at its speed, bursts on the terrain and on its targets.
struct bolt : rt::Object<bolt, shot> {
    void on_create() override;
    void on_step() override;
    void on_terrain(lvl_parent&) override;
    void strike(Target role, Struck& t) override;
    void on_outside_room() override { destroy(); }
};

// P.FLAME: grows and brightens, wavers about the muzzle line, lives the robot's `fire_range`.
struct flame : rt::Object<flame, bolt> {
    double scl = 50;
    void on_create() override;
    void on_step() override;
    void strike(Target role, Struck& t) override;
    void fields(rt::Fields& f) override;
};

// P.INFERNO: eight turned copies of one image, held at the robot until let go.
struct ring_piece : rt::Object<ring_piece, shot> {
    void on_create() override;
    void on_step() override;
    void strike(Target role, Struck& t) override;
    void on_outside_room() override;
};

// G.CHARGE's glow on the robot, showing the charge; not a shot, but swept with them.
struct charge_glow : rt::Object<charge_glow, shot> {
    double flicker = 0;
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void fields(rt::Fields& f) override;
};

// A sparkle off the full-charge glow, rising and fading.
struct charge_sparkle : rt::Object<charge_sparkle, shot> {
    double ani_alpha = 200, spawn_x = 0, spawn_y = 0;
    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

// Z.SNIPE: a beam at the robot for two collision stages.
struct snipe_beam : rt::Object<snipe_beam, shot> {
    void on_create() override;
    void on_begin_step() override;
    void on_end_step() override { flag += 1; }
    void strike(Target role, Struck& t) override;
};

// D.TORPEDO: starts at rest, speeds up rightward, keeps to DECA's height.
struct torpedo : rt::Object<torpedo, bolt> {
    void on_create() override;
    void on_step() override;
};

// D.MISSILE: a template shot that steers at one chosen target.
struct missile : rt::Object<missile, bolt> {
    double nearest_enemy = -1; // id of what it steers at this frame, -1 none
    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

// K.SLASH: stays at KILO, hitting in every frame of its life though drawn in only four.
struct slash : rt::Object<slash, shot> {
    double type = 0; // 0 ground, 1 air
    void on_create() override;
    void on_begin_step() override;
    void on_end_step() override;
    void strike(Target role, Struck& t) override;
    void fields(rt::Fields& f) override;
};

// E.MINE: bursts into eight fragments whenever it goes, except off the room's edge.
struct mine : rt::Object<mine, shot> {
    double outside = 0;
    void on_create() override;
    void on_step() override;
    void on_terrain(lvl_parent&) override;
    void strike(Target role, Struck& t) override;
    void on_outside_room() override;
    void on_destroy() override;
    void fields(rt::Fields& f) override;
};

// A mine fragment: armed only from its first end-frame on.
struct fragment : rt::Object<fragment, shot> {
    void on_create() override;
    void on_step() override;
    void on_terrain(lvl_parent&) override;
    void strike(Target role, Struck& t) override;
    void on_outside_room() override { destroy(); }
    void on_end_step() override { flag = 1; }
};

// Y.SHATTER: a shield piece held at its slot, launched once released and faded in.
struct shield_piece : rt::Object<shield_piece, shot> {
    void on_create() override;
    void on_step() override;
    void strike(Target role, Struck& t) override;
    void on_outside_room() override;
};

// Y.LANCE: grows and shrinks at the robot over fifteen frames.
struct lance : rt::Object<lance, shot> {
    void on_create() override;
    void on_end_step() override;
    void strike(Target role, Struck& t) override;
};

// The freezing shot: a template shot that also freezes what it hits.
struct freeze_shot : rt::Object<freeze_shot, bolt> {
    void strike(Target role, Struck& t) override;
};

void register_shots(rt::World& w);

// Sets off every live shot of a kind (a mine, a ring or a shield the robot lets go of): the kinds
// are rows of one shot class, so they are named, and each is told through its own member.
void set_off_every(std::string_view kind);

// Lets the shots hit a target kind another subsystem owns: every shot kind with a rule for the
// role R gets a collision handler for T. T carries `hp`, and `frozen`, `activate` and `on_burned()`
// where a rule reads them. The owner calls it when it registers T; naming a kind instead hits only
// that kind of T's class (a kind in no parent, such as the standing wall).
// The target classes the shots were given, for the step to contact.
void add_target_class(const rt::Kind* const* registered);
// The kinds given as walls, which the homing missile chases when no other part is there.
void add_wall_kind(std::string_view kind);
const std::vector<std::string>& wall_kinds();

template <class T, Target R> void shots_hit(rt::World& w, std::string_view kind = {})
{
    if (kind.empty()) add_target_class(&T::registered);
    if constexpr (R == Target::wall && std::is_base_of_v<run::hittable, T>)
        if (!kind.empty()) add_wall_kind(kind);
    if (!shots_parent::registered) return;
    for (const auto& k : w.kinds()) {
        if (!k->is_a(*shots_parent::registered)) continue;
        const ShotRow* r = k->data_as<ShotRow>();
        if (!r || !(r->roles & role_bit(R))) continue;
        rt::KindBuilder<shot> b(w, *k);
        if (kind.empty())
            b.template collides<T>(&shot::hit_as<T, R>);
        else
            b.template collides<T>(kind, &shot::hit_as<T, R>);
    }
}

} // namespace player
