// The final fight in the real run: the prelude's lines and the lullaby that ends it, the head and
// its box, the healer, the thrower's waves, the defeat and the end of a HARD run.
#include "actors/bosses/boss_run.hpp"
#include "actors/bosses/chirizuka.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace actors;
using boss_run::BossRun;

// Picks the prelude's lines out of everything drawn in a frame: line() matches this colour
// together with the height 64, so other text on the screen is ignored.
constexpr rt::Color kLineColour = rt::rgb(227, 183, 125);

harness::Options in(const char* language)
{
    harness::Options o;
    o.language = language;
    return o;
}

// The final arena brought in and halted.
struct Final {
    // Built first, so the robot has landed and the director stands waiting by the time the
    // constructor body asks for the arena.
    BossRun r;
    arena* a = nullptr;
    explicit Final(harness::Options o = {}) : r(std::move(o))
    {
        a = r.bring("lvl_z_chirizuka");
        EXPECT_NE(a, nullptr);
        EXPECT_TRUE(r.until_halt(700));
    }
    // These four look the object up afresh on each call and give null when there is none, which is
    // how the tests wait for something to come or go.
    chirizuka_head* head() { return r.w().first<chirizuka_head>(); }
    chirizuka_box* box() { return r.w().first<chirizuka_box>(); }
    chirizuka_text* text() { return r.w().first<chirizuka_text>(); }
    chirizuka_baka_spawn* thrower() { return r.w().first<chirizuka_baka_spawn>(); }
    // Runs until the head is out; the frames it took.
    int until_head(int max = 700)
    {
        // The predicate runs once before the first frame and once after each one, so it is called
        // one time more than frames are run, and n - 1 is the number of frames. If the head never
        // comes, the result is max itself, which a caller can tell from a real count.
        int n = 0;
        r.frames_until(
            [&] {
                ++n;
                return head() != nullptr;
            },
            max);
        return n - 1;
    }
    // The robot out of harm's way, so a long fight is about the boss alone.
    void shield() { r.robot()->hurt = 1000000; }
    // The line the prelude drew in the last frame, or "" for none.
    std::string line()
    {
        for (const rt::DrawnText& t : r.g.last_texts())
            if (t.color == kLineColour && t.y == 64) return t.text;
        return "";
    }
};

struct Language {
    const char* code;
    const char* lines[6];
};
// The order within each entry matters: line_at() gives an index into it, so both languages share
// one set of windows and only the words differ.
const Language kLanguages[] = {
    {"en",
     {"Who would come to disturb me?", "The king of", "The dust heap.", "Lord of tsukumogami.",
      "Please come in.", "Let me see."}},
    {"pt",
     {"Quem vem me importunar?", "O rei da", "Poeira.", "Rei do tsukomogami", "Bem-vindo.", "Deixe-me ver."}},
};

// The text frame at which each line shows; between them, and before and after, none.
int line_at(int ani)
{
    const int windows[6][2] = {{2, 119}, {122, 179}, {182, 239}, {242, 359}, {362, 419}, {422, 479}};
    for (int i = 0; i < 6; ++i)
        if (ani >= windows[i][0] && ani <= windows[i][1]) return i;
    return -1;
}

TEST(Chirizuka, TheCrankStandsStillOnItsFirstFrameUntilTheHalt)
{
    BossRun r;
    arena* a = r.bring("lvl_z_chirizuka");
    ASSERT_NE(a, nullptr);
    rt::Instance* handle = r.g.first("chirizuka_handle");
    ASSERT_NE(handle, nullptr);
    const int turning = rt::assets().image_id("chirizuka_handle_ani");
    // Long enough for a turning crank to have left frame 0, yet still before the halt, so the
    // image is already the turning one while its speed is held at 0.
    r.frames(40);
    EXPECT_EQ(handle->image, turning);
    EXPECT_DOUBLE_EQ(handle->frame, 0);
    EXPECT_DOUBLE_EQ(handle->image_speed, 0);
    ASSERT_TRUE(r.until_halt(700));
    EXPECT_EQ(handle->image, turning);
    EXPECT_DOUBLE_EQ(handle->image_speed, 0.2);
    r.frames(5);
    EXPECT_GT(handle->frame, 0) << "turning";
}

TEST(Chirizuka, EveryLineOfTheFightKeepsItsPlaceOnTheBox)
{
    Final f;
    chirizuka_box* b = f.box();
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->x, f.a->x + 440);
    EXPECT_DOUBLE_EQ(b->y, f.a->y + 224);
    f.until_head();
    f.shield();
    chirizuka_head* h = f.head();
    ASSERT_NE(h, nullptr);
    // Launched: once falling it bobs undamped about its line, 208 above the box.
    f.r.frames_until([&] { return h->vspeed > 0; }, 100);
    // Start values beyond any real height, so the first frame sampled replaces both. With no
    // damping the swing is even on both sides, and the midpoint of its extremes is the line it
    // bobs about, whatever its height.
    double low = 1e9, high = -1e9;
    for (int i = 0; i < 150; ++i) {
        f.r.frame();
        low = std::min(low, h->y);
        high = std::max(high, h->y);
    }
    EXPECT_NEAR((low + high) / 2, b->y - 208, 2);
    // Dropped: put back on its line 129 above the box before every move, which keeps the speed
    // it fell at.
    b->hp = 0;
    // Forty frames into the drop the head is at rest but the relaunch, due at frame 68, has not
    // come. The head is read after its move, so taking vspeed off again gives the place it was put
    // back to before moving.
    f.r.frames(40);
    EXPECT_NEAR(h->y - h->vspeed, b->y - 129, 1e-9);
    // The healer of the relaunch bobs about its line, 96 above the box.
    f.r.frames_until([&] { return f.r.count("chirizuka_bura") == 1; }, 40);
    // Caught in the very frame it was made, before any move of its own: it still stands at its
    // starting height, 24 below the line it will bob about.
    auto* healer = f.r.w().first<chirizuka_bura>();
    ASSERT_NE(healer, nullptr);
    EXPECT_DOUBLE_EQ(healer->hold_point, b->y - 96);
    EXPECT_DOUBLE_EQ(healer->y, b->y - 72);
    low = 1e9, high = -1e9;
    for (int i = 0; i < 120; ++i) {
        b->hp = 200; // no second emptying
        f.r.frame();
        low = std::min(low, healer->y);
        high = std::max(high, healer->y);
    }
    EXPECT_NEAR((low + high) / 2, b->y - 96, 1);
}

TEST(Chirizuka, ThePreludeShowsItsLinesAtTheirFramesAndTheFightStartsWhenTheLullabyEnds)
{
    for (const Language& lang : kLanguages) {
        SCOPED_TRACE(lang.code);
        // A new run for each language, since the language is an option of the game and the prelude
        // plays once in a run.
        Final f(in(lang.code));
        ASSERT_NE(f.text(), nullptr) << "the halt sets the lines going";
        EXPECT_EQ(f.r.music()->lullaby, 1);
        EXPECT_EQ(f.r.plays("oldcity_chirizuka_lullaby"), 1) << "asked for and started in the halting frame";
        EXPECT_EQ(f.r.count("chirizuka_fade"), 1);
        EXPECT_DOUBLE_EQ(f.r.g.first("chirizuka_handle")->image_speed, 0.2) << "the crank turns";
        ASSERT_NE(f.r.g.first("chirizuka_lid"), nullptr);
        int wrong = 0, lid_flew_at = 0;
        // An alpha that no text has, so the check after the loop fails if the first line was never
        // drawn at frame 2.
        double first_alpha = -1;
        while (f.text()) {
            f.r.frame();
            // The frame just run may have ended the prelude and taken the text with it, so it has
            // to be looked up again before ani is read.
            if (!f.text()) break;
            const int ani = f.text()->ani;
            const int want = line_at(ani);
            const std::string drawn = f.line();
            if (drawn != (want < 0 ? "" : lang.lines[want])) {
                ++wrong;
                ADD_FAILURE() << "text frame " << ani << ": drew \"" << drawn << "\"";
            }
            if (ani == 2)
                for (const rt::DrawnText& t : f.r.g.last_texts())
                    if (t.color == kLineColour) first_alpha = t.alpha;
            // The lid may already be gone, hence the lookup before the cast. Only the first frame
            // with activate at 1 is kept; it must be 481, two frames after the last line's window
            // closes at 479.
            if (!lid_flew_at && f.r.g.first("chirizuka_lid") &&
                static_cast<chirizuka_lid*>(f.r.g.first("chirizuka_lid"))->activate == 1)
                lid_flew_at = ani;
            // The box cannot be hurt in the dark: what the last frame took is back.
            if (ani > 1) {
                EXPECT_DOUBLE_EQ(f.box()->hp, 200) << "text frame " << ani;
            }
            // Nearly empties the box after the check, so the next pass proves that one frame is
            // enough to bring it back to 200. Nothing has been taken yet at frame 1, which is why
            // the check starts after it.
            f.box()->hp = 1;
            // Stops a broken run early: a few wrong lines are enough to report, and a lullaby that
            // never ends would otherwise keep the loop going for good.
            if (wrong > 3 || ani > 600) break;
        }
        EXPECT_NEAR(first_alpha, 0.06, 1e-9) << "the first line fades in";
        EXPECT_EQ(lid_flew_at, 481);
        // The lullaby has ended: in that end of frame the text goes and the head comes out.
        ASSERT_NE(f.head(), nullptr);
        EXPECT_EQ(f.r.count("chirizuka_text"), 0);
        EXPECT_EQ(f.r.count("chirizuka_fade"), 0) << "the dark goes at once";
        EXPECT_EQ(f.r.count("chirizuka_lid"), 0);
        EXPECT_EQ(f.r.music()->boss, 1) << "the banner's intro";
        EXPECT_EQ(f.r.count("bossintro_txt"), 1);
        EXPECT_DOUBLE_EQ(f.head()->x, f.box()->x + 72);
        EXPECT_DOUBLE_EQ(f.head()->y, f.box()->y) << "its first frame is the next one";
        f.r.frame();
        EXPECT_LT(f.head()->y, f.box()->y);
        // The same kind of loss that was undone during the prelude must now stay, so the value is
        // read again after a whole frame.
        f.box()->hp = 150;
        f.r.frame();
        EXPECT_DOUBLE_EQ(f.box()->hp, 150) << "now it can be hurt";
    }
}

TEST(Chirizuka, TheLullabyLastsLongerThanTheLinesSoTheLidFliesBeforeTheHeadComesOut)
{
    Final f;
    const int frames = f.until_head();
    // 16.8 s at 30 frames a second.
    EXPECT_GE(frames, 504);
    // Also catches a head that never comes, for until_head() would then return 700. At 504 frames
    // the head is at least 23 frames behind the lid, which flies at 481.
    EXPECT_LE(frames, 506);
}

TEST(Chirizuka, TheFinalFightStartsEvenWhenThePreviousArenasHealthWasNotTaken)
{
    BossRun r;
    state::music_object::set(state::Music::silent); // the last boss beaten, its octet left behind
    arena* a = r.bring("lvl_z_chirizuka");
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(r.until_halt(700));
    // Still the silent value set above: the halt starts the lullaby without changing it, and only
    // the head's coming out turns it to 1.
    EXPECT_EQ(r.music()->boss, 2);
    EXPECT_EQ(r.plays("oldcity_chirizuka_lullaby"), 1) << "served in silence too";
    ASSERT_TRUE(r.frames_until([&] { return r.w().first<chirizuka_head>() != nullptr; }, 600));
    EXPECT_EQ(r.music()->boss, 1);
}

TEST(Chirizuka, TheHeadSpringsUpBobsAboutTheTopAndItsFirstHitStartsTheThrower)
{
    Final f;
    f.until_head();
    chirizuka_head* h = f.head();
    // Gives the launch time to pass, so that the extremes sampled below belong to the bobbing and
    // not to the climb from the box.
    f.r.frames(40);
    EXPECT_EQ(f.thrower(), nullptr) << "nothing is thrown at a head not yet hurt";
    double low = 1e9, high = -1e9;
    for (int i = 0; i < 120; ++i) {
        f.r.frame();
        low = std::min(low, h->y);
        high = std::max(high, h->y);
    }
    const double line = f.box()->y - 208; // 16 below an arena's top
    EXPECT_LT(low, line);
    EXPECT_GT(high, line);
    EXPECT_GT(low, line - 56) << "it stays at the top of the screen";
    EXPECT_LT(high, line + 44);
    EXPECT_DOUBLE_EQ(h->friction, 0);
    rt::Instance* spring = f.r.g.first("chirizuka_spring");
    ASSERT_NE(spring, nullptr);
    EXPECT_DOUBLE_EQ(spring->x, h->x - 16);
    // Setting the life stands in for a shot: the head reacts to the life it has lost, not to a
    // bullet, and makes the thrower within the next frame.
    h->hp = 990;
    f.r.frame();
    ASSERT_NE(f.thrower(), nullptr);
    EXPECT_DOUBLE_EQ(f.thrower()->count, -80) << "made by the head: it counts from the next frame";
    f.r.frame();
    EXPECT_DOUBLE_EQ(f.thrower()->count, -79.5);
}

TEST(Chirizuka, AnEmptiedBoxDropsTheHeadFor68FramesThenRelaunchesItWithAHealer)
{
    Final f;
    f.until_head();
    // The tests that go on for long give the robot a huge grace counter, so nothing that touches
    // it can end the run before the boss is done.
    f.shield();
    f.r.frames(60);
    chirizuka_head* h = f.head();
    chirizuka_box* b = f.box();
    h->hp = 900; // a thrower runs
    f.r.frame();
    ASSERT_NE(f.thrower(), nullptr);
    rt::Instance* handle = f.r.g.first("chirizuka_handle");
    rt::Instance* spring = f.r.g.first("chirizuka_spring");
    b->hp = 0;
    // The box is hidden by swapping its image for the blank one, while the crank and the spring
    // are hidden through their alpha, so the two are checked in different ways.
    const int blank = rt::assets().image_id("blank"), shown = rt::assets().image_id("chirizuka_box_sprite");
    struct Row {
        int ani;
        bool box_shown;
        double handle_alpha, spring_alpha;
    };
    // The frames on either side of each change. All is hidden up to 59, then the box and its crank
    // blink together from 60 on, while the spring stays at half alpha through the blinking.
    const Row rows[] = {{1, false, 0, 0},    {59, false, 0, 0},  {60, true, 1, 0.5},  {61, true, 1, 0.5},
                        {62, false, 0, 0.5}, {64, true, 1, 0.5}, {66, false, 0, 0.5}, {67, false, 0, 0.5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ani);
        while (b->ani < row.ani) f.r.frame();
        EXPECT_EQ(b->image, row.box_shown ? shown : blank);
        EXPECT_DOUBLE_EQ(handle->alpha, row.handle_alpha);
        EXPECT_DOUBLE_EQ(spring->alpha, row.spring_alpha);
        EXPECT_EQ(h->active, 0);
        EXPECT_EQ(f.thrower(), nullptr) << "no waves while the head is down";
        if (row.ani >= 40) {
            EXPECT_DOUBLE_EQ(h->ang, -10) << "tilted as far as it goes";
            EXPECT_GE(h->y, b->y - 129) << "rests at the line, within reach";
            EXPECT_LT(h->y, b->y - 94);
        }
    }
    EXPECT_EQ(f.r.count("chirizuka_bura"), 0) << "the first emptying brings no healer";
    f.r.frame(); // 68: the relaunch
    EXPECT_DOUBLE_EQ(b->ani, 0);
    EXPECT_DOUBLE_EQ(b->hp, 200);
    EXPECT_EQ(b->image, shown);
    EXPECT_EQ(h->active, 1);
    EXPECT_DOUBLE_EQ(h->ang, 0);
    EXPECT_EQ(f.r.count("chirizuka_bura"), 1);
    ASSERT_NE(f.thrower(), nullptr);
    EXPECT_DOUBLE_EQ(f.thrower()->count, -80) << "a fresh thrower, its first frame still to come";
    // Emptied again with the healer alive: no second healer.
    b->hp = 0;
    // Both halves are needed: ani is still 0 right after the box is emptied, so without the life
    // test the wait would end at once, before any drop.
    f.r.frames_until([&] { return b->ani == 0 && b->hp == 200; }, 100);
    EXPECT_EQ(f.r.count("chirizuka_bura"), 1);
}

TEST(Chirizuka, TheHealerPulsesEveryFifteenFramesAndHealsOnlyABoxThatIsNeitherFullNorSpent)
{
    Final f;
    f.until_head();
    f.shield();
    f.r.frame();
    chirizuka_box* b = f.box();
    // Made by hand at the place the relaunch would use, which saves emptying the box first.
    auto* healer = static_cast<chirizuka_bura*>(f.r.w().create("chirizuka_bura", b->x + 160, b->y - 72));
    ASSERT_NE(healer, nullptr);
    struct Case {
        double before, after;
    };
    // A pulse gives 30 and is not cut off at the full 200: 199 becomes 229. A box at 200 gets
    // nothing. At 5 it counts as spent and gets nothing either, while 6 is enough to be healed to
    // 36.
    const Case cases[] = {{199, 229}, {100, 130}, {5, 5}, {200, 200}, {6, 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // Stops one frame short of the pulse, so the life set next is exactly what the fifteenth
        // frame finds.
        f.r.frames_until([&] { return healer->count_effect == 14; }, 20);
        b->hp = c.before;
        f.r.g.clear_sounds();
        f.r.frame();
        EXPECT_DOUBLE_EQ(b->hp, c.after);
        // The sound comes with every pulse, also in the cases where nothing is healed.
        EXPECT_EQ(f.r.plays("burabura_shine"), 1);
    }
    // Shot down, it bursts.
    healer->hp = 0;
    f.r.frame();
    EXPECT_EQ(f.r.count("chirizuka_bura"), 0);
    EXPECT_GE(f.r.count("explosion_mid"), 1);
}

TEST(Chirizuka, TheThrowerSendsItsWavesAtTheirCountsFasterAsTheHeadWeakens)
{
    Final f;
    f.until_head();
    f.shield();
    chirizuka_head* h = f.head();
    h->hp = 800;
    f.r.frame();
    chirizuka_baka_spawn* t = f.thrower();
    ASSERT_NE(t, nullptr);
    std::vector<double> baka_x;
    // Stays in place for both passes, so the list is emptied by hand before the second one.
    f.r.g.on_created([&](rt::Instance& i) {
        if (i.kind->name() == "chirizuka_baka") baka_x.push_back(i.x);
    });
    f.r.g.clear_created();
    // The first pass at half a count a frame: 560 frames from -80 to the restart at 200.
    int frames = 0;
    // The predicate sees -80 on its first call and 199.5 after 559 steps of a half, on call 560.
    // The frame run after the wait is the 560th and brings the count back to 0, so the number of
    // calls equals the length of the pass.
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            ++frames;
            return f.thrower()->count == 199.5;
        },
        600));
    f.r.frame();
    EXPECT_DOUBLE_EQ(f.thrower()->count, 0);
    EXPECT_EQ(frames, 560);
    EXPECT_EQ(f.r.g.created("chirizuka_kara_spring"), 3) << "rising out of the box, first pass only";
    // Ten in a row from right to left, 32 apart, in the order they were made.
    EXPECT_EQ(baka_x, (std::vector<double>{392, 360, 328, 296, 264, 232, 200, 168, 136, 104}));
    EXPECT_EQ(f.r.g.created("chirizuka_kara_fall_b"), 1);
    EXPECT_EQ(f.r.g.created("chirizuka_kara_fall_a"), 1);
    // Weakened below 100: a pass of 50 frames, all ten bakas within 18 of them, no more risers.
    f.r.g.clear_created();
    baka_x.clear();
    h->hp = 50;
    frames = 0;
    // Leaves 0 first, or the wait below would be over before it began. This frame is matched by
    // the predicate's first call, so frames is again the length of the pass: 50 frames for 200
    // counts, 4 a frame.
    f.r.frame();
    ASSERT_TRUE(f.r.frames_until(
        [&] {
            ++frames;
            return f.thrower()->count == 0;
        },
        100));
    EXPECT_EQ(frames, 50);
    EXPECT_EQ(baka_x.size(), 10u);
    EXPECT_EQ(f.r.g.created("chirizuka_kara_spring"), 0);
}

TEST(Chirizuka, AStepThatGrowsOffItsValuesSkipsTheRestOfThePass)
{
    struct Case {
        double count, life; // the count when the head falls below a threshold
    };
    // The waves go off at exact counts. 37.5 lies between the whole numbers and 37 between the
    // even ones, so once the step has grown, the count passes over the values it should meet. The
    // pass must still end and return to 0.
    const Case cases[] = {{37.5, 650}, {37, 350}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Final f;
        f.until_head();
        f.shield();
        // A light hit first, only to have the thrower made; its count can then be placed before
        // the life falls below the threshold.
        f.head()->hp = 990;
        f.r.frame();
        ASSERT_NE(f.thrower(), nullptr);
        f.thrower()->count = c.count;
        f.head()->hp = c.life;
        f.r.g.clear_created();
        ASSERT_TRUE(f.r.frames_until([&] { return f.thrower()->count == 0; }, 400));
        EXPECT_EQ(f.r.g.created("chirizuka_baka"), 0);
        EXPECT_EQ(f.r.g.created("chirizuka_kara_fall_a"), 0);
        // The count of 0 is itself one that throws, so the frame after the restart is enough to
        // show the waves are back in step.
        f.r.frame();
        EXPECT_EQ(f.r.g.created("chirizuka_baka"), 1) << "the restart throws again";
    }
}

TEST(Chirizuka, BakasAndSwoopersHurtOnContactOnlyOutsideTheRobotsGraceAndBurst)
{
    Final f;
    f.until_head();
    f.r.frame();
    player::giga* g = f.r.robot();
    for (const char* kind : {"chirizuka_baka", "chirizuka_kara_fall_a"}) {
        SCOPED_TRACE(kind);
        g->hurt = 0;
        g->hp = 42;
        // The game is run directly after this, not through the pilot, whose jump could carry the
        // robot off the object.
        auto put = [&] {
            rt::Instance* p = f.r.w().create(kind, g->x, g->y);
            p->hspeed = p->vspeed = p->gravity = 0; // on the robot, staying there
        };
        put();
        f.r.g.run(1);
        EXPECT_DOUBLE_EQ(g->hp, 42 - 8 * player::mc().damage_x);
        EXPECT_EQ(f.r.count(kind), 0);
        // Touching it again during the grace: it bursts and does nothing.
        put();
        f.r.g.run(1);
        // The same life as after the first touch, so the second one took nothing although the
        // object was used up.
        EXPECT_DOUBLE_EQ(g->hp, 42 - 8 * player::mc().damage_x);
        EXPECT_EQ(f.r.count(kind), 0);
    }
}

// The defeat, from a full box and from an empty one: the box fades and the run ends 160 frames on.
TEST(Chirizuka, TheHeadsDefeatFadesTheBoxAndEndsTheRunWithoutCoins)
{
    for (bool box_empty : {false, true}) {
        SCOPED_TRACE(box_empty ? "box empty" : "box full");
        Final f;
        f.until_head();
        f.shield();
        f.head()->hp = 900;
        f.r.frames(5);
        // Put there by hand, so that the sweep after the defeat has a healer to remove in both
        // cases.
        f.r.w().create("chirizuka_bura", f.box()->x + 160, f.box()->y - 72);
        if (box_empty) {
            f.box()->hp = 0;
            // Well inside the 68 frames of the drop, so the defeat comes while the head is down
            // and a relaunch is still pending.
            f.r.frames(20);
        }
        f.head()->hp = 0;
        f.r.frame();
        EXPECT_EQ(f.head(), nullptr);
        EXPECT_EQ(f.r.music()->boss, 2);
        EXPECT_EQ(f.r.count("white_out"), 1);
        EXPECT_EQ(f.r.count("explosion_boss"), 1);
        EXPECT_EQ(f.r.count("mon_boss"), 0) << "the last boss pays nothing";
        for (const char* k :
             {"chirizuka_spring", "chirizuka_handle", "chirizuka_bura", "chirizuka_baka_spawn",
              "chirizuka_kara_spring", "chirizuka_kara_fall_a", "chirizuka_kara_fall_b"})
            EXPECT_EQ(f.r.count(k), 0) << k;
        chirizuka_box* b = f.box();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->phase(), chirizuka_box::Phase::fading);
        f.r.frames(50);
        EXPECT_EQ(b->blend, rt::kBlack);
        // Half gone after 50 frames, a hundredth a frame.
        EXPECT_NEAR(b->alpha, 0.5, 1e-9);
        EXPECT_EQ(f.r.count("chirizuka_bura"), 0) << "a healer made after the defeat goes at once";
        // The box fades from the frame after the defeat and goes 160 frames after it.
        f.r.frames(109);
        // 50 and 109 make 159 frames since the defeat: the box is still there and the arena has
        // not moved on. The next frame, the 160th, takes both a step further.
        ASSERT_NE(f.box(), nullptr);
        EXPECT_EQ(f.a->activate, 1);
        f.r.frame();
        EXPECT_EQ(f.box(), nullptr);
        EXPECT_EQ(f.a->activate, 2);
        f.r.frame();
        EXPECT_EQ(f.a->activate, 3) << "and at once the run is done";
        EXPECT_DOUBLE_EQ(f.r.robot()->alpha, 0);
        EXPECT_EQ(f.r.count("game_clear"), 1);
        ASSERT_TRUE(f.r.frames_until([&] { return f.r.g.room() == "clear_room"; }, 300));
    }
}

} // namespace
