// The one global state object: settings, prices, coins, what is owned and fitted, the run being
// set up, and every text the screens show. Created first, never removed, kept across rooms.
#pragma once

#include "runtime/ini.hpp"
#include "runtime/world.hpp"
#include "state/codes.hpp"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace state {

// The promotional passcode. Its digits are also the save-file key and part of two field names,
// and stored files rely on them, so they never change.
inline constexpr std::string_view kPromoPasscode = "212211022112120221122112201212211221";
inline constexpr const char* kSaveFile = "all_the_saves.ini";
inline constexpr int kRobots = kRobotCount;
inline constexpr int kVolumeSteps = 5; // the master volume moves in fifths

// One robot's equipment as the save file keeps it: the parts it owns and the ones fitted. Its fields
// are named by the file's keys: "equip_" + the robot's letter + "b1" ... "as" (and "ts").
struct Loadout {
    int b1 = 0, b2 = 0, b3 = 0, b4 = 0; // bodies owned
    int l1 = 0, l2 = 0, l3 = 0, l4 = 0; // legs owned
    int a1 = 0;                         // the second weapon owned
    int bs = 0, ls = 0, as = 0;         // the body, leg and weapon fitted
    int ts = 0;                         // the equipment tutorial done (kept for GIGA and TERA only)
};

struct master_controller : rt::Object<master_controller, rt::Instance> {
    // ---- settings and options (the options_* are saved)
    int settings_platform = static_cast<int>(Platform::desktop);
    double vol = 1; // master volume; always vol_step / kVolumeSteps
    int vol_step = kVolumeSteps;
    double options_music = 1, options_sound = 1;
    int options_language = 0; // 0 not chosen, 1 English, 2 Portuguese
    int options_cont_mobile = 0, options_cont_show = 0;

    // ---- constants
    std::string version;
    int cost_unlockcharacter = 2500, cost_unlockequipbody1 = 500, cost_unlockequipleg1 = 200,
        cost_unlockequiparm1 = 5000;
    int bonus_easy = 120, bonus_med = 300, bonus_diff = 800;
    int text_line = 160, text_space = 12;

    // ---- account
    int64_t account_mon = 0;
    int64_t account_continues = 1;
    int passcode_212211022112120221122112201212211221 = 0;

    // ---- ownership and loadouts (saved)
    int characters_peta = 0, characters_zetta = 0, characters_deca = 0, characters_myria = 0,
        characters_exa = 0, characters_yatto = 0;
    // Robot 1 to 8 at 0 to 7. GIGA starts on L.BOOST, TERA on L.DRIFT, each owning its leg.
    Loadout loadouts[kRobots] = {{.l1 = 1, .ls = 1}, {.l2 = 1, .ls = 2}};

    // ---- the run being set up or played (not saved)
    int player = 0;            // 0 none, 1 to 8
    int runner_lvl = 0;        // 0 none, 1 the old city
    int runner_difficulty = 0; // 1 easy, 2 medium, 3 hard, 4 endless
    int equip_body = 0, equip_leg = 0, equip_arm = 0;
    double damage_x = 1;
    int float_time = 0;
    int jump = 0, dev = 0;

    // ---- texts ("#" is a line break)
    std::string scont_jump, scont_fire, scont_jump_tutorial, scont_fire_tutorial;
    std::string schar_a, schar_b, schar_c, schar_d, schar_e, schar_f, schar_g, schar_h;
    std::string schar_c_desc, schar_d_desc, schar_e_desc, schar_f_desc, schar_g_desc, schar_h_desc,
        schar_locked;
    std::string sequip_0, sequip_b1, sequip_b2, sequip_b3, sequip_b4, sequip_l1, sequip_l2, sequip_l3,
        sequip_l4;
    std::string sequip_g1, sequip_g2, sequip_t1, sequip_t2, sequip_p1, sequip_p2, sequip_z1, sequip_z2;
    std::string sequip_d1, sequip_d2, sequip_k1, sequip_k2, sequip_e1, sequip_e2, sequip_y1, sequip_y2;
    std::string sequip_b0_desc, sequip_b1_desc, sequip_b2_desc, sequip_b3_desc, sequip_b4_desc;
    std::string sequip_l0_desc, sequip_l1_desc, sequip_l2_desc, sequip_l3_desc, sequip_l4_desc;
    std::string sequip_g1_desc, sequip_g2_desc, sequip_t1_desc, sequip_t2_desc, sequip_p1_desc,
        sequip_p2_desc, sequip_z1_desc, sequip_z2_desc;
    std::string sequip_d1_desc, sequip_d2_desc, sequip_k1_desc, sequip_k2_desc, sequip_e1_desc,
        sequip_e2_desc, sequip_y1_desc, sequip_y2_desc;
    std::string sintro_pc, sintro_mb, splay_a, splay_b, splay_c, splay_d, smisc_a, smisc_e, smisc_f,
        sget_equipped, sequip_a;
    std::string slvl_a, slvl_a_linea, slvl_a_lineb, sdif_a, sdif_b, sdif_c, sdif_d, scontinue, smisc_c,
        smisc_i, smisc_d;
    std::string sclear, sclear_bonus, smisc_b, spause, spause_a, spause_b, smisc_g, smisc_h;
    std::string spasscode_error, spasscode_used, spasscode_212211022112120221122112201212211221;
    std::string soptions_music, soptions_sound, soptions_lan_english_us, soptions_lan_portuguese_br;
    std::string soptions_mobile_standard, soptions_mobile_mirror, soptions_mobile_show, scoming_soon;
    std::string sloading; // the loading screen's word
    std::string chirizuka_lullaby_a, chirizuka_lullaby_b, chirizuka_lullaby_c, chirizuka_lullaby_d,
        chirizuka_lullaby_e, chirizuka_lullaby_f;

    void on_create() override;
    void on_key_pressed() override;
    void on_key_held() override;
    void fields(rt::Fields& f) override;

    // No run set up: no robot, level, difficulty or loadout chosen, full damage and the first
    // continue's price. At start-up and before every new run.
    void reset_run();
    // A run given up or won (NO, END GAME, the end field, a clear): no robot or level chosen and the
    // first continue's price; nothing is written.
    void leave_run();
    // TRY AGAIN: the same run from its start, at the first continue's price.
    void restart_run() { account_continues = 1; }

    // The stored codes, typed where they are read.
    bool desktop() const { return settings_platform == static_cast<int>(Platform::desktop); }
    bool mobile() const { return settings_platform == static_cast<int>(Platform::mobile); }
    Robot robot() const { return static_cast<Robot>(player); }
    Body body() const { return static_cast<Body>(equip_body); }
    Leg leg() const { return static_cast<Leg>(equip_leg); }
    Loadout& loadout(Robot r) { return loadouts[static_cast<int>(r) - 1]; }

    // Sets vol and the master gain from a step 0..kVolumeSteps (clamped).
    void set_volume_step(int step);
};

// The live global state. It exists from start-up on; asking before then is a programming error.
master_controller& mc();
// The same, or nullptr when no state object exists (small test worlds without it).
master_controller* mc_if_present();

// ---- the save file: each call opens it, writes and closes it, so the disk is current at once.
void save_value(std::string_view section, std::string_view key, double value);
void save_mon();     // "account" "mon"
void save_account(); // "account" "mon" and "continues", in one replace of the file
// Every fitted-item key "gbs", "gls", "gas" ... "yas", in one replace of the file.
void save_loadouts();
// Several keys in the order given, on disk together or not at all (a purchase: the item, then "mon").
void save_values(std::initializer_list<rt::IniStore::Entry> entries);
// The largest balance the save file holds exactly (its numbers are doubles, and one more step up
// would read back as no number at all); coin sums stop there, and at its negative.
inline constexpr int64_t kMaxCoins = 0x7FFFFFFFFFFFFC00; // 2^63 - 1024
int64_t coin_sum(int64_t a, int64_t b);
void add_coins(int64_t amount); // to the balance in memory, which the next account save writes
// A stored volume as a gain the mixer can take: the file may hold anything, a gain is 0 to 1.
double volume_gain(double stored);
// A stored number as a whole number; one no 64-bit integer can hold reads as the fallback.
int64_t stored_whole(double value, int64_t fallback);
// Reads a key of the save file (opening and closing it), its default where missing or not a number.
double load_value(std::string_view section, std::string_view key, double fallback);

// ---- checked lookups by robot number (1 to 8); nullptr outside the range or for an unknown key.
// An equipment field by its save key without "equip_": "gb1", "tls", "gts" ...
int* equip_field(std::string_view key);
// An equipment field by robot and suffix ("b1" ... "b4", "l1" ... "l4", "a1", "bs", "ls", "as", "ts").
int* equip_field(int robot, std::string_view suffix);
// The ownership flag of robots 3 to 8 ("characters_peta" ...); GIGA and TERA have none.
int* character_field(int robot);
// A text field by name ("sequip_b1", "chirizuka_lullaby_a" ...).
std::string* text_field(std::string_view name);
// Text pickers for stored codes: an empty string where the code names nothing.
// The robots' texts are their rows' in state/robots.hpp.
const std::string& robot_name(int robot);
const std::string& body_name(int item); // 0 nothing fitted, 1 to 4
const std::string& leg_name(int item);
const std::string& body_description(int item);
const std::string& leg_description(int item);
const std::string& weapon_name(int robot, int arm); // arm 0 first, 1 second
const std::string& weapon_description(int robot, int arm);

} // namespace state
