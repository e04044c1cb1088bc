// What every hostile part does to the robot on contact, and how an enemy shot bursts.
#pragma once

#include "player/robot.hpp"
#include "run/targets.hpp"

namespace actors {

using player::giga;
using run::boss_parent;
using run::enemy_parent;
using run::Freeze;
using run::hittable;
using run::shot_parent;

inline constexpr double kScrollSpeed = 3; // a dormant part keeps its place on its piece
inline constexpr int kHurtFrames = 30;    // the robot's invulnerability after a counted hit

// A contact costs the robot `n` times the damage factor, unless it is still invulnerable from an
// earlier hit; several contacts in one frame therefore count once. True if it counted.
bool hurt_robot(giga& robot, double n);
// The same with a flat amount that the body part does not soften.
bool hurt_robot_flat(giga& robot, double amount);

// A shot bursting: the hit sound, back left onto what it hit, a small explosion, gone.
void burst(rt::Instance& shot);

} // namespace actors
