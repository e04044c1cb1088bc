// The player robot: GIGA is robot 1 and the base kind of the other seven, which share its
// begin-frame, end-frame, landing, outside-room and destroy handlers.
#pragma once

#include "player/links.hpp"
#include "state/robots.hpp"
#include "state/run_flow.hpp"

#include <array>
#include <string>

namespace player {

// Every robot image of one kind, looked up once when the robot is made.
struct RobotLook {
    int run[4] = {-1, -1, -1, -1};
    int run_s[4] = {-1, -1, -1, -1};
    int stand = -1, stand_s = -1, jump = -1, jump_s = -1;
    static RobotLook of(const std::string& kind_name);
};

// The state every robot-shaped kind carries (the robots and the stand-in `object66`).
struct RobotState {
    double hp = state::kFullLife;
    int hurt = 0;
    Jump djump = Jump::ready;
    int air = 0;
    int run = 1;
    int ani = 0;
    int shoot = 0;
    int shoot_ani = 1;
    double fallspeed = 8;
    void describe(rt::Fields& f);
};

struct giga : rt::Object<giga, rt::Instance>, RobotState, state::Mended {
    double charge = 0;
    RobotLook look;

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_land(lvl_parent& piece);
    void on_outside_room() override;
    void on_end_step() override;
    void on_destroy() override;
    void fields(rt::Fields& f) override;
    double& mended_value() override { return hp; }

    // The shared solid tests, all made with the one robot mask.
    bool ground_below() const { return !free_at(x, y + 1); }
    bool wall_ahead() const { return !free_at(x + 3, y); }
    // Creates a shot (or any kind) at an offset from the robot, when that kind is registered.
    rt::Instance* fire(std::string_view kind, double dx, double dy) { return spawn(kind, x + dx, y + dy); }

protected:
    // The fields every robot starts with; the derived kinds' creation handlers call it too.
    void start_robot();
    // The frame handler's steps; each robot fills in its weapon parts.
    void robot_frame();
    virtual void count_down_weapons() {}
    virtual void reset_shoot()
    {
        if (shoot_ani <= 0) shoot = 0;
    }
    virtual void weapon_block();
    virtual void weapon_countdown() { shoot_ani -= 1; }
    // Removal at no life: GIGA takes its charge glow along first.
    virtual void die();
};

// TERA and PETA count their firing down in `terashot` and pace their streams with `burst`.
struct tera : rt::Object<tera, giga> {
    int terashot = 0, burst = 0;
    int shot_count = 3; // T.SALVO step; a salvo starts only at 6
    void on_create() override;
    void fields(rt::Fields& f) override;

protected:
    void count_down_weapons() override { burst -= 1; }
    void reset_shoot() override;
    void weapon_block() override;
    void weapon_countdown() override { terashot -= 1; }
    void die() override { destroy(); }
};
struct peta : rt::Object<peta, giga> {
    int terashot = 0, burst = 0;
    int burn = 0, burndamage = 0; // holds since the flame went out; frames of shrinking
    int fire_range = 13;          // frames each flame lives
    void on_create() override;
    void fields(rt::Fields& f) override;

protected:
    void count_down_weapons() override { burst -= 1; }
    void reset_shoot() override;
    void weapon_block() override;
    void weapon_countdown() override { terashot -= 1; }
    void die() override;
};
struct zetta : rt::Object<zetta, giga> {
    int shoot_count = 0; // re-arm countdown
    void on_create() override;
    void fields(rt::Fields& f) override;

protected:
    void weapon_block() override;
    void weapon_countdown() override;
    void die() override { destroy(); }
};
struct deca : rt::Object<deca, giga> {
    void on_create() override;

protected:
    void weapon_block() override;
    void die() override;
};
struct myria : rt::Object<myria, giga> {
    int cooldown = 0;
    void on_create() override;
    void fields(rt::Fields& f) override;

protected:
    void count_down_weapons() override { cooldown -= 1; }
    void weapon_block() override;
    void die() override;
};
struct exa : rt::Object<exa, giga> {
    void on_create() override;

protected:
    void weapon_block() override;
    void die() override { destroy(); }
};
struct yatto : rt::Object<yatto, giga> {
    int shoot_count = 0;
    void on_create() override;
    void fields(rt::Fields& f) override;

protected:
    void weapon_block() override;
    void weapon_countdown() override;
    void die() override { destroy(); }
};

// An inert double of the robot: carries its fields and does nothing.
struct object66 : rt::Object<object66, rt::Instance>, RobotState {
    int burn = 0;

    void on_create() override;
    void on_step() override { hp = state::kFullLife; }
    void fields(rt::Fields& f) override;
};

// The parent of every shot the robot fires: removed all at once when the robot goes.
struct shots_parent : rt::Object<shots_parent, rt::Instance> {};

// The robot kinds by `player` number, 1 to 8, as the robot table names them.
inline constexpr std::array<const char*, state::kRobotCount> kRobotKinds = [] {
    std::array<const char*, state::kRobotCount> kinds{};
    for (int n = 0; n < state::kRobotCount; ++n) kinds[n] = state::kRobotTable[n].kind;
    return kinds;
}();

// The one collision box of every robot image.
inline constexpr const char* kRobotMask = "giga_mask";
inline constexpr int kRobotW = 32, kRobotH = 48;
inline constexpr rt::MaskRect kRobotBox{2, 4, 17, 48};

} // namespace player
