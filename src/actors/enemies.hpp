// The regular enemies the pieces place and the two shots three of them fire. Each is the shared
// enemy plus what its own file gives.
#pragma once

#include "actors/enemy.hpp"
#include "runtime/math.hpp"

namespace actors {

// A flaming wheel: waits on the ground, revs up in the zone and races left.
struct wheelie_kozo : rt::Object<wheelie_kozo, enemy> {
    const EnemyRow& row() const override;
    void on_step() override;
    void on_zone(run::zone& z);
};

// A low cat that dashes left, kicking up dust.
struct neko : rt::Object<neko, enemy> {
    const EnemyRow& row() const override;
    void on_step() override;
    void on_zone(run::zone& z);
};

// A sandal lying in wait: arms in its zone and slaps up once it has left it.
struct bakezori : rt::Object<bakezori, enemy> {
    const EnemyRow& row() const override;
    void on_step() override;
    void on_zone(run::zone& z);
    void on_outside_room() override;
};

// A leaper: springs forward while in its zone, sinks back and waits again where it lands.
struct shachi : rt::Object<shachi, enemy> {
    const EnemyRow& row() const override;
    void on_step() override;
    void on_zone(run::zone& z);
    void on_land_shachi(run::lvl_parent& piece);
    void on_robot_shachi(giga& robot);
};

// A flame that homes in on the robot while in its zone and bursts on it.
struct burabura : rt::Object<burabura, enemy> {
    const EnemyRow& row() const override;
    void on_step() override;
    void on_end_step() override {} // no freeze block
    void on_zone(run::zone& z);
    void on_robot_bura(giga& robot);
};

// A flyer that comes in high from the right and speeds up in its zone.
struct tengu : rt::Object<tengu, enemy> {
    int sound_ani = 0;
    const EnemyRow& row() const override;
    void on_create() override;
    void on_step() override;
    void on_zone(run::zone& z);
    void on_outside_room() override;
    void fields(rt::Fields& f) override;
};

// An umbrella that shoots up from below the screen and glides down.
struct karakasa : rt::Object<karakasa, enemy> {
    const EnemyRow& row() const override;
    void on_create() override;
    void on_step() override;
    void on_outside_room() override;
};

// A fixed gun: one bullet left every 30 frames once active.
struct turret : rt::Object<turret, enemy> {
    const EnemyRow& row() const override;
    void on_step() override;
    void on_zone(run::zone& z);
};

// A floating gun bobbing about its height: fires at once when active, then every 40 frames.
struct paracannon : rt::Object<paracannon, enemy> {
    double baseline = 0;
    int sound_ani = 0, sound_activate = 0;
    const EnemyRow& row() const override;
    void on_create() override;
    void on_step() override;
    void on_zone(run::zone& z);
    void on_zone_b(run::zone& z);
    void fields(rt::Fields& f) override;
};

// A mortar: an arcing shell every 30 frames, the first 10 frames after it wakes.
struct cauldron : rt::Object<cauldron, enemy> {
    const EnemyRow& row() const override;
    void on_step() override;
    void on_zone(run::zone& z);
};

// What the hostile shots share (the guns', the cauldron's and most of the bosses'): no tint
// reset, gone outside the room, at no `hp` or when stopped, bursting on the terrain and on the
// robot.
template <class Self, class Base> struct hostile_shot : rt::Object<Self, Base> {
    void on_begin_step() override {} // a tint it takes stays
    // Gone without a burst once shot down, or once something has stopped it.
    void on_step() override
    {
        if (this->hp <= 0 || rt::eq(this->hspeed, 0)) this->destroy();
    }
    void on_end_step() override {}
    void on_outside_room() override { this->destroy(); }
    void on_destroy() override {}
    void on_terrain(run::lvl_parent&) { burst(*this); }
    void on_robot(giga& robot)
    {
        hurt_robot(robot, damage());
        burst(*this);
    }

protected:
    virtual double damage() const = 0;
};

// The guns' bullet, straight left at 14; in no parent kind.
struct enemy_shot : hostile_shot<enemy_shot, hittable> {
    void on_create() override;
    void on_burabura(burabura& b);

protected:
    double damage() const override;
};

// The cauldron's shell: up and left at 18, falling.
struct cannon_shot : hostile_shot<cannon_shot, enemy_parent> {
    void on_create() override;

protected:
    double damage() const override;
};

void register_enemies(rt::World& w);

} // namespace actors
