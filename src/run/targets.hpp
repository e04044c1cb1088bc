// What the robot's shots hit: the hittable part every enemy, hazard, enemy shot and boss part is
// made of, and the parent kinds the shots name. The parts' behaviour lives with the actors; this
// header stays small so the shots and the bosses can build on it.
#pragma once

#include "runtime/world.hpp"

namespace run {

inline constexpr rt::Color kHitTint = rt::rgb(255, 128, 0);   // most weapons
inline constexpr rt::Color kColdTint = rt::rgb(28, 154, 143); // the freezing weapons

// The fields and shared rules of a hittable part. Not a kind of its own: a part belongs to at
// most one of the parent kinds below, or to none (the enemy shots, the standing wall).
struct hittable : rt::Instance {
    inline static const rt::Kind* registered = nullptr; // no kind: its subclasses have their own

    double hp = 1;
    int frozen = -1;             // counts down every frame; above 0 only while a freeze lasts
    int activate = 0;            // 0 dormant, 1 active; some parts use further phases
    double aim_x = 0, aim_y = 0; // where homing shots steer, from the origin
    double hspd = 0, vspd = 0;   // speeds kept by the freeze block
    double ani = 0;              // the attack or animation counter
    double drop = 0;             // the draw that decided the reward

    // A shot's hit sets the tint in the collision stage; it shows for that one frame.
    void on_begin_step() override { reset_tint(); }
    // Leaving the room removes a part only once it is active: dormant ones scroll in from the right.
    void on_outside_room() override
    {
        if (activate == 1) destroy();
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
