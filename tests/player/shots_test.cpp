// The robot's shots against targets: damage by weapon and platform, the rules of each target
// kind, the fly-on rule, and how each shot ends.
#include "player/rig.hpp"
#include "player/shots.hpp"
#include "state/links.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using player::giga;
using player::Target;
using rig::Rig;

namespace {

// A hittable part for the shots to meet, with the fields the rules read. One class per target
// kind, so each can be handed to the shots as its own role.
template <int Role> struct dummy : rt::Object<dummy<Role>, rt::Instance> {
    double hp = 1000;
    int frozen = -1, activate = 0;
    double aim_x = 0, aim_y = 0;
    void fields(rt::Fields& f) override
    {
        rt::Instance::fields(f);
        f.field("hp", hp);
        f.field("frozen", frozen);
        f.field("activate", activate);
        f.field("aim_x", aim_x);
        f.field("aim_y", aim_y);
    }
};
using enemy = dummy<0>;
using wall = dummy<1>;
using projectile = dummy<2>;
using bullet = dummy<3>;
using screen = dummy<4>;
// The wheel answers fire by itself; this one only counts the flames that told it.
struct wheel : rt::Object<wheel, dummy<5>> {
    int burned = 0;
    void on_burned() { ++burned; }
};
using mask = dummy<6>;
using any_enemy = dummy<7>; // the enemy kind by its own name, until the game has one
struct boss : rt::Object<boss, enemy> {};

void add_targets(rt::Engine& e)
{
    rt::World& w = e.world;
    w.add<enemy>({.name = "test_enemy"});
    w.add<boss>({.name = "test_boss"});
    w.add<wall>({.name = "test_wall"});
    w.add<projectile>({.name = "test_projectile"});
    w.add<bullet>({.name = "test_bullet"});
    w.add<screen>({.name = "test_screen"});
    w.add<wheel>({.name = "test_wheel"});
    if (!w.kind("wanyudo_mask")) w.add<mask>({.name = "wanyudo_mask"});
    if (!w.kind("enemy_parent")) {
        w.add<any_enemy>({.name = "enemy_parent"});
        player::shots_hit<any_enemy, Target::enemy>(w);
    }
    player::shots_hit<enemy, Target::enemy>(w);
    player::shots_hit<boss, Target::boss>(w);
    player::shots_hit<wall, Target::wall>(w);
    player::shots_hit<projectile, Target::shot_parent>(w);
    player::shots_hit<bullet, Target::enemy_shot>(w);
    player::shots_hit<screen, Target::moku_screen>(w);
    player::shots_hit<wheel, Target::wanyudo_wheel>(w);
}

double hp(rt::Instance* t)
{
    double v = 0;
    rt::read_number(*t, "hp", v);
    return v;
}

struct ShotRig : Rig {
    explicit ShotRig(rt::Platform p = rt::Platform::desktop) : Rig(p, add_targets) {}

    giga* armed(int robot, int weapon, rt::Platform platform = rt::Platform::desktop)
    {
        fresh(platform);
        mc().equip_arm = weapon;
        return standing(robot);
    }
    // A target of a kind as a box at a place.
    rt::Instance* put(const char* kind, double x, double y, int w, int h, double hp = 1000)
    {
        rig::add_box(g().engine().assets, rig::box_name(w, h), w, h);
        rt::Instance* t = this->w().create(this->w().kind_or_throw(kind), x, y);
        t->set_image(rig::box_name(w, h));
        rt::write_number(*t, "hp", hp);
        return t;
    }
    // The life lost in each of the next frames.
    std::vector<double> losses(rt::Instance* t, int frames)
    {
        std::vector<double> out;
        for (int f = 0; f < frames; ++f) {
            double before = hp(t);
            g().run(1);
            out.push_back(before - hp(t));
        }
        return out;
    }
};

double total(const std::vector<double>& v)
{
    double s = 0;
    for (double d : v) s += d;
    return s;
}
int frames_hit(const std::vector<double>& v)
{
    int n = 0;
    for (double d : v) n += d != 0;
    return n;
}

// The tall block in front of the robot that every weapon of the table reaches.
constexpr double kTargetX = 176, kTargetY = 120;
constexpr int kTargetW = 60, kTargetH = 110;

} // namespace

TEST(PlayerShots, EveryWeaponDealsItsDamageByPlatform)
{
    struct Case {
        const char* what;
        int robot, weapon;
        rt::Platform platform;
        bool wall;
        double most_in_a_frame, total;
        int frames_hit;
    };
    const auto D = rt::Platform::desktop, M = rt::Platform::mobile;
    const Case cases[] = {
        {"G.BLAST", 1, 0, D, false, 10, 10, 1},
        {"G.BLAST on a phone", 1, 0, M, false, 15, 15, 1},
        {"G.BLAST on the wall", 1, 0, M, true, 15, 15, 1},
        {"G.CHARGE small shot", 1, 1, D, false, 6, 6, 1},
        {"G.CHARGE small shot on a phone", 1, 1, M, false, 10, 10, 1},
        {"T.SALVO: 8, then 6 and 6", 3 - 1, 1, D, false, 8, 20, 3},
        {"T.SALVO on the wall: 8 three times", 2, 1, D, true, 8, 24, 3},
        {"Z.SHOT", 4, 0, D, false, 40, 40, 1},
        {"Z.SNIPE: 40 in both of its frames", 4, 1, D, false, 40, 80, 2},
        {"Z.SNIPE on the wall", 4, 1, D, true, 40, 80, 2},
        {"D.MISSILE", 5, 0, D, false, 10, 10, 1},
        {"D.MISSILE on a phone", 5, 0, M, false, 15, 15, 1},
        {"D.TORPEDO", 5, 1, D, false, 20, 20, 1},
        {"K.SLASH: 100 in each of its 15 frames", 6, 0, D, false, 100, 1500, 15},
        {"K.SLASH on the wall", 6, 0, M, true, 100, 1500, 15},
        {"K.CUT", 6, 1, D, false, 40, 40, 1},
        {"E.BURST: five shards of 2.5", 7, 0, D, false, 12.5, 12.5, 1},
        {"E.BURST on a phone", 7, 0, M, false, 25, 25, 1},
        {"Y.LANCE: 10 a frame, 150 in all", 8, 1, D, false, 10, 150, 15},
        {"Y.LANCE on the wall", 8, 1, D, true, 10, 150, 15},
    };
    ShotRig r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        giga* robot = r.armed(c.robot, c.weapon, c.platform);
        ASSERT_NE(robot, nullptr);
        rt::Instance* t = r.put(c.wall ? "test_wall" : "test_enemy", kTargetX, kTargetY, kTargetW, kTargetH);
        if (c.robot == 2) r.g().run(10); // the salvo arms itself after the first frames
        r.g().press(rt::Key::enter);
        auto lost = r.losses(t, 40);
        double most = 0;
        for (double d : lost) most = std::max(most, d);
        EXPECT_DOUBLE_EQ(most, c.most_in_a_frame);
        EXPECT_DOUBLE_EQ(total(lost), c.total);
        EXPECT_EQ(frames_hit(lost), c.frames_hit);
        t->destroy();
    }
}

TEST(PlayerShots, KillingShotsFlyOnButTheScreenAlwaysStopsThem)
{
    struct Case {
        const char* what;
        int robot, weapon, hold; // frames the button is held before the release
        const char* first_kind;
        double first_hp;
        double first_after; // NaN: killed, and hit again while the shot still overlaps it
        double second_lost;
    };
    const double killed = std::nan("");
    const Case cases[] = {
        {"full charge kills at exactly 0 and flies on", 1, 1, 62, "test_enemy", 60, killed, 60},
        {"full charge that does not kill stops", 1, 1, 62, "test_enemy", 61, 1, 0},
        {"full charge on the screen stops at any life", 1, 1, 62, "test_screen", 30, -30, 0},
        {"middle charge never flies on", 1, 1, 40, "test_enemy", 25, 0, 0},
        {"K.CUT kills and flies on", 6, 1, 0, "test_enemy", 40, killed, 40},
        {"K.CUT on the screen deals 60 and stops", 6, 1, 0, "test_screen", 100, 40, 0},
    };
    ShotRig r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r.armed(c.robot, c.weapon);
        if (c.robot == 1) {
            r.g().hold(rt::Key::enter);
            r.g().run(1 + c.hold);
            r.g().release(rt::Key::enter); // the small shot of the press has flown off by now
        } else {
            r.g().press(rt::Key::enter);
        }
        rt::Instance* first = r.put(c.first_kind, 196, 120, 8, 110, c.first_hp);
        rt::Instance* second = r.put("test_enemy", c.robot == 1 ? 300 : 232, 120, 8, 110);
        r.g().run(12);
        if (std::isnan(c.first_after))
            EXPECT_LE(hp(first), 0);
        else
            EXPECT_DOUBLE_EQ(hp(first), c.first_after);
        EXPECT_DOUBLE_EQ(1000 - hp(second), c.second_lost);
        first->destroy();
        second->destroy();
    }
}

TEST(PlayerShots, SpecialTargetsTakeTheirOwnRules)
{
    ShotRig r;
    // T.SALVO's followers: 6 to an enemy, 8 to the wall (the table above); the flame tells the
    // wheel it burns, does it no harm and burns on through.
    r.armed(3, 0);
    auto* w = static_cast<wheel*>(r.put("test_wheel", 180, 150, 40, 80));
    r.g().hold(rt::Key::enter);
    r.g().run(3);
    r.g().release(rt::Key::enter);
    EXPECT_GE(w->burned, 1);
    EXPECT_EQ(hp(w), 1000);
    EXPECT_GE(r.g().count("p_shot"), 2) << "flames are not stopped by the wheel";

    // Z.SHOT passes through projectiles, 40 in each frame of overlap, and stops at an enemy.
    r.armed(4, 0);
    rt::Instance* projectile = r.put("test_projectile", 200, 150, 30, 80);
    rt::Instance* behind = r.put("test_enemy", 320, 150, 8, 80);
    r.g().press(rt::Key::enter);
    r.g().run(30);
    EXPECT_DOUBLE_EQ(1000 - hp(projectile), 40 * 3) << "14 px a frame through a 30 px projectile";
    EXPECT_DOUBLE_EQ(1000 - hp(behind), 40);
    EXPECT_EQ(r.g().count("z_shot"), 0);

    // Z.SNIPE hurts an enemy bullet; K.SLASH sends one away up and to the right.
    r.armed(4, 1);
    rt::Instance* b = r.put("test_bullet", 260, 190, 8, 8);
    r.g().press(rt::Key::enter);
    r.g().run(10);
    EXPECT_DOUBLE_EQ(1000 - hp(b), 80);
    r.armed(6, 0);
    b = r.put("test_bullet", 185, 185, 8, 8);
    r.g().press(rt::Key::enter);
    r.g().run(1);
    EXPECT_DOUBLE_EQ(hp(b), 1000) << "the slash does not hurt a bullet";
    EXPECT_NEAR(b->direction(), 45, 1e-6);
    EXPECT_NEAR(b->speed(), 14, 1e-6);
    double activate = 0;
    rt::read_number(*b, "activate", activate);
    EXPECT_EQ(activate, -1);

    // A boss part takes only the lance's boss rule: 6 a frame, not 6 and 10.
    r.armed(8, 1);
    rt::Instance* part = r.put("test_boss", kTargetX, kTargetY, kTargetW, kTargetH);
    r.g().press(rt::Key::enter);
    auto lost = r.losses(part, 20);
    EXPECT_DOUBLE_EQ(total(lost), 6 * 15);
    EXPECT_EQ(part->blend, rt::rgb(28, 154, 143));
}

TEST(PlayerShots, FreezingShotHurtsLessWhatIsFrozenAndSlowsProjectiles)
{
    struct Case {
        const char* kind;
        int frozen_before;
        double lost;
        int activate_after;
    };
    ShotRig r;
    for (Case c : {Case{"test_enemy", -1, 15, 0}, Case{"test_enemy", 5, 6, 0}, Case{"test_wall", 0, 15, 0},
                   Case{"test_projectile", 3, 6, -5}}) {
        SCOPED_TRACE(c.kind);
        giga* robot = r.armed(1, 0);
        rt::Instance* t = r.put(c.kind, 240, 150, 20, 80);
        rt::write_number(*t, "frozen", c.frozen_before);
        r.w().create(r.w().kind_or_throw("y_shot"), robot->x + 22, robot->y + 16);
        r.g().run(10);
        EXPECT_DOUBLE_EQ(1000 - hp(t), c.lost);
        double frozen = 0, activate = 0;
        rt::read_number(*t, "frozen", frozen);
        rt::read_number(*t, "activate", activate);
        EXPECT_EQ(frozen, 20);
        EXPECT_EQ(activate, c.activate_after);
        EXPECT_EQ(t->blend, rt::rgb(28, 154, 143));
    }
}

TEST(PlayerShots, MineBurstsEveryWayItGoesButOffTheRoom)
{
    enum class End { terrain, detonation, sweep, off_room };
    struct Case {
        const char* what;
        End end;
        int fragments;
    };
    const Case cases[] = {
        {"on a level piece", End::terrain, 8},
        {"detonated by a press", End::detonation, 8},
        {"swept with the robot's death", End::sweep, 8},
        {"off the room's edge", End::off_room, 0},
    };
    ShotRig r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        giga* robot = r.armed(7, 1);
        if (c.end == End::terrain) r.ground(260, 150, 20, 70);
        r.g().press(rt::Key::enter);
        r.g().run(1);
        ASSERT_EQ(r.g().count("e_shot_2"), 1);
        switch (c.end) {
        case End::terrain:
            r.g().run_until([&] { return r.g().count("e_shot_2") == 0; }, 20);
            break;
        case End::detonation:
            // The press comes before the frame handlers: the mine goes in that same frame.
            r.g().run(2);
            r.g().press(rt::Key::enter);
            r.g().run(1);
            break;
        case End::sweep:
            r.g().run(2);
            robot->hp = 0;
            r.g().run(1);
            EXPECT_EQ(r.robot(), nullptr);
            break;
        case End::off_room:
            r.g().run_until([&] { return r.g().count("e_shot_2") == 0; }, 60);
            break;
        }
        // Counted in the frame the mine went: no fragment can hit anything before its end-frame.
        EXPECT_EQ(r.g().count("e_shot_2"), 0);
        EXPECT_EQ(r.g().count("e_shot_2a"), c.fragments);
        EXPECT_EQ(r.sounds("e_shot_2b_sound"), c.fragments ? 1 : 0);
    }
}

TEST(PlayerShots, FragmentsArmAfterTheirFirstFrameAndDriftLeft)
{
    ShotRig r;
    r.armed(7, 1);
    // The mine bursts on a thin enemy; the fragments start inside a big one behind it.
    rt::Instance* thin = r.put("test_enemy", 208, 150, 6, 90, 5);
    rt::Instance* big = r.put("test_enemy", 215, 150, 80, 90);
    r.g().press(rt::Key::enter);
    r.g().run(1);
    std::vector<double> big_lost;
    for (int f = 0; f < 6 && r.g().count("e_shot_2") + r.g().count("e_shot_2a") > 0; ++f) {
        const double before = hp(big);
        const int frags_before = r.g().count("e_shot_2a");
        r.g().run(1);
        if (frags_before == 0 && r.g().count("e_shot_2a") > 0) {
            EXPECT_DOUBLE_EQ(hp(big), before) << "no fragment hits in the frame it is made";
        }
        big_lost.push_back(before - hp(big));
    }
    EXPECT_DOUBLE_EQ(hp(thin), 5 - 10);
    EXPECT_GT(total(big_lost), 0) << "fragments hit in the next frame";
    EXPECT_DOUBLE_EQ(std::fmod(total(big_lost), 10), 0);

    // Every fragment moves 3 px a frame further left than its heading alone.
    r.armed(7, 1);
    rt::Instance* frag = r.w().create(r.w().kind_or_throw("e_shot_2b"), 200, 100);
    EXPECT_NEAR(frag->hspeed, -3, 1e-9) << "straight up, and drifting left";
    EXPECT_NEAR(frag->vspeed, -14, 1e-9);
    rt::Instance* right = r.w().create(r.w().kind_or_throw("e_shot_2d"), 200, 100);
    EXPECT_NEAR(right->hspeed, 11, 1e-9);
}

TEST(PlayerShots, MissileSteersOnlyAtItsChosenTargetInTheWindow)
{
    struct Case {
        const char* what;
        double near_x, near_y; // the enemy nearest to the robot
        double far_x, far_y;   // another that would qualify
        bool steers;
    };
    const Case cases[] = {
        {"nearest in front and in view", 300, 60, 400, 250, true},
        {"nearest behind the robot", 120, 60, 400, 60, false},
        {"nearest above the view", 200, -5, 400, 60, false},
    };
    ShotRig r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r.armed(5, 0);
        r.put("enemy_parent", c.near_x, c.near_y, 8, 8);
        r.put("enemy_parent", c.far_x, c.far_y, 8, 8);
        r.g().press(rt::Key::enter);
        r.g().run(6);
        rt::Instance* m = r.g().first("d_shot_2");
        ASSERT_NE(m, nullptr);
        if (c.steers) {
            EXPECT_NEAR(m->direction(), 5, 1e-6) << "1 degree a frame toward it";
            EXPECT_NEAR(m->angle, 5, 1e-6);
        } else {
            EXPECT_NEAR(m->direction(), 0, 1e-6) << "straight on";
        }
        EXPECT_NEAR(m->speed(), 6, 1e-6);
    }
}

// The missile's choice among what is there: a boss part of a higher rank before a lower one and
// before any nearer part, a mask only while it is out on its attack, the standing wall last.
TEST(PlayerShots, MissileChasesTheHighestRankedBossPartThenTheNearestPartThenTheWall)
{
    struct Put {
        const char* kind;
        double x, y;
        double flag = -1; // a menreiki mask's `flag`, where it is one
    };
    struct Case {
        const char* what;
        std::vector<Put> targets;
        int chosen; // index into targets
    };
    const Case cases[] = {
        {"a boss part before a nearer part", {{"enemy_parent", 250, 60}, {"kappa_head", 450, 200}}, 1},
        {"the higher rank of two", {{"kappa_head", 300, 60}, {"wanyudo_mask", 450, 200}}, 1},
        {"a mask at home is an ordinary part",
         {{"enemy_parent", 250, 60}, {"menreiki_r_mask", 450, 200, 0}},
         0},
        {"a mask out on its attack", {{"enemy_parent", 250, 60}, {"menreiki_r_mask", 450, 200, 1}}, 1},
        {"the nearest of the ordinary ones", {{"enemy_parent", 450, 200}, {"enemy_parent", 300, 60}}, 1},
        {"a part before the wall", {{"nurikabe_wall", 250, 60}, {"enemy_parent", 450, 200}}, 1},
        {"the wall when nothing else is there", {{"nurikabe_wall", 300, 60}}, 0},
    };
    ShotRig r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r.armed(5, 0);
        std::vector<rt::Instance*> made;
        for (const Put& t : c.targets) {
            made.push_back(r.put(t.kind, t.x, t.y, 8, 8));
            if (t.flag >= 0) rt::write_number(*made.back(), "flag", t.flag);
        }
        r.g().press(rt::Key::enter);
        r.g().run(6);
        rt::Instance* m = r.g().first("d_shot_2");
        ASSERT_NE(m, nullptr);
        double chased = -2;
        rt::read_number(*m, "nearest_enemy", chased);
        EXPECT_EQ(chased, static_cast<double>(made[c.chosen]->id));
    }
}

TEST(PlayerShots, ShieldHeldHitsHarderAndLeavesMiddleFirst)
{
    ShotRig r;
    // Held: 25 and lost; the rest stay at the robot.
    r.armed(8, 0);
    rt::Instance* t = r.put("test_enemy", 190, 190, 10, 10);
    r.g().hold(rt::Key::enter);
    r.g().run(2);
    EXPECT_DOUBLE_EQ(1000 - hp(t), 25);
    EXPECT_EQ(r.g().count("y_shot_a"), 4);
    t->destroy();

    // Released at once: the middle piece leaves in its 9th frame handler, the pair beside it in
    // their 11th, the outer pair in their 13th.
    r.armed(8, 0);
    r.g().press(rt::Key::enter); // let go in the next frame
    std::map<std::string, int> left;
    for (int f = 1; f <= 16; ++f) {
        r.g().run(1);
        for (const char* k : {"y_shot_a", "y_shot_b", "y_shot_c", "y_shot_d", "y_shot_e"})
            for (rt::Instance* i : r.g().all(k))
                if (i->kind->name() == k && i->speed() > 0 && !left.count(k)) left[k] = f - 1;
    }
    EXPECT_EQ(left["y_shot_c"], 9);
    EXPECT_EQ(left["y_shot_b"], 11);
    EXPECT_EQ(left["y_shot_d"], 11);
    EXPECT_EQ(left["y_shot_a"], 13);
    EXPECT_EQ(left["y_shot_e"], 13);

    // Flying pieces hit for 15; a second release writes them again and changes nothing.
    rt::Instance* ahead = r.put("test_enemy", 330, 150, 20, 80);
    player::set_off_every("y_shot_a"); // as the next release does
    r.g().run(1);
    rt::Instance* mid = r.g().first("y_shot_c");
    ASSERT_NE(mid, nullptr);
    EXPECT_NEAR(mid->direction(), 0, 1e-6);
    EXPECT_NEAR(mid->speed(), 14, 1e-6);
    r.g().run(12);
    EXPECT_DOUBLE_EQ(1000 - hp(ahead), 15);
}

TEST(PlayerShots, RingPiecesAreLostOneByOneWhileHeldAndLeaveOnThePress)
{
    ShotRig r;
    r.armed(3, 1);
    r.g().press(rt::Key::enter);
    r.g().run(1);
    ASSERT_EQ(r.g().count("p_shot_2a"), 8);
    r.g().run(3);
    // A small enemy in the ring's sweep: the pieces that turn through it are lost, ten each.
    giga* robot = r.robot();
    rt::Instance* t = r.put("test_enemy", robot->x + 8 + 18 - 2, robot->y + 20 - 2, 4, 4);
    r.g().run(1);
    const int left = r.g().count("p_shot_2a");
    EXPECT_LT(left, 8);
    EXPECT_DOUBLE_EQ(1000 - hp(t), 10 * (8 - left));
    t->destroy();
    // The rest keep turning at the robot, also held outside the room.
    r.g().run(5);
    EXPECT_EQ(r.g().count("p_shot_2a"), left);
    r.g().press(rt::Key::enter);
    r.g().run(1);
    EXPECT_NEAR(r.g().first("p_shot_2a")->hspeed, 6, 1e-9);
    EXPECT_TRUE(r.g().run_until([&] { return r.g().count("p_shot_2a") == 0; }, 120))
        << "let go, the ring leaves at the room's edge";
}
