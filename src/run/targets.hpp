// What the robot's shots hit: the hittable part every enemy, hazard, enemy shot and boss part is
// made of, its freeze and its rank for the homing missile, and the parent kinds the shots name.
// The parts' behaviour lives with the actors; this header holds only what the shots and the
// bosses both build on.
#pragma once

#include "run/level_piece.hpp"
#include "runtime/world.hpp"

namespace run {

inline constexpr rt::Color kHitTint = rt::rgb(255, 128, 0);   // most weapons
inline constexpr rt::Color kColdTint = rt::rgb(28, 154, 143); // the freezing weapons

// A hittable part's `activate` (and a prop's): dormant while it scrolls in, active once its zone
// or its maker has woken it. Some parts count further phases of their own past these.
inline constexpr int kDormant = 0;
inline constexpr int kActive = 1;

inline constexpr int kFreezeSlows = 5;   // what the freezing shot takes from a projectile's `activate`
inline constexpr double kKeepsAni = 1e9; // a freeze that leaves the part's counter alone

// How a part holds still while a freeze lasts (`frozen` above 0), and what it takes back in the
// frame the freeze ends (`frozen` 0). While free it saves the speeds it will take back.
struct Freeze {
    bool save_h = false, save_v = false;
    double thaw_gravity = -1; // downward; -1 none
    const char* thaw_image = nullptr;
    double thaw_image_speed = -1;
    bool drifts = false;  // while frozen: left with the ground, no vertical speed, no gravity
    bool keeps_v = false; // drifting, but the vertical speed is left alone
    double frozen_ani = kKeepsAni;
    const char* frozen_image = nullptr;
    bool holds = false; // while frozen: no speed at all, where it hangs in the air
    double frozen_image_speed = -1;
    int thaw_activate = 0;   // what the freezing shot took from `activate`, given back
    bool counts_down = true; // a part that never counts `frozen` down never thaws
};
inline constexpr Freeze kNoFreeze{.counts_down = false};

// The freeze block of the end-frame handler, for anything that keeps a freeze counter and the
// speeds it saves (the platforms have no vertical one and no counter to hold).
template <class P> void apply_freeze(P& p, const Freeze& f)
{
    if (p.frozen < 0) {
        if (f.save_h) p.hspd = p.hspeed;
        if constexpr (requires { p.vspd; })
            if (f.save_v) p.vspd = p.vspeed;
    } else if (p.frozen == 0) {
        if (f.save_h) p.hspeed = p.hspd;
        if constexpr (requires { p.vspd; })
            if (f.save_v) p.vspeed = p.vspd;
        if (f.thaw_gravity >= 0) {
            p.gravity = f.thaw_gravity;
            p.gravity_direction = 270;
        }
        if (f.thaw_image) p.set_image(f.thaw_image);
        if (f.thaw_image_speed >= 0) p.image_speed = f.thaw_image_speed;
        if constexpr (requires { p.activate; }) p.activate += f.thaw_activate;
    } else {
        if (f.drifts) {
            p.hspeed = -kScroll;
            if (!f.keeps_v) {
                p.vspeed = 0;
                p.gravity = 0;
            }
        }
        if (f.holds) p.hspeed = p.vspeed = 0;
        if constexpr (requires { p.ani; })
            if (f.frozen_ani != kKeepsAni) p.ani = f.frozen_ani;
        if (f.frozen_image) p.set_image(f.frozen_image);
        if (f.frozen_image_speed >= 0) p.image_speed = f.frozen_image_speed;
    }
}

// The homing missile's order of boss parts, chased before any other part: the higher first.
enum class Homing {
    ordinary,
    menreiki_y_mask,
    menreiki_b_mask,
    menreiki_r_mask,
    chirizuka_box,
    chirizuka_bura,
    joro_mask,
    yamajiji,
    kappa_head,
    tank_mask,
    wanyudo_mask,
};

// The fields and shared rules of a hittable part. Not a kind of its own: a part belongs to at
// most one of the parent kinds below, or to none (the enemy shots, the standing wall).
struct hittable : rt::Instance {
    inline static const rt::Kind* registered = nullptr; // no kind: its subclasses have their own

    double hp = 1;
    int frozen = -1;                  // counts down every frame; above 0 only while a freeze lasts
    int activate = kDormant;          // or a phase of the part's own
    double aim_x = 0, aim_y = 0;      // where homing shots steer, from the origin
    double hspd = 0, vspd = 0;        // speeds kept by the freeze block
    double ani = 0;                   // the attack or animation counter
    double drop = 0;                  // the draw that decided the reward
    Homing homing = Homing::ordinary; // set by the boss that makes the part

    // A shot's hit sets the tint in the collision stage; it shows for that one frame. The freeze
    // counter falls before any handler of the frame reads it.
    void on_begin_step() override
    {
        reset_tint();
        count_freeze();
    }
    // The freeze block, after every other handler of the frame.
    void on_end_step() override { apply_freeze(*this, freeze()); }
    // Leaving the room removes a part only once it is active: dormant ones scroll in from the right.
    void on_outside_room() override
    {
        if (activate == kActive) destroy();
    }
    // Every removal, whatever caused it, gives the reward.
    void on_destroy() override { drop_reward(); }
    void fields(rt::Fields& f) override;

    void reset_tint()
    {
        blend = rt::kWhite;
        alpha = 1;
    }
    // The death test of a frame handler: at no `hp` the part is removed with an explosion_mid at
    // the offset. The caller's handler goes on after it (a gun still fires in its last frame).
    bool beaten(double ex, double ey);

    // A ranked part that is not a target now is chased only as an ordinary one.
    virtual bool homing_target() const { return true; }
    Homing homing_rank() const { return homing_target() ? homing : Homing::ordinary; }

    // The kind's freeze; by default none, and `frozen` stays where it was set.
    virtual const Freeze& freeze() const { return kNoFreeze; }
    void count_freeze()
    {
        if (freeze().counts_down) frozen -= 1;
    }

protected:
    virtual void drop_reward() {}
    // The common reward: a `bit` with a chance of `d` in 10, else a `mon`, at the offset.
    void drop_bit_or_mon(double d, double dx, double dy);
};

// Every hittable part the robot's ordinary shots hit.
struct enemy_parent : rt::Object<enemy_parent, hittable> {};
// The boss parts: the boss life readout shows the first one's `hp`.
struct boss_parent : rt::Object<boss_parent, enemy_parent> {};
// Boss projectiles that keep a phase in `activate` and that some shots pass through.
struct shot_parent : rt::Object<shot_parent, hittable> {};

// Two targets belong to no parent and are named by themselves: `enemy_shot` and `nurikabe_wall`.
// A shot names them as `collides<run::hittable>("enemy_shot", ...)`: both are hittable parts.

void register_targets(rt::World& w);

} // namespace run
