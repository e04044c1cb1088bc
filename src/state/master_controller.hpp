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
// Robots 1 to 8 carry these letters in equipment names: g t p z d k e y.
inline constexpr std::string_view kRobotLetters = "gtpzdkey";
inline constexpr int kRobots = kRobotCount;
inline constexpr int kVolumeSteps = 5; // the master volume moves in fifths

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
    int equip_gb1 = 0, equip_gb2 = 0, equip_gb3 = 0, equip_gb4 = 0, equip_gl1 = 1, equip_gl2 = 0,
        equip_gl3 = 0, equip_gl4 = 0, equip_ga1 = 0, equip_gbs = 0, equip_gls = 1, equip_gas = 0; // GIGA
    int equip_tb1 = 0, equip_tb2 = 0, equip_tb3 = 0, equip_tb4 = 0, equip_tl1 = 0, equip_tl2 = 1,
        equip_tl3 = 0, equip_tl4 = 0, equip_ta1 = 0, equip_tbs = 0, equip_tls = 2, equip_tas = 0; // TERA
    int equip_pb1 = 0, equip_pb2 = 0, equip_pb3 = 0, equip_pb4 = 0, equip_pl1 = 0, equip_pl2 = 0,
        equip_pl3 = 0, equip_pl4 = 0, equip_pa1 = 0, equip_pbs = 0, equip_pls = 0, equip_pas = 0; // PETA
    int equip_zb1 = 0, equip_zb2 = 0, equip_zb3 = 0, equip_zb4 = 0, equip_zl1 = 0, equip_zl2 = 0,
        equip_zl3 = 0, equip_zl4 = 0, equip_za1 = 0, equip_zbs = 0, equip_zls = 0, equip_zas = 0; // ZETTA
    int equip_db1 = 0, equip_db2 = 0, equip_db3 = 0, equip_db4 = 0, equip_dl1 = 0, equip_dl2 = 0,
        equip_dl3 = 0, equip_dl4 = 0, equip_da1 = 0, equip_dbs = 0, equip_dls = 0, equip_das = 0; // DECA
    int equip_kb1 = 0, equip_kb2 = 0, equip_kb3 = 0, equip_kb4 = 0, equip_kl1 = 0, equip_kl2 = 0,
        equip_kl3 = 0, equip_kl4 = 0, equip_ka1 = 0, equip_kbs = 0, equip_kls = 0, equip_kas = 0; // KILO
    int equip_eb1 = 0, equip_eb2 = 0, equip_eb3 = 0, equip_eb4 = 0, equip_el1 = 0, equip_el2 = 0,
        equip_el3 = 0, equip_el4 = 0, equip_ea1 = 0, equip_ebs = 0, equip_els = 0, equip_eas = 0; // EXA
    int equip_yb1 = 0, equip_yb2 = 0, equip_yb3 = 0, equip_yb4 = 0, equip_yl1 = 0, equip_yl2 = 0,
        equip_yl3 = 0, equip_yl4 = 0, equip_ya1 = 0, equip_ybs = 0, equip_yls = 0, equip_yas = 0; // YOTTA
    int equip_gts = 0, equip_tts = 0; // equipment tutorials done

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
    std::string chirizuka_lullaby_a, chirizuka_lullaby_b, chirizuka_lullaby_c, chirizuka_lullaby_d,
        chirizuka_lullaby_e, chirizuka_lullaby_f;

    void on_create() override;
    void on_key_pressed() override;
    void on_key_held() override;
    void fields(rt::Fields& f) override;

    // The stored codes, typed where they are read.
    bool desktop() const { return settings_platform == static_cast<int>(Platform::desktop); }
    bool mobile() const { return settings_platform == static_cast<int>(Platform::mobile); }
    Robot robot() const { return static_cast<Robot>(player); }
    Body body() const { return static_cast<Body>(equip_body); }
    Leg leg() const { return static_cast<Leg>(equip_leg); }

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
const std::string& robot_name(int robot);           // schar_a .. schar_h
const std::string& body_name(int item);             // 0 sequip_0, 1..4 sequip_b1..b4
const std::string& leg_name(int item);              // 0 sequip_0, 1..4 sequip_l1..l4
const std::string& weapon_name(int robot, int arm); // arm 0 first, 1 second

} // namespace state
