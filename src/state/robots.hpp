// The eight robots, one row each: what the menus, the save file and the run's spawn know of a
// robot is read from this table and written nowhere else.
#pragma once

#include "state/master_controller.hpp"

#include <string>

namespace state {

struct RobotFacts {
    using Text = std::string master_controller::*;
    Robot robot;
    const char* kind;      // its kind, and the start of its images' names ("giga_stand", "giga_spawn")
    char letter;           // starts its equipment keys ("gb1") and so its loadout's field names
    const char* owned_key; // its "characters" key; nullptr for GIGA and TERA, which every player has
    int master_controller::*owned;
    Text name;
    Text tagline; // nullptr for GIGA and TERA
    Text weapon[2];
    Text weapon_description[2];
};

// KILO's kind and ownership key are "myria", its letter k; YOTTA's kind and key are "yatto".
// clang-format off
namespace robot_rows {
using M = master_controller;
inline constexpr RobotFacts kRobotTable[kRobotCount] = {
    {Robot::giga,  "giga",  'g', nullptr, nullptr,             &M::schar_a, nullptr,
     {&M::sequip_g1, &M::sequip_g2}, {&M::sequip_g1_desc, &M::sequip_g2_desc}},
    {Robot::tera,  "tera",  't', nullptr, nullptr,             &M::schar_b, nullptr,
     {&M::sequip_t1, &M::sequip_t2}, {&M::sequip_t1_desc, &M::sequip_t2_desc}},
    {Robot::peta,  "peta",  'p', "peta",  &M::characters_peta,  &M::schar_c, &M::schar_c_desc,
     {&M::sequip_p1, &M::sequip_p2}, {&M::sequip_p1_desc, &M::sequip_p2_desc}},
    {Robot::zetta, "zetta", 'z', "zetta", &M::characters_zetta, &M::schar_d, &M::schar_d_desc,
     {&M::sequip_z1, &M::sequip_z2}, {&M::sequip_z1_desc, &M::sequip_z2_desc}},
    {Robot::deca,  "deca",  'd', "deca",  &M::characters_deca,  &M::schar_e, &M::schar_e_desc,
     {&M::sequip_d1, &M::sequip_d2}, {&M::sequip_d1_desc, &M::sequip_d2_desc}},
    {Robot::kilo,  "myria", 'k', "myria", &M::characters_myria, &M::schar_f, &M::schar_f_desc,
     {&M::sequip_k1, &M::sequip_k2}, {&M::sequip_k1_desc, &M::sequip_k2_desc}},
    {Robot::exa,   "exa",   'e', "exa",   &M::characters_exa,   &M::schar_g, &M::schar_g_desc,
     {&M::sequip_e1, &M::sequip_e2}, {&M::sequip_e1_desc, &M::sequip_e2_desc}},
    {Robot::yotta, "yatto", 'y', "yatto", &M::characters_yatto, &M::schar_h, &M::schar_h_desc,
     {&M::sequip_y1, &M::sequip_y2}, {&M::sequip_y1_desc, &M::sequip_y2_desc}},
};
} // namespace robot_rows
// clang-format on
using robot_rows::kRobotTable;

// Robot n's row, for n from 1 to 8; nullptr for any other number (a stored code may hold anything).
inline const RobotFacts* robot_facts(int robot)
{
    return robot >= 1 && robot <= kRobotCount ? &kRobotTable[robot - 1] : nullptr;
}

} // namespace state
