/*
 * Ties the hazard and regular enemy classes to the kind names and starting images they go by, and
 * lists which contact calls which handler. register_kinds is the entry point: it hands the same
 * world to one function per group, and the hazards and regular enemies are set up here. A contact
 * handler runs because a collides call names it, not because a class defines it, so a new contact
 * rule needs an entry here as well as a method.
 */
#include "actors/arenas/arena.hpp"
#include "actors/bosses/boss.hpp"
#include "actors/bosses/chirizuka.hpp"
#include "actors/bosses/jorogumo.hpp"
#include "actors/bosses/kappa.hpp"
#include "actors/bosses/kirin.hpp"
#include "actors/bosses/menreiki.hpp"
#include "actors/bosses/mokumokuren.hpp"
#include "actors/bosses/oni_tank.hpp"
#include "actors/bosses/tanuki.hpp"
#include "actors/bosses/wanyudo.hpp"
#include "actors/bosses/yamajiji.hpp"
#include "actors/enemies.hpp"
#include "actors/hazards.hpp"
#include "actors/pickups.hpp"
#include "app/subsystems.hpp"
#include "player/shots.hpp"
#include "state/codes.hpp"

namespace actors {

void register_enemies(rt::World& w)
{
    using run::lvl_parent;
    using run::zone;
    // enemy::on_land and enemy::on_robot are not virtual, so a class that declares its own version
    // is not reached through them; its handler must be named here, as shachi and burabura do.
    w.add<wheelie_kozo>({.name = "wheelie_kozo", .image = "wheelie_kozo", .depth = state::depth::kEnemy})
        .collides<lvl_parent>(&enemy::on_land)
        .collides<zone>("activate_zone", &wheelie_kozo::on_zone)
        .collides<giga>(&enemy::on_robot);
    w.add<neko>({.name = "neko", .image = "neko", .depth = state::depth::kEnemy})
        .collides<lvl_parent>(&enemy::on_land)
        .collides<zone>("activate_zone", &neko::on_zone)
        .collides<giga>(&enemy::on_robot);
    // Wakes in a zone of its own, activate_zone_c, and has no terrain entry, so nothing here sets
    // it down on the ground as it does wheelie_kozo and neko.
    w.add<bakezori>({.name = "bakezori", .image = "bakezori", .depth = state::depth::kEnemy})
        .collides<zone>("activate_zone_c", &bakezori::on_zone)
        .collides<giga>(&enemy::on_robot);
    w.add<shachi>({.name = "shachi", .image = "shachi", .depth = state::depth::kEnemy})
        .collides<lvl_parent>(&shachi::on_land_shachi)
        .collides<zone>("activate_zone", &shachi::on_zone)
        .collides<giga>(&shachi::on_robot_shachi);
    w.add<burabura>({.name = "burabura", .image = "burabura", .depth = state::depth::kEnemy})
        .collides<zone>("activate_zone", &burabura::on_zone)
        .collides<giga>(&burabura::on_robot_bura);
    w.add<tengu>({.name = "tengu", .image = "tengu_ani", .depth = state::depth::kEnemy})
        .collides<zone>("activate_zone_b", &tengu::on_zone)
        .collides<giga>(&enemy::on_robot);
    // No zone entry: its own step wakes it by position, once x is 320 or less.
    w.add<karakasa>({.name = "karakasa", .image = "karakasa_ani1", .depth = state::depth::kEnemy})
        .collides<giga>(&enemy::on_robot);
    w.add<turret>({.name = "turret", .image = "turret_ani1", .depth = state::depth::kEnemy})
        .collides<zone>("activate_zone", &turret::on_zone)
        .collides<giga>(&enemy::on_robot);
    // Two zones with separate jobs: activate_zone_b sets sound_activate, which starts the swoosh
    // count, while activate_zone sets activate, which starts the firing count.
    w.add<paracannon>({.name = "paracannon", .image = "paracannon_ani1", .depth = state::depth::kEnemy})
        .collides<zone>("activate_zone_b", &paracannon::on_zone_b)
        .collides<zone>("activate_zone", &paracannon::on_zone)
        .collides<giga>(&enemy::on_robot);
    w.add<cauldron>({.name = "cauldron", .image = "cauldron_ani1", .depth = state::depth::kEnemy})
        .collides<zone>("activate_zone", &cauldron::on_zone)
        .collides<giga>(&enemy::on_robot);
    w.add<enemy_shot>({.name = "enemy_shot", .image = "enemy_shot", .depth = state::depth::kEnemyShot})
        .collides<lvl_parent>(&enemy_shot::on_terrain)
        .collides<burabura>(&enemy_shot::on_burabura)
        .collides<giga>(&enemy_shot::on_robot);
    // In no parent kind: the two shots that act on it name it.
    player::shots_hit<enemy_shot, player::Target::enemy_shot>(w);
    // Its base is enemy_parent, where enemy_shot has hittable, so it gets no shots_hit call of its
    // own.
    w.add<cannon_shot>({.name = "cannon_shot", .image = "cannon_shot", .depth = state::depth::kEnemyShot})
        .collides<lvl_parent>(&cannon_shot::on_terrain)
        .collides<giga>(&cannon_shot::on_robot);
}

void register_hazards(rt::World& w)
{
    register_falling_walls(w);
    w.add<spike>({.name = "spike", .image = "spike", .depth = state::depth::kHazard})
        .collides<giga>(&enemy::on_robot);
    // No giga entry, so touching the lamp does not reach hurt_robot; the damage of 0 in its row
    // agrees.
    w.add<lamp>({.name = "lamp", .image = "lamp_ani", .depth = state::depth::kHazard})
        .collides<run::zone>("activate_zone", &lamp::on_zone);
}

void register_kinds(rt::World& w)
{
    register_pickups(w);
    register_hazards(w);
    register_enemies(w);
    register_framing(w);
    register_arenas(w);
    register_chirizuka(w);
    register_jorogumo(w);
    register_kirin(w);
    register_tanuki(w);
    register_oni_tank(w);
    register_mokumokuren(w);
    register_kappa(w);
    register_yamajiji(w);
    register_menreiki(w);
    register_wanyudo(w);
}

} // namespace actors
