// Menreiki: three masks that wait as stones at the right of the arena and come out one at a time,
// red, blue, yellow, each on a jet: the red one charges in flames, the blue one drifts and fires
// ice, the yellow one dashes to and fro dropping bolts that split along the floor.
#pragma once

#include "actors/bosses/boss.hpp"
#include "actors/hostile.hpp"

namespace actors {

// The dispatcher: wakes the stones, sends the masks out in turn, and pays the win once all three
// are gone. Nothing can hit it.
struct menreiki_parent : rt::Object<menreiki_parent, rt::Instance> {
    enum class Phase { waiting = 0, waking = 1, fighting = 2 }; // `active`, set to 1 by the arena
    int active = 0;
    int spawn_count = 0; // frames of the waking
    int mask = 1;        // whose turn: 1 red, 2 blue, 3 yellow
    int count = 0;       // frames since the last attack ended; runs on past the dispatch
    int dead = 0;        // 1 once every mask is gone
    int alph = 100;      // the wait from the win to the arena's release

    Phase phase() const { return static_cast<Phase>(active); }

    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;

private:
    void wake();
    void dispatch();
};

// What the three masks share: the fade in, the trip out on a jet, the reset, the way home.
struct menreiki_mask : rt::Object<menreiki_mask, boss_parent> {
    int alph = 0;
    int flag = 0;        // 1 while out on its attack
    int count = 0;       // frames of the attack
    int giga_colide = 0; // the red one: 1 once its charge has met the robot

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_outside_room() override;
    void on_destroy() override;
    void fields(rt::Fields& f) override;
    // The missile chases a mask only while it is out on its attack.
    bool homing_target() const override { return flag == 1; }

    // The end of an attack: gone from sight, home in the end-frame, fading in again from below 0.
    void reset();

    struct Look;

protected:
    virtual const Look& look() const;
    virtual bool fades_in() const { return true; }
    virtual void attack() {}
    virtual void left_the_room() {}

private:
    void set_out();
};

struct menreiki_r_mask : rt::Object<menreiki_r_mask, menreiki_mask> {
    void on_robot(giga& robot);

protected:
    const Look& look() const override;
    bool fades_in() const override { return giga_colide == 0; }
    void attack() override;
    void left_the_room() override;
};

struct menreiki_b_mask : rt::Object<menreiki_b_mask, menreiki_mask> {
protected:
    const Look& look() const override;
    bool fades_in() const override { return alph < 100; }
    void attack() override;
};

struct menreiki_y_mask : rt::Object<menreiki_y_mask, menreiki_mask> {
protected:
    const Look& look() const override;
    void attack() override;
};

// The jet under the mask that is out; the mask places it.
struct menreiki_jet : rt::Object<menreiki_jet, rt::Instance> {
    void on_outside_room() override { destroy(); }
};

// A flame spark of the red charge: rises and fades, only where it lands on the mask.
struct menreiki_r_effect : rt::Object<menreiki_r_effect, rt::Instance> {
    double ani_alpha = 100;
    int spawn_x = 0, spawn_y = 0;
    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

// The masks' shots: each bursts on the robot for its own damage and goes when it leaves the room.
struct menreiki_shot : rt::Object<menreiki_shot, enemy_parent> {
    struct Row;
    virtual const Row& row() const;
    void on_create() override;
    void on_step() override;
    void on_robot(giga& robot);
    void on_outside_room() override { destroy(); }
};

// The ice shot: fades in creeping, then shoots off left.
struct menreiki_b_shot : rt::Object<menreiki_b_shot, menreiki_shot> {
    int alph = 0;
    int spawn_y = 0;
    const Row& row() const override;
    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

// The bolt: drops and splits into two floor shots.
struct menreiki_y_shot1 : rt::Object<menreiki_y_shot1, menreiki_shot> {
    void on_create() override;
    void on_step() override;
};

// A floor shot of a split bolt, sweeping the floor one way.
struct menreiki_floor_shot : rt::Object<menreiki_floor_shot, menreiki_shot> {
    const Row& row() const override;
    void on_create() override;
};

void register_menreiki(rt::World& w);

} // namespace actors
