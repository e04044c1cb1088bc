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
inline constexpr RobotFacts kRobotTable[kRobotCount] = {
    {Robot::giga, "giga", 'g', nullptr, nullptr, &master_controller::schar_a, nullptr,
     {&master_controller::sequip_g1, &master_controller::sequip_g2},
     {&master_controller::sequip_g1_desc, &master_controller::sequip_g2_desc}},
    {Robot::tera, "tera", 't', nullptr, nullptr, &master_controller::schar_b, nullptr,
     {&master_controller::sequip_t1, &master_controller::sequip_t2},
     {&master_controller::sequip_t1_desc, &master_controller::sequip_t2_desc}},
    {Robot::peta, "peta", 'p', "peta", &master_controller::characters_peta, &master_controller::schar_c,
     &master_controller::schar_c_desc,
     {&master_controller::sequip_p1, &master_controller::sequip_p2},
     {&master_controller::sequip_p1_desc, &master_controller::sequip_p2_desc}},
    {Robot::zetta, "zetta", 'z', "zetta", &master_controller::characters_zetta, &master_controller::schar_d,
     &master_controller::schar_d_desc,
     {&master_controller::sequip_z1, &master_controller::sequip_z2},
     {&master_controller::sequip_z1_desc, &master_controller::sequip_z2_desc}},
    {Robot::deca, "deca", 'd', "deca", &master_controller::characters_deca, &master_controller::schar_e,
     &master_controller::schar_e_desc,
     {&master_controller::sequip_d1, &master_controller::sequip_d2},
     {&master_controller::sequip_d1_desc, &master_controller::sequip_d2_desc}},
    {Robot::kilo, "myria", 'k', "myria", &master_controller::characters_myria, &master_controller::schar_f,
     &master_controller::schar_f_desc,
     {&master_controller::sequip_k1, &master_controller::sequip_k2},
     {&master_controller::sequip_k1_desc, &master_controller::sequip_k2_desc}},
    {Robot::exa, "exa", 'e', "exa", &master_controller::characters_exa, &master_controller::schar_g,
     &master_controller::schar_g_desc,
     {&master_controller::sequip_e1, &master_controller::sequip_e2},
     {&master_controller::sequip_e1_desc, &master_controller::sequip_e2_desc}},
    {Robot::yotta, "yatto", 'y', "yatto", &master_controller::characters_yatto, &master_controller::schar_h,
     &master_controller::schar_h_desc,
     {&master_controller::sequip_y1, &master_controller::sequip_y2},
     {&master_controller::sequip_y1_desc, &master_controller::sequip_y2_desc}},
};

// Robot n's row, for n from 1 to 8; nullptr for any other number (a stored code may hold anything).
inline const RobotFacts* robot_facts(int robot)
{
    return robot >= 1 && robot <= kRobotCount ? &kRobotTable[robot - 1] : nullptr;
}

} // namespace state
