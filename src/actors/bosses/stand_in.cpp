// The stand-in boss: wakes at the halt, falls to the robot's shots or gives up, then fades.
#include "actors/bosses/stand_in.hpp"

#include "actors/arenas/arena.hpp"
#include "runtime/engine.hpp"

namespace actors {

namespace {
constexpr int kGivesUpAfter = 450; // frames of fighting: a run without shots still goes on
constexpr double kLife = 300;
constexpr double kAimX = 32, kAimY = 40;
constexpr double kDx = 640, kDy = 176; // stands on the arena's ground, right of the robot
constexpr Offset kCoins{8, 12}, kStar{32, 40};
} // namespace

void place_stand_in(arena& a)
{
    auto* s = rt::world().create<boss_stand_in>(a.x + kDx, a.y + kDy);
    if (s) s->arena_id = a.id;
}

void wake_stand_in(arena& a)
{
    rt::world().each<boss_stand_in>([&a](boss_stand_in& s) {
        if (s.arena_id == a.id) s.activate = 1;
    });
}

void boss_stand_in::on_create()
{
    hp = kLife;
    aim_x = kAimX;
    aim_y = kAimY;
    frozen = -1;
    activate = 0;
}

void boss_stand_in::enter(Phase p)
{
    phase = p;
    phase_frames = 0;
    if (p == Phase::fading) pay_reward(*this, kCoins, kStar);
}

void boss_stand_in::on_begin_step()
{
    if (phase != Phase::fading) {
        blend = rt::kWhite;
        alpha = 1;
    }
}

void boss_stand_in::on_step()
{
    ++phase_frames;
    switch (phase) {
    case Phase::waiting:
        if (activate == 1) enter(Phase::fighting);
        break;
    case Phase::fighting:
        if (hp <= 0 || phase_frames >= kGivesUpAfter) enter(Phase::fading);
        break;
    case Phase::fading:
        if (fade_out(*this, alph)) destroy();
        break;
    }
}

// However it goes, its arena goes on: removed before its fade (by a sweep of the enemies, say),
// it pays the reward it has not paid yet.
void boss_stand_in::on_destroy()
{
    if (phase != Phase::fading) pay_reward(*this, kCoins, kStar);
    if (auto* a = rt::world().find_as<arena>(arena_id)) a->activate = static_cast<int>(Arena::won);
}

void boss_stand_in::on_end_step()
{
    if (auto* a = rt::world().find_as<arena>(arena_id)) {
        x = a->x + kDx;
        y = a->y + kDy;
    }
}

void boss_stand_in::fields(rt::Fields& f)
{
    boss_parent::fields(f);
    f.field("alph", alph);
    f.field("phase_frames", phase_frames);
    f.field("arena_id", arena_id);
}

void register_stand_in(rt::World& w)
{
    w.add<boss_stand_in>({.name = "boss_stand_in", .image = "boss_stand_in", .depth = kDepthBoss});
}

} // namespace actors
