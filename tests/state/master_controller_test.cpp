// The global state object: start-up from the save file, the global keys, the save helpers.
#include "state_fixture.hpp"

#include "runtime/ini.hpp"
#include "state/master_controller.hpp"
#include "state/run_flow.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

using namespace state_test;

namespace {

// The reference points into g's world, so it must not be used after g is gone; tests that start
// two games fetch it anew from the second.
state::master_controller& state_of(harness::Game& g)
{
    auto* m = g.first<state::master_controller>();
    EXPECT_NE(m, nullptr);
    return *m;
}

} // namespace

TEST(MasterController, FirstStartWithoutFileUsesEveryDefault)
{
    SaveDir dir;
    harness::Game g(options(dir));
    auto& m = state_of(g);

    EXPECT_EQ(m.version, "1.0.5");
    EXPECT_EQ(m.settings_platform, 1);
    EXPECT_EQ(m.account_mon, 0);
    EXPECT_EQ(m.account_continues, 1);
    EXPECT_EQ(m.options_music, 1);
    EXPECT_EQ(m.options_sound, 1);
    EXPECT_EQ(m.options_language, 1); // settled from the system language, in memory
    EXPECT_EQ(m.options_cont_mobile, 0);
    EXPECT_EQ(m.options_cont_show, 0);
    EXPECT_EQ(m.passcode_212211022112120221122112201212211221, 0);
    // character_field() has a field for robots 3 to 8 and gives null for 2, so the range has to
    // start at 3 for the dereference to hold.
    for (int robot = 3; robot <= 8; ++robot) EXPECT_EQ(*state::character_field(robot), 0) << robot;

    // GIGA owns and fits L.BOOST, TERA L.DRIFT; nothing else is owned or fitted.
    auto fields = fields_of(m);
    // A fitted slot holds the number of the item, not a flag: tls = 2 points at the second leg
    // item, whose owned flag is tl2 = 1. gls = 1 goes with gl1 = 1 in the same way.
    for (const auto& [section, key] : all_save_keys()) {
        if (section != "equipment") continue;
        double expected = 0;
        if (key == "gl1" || key == "gls" || key == "tl2") expected = 1;
        if (key == "tls") expected = 2;
        // Checked before the lookup, because operator[] on a map inserts a missing name and would
        // hand number() an empty entry instead of reporting it.
        ASSERT_TRUE(fields.count("equip_" + key)) << key;
        EXPECT_EQ(number(fields["equip_" + key]), expected) << key;
    }

    EXPECT_EQ(m.cost_unlockcharacter, 2500);
    EXPECT_EQ(m.cost_unlockequipbody1, 500);
    EXPECT_EQ(m.cost_unlockequipleg1, 200);
    EXPECT_EQ(m.cost_unlockequiparm1, 5000);
    EXPECT_EQ(m.bonus_easy, 120);
    EXPECT_EQ(m.bonus_med, 300);
    EXPECT_EQ(m.bonus_diff, 800);
    EXPECT_EQ(m.text_line, 160);
    EXPECT_EQ(m.text_space, 12);
    EXPECT_EQ(m.damage_x, 1);
    EXPECT_EQ(m.player + m.runner_lvl + m.runner_difficulty + m.equip_body + m.equip_leg + m.equip_arm, 0);
    EXPECT_EQ(m.dev + m.jump + m.float_time, 0);

    // Audio at start: effects loaded, both music groups and the effects at their options, master 1.
    const rt::Audio& a = g.engine().audio;
    EXPECT_TRUE(a.group_loaded(1));
    EXPECT_EQ(a.group_target(0), 1);
    EXPECT_EQ(a.group_target(1), 1);
    EXPECT_EQ(a.group_target(2), 1);
    EXPECT_EQ(a.master(), 1);
    EXPECT_EQ(m.vol, 1);

    // Reading writes nothing, and the settled language stays out of the file.
    g.run(3);
    // Covers the constructor and three frames, in which the defaults were read and the language
    // was changed in memory.
    EXPECT_FALSE(g.save_exists());
}

TEST(MasterController, StateExistsBeforeTheFirstRoomAndSurvivesRoomChanges)
{
    SaveDir dir;
    harness::Game g(options(dir));
    auto* m = g.first<state::master_controller>();
    ASSERT_NE(m, nullptr);
    // The id is what proves survival: a controller made anew in each room would still pass the
    // count of 1.
    const int64_t id = m->id;
    for (const char* room : {"play", "the_game", "pause_room", "title_room"}) {
        g.world().goto_room(room);
        // The room is checked after one frame, which carries out the requested change.
        g.run(1);
        ASSERT_EQ(g.room(), room);
        ASSERT_EQ(g.count("master_controller"), 1);
        EXPECT_EQ(g.first("master_controller")->id, id);
    }
    EXPECT_EQ(&state::mc(), g.first("master_controller"));
}

TEST(MasterController, StoredContinuesIsIgnoredAtStart)
{
    SaveDir dir;
    // The two numbers are chosen together: 40 coins pay for a first continue at 15 but not for one
    // at a count of 8, which would cost 120. So the purchase below fails if the stored count is
    // taken over.
    dir.write("[account]\nmon = 40\ncontinues = 8\n");
    harness::Game g(options(dir));
    auto& m = state_of(g);
    EXPECT_EQ(m.account_mon, 40);
    EXPECT_EQ(m.account_continues, 1);
    ASSERT_TRUE(state::buy_continue()); // the first continue costs 15
    EXPECT_EQ(m.account_mon, 25);
    EXPECT_EQ(m.account_continues, 2);
}

TEST(MasterController, RestartAfterWritesFindsEveryValue)
{
    SaveDir dir;
    const auto keys = all_save_keys();
    ASSERT_EQ(keys.size(), 111u); // every key but "continues"
    // Distinct values per key; the volumes take the fractions that must round-trip exactly.
    auto value_for = [](size_t i, const std::string& key) {
        // Too large for 32 bits, so a balance squeezed through an int on the way to the file or
        // back would change.
        if (key == "mon") return 123456789012.0;
        if (key == "music") return 0.2 * 3; // 0.6000000000000001
        // Repeated subtraction leaves a value a hair away from 0.2. EXPECT_EQ below compares
        // exactly, so writing it with too few digits fails.
        if (key == "sound") return 1 - 0.2 - 0.2 - 0.2 - 0.2;
        if (key == "language") return 2.0;
        // Small whole numbers that cycle 0 to 4, so neighbouring keys differ and a value that
        // landed one key further is noticed.
        return static_cast<double>(i % 5);
    };
    {
        // The inner scope ends this game before the next one starts, so the second can know the
        // values from the file alone.
        harness::Game g(options(dir));
        for (size_t i = 0; i < keys.size(); ++i)
            state::save_value(keys[i].first, keys[i].second, value_for(i, keys[i].second));
    }
    harness::Game g(options(dir));
    auto fields = fields_of(state_of(g));
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string name = field_of(keys[i].first, keys[i].second);
        ASSERT_TRUE(fields.count(name)) << name;
        EXPECT_EQ(number(fields[name]), value_for(i, keys[i].second)) << name;
    }
    // save_value() never received this key, and the count starts at 1 whatever else was stored.
    EXPECT_EQ(state_of(g).account_continues, 1);
}

TEST(MasterController, StoredValuesThatAreNotNumbersReadAsDefaults)
{
    SaveDir dir;
    // Different ways to fail: plain words, nan and inf, which number parsers commonly accept, and
    // finite numbers such as 1e300 and -1e40 that no int can hold. The valid gb1 after them shows
    // that bad entries do not stop the reading.
    dir.write("[account]\nmon = lots\n[options]\nmusic = nan\nsound = inf\nlanguage = 1e300\n"
              "[equipment]\ngls = -1e40\ntl2 = x\ngb1 = 1\n");
    harness::Game g(options(dir));
    auto& m = state_of(g);
    EXPECT_EQ(m.account_mon, 0);
    EXPECT_EQ(m.options_music, 1);
    EXPECT_EQ(m.options_sound, 1);
    EXPECT_EQ(m.options_language, 1); // the default 0, then settled from the system
    // gls and tl2 are the telling ones, since their default is 1: falling back to 0 instead of to
    // the default would be caught here.
    EXPECT_EQ(m.loadout(state::Robot::giga).ls, 1);
    EXPECT_EQ(m.loadout(state::Robot::tera).l2, 1);
    EXPECT_EQ(m.loadout(state::Robot::giga).b1, 1);
}

// Effects loaded, the menu music at once, the run music eased in, the effects at once, master full.
TEST(MasterController, StartUpSetsTheStoredGainsInOrder)
{
    SaveDir dir;
    dir.write("[options]\nmusic = 0.4\nsound = 0.6\n");
    harness::Game g(options(dir));
    using T = rt::AudioEvent::Type;
    struct Expected {
        T type;
        int group;
        double value, ms;
    };
    // Both music groups take the same 0.4, but group 2 over 500 ms and group 0 at once. The master
    // gain belongs to no group and carries -1.
    const Expected expected[] = {
        {T::load_group, 1, 0, 0},   {T::group_gain, 0, 0.4, 0}, {T::group_gain, 2, 0.4, 500},
        {T::group_gain, 1, 0.6, 0}, {T::master_gain, -1, 1, 0},
    };
    // Keeps the three kinds of event the table lists, so that others in between do not shift the
    // positions compared below.
    std::vector<rt::AudioEvent> seen;
    for (const auto& e : g.audio_events())
        if (e.type == T::load_group || e.type == T::group_gain || e.type == T::master_gain) seen.push_back(e);
    // At least, not exactly: later gain events are allowed. It has to stop the test when there are
    // fewer, because the loop indexes seen by the table's length.
    ASSERT_GE(seen.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        EXPECT_EQ(seen[i].type, expected[i].type);
        EXPECT_EQ(seen[i].group, expected[i].group);
        // A load has no gain to speak of, so its value is not compared, while its type, group and
        // time are.
        if (expected[i].type != T::load_group) {
            EXPECT_EQ(seen[i].value, expected[i].value);
        }
        EXPECT_EQ(seen[i].ms, expected[i].ms);
    }
}

TEST(MasterController, StoredVolumesOutsideTheScaleStayButNeverReachTheMixerSo)
{
    SaveDir dir;
    dir.write("[options]\nmusic = 40\nsound = -3\n");
    harness::Game g(options(dir));
    // The option keeps the 40 from the file. The limit to 0..1 is applied on the way to the mixer,
    // where 40 becomes 1 and -3 becomes 0.
    EXPECT_EQ(state_of(g).options_music, 40);
    EXPECT_EQ(g.engine().audio.group_target(0), 1);
    EXPECT_EQ(g.engine().audio.group_target(2), 1);
    EXPECT_EQ(g.engine().audio.group_target(1), 0);
}

TEST(MasterController, VolumeKeysStepByFifthsBetweenSilenceAndFull)
{
    SaveDir dir;
    harness::Game g(options(dir));
    auto& m = state_of(g);
    struct Step {
        rt::Key key;
        double vol;
    };
    // Five presses lead from 1 to 0 and five back. The repeated 0 and the repeated 1 are the sixth
    // press each way, which must change nothing.
    const Step steps[] = {
        {rt::Key::d9, 0.8}, {rt::Key::d9, 0.6}, {rt::Key::d9, 0.4}, {rt::Key::d9, 0.2},
        {rt::Key::d9, 0},   {rt::Key::d9, 0},   {rt::Key::d0, 0.2}, {rt::Key::d0, 0.4},
        {rt::Key::d0, 0.6}, {rt::Key::d0, 0.8}, {rt::Key::d0, 1},   {rt::Key::d0, 1},
    };
    int n = 0;
    for (const Step& s : steps) {
        g.press(s.key);
        g.run(1);
        // The tolerance is for the rounding that builds up over steps of 0.2. The two bounds below
        // are exact, so that rounding may not push the volume even slightly under 0 or over 1.
        EXPECT_NEAR(m.vol, s.vol, 1e-12) << "press " << n;
        EXPECT_GE(m.vol, 0) << "press " << n;
        EXPECT_LE(m.vol, 1) << "press " << n;
        EXPECT_EQ(g.engine().audio.master(), m.vol) << "press " << n;
        ++n;
    }
    // Holding the key is one press.
    g.hold(rt::Key::d9);
    // The volume is 1 again here. Four frames counted as four presses would bring it to about 0.2
    // instead of 0.8.
    g.run(4);
    EXPECT_NEAR(m.vol, 0.8, 1e-12);
}

TEST(MasterController, DeleteEndsTheProgramAndF10TogglesFullScreen)
{
    SaveDir dir;
    harness::Game g(options(dir));
    g.press(rt::Key::f10);
    g.run(1);
    EXPECT_TRUE(g.engine().system.fullscreen);
    g.press(rt::Key::f10);
    g.run(1);
    EXPECT_FALSE(g.engine().system.fullscreen);

    // Leaves the first room before trying Delete, so the key is shown to work in the run too. The
    // check that the world has not ended rules out the room change as the cause.
    g.world().goto_room("the_game");
    g.run(1);
    EXPECT_FALSE(g.world().ended());
    g.hold(rt::Key::del);
    g.run(1);
    EXPECT_TRUE(g.world().ended());
}

TEST(MasterController, EveryWriteIsOnDiskAtOnce)
{
    SaveDir dir;
    harness::Game g(options(dir));
    auto& m = state_of(g);
    m.account_mon = 777;
    m.account_continues = 4;
    state::save_account();
    // Read right after the call, with no frame and no flush in between; that is what makes the
    // write immediate.
    EXPECT_EQ(g.saved("account", "mon"), 777);
    EXPECT_EQ(g.saved("account", "continues"), 4);

    // Three changes in memory: two fitted slots, which save_loadouts() must write, and an owned
    // flag, which it must not.
    m.loadout(state::Robot::peta).bs = 3;
    m.loadout(state::Robot::yotta).as = 1;
    m.loadout(state::Robot::peta).b3 = 1; // an owned flag: SELECT! leaves those alone
    state::save_loadouts();
    EXPECT_EQ(g.saved("equipment", "pbs"), 3);
    EXPECT_EQ(g.saved("equipment", "yas"), 1);
    EXPECT_EQ(g.saved("equipment", "gls"), 1);
    // -12345 is what saved() answers here for a key that is not in the file; b3 was set to 1 in
    // memory just above, so a written flag would read 1.
    EXPECT_EQ(g.saved("equipment", "pb3"), -12345);
    EXPECT_EQ(g.saved("equipment", "gts"), -12345);
    int fitted = 0;
    for (const auto& [section, key] : all_save_keys())
        if (g.saved(section, key) != -12345) ++fitted;
    // 24 is 8 robots times 3 slots: body, leg and arm. The flags and the extra gts slot stay out,
    // and "mon" is there from save_account() earlier in the test.
    EXPECT_EQ(fitted, 1 + 24); // "mon" and the fitted items ("continues" is not in the list)
}

TEST(MasterController, FailedWriteKeepsTheWrittenCoinsForLaterReads)
{
    SaveDir dir;
    const auto blocked = dir.path() / "not_a_folder";
    // A plain file at the folder's path means no save file can be created under it, so the writes
    // fail without relying on permissions. The temporary stream closes at the end of the
    // statement, before the game starts.
    std::ofstream(blocked) << "a file where the save folder should be";
    harness::Options o;
    o.save_dir = blocked;
    harness::Game g(o);
    auto& m = state_of(g);
    m.account_mon = 90;
    m.account_continues = 2;
    state::save_account();
    g.engine().ini.flush();
    // Makes sure the write really failed; otherwise the reads below would prove nothing about
    // memory.
    EXPECT_GT(g.engine().ini.failed_writes(), 0);
    // A checkpoint reads both back: it must get what was written, not the defaults.
    EXPECT_EQ(state::load_value("account", "mon", 0), 90);
    // The fallback passed in is 1 and the written count is 2, so a read that found nothing would
    // be told apart from one that kept the value.
    EXPECT_EQ(state::load_value("account", "continues", 1), 2);
}

// A save file as the game wrote it before the loadouts were grouped by robot: it reads into the
// same fields under the same names, and rewriting the loadouts leaves it byte for byte as it was.
TEST(MasterController, ASaveFileFromBeforeTheLoadoutsReadsAndRewritesTheSame)
{
    // Each value is the key's place in this text, counted from 0, modulo 7. The two blank lines
    // between sections and the spaces around the equals signs are part of the comparison at the
    // end, so this layout has to match what the store writes.
    const std::string before = "[account]\n"
                               "mon = 0\n"
                               "\n"
                               "\n"
                               "[options]\n"
                               "music = 1\n"
                               "sound = 2\n"
                               "language = 3\n"
                               "cont_mobile = 4\n"
                               "cont_show = 5\n"
                               "\n"
                               "\n"
                               "[characters]\n"
                               "peta = 6\n"
                               "zetta = 0\n"
                               "deca = 1\n"
                               "myria = 2\n"
                               "exa = 3\n"
                               "yatto = 4\n"
                               "\n"
                               "\n"
                               "[equipment]\n"
                               "gb1 = 5\n"
                               "gb2 = 6\n"
                               "gb3 = 0\n"
                               "gb4 = 1\n"
                               "gl1 = 2\n"
                               "gl2 = 3\n"
                               "gl3 = 4\n"
                               "gl4 = 5\n"
                               "ga1 = 6\n"
                               "gbs = 0\n"
                               "gls = 1\n"
                               "gas = 2\n"
                               "gts = 3\n"
                               "tb1 = 4\n"
                               "tb2 = 5\n"
                               "tb3 = 6\n"
                               "tb4 = 0\n"
                               "tl1 = 1\n"
                               "tl2 = 2\n"
                               "tl3 = 3\n"
                               "tl4 = 4\n"
                               "ta1 = 5\n"
                               "tbs = 6\n"
                               "tls = 0\n"
                               "tas = 1\n"
                               "tts = 2\n"
                               "pb1 = 3\n"
                               "pb2 = 4\n"
                               "pb3 = 5\n"
                               "pb4 = 6\n"
                               "pl1 = 0\n"
                               "pl2 = 1\n"
                               "pl3 = 2\n"
                               "pl4 = 3\n"
                               "pa1 = 4\n"
                               "pbs = 5\n"
                               "pls = 6\n"
                               "pas = 0\n"
                               "zb1 = 1\n"
                               "zb2 = 2\n"
                               "zb3 = 3\n"
                               "zb4 = 4\n"
                               "zl1 = 5\n"
                               "zl2 = 6\n"
                               "zl3 = 0\n"
                               "zl4 = 1\n"
                               "za1 = 2\n"
                               "zbs = 3\n"
                               "zls = 4\n"
                               "zas = 5\n"
                               "db1 = 6\n"
                               "db2 = 0\n"
                               "db3 = 1\n"
                               "db4 = 2\n"
                               "dl1 = 3\n"
                               "dl2 = 4\n"
                               "dl3 = 5\n"
                               "dl4 = 6\n"
                               "da1 = 0\n"
                               "dbs = 1\n"
                               "dls = 2\n"
                               "das = 3\n"
                               "kb1 = 4\n"
                               "kb2 = 5\n"
                               "kb3 = 6\n"
                               "kb4 = 0\n"
                               "kl1 = 1\n"
                               "kl2 = 2\n"
                               "kl3 = 3\n"
                               "kl4 = 4\n"
                               "ka1 = 5\n"
                               "kbs = 6\n"
                               "kls = 0\n"
                               "kas = 1\n"
                               "eb1 = 2\n"
                               "eb2 = 3\n"
                               "eb3 = 4\n"
                               "eb4 = 5\n"
                               "el1 = 6\n"
                               "el2 = 0\n"
                               "el3 = 1\n"
                               "el4 = 2\n"
                               "ea1 = 3\n"
                               "ebs = 4\n"
                               "els = 5\n"
                               "eas = 6\n"
                               "yb1 = 0\n"
                               "yb2 = 1\n"
                               "yb3 = 2\n"
                               "yb4 = 3\n"
                               "yl1 = 4\n"
                               "yl2 = 5\n"
                               "yl3 = 6\n"
                               "yl4 = 0\n"
                               "ya1 = 1\n"
                               "ybs = 2\n"
                               "yls = 3\n"
                               "yas = 4\n";
    SaveDir dir;
    dir.write(before);
    harness::Game g(options(dir));
    auto& m = state_of(g);
    auto fields = fields_of(m);
    const auto keys = all_save_keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].first != "equipment") continue;
        const std::string name = field_of(keys[i].first, keys[i].second);
        ASSERT_TRUE(fields.count(name)) << name;
        // For example gb1 is the 13th key of the text: 12 % 7 = 5, as its line says. Since
        // neighbours differ, a field that took over the value of the next key is caught.
        EXPECT_EQ(number(fields[name]), static_cast<double>(i % 7)) << name;
    }
    struct Case {
        state::Robot robot;
        // A pointer to member, so the table can name a part without an object; it is applied to
        // each robot's loadout in the loop.
        int state::Loadout::*part;
        std::string_view key;
    };
    // Compares addresses, not values, because the values repeat every seven keys and two different
    // fields could agree by chance. Access by robot and access by key must reach the same int.
    for (const Case& c : {Case{state::Robot::giga, &state::Loadout::b1, "gb1"},
                          Case{state::Robot::giga, &state::Loadout::ts, "gts"},
                          Case{state::Robot::tera, &state::Loadout::ls, "tls"},
                          Case{state::Robot::kilo, &state::Loadout::a1, "ka1"},
                          Case{state::Robot::yotta, &state::Loadout::as, "yas"}})
        EXPECT_EQ(&(m.loadout(c.robot).*c.part), state::equip_field(c.key)) << c.key;

    state::save_loadouts();
    // The file is read directly below, past the store, so whatever the store still holds back has
    // to be written out first.
    g.engine().ini.flush();
    // Binary keeps line ends untranslated, which a comparison byte for byte needs.
    std::ifstream in(dir.path() / state::kSaveFile, std::ios::binary);
    std::stringstream after;
    after << in.rdbuf();
    EXPECT_EQ(after.str(), before);
}

TEST(MasterController, LookupsByStoredCodeNeverReachOutOfRange)
{
    SaveDir dir;
    // One code above the known items and one below zero, so both ends of the name lookups are
    // tried.
    dir.write("[equipment]\ngbs = 7\ngas = -3\n");
    harness::Game g(options(dir));
    auto& m = state_of(g);
    EXPECT_EQ(m.loadout(state::Robot::giga).bs, 7); // kept as stored
    // An unknown code gives an empty text, unlike code 0, which is a real entry named "empty". The
    // stored 7 itself is not corrected.
    EXPECT_EQ(state::body_name(m.loadout(state::Robot::giga).bs), "");
    EXPECT_EQ(state::weapon_name(1, m.loadout(state::Robot::giga).as), "");
    EXPECT_EQ(state::body_name(0), "empty");
    EXPECT_EQ(state::leg_name(2), "L.DRIFT");
    EXPECT_EQ(state::weapon_name(6, 1), "K.CUT");
    EXPECT_EQ(state::robot_name(8), "YOTTA");
    EXPECT_EQ(state::robot_name(9), "");
    EXPECT_EQ(state::robot_name(0), "");
    // Robot 2 has no character field, and null says so; a caller has to check before it reads
    // through the pointer.
    EXPECT_EQ(state::character_field(2), nullptr);
    EXPECT_EQ(state::character_field(6), &m.characters_myria);
    // Robot 6 goes by two names: its character field is characters_myria, while its equipment keys
    // start with k. Deriving the letter from the field's name would give the wrong key.
    EXPECT_EQ(state::equip_field(6, "b1"), &m.loadout(state::Robot::kilo).b1); // KILO's letter is k
    // Null covers three separate mistakes here: a part this robot does not have, as ts appears
    // among the keys of GIGA and TERA alone, a code that stands for no robot, and a key that does
    // not exist.
    EXPECT_EQ(state::equip_field(3, "ts"), nullptr);
    EXPECT_EQ(state::equip_field(0, "b1"), nullptr);
    EXPECT_EQ(state::equip_field("zz9"), nullptr);
    EXPECT_EQ(state::text_field("sequip_b1"), &m.sequip_b1);
    EXPECT_EQ(state::text_field("nope"), nullptr);
}

TEST(MasterController, PhonesAreMobilePlatform)
{
    SaveDir dir;
    harness::Game g(options(dir, rt::Platform::mobile));
    EXPECT_EQ(state_of(g).settings_platform, 2);
}

namespace {
// Placed first in the first room: records what the state looked like when it was created.
struct early_probe : rt::Object<early_probe, rt::Instance> {
    // Static, so the test can read the results without finding the instance. They outlive a game,
    // which is why the test resets saw_state before it starts one.
    static inline bool saw_state = false;
    static inline std::string saw_text;
    void on_create() override
    {
        // Uses the lookup that may return null, so a state object that comes too late is recorded
        // as false rather than read through.
        auto* m = state::mc_if_present();
        saw_state = m != nullptr;
        saw_text = m ? m->splay_a : "";
    }
};
} // namespace

TEST(MasterController, FinishesStartingBeforeTheFirstRoomsInstancesRun)
{
    SaveDir dir;
    // A system language other than the default makes the order visible: the text is "JOGAR" only
    // once the language has been settled and the texts filled in from it.
    harness::Options o = options(dir, rt::Platform::desktop, "pt");
    // The hook runs before the game starts, the moment at which the probe's kind can still be
    // registered and put into the first room. Inserting it at the front has it created ahead of
    // the others placed there.
    o.before_start = [](rt::Engine& e) {
        e.world.add<early_probe>({.name = "early_probe"});
        auto& first = *e.world.rooms().front();
        first.placed.insert(first.placed.begin(), rt::Placement{"early_probe", 0, 0});
    };
    early_probe::saw_state = false;
    // No run() follows: constructing the game is enough to create the first room's instances, so
    // the probe has already recorded.
    harness::Game g(o);
    EXPECT_TRUE(early_probe::saw_state);
    EXPECT_EQ(early_probe::saw_text, "JOGAR"); // the language already settled
}

TEST(MasterController, RandomSourceIsSeededFromTheClockAtStart)
{
    // Every call builds a new save folder and a new game, so the two seeds are the only things
    // that differ between calls.
    auto draws = [](uint64_t harness_seed, uint64_t clock) {
        SaveDir dir;
        harness::Options o = options(dir);
        o.seed = harness_seed;
        o.before_start = [clock](rt::Engine& e) { e.system.time_seed = clock; };
        harness::Game g(o);
        std::vector<int> out;
        // Eight draws out of a million values each make a chance match between two different seeds
        // practically impossible, which the EXPECT_NE below depends on.
        for (int i = 0; i < 8; ++i) out.push_back(g.engine().random.irandom(1000000));
        return out;
    };
    // The clock decides, whatever the source held before.
    EXPECT_EQ(draws(1, 777), draws(2, 777));
    EXPECT_NE(draws(1, 777), draws(1, 778));
}

TEST(MasterController, CoinSumsStopAtTheLargestBalanceTheFileHolds)
{
    constexpr int64_t kMax = state::kMaxCoins;
    SaveDir dir;
    // This is 2^63 - 1024, the largest double below 2^63. Doubles of that size lie 1024 apart, so
    // the next one up is 2^63 itself, one more than an int64_t can hold.
    dir.write("[account]\nmon = 9223372036854774784\n");
    {
        harness::Game g(options(dir));
        auto& m = state_of(g);
        EXPECT_EQ(m.account_mon, kMax) << "the largest balance reads as itself";
        // kMax + 600 still fits an int64_t but would round to 2^63 as a double. kMax + INT64_MAX
        // would overflow the sum itself. INT64_MIN + 1 - 1 does fit, yet lies below -kMax and is
        // raised to it. The last row shows that ordinary sums are left alone.
        struct Case {
            int64_t start, add, want;
        } cases[] = {
            {kMax, 1, kMax},      {kMax, 600, kMax}, // on disk 2^63, which no whole number holds
            {kMax - 5, 10, kMax}, {kMax, INT64_MAX, kMax}, {-kMax, -1, -kMax}, {INT64_MIN + 1, -1, -kMax},
            {1000, -15, 985},
        };
        for (const Case& c : cases) {
            m.account_mon = c.start;
            state::add_coins(c.add);
            EXPECT_EQ(m.account_mon, c.want) << c.start << " + " << c.add;
        }
        // The highest balance plus 600 is saved here and read back by the second game, so the
        // ceiling is also proved across the file.
        m.account_mon = kMax;
        state::add_coins(600);
        state::save_account();
    }
    {
        harness::Game g(options(dir));
        auto& m = state_of(g);
        EXPECT_EQ(m.account_mon, kMax) << "nothing lost at the ceiling";
        // A count the file can hold doubles past every price: such a continue is never affordable.
        m.account_continues = int64_t{1} << 62;
        // The price would be 15 * 2^62, far beyond 64 bits. Wrapped around it would come out as
        // -2^62, look affordable and even add coins, so the overflow has to count as too
        // expensive.
        EXPECT_FALSE(state::buy_continue());
        EXPECT_EQ(m.account_mon, kMax);
        EXPECT_EQ(m.account_continues, int64_t{1} << 62);
        // The large case that still works: 15 * 2^58 is just under 2^62 and fits the balance. The
        // count doubles to 2^59.
        m.account_continues = int64_t{1} << 58;
        ASSERT_TRUE(state::buy_continue());
        EXPECT_EQ(m.account_mon, kMax - 15 * (int64_t{1} << 58));
        EXPECT_EQ(m.account_continues, int64_t{1} << 59);
        m.account_continues = kMax;
        m.account_mon = 0;
        EXPECT_FALSE(state::buy_continue());
        // The price is 15 times a negative count, so paying it adds coins; the balance is already
        // at kMax and stays there. kMax divides evenly by 16, so doubling the count gives exactly
        // -kMax / 8.
        m.account_continues = -kMax / 16; // a negative count from the file pays out, up to the ceiling
        m.account_mon = kMax;
        ASSERT_TRUE(state::buy_continue());
        EXPECT_EQ(m.account_mon, kMax);
        EXPECT_EQ(m.account_continues, -kMax / 8);
    }
}

TEST(MasterController, ASaveFileThatDidNotLoadWholeIsNeverWrittenOverAndTheGamePlaysOn)
{
    using namespace std::string_literals;
    std::string big = "[account]\nmon = 300\n[junk]\n";
    // Adds keys until the text is just past the bound. The balance of 300 stands at the very top,
    // so a reader that took in the beginning and then stopped would show 300 instead of the
    // expected 0.
    for (int i = 0; big.size() <= rt::IniStore::kMaxFileBytes; ++i)
        big += std::string("k").append(std::to_string(i)).append(" = 1\n");
    // The text with the NULs needs its s suffix: built from a plain literal, the string would end
    // at the first NUL. The two damaged texts still yield the values around the bad bytes, while
    // the oversized file and the folder yield none.
    struct Case {
        const char* name;
        std::string text; // empty: a folder stands at the file's name
        int64_t mon;
        int language;
        const char* why;
    } cases[] = {
        {"a NUL", "[account]\nmon = 300\n\0\0\0\0\0\0\n[options]\nlanguage = 2\n"s, 300, 2, "is not text"},
        {"random bytes", "[account]\nmon = 300\n\x9b\x01\x02\xff\n[options]\nlanguage = 2\n", 300, 2,
         "is not text"},
        // Defaults: the language the system asks for.
        {"above the bound", big, 0, 1, "more than a save file can"},
        {"unreadable", "", 0, 1, "a folder stands at its name"},
    };
    for (const Case& c : cases) {
        SaveDir dir;
        const auto file = dir.path() / state::kSaveFile;
        // The folder gets a child so that it is not empty: replacing or removing it would not go
        // through unnoticed.
        if (c.text.empty())
            std::filesystem::create_directories(file / "inside");
        else
            dir.write(c.text);
        // Starts before the game, because the file is read while the game is being constructed,
        // and ends after its scope, so a message or a write at shutdown is counted too.
        testing::internal::CaptureStderr();
        {
            harness::Game g(options(dir));
            auto& m = state_of(g);
            EXPECT_EQ(m.account_mon, c.mon) << c.name;
            EXPECT_EQ(m.options_language, c.language) << c.name << ": a key after the bad bytes";
            // Changes the balance first, so the save has something new to write: 300 becomes 305,
            // and the file must still say 300 afterwards.
            m.account_mon += 5;
            state::save_account(); // a checkpoint's write
            EXPECT_EQ(state::load_value("account", "mon", 0), c.mon + 5) << c.name << ": plays on in memory";
        } // the game ends
        const std::string said = testing::internal::GetCapturedStderr();
        // Two line ends in all for loading, saving and shutting down: the complaint must not be
        // repeated with each refused write.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << c.name << ": " << said;
        EXPECT_NE(said.find(file.string() + " could not be read whole"), std::string::npos) << said;
        EXPECT_NE(said.find(c.why), std::string::npos) << c.name << ": " << said;
        if (c.text.empty()) {
            EXPECT_TRUE(std::filesystem::is_directory(file / "inside")) << c.name;
        } else {
            std::ifstream kept(file, std::ios::binary);
            // Compares the whole content rather than the balance, so a rewrite that kept the
            // values but dropped the damaged bytes would fail.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.text)
                << c.name << ": every byte";
        }
        // The one name is the save file, or the folder in its place. A temporary or backup file
        // left by a refused write would make it 2.
        size_t names = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++names;
        EXPECT_EQ(names, 1u) << c.name << ": nothing beside it";
    }
}
