// Decoration the robot and its controls make: the spawn and teleport beams, the leg parts' puffs
// and streaks, the hurt flash and the fragments of a destroyed robot. None of it changes play.
#pragma once

#include "player/links.hpp"

namespace player {

// The robot's beam: stretched 40 times in height, narrowing over five frames.
struct character_spawn_effect : rt::Object<character_spawn_effect, rt::Instance> {
    int counter = 100;
    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;

protected:
    virtual void ended();
};

// The same beam at the level's end; it leaves the life bar alone.
struct character_teleport_effect : rt::Object<character_teleport_effect, character_spawn_effect> {
protected:
    void ended() override {}
};

// Keeps to the robot at an offset; gone at once, undrawn, when there is no robot.
struct follower : rt::Object<follower, rt::Instance> {
    double ox = 0, oy = 0;
    int counter = 0, ticks = 0;
    void fields(rt::Fields& f) override;

protected:
    // Moves onto the robot; false (and removed) when it is gone.
    bool follow();
};

// L.BOOST's exhaust flash, shown for three frames.
struct j_boost_effect : rt::Object<j_boost_effect, follower> {
    void on_create() override;
    void on_end_step() override;
};

// L.BOOST's flat ring, widening under the feet.
struct boost_effect : rt::Object<boost_effect, follower> {
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
};

// The glow under the feet while a leg part holds the robot up; one at a time.
struct f_drift_effect : rt::Object<f_drift_effect, follower> {
    void on_create() override;
    void on_end_step() override;
};

// L.DRIFT's streaks, sinking below the robot; a new one where the last still is goes at once.
struct drift_effect : rt::Object<drift_effect, follower> {
    void on_create() override;
    void on_step() override;
};

// L.FLOAT's bubbles, falling away from the feet.
struct float_effect : rt::Object<float_effect, follower> {
    int shrink = 10;
    void on_create() override;
    void on_step() override;
};

// L.JET's puffs: one in three stays and drifts down and back.
struct jet_effect : rt::Object<jet_effect, rt::Instance> {
    int grow = 50, fade = 200;
    void on_create() override;
    void on_step() override;
};

// The hurt flash over the robot for its 30 frames of invulnerability.
struct crash : rt::Object<crash, follower> {
    void on_create() override;
    void on_end_step() override;
};

// One of the eight fragments of a destroyed robot, flying out in its own direction.
struct splod : rt::Object<splod, rt::Instance> {
    void on_create() override;
};

// A burst that drifts left at 1.5 and shrinks: the three sizes differ by their kind's data.
struct explosion : rt::Object<explosion, rt::Instance> {
    int size = 100, fade = 100;
    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

// A beaten boss part's star: grows, turns and fades over 32 frames.
struct explosion_boss : rt::Object<explosion_boss, rt::Instance> {
    double size = 0;
    int fade = 250;
    void on_create() override;
    void on_step() override;
};

// The muzzle flash, shown in exactly one frame.
struct shot_flash : rt::Object<shot_flash, follower> {
    void on_create() override;
    void on_step() override { destroy(); }
    void on_end_step() override { follow(); }
};

struct dust_effect : rt::Object<dust_effect, rt::Instance> {
    int grow = 0, fade = 200;
    void on_create() override;
    void on_step() override;
};

// The sparkle of a health pickup (`heal_effect`) or a coin (`mon_effect`) over the robot.
struct heal_effect : rt::Object<heal_effect, follower> {
    void on_create() override;
    void on_step() override;
    void on_end_step() override { follow(); }
};
struct mon_effect : rt::Object<mon_effect, follower> {
    void on_create() override;
    void on_step() override;
    void on_end_step() override { follow(); }
};

// Rises from the teleporter, keeping to its x.
struct teleporter_effect : rt::Object<teleporter_effect, rt::Instance> {
    int ticks = 0;
    void on_step() override;
};

void register_effects(rt::World& w);

} // namespace player
