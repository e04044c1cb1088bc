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

// Arming sets the fire countdown (`shoot_ani`; `terashot` for TERA and PETA). Most weapons fire
// when it stands at kFires, so arming at kFires fires in that frame's weapon block.
inline constexpr int kFires = 15;

struct giga : rt::Object<giga, rt::Instance>, RobotState, state::Mended {
    static constexpr int kBlastCap = 3;                     // G.BLAST's or G.CHARGE's small shots alive
    static constexpr int kChargeMid = 30, kChargeFull = 60; // a charge held this long fires bigger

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
    // Readies the weapon: it fires when `shoot_ani` has counted down to the weapon's value.
    void arm(int countdown)
    {
        shoot = 1;
        shoot_ani = countdown;
    }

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

// TERA and PETA fire streams while the button is held: they count their firing down in
// `terashot` and pace the stream with `burst`. Not a kind of its own.
struct streamer : giga {
    int terashot = 0, burst = 0;
    // A hold keeps the stream armed.
    void stream()
    {
        shoot = 1;
        terashot = kFires;
    }
    void fields(rt::Fields& f) override;

protected:
    void start_stream()
    {
        start_robot();
        terashot = 0;
        burst = 0;
    }
    void count_down_weapons() override { burst -= 1; }
    void reset_shoot() override
    {
        if (terashot <= 0) shoot = 0;
    }
    void weapon_countdown() override { terashot -= 1; }
};
struct tera : rt::Object<tera, streamer> {
    static constexpr int kBeamCap = 5;    // T.BEAM's shots alive at once
    static constexpr int kSalvoReady = 6; // T.SALVO's step at which a press starts a salvo
    int shot_count = 3;                   // T.SALVO's step
    void on_create() override;
    void fields(rt::Fields& f) override;

protected:
    void weapon_block() override;
    void die() override { destroy(); }
};
struct peta : rt::Object<peta, streamer> {
    int burn = 0, burndamage = 0; // holds since the flame went out; frames of shrinking
    int fire_range = 13;          // frames each flame lives
    void on_create() override;
    void fields(rt::Fields& f) override;

protected:
    void reset_shoot() override;
    void weapon_block() override;
    void die() override;
};
struct zetta : rt::Object<zetta, giga> {
    static constexpr int kArms = kFires + 5;                // a press fires five frames later
    static constexpr int kShotRearm = 10, kSnipeRearm = 30; // frames before a press counts again
    int shoot_count = 0;                                    // re-arm countdown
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
    static constexpr int kSwingsNow = 5; // armed at this, it swings in that frame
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
    static constexpr int kShatterRearm = 15; // frames before a press forms another shield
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
