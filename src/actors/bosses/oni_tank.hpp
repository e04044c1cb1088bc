// Oni tank: a chassis creeping at the robot with a mask above a cannon. It breaks through a wall,
// the mask fires zaps and flames until it is shot down, then the cannon does; touching either
// kills the robot. The cannon pays the reward, the chassis fades out.
#pragma once

#include "actors/bosses/boss.hpp"
#include "actors/enemies.hpp"

namespace actors {

struct tank_wheels : rt::Object<tank_wheels, boss_piece>, ArenaBoss {
    // scrolling_in with its arena; at_wall: from the halt it creeps at the robot; mask: through the
    // wall, the mask fires; cannon: the mask is down, the cannon fires and it creeps slower; fading:
    // both are down. `activate`, the scenario's field: 0 scrolling in, 1 the mask, 2 the cannon.
    enum class Phase { scrolling_in, at_wall, mask, cannon, fading };
    Phase phase = Phase::scrolling_in;
    int phase_frames = 0;
    int activate = 0;
    int fire = 0;     // the fire cycle's counter, from the wall's fall
    int firing = 0;   // 1 while a burst of zaps is under way: the type stays fixed
    int firetype = 0; // 0 zaps, 1 flames; drawn anew every frame while not firing
    int frozen = -1;

    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
    // Every frame of the halt, while the mask and the cannon both stand.
    void on_arena_halt() override;
    bool parts_stand() const override;
    void wall_reached();
    void mask_down();

private:
    void enter(Phase p);
    void fire_cycle();
};

// The mask and the cannon: held at full life while what shields them stands, placed on the
// chassis every frame, deadly to touch.
struct tank_part : rt::Object<tank_part, boss_parent> {
    bool is_mask() const;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_outside_room() override {}
    void on_destroy() override;
    void on_robot(giga& robot);
    void crush_if_passed();
};

// Stands in the chassis's way; breaks when the chassis reaches it.
struct tank_wall : rt::Object<tank_wall, rt::Instance> {
    void on_wheels(tank_wheels& chassis);
};

// The zap and the three flames: straight left, the flames falling a little.
struct tank_shot : hostile_shot<tank_shot, enemy_parent> {
    void on_create() override;
    void on_end_step() override;
    void on_burabura(burabura&) { burst(*this); }

protected:
    double damage() const override;
};

void register_oni_tank(rt::World& w);

} // namespace actors
