#include "state/master_controller.hpp"

#include "runtime/engine.hpp"
#include "state/robots.hpp"
#include "state/set_language.hpp"
#include "state/texts.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace state {

namespace {
using mc_t = master_controller;
using IntField = int mc_t::*;

constexpr double kMusicRampMs = 500; // the run music group eases in at start

struct IntKey {
    const char* section;
    const char* key;
    const char* name; // the field's name
    IntField field;
};

// In the order they are read at start.
const IntKey kOptionKeys[] = {
    {"options", "language", "options_language", &mc_t::options_language},
    {"options", "cont_mobile", "options_cont_mobile", &mc_t::options_cont_mobile},
    {"options", "cont_show", "options_cont_show", &mc_t::options_cont_show},
};

// A loadout's parts by their key's ending, in the order the file lists them.
struct Part {
    const char* suffix;
    int Loadout::*field;
    bool fitted; // the fitted-item keys, which SELECT! writes all at once
};
constexpr Part kParts[] = {
    {"b1", &Loadout::b1, false}, {"b2", &Loadout::b2, false}, {"b3", &Loadout::b3, false},
    {"b4", &Loadout::b4, false}, {"l1", &Loadout::l1, false}, {"l2", &Loadout::l2, false},
    {"l3", &Loadout::l3, false}, {"l4", &Loadout::l4, false}, {"a1", &Loadout::a1, false},
    {"bs", &Loadout::bs, true},  {"ls", &Loadout::ls, true},  {"as", &Loadout::as, true},
};
constexpr Part kTutorial{"ts", &Loadout::ts, false};
constexpr int kTutorialRobots = 2; // GIGA and TERA

struct EquipKey {
    std::string key;  // "gb1"
    std::string name; // "equip_gb1"
    int robot;        // 0 to 7
    Part part;
    int& in(master_controller& m) const { return m.loadouts[robot].*part.field; }
    int in(const master_controller& m) const { return m.loadouts[robot].*part.field; }
};

// Robot by robot; each tutorial flag right after its robot's weapon choice.
const std::vector<EquipKey>& equipment_keys()
{
    static const std::vector<EquipKey> keys = [] {
        std::vector<EquipKey> out;
        for (int r = 0; r < kRobots; ++r) {
            auto add = [&](const Part& p) {
                const std::string key = kRobotTable[r].letter + std::string(p.suffix);
                out.push_back({key, "equip_" + key, r, p});
            };
            for (const Part& p : kParts) add(p);
            if (r < kTutorialRobots) add(kTutorial);
        }
        return out;
    }();
    return keys;
}

const std::string kPasscodeKey(kPromoPasscode);
const std::string kPasscodeField = "passcode_" + kPasscodeKey;

// Stored numbers are outside input: a value no integer can hold reads as the default.
int whole(double v, int fallback)
{
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) return fallback;
    return static_cast<int>(v);
}

const master_controller& defaults()
{
    static const master_controller d{};
    return d;
}

void read_int(rt::IniStore& ini, const IntKey& k, master_controller& m)
{
    const int fallback = defaults().*k.field;
    m.*k.field = whole(ini.read(k.section, k.key, fallback), fallback);
}

void read_save_file(master_controller& m)
{
    rt::IniStore& ini = rt::ini();
    ini.open(kSaveFile);
    m.account_mon = stored_whole(ini.read("account", "mon", 0), 0);
    m.options_music = ini.read("options", "music", defaults().options_music);
    m.options_sound = ini.read("options", "sound", defaults().options_sound);
    for (const IntKey& k : kOptionKeys) read_int(ini, k, m);
    for (const RobotFacts& r : kRobotTable)
        if (r.owned) {
            const int fallback = defaults().*r.owned;
            m.*r.owned = whole(ini.read("characters", r.owned_key, fallback), fallback);
        }
    for (const EquipKey& k : equipment_keys()) {
        const int fallback = k.in(defaults());
        k.in(m) = whole(ini.read("equipment", k.key, fallback), fallback);
    }
    m.passcode_212211022112120221122112201212211221 = whole(
        ini.read("passcodes", kPasscodeKey, 0), defaults().passcode_212211022112120221122112201212211221);
    ini.close();
}

const std::string kEmpty;

} // namespace

// ---------------------------------------------------------------- the state object

master_controller* mc_if_present()
{
    return rt::world().first<master_controller>();
}

master_controller& mc()
{
    if (auto* m = mc_if_present()) return *m;
    throw std::logic_error("master_controller asked for before start-up");
}

void master_controller::on_create()
{
    version = "1.0.5";
    if (rt::sys().time_seed != 0) rt::rng().seed_with(rt::sys().time_seed);

    settings_platform =
        static_cast<int>(rt::sys().platform == rt::Platform::mobile ? Platform::mobile : Platform::desktop);

    cost_unlockcharacter = 2500;
    cost_unlockequipbody1 = 500;
    cost_unlockequipleg1 = 200;
    cost_unlockequiparm1 = 5000;
    bonus_easy = 120;
    bonus_med = 300;
    bonus_diff = 800;

    read_save_file(*this);

    texts::write(*this, texts::startup_english(), desktop());

    rt::Audio& audio = rt::audio();
    audio.load_group(audio_group::kEffects);
    audio.set_group_gain(audio_group::kMenuMusic, volume_gain(options_music));
    audio.set_group_gain(audio_group::kRunMusic, volume_gain(options_music), kMusicRampMs);
    audio.set_group_gain(audio_group::kEffects, volume_gain(options_sound));
    set_volume_step(kVolumeSteps);

    reset_run();
    text_line = 160;
    text_space = 12;

    // Last, so its texts replace the start-up wording before anything else runs.
    rt::world().create<set_language>(0, 0);
}

void master_controller::reset_run()
{
    leave_run();
    runner_difficulty = dev = jump = float_time = 0;
    equip_body = equip_arm = equip_leg = 0;
    damage_x = 1;
}

void master_controller::leave_run()
{
    player = runner_lvl = 0;
    restart_run();
}

void master_controller::on_key_held()
{
    // Ends in the first frame the key is down, on every screen.
    if (rt::input().held(rt::Key::del)) rt::world().end_program();
}

void master_controller::on_key_pressed()
{
    const rt::Input& in = rt::input();
    if (in.pressed(rt::Key::f10)) rt::engine().toggle_fullscreen();
    if (in.pressed(rt::Key::d9)) set_volume_step(vol_step > 0 ? vol_step - 1 : vol_step);
    if (in.pressed(rt::Key::d0)) set_volume_step(vol_step < kVolumeSteps ? vol_step + 1 : vol_step);
}

void master_controller::set_volume_step(int step)
{
    vol_step = step < 0 ? 0 : step > kVolumeSteps ? kVolumeSteps : step;
    vol = static_cast<double>(vol_step) / kVolumeSteps;
    rt::audio().set_master(vol);
}

void master_controller::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("settings_platform", settings_platform);
    f.field("vol", vol);
    f.field("vol_step", vol_step);
    f.field("options_music", options_music);
    f.field("options_sound", options_sound);
    for (const IntKey& k : kOptionKeys) f.field(k.name, this->*k.field);
    f.field("version", version);
    f.field("cost_unlockcharacter", cost_unlockcharacter);
    f.field("cost_unlockequipbody1", cost_unlockequipbody1);
    f.field("cost_unlockequipleg1", cost_unlockequipleg1);
    f.field("cost_unlockequiparm1", cost_unlockequiparm1);
    f.field("bonus_easy", bonus_easy);
    f.field("bonus_med", bonus_med);
    f.field("bonus_diff", bonus_diff);
    f.field("text_line", text_line);
    f.field("text_space", text_space);
    f.field("account_mon", account_mon);
    f.field("account_continues", account_continues);
    f.field(kPasscodeField, passcode_212211022112120221122112201212211221);
    for (const RobotFacts& r : kRobotTable)
        if (r.owned) f.field(std::string("characters_") + r.owned_key, this->*r.owned);
    for (const EquipKey& k : equipment_keys()) f.field(k.name, k.in(*this));
    f.field("player", player);
    f.field("runner_lvl", runner_lvl);
    f.field("runner_difficulty", runner_difficulty);
    f.field("equip_body", equip_body);
    f.field("equip_leg", equip_leg);
    f.field("equip_arm", equip_arm);
    f.field("damage_x", damage_x);
    f.field("float_time", float_time);
    f.field("jump", jump);
    f.field("dev", dev);
    for (const texts::Named& t : texts::all()) f.field(t.name, this->*t.field);
}

// ---------------------------------------------------------------- the save file

void save_value(std::string_view section, std::string_view key, double value)
{
    rt::IniStore& ini = rt::ini();
    ini.open(kSaveFile);
    ini.write(section, key, value);
    ini.close();
}

void save_mon()
{
    save_value("account", "mon", static_cast<double>(mc().account_mon));
}

void save_account()
{
    const master_controller& m = mc();
    save_values({{"account", "mon", static_cast<double>(m.account_mon)},
                 {"account", "continues", static_cast<double>(m.account_continues)}});
}

void save_loadouts()
{
    const master_controller& m = mc();
    std::vector<rt::IniStore::Entry> entries;
    for (const EquipKey& k : equipment_keys())
        if (k.part.fitted) entries.push_back({"equipment", k.key, static_cast<double>(k.in(m))});
    rt::ini().write_all(kSaveFile, entries);
}

void save_values(std::initializer_list<rt::IniStore::Entry> entries)
{
    rt::ini().write_all(kSaveFile, entries);
}

int64_t coin_sum(int64_t a, int64_t b)
{
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kMaxCoins : -kMaxCoins;
    return std::clamp(sum, -kMaxCoins, kMaxCoins);
}

void add_coins(int64_t amount)
{
    master_controller& m = mc();
    m.account_mon = coin_sum(m.account_mon, amount);
}

double volume_gain(double stored)
{
    return stored < 0 ? 0 : stored > 1 ? 1 : stored;
}

int64_t stored_whole(double v, int64_t fallback)
{
    if (!(v >= -0x1p63 && v < 0x1p63)) return fallback;
    return static_cast<int64_t>(v);
}

double load_value(std::string_view section, std::string_view key, double fallback)
{
    rt::IniStore& ini = rt::ini();
    ini.open(kSaveFile);
    const double v = ini.read(section, key, fallback);
    ini.close();
    return v;
}

// ---------------------------------------------------------------- checked lookups

int* equip_field(std::string_view key)
{
    master_controller* m = mc_if_present();
    if (!m) return nullptr;
    for (const EquipKey& k : equipment_keys())
        if (key == k.key) return &k.in(*m);
    return nullptr;
}

int* equip_field(int robot, std::string_view suffix)
{
    const RobotFacts* r = robot_facts(robot);
    if (!r) return nullptr;
    std::string key(1, r->letter);
    key += suffix;
    return equip_field(key);
}

int* character_field(int robot)
{
    master_controller* m = mc_if_present();
    const RobotFacts* r = robot_facts(robot);
    if (!m || !r || !r->owned) return nullptr;
    return &(m->*r->owned);
}

std::string* text_field(std::string_view name)
{
    master_controller* m = mc_if_present();
    if (!m) return nullptr;
    for (const texts::Named& t : texts::all())
        if (t.name == name) return &(m->*t.field);
    return nullptr;
}

namespace {
const std::string& text_of(RobotFacts::Text text)
{
    const master_controller* m = mc_if_present();
    return m && text ? m->*text : kEmpty;
}
} // namespace

const std::string& robot_name(int robot)
{
    const RobotFacts* r = robot_facts(robot);
    return r ? text_of(r->name) : kEmpty;
}

namespace {
// Items 0 (nothing fitted) to 4 of the body and leg lists.
constexpr RobotFacts::Text kBodyNames[] = {&mc_t::sequip_0, &mc_t::sequip_b1, &mc_t::sequip_b2,
                                           &mc_t::sequip_b3, &mc_t::sequip_b4};
constexpr RobotFacts::Text kLegNames[] = {&mc_t::sequip_0, &mc_t::sequip_l1, &mc_t::sequip_l2,
                                          &mc_t::sequip_l3, &mc_t::sequip_l4};
constexpr RobotFacts::Text kBodyDescriptions[] = {&mc_t::sequip_b0_desc, &mc_t::sequip_b1_desc,
                                                  &mc_t::sequip_b2_desc, &mc_t::sequip_b3_desc,
                                                  &mc_t::sequip_b4_desc};
constexpr RobotFacts::Text kLegDescriptions[] = {&mc_t::sequip_l0_desc, &mc_t::sequip_l1_desc,
                                                 &mc_t::sequip_l2_desc, &mc_t::sequip_l3_desc,
                                                 &mc_t::sequip_l4_desc};

const std::string& item_text(const RobotFacts::Text (&texts)[5], int item)
{
    return item >= 0 && item <= 4 ? text_of(texts[item]) : kEmpty;
}
} // namespace

const std::string& body_name(int item)
{
    return item_text(kBodyNames, item);
}

const std::string& leg_name(int item)
{
    return item_text(kLegNames, item);
}

const std::string& body_description(int item)
{
    return item_text(kBodyDescriptions, item);
}

const std::string& leg_description(int item)
{
    return item_text(kLegDescriptions, item);
}

const std::string& weapon_name(int robot, int arm)
{
    const RobotFacts* r = robot_facts(robot);
    if (!r || arm < 0 || arm > 1) return kEmpty;
    return text_of(r->weapon[arm]);
}

const std::string& weapon_description(int robot, int arm)
{
    const RobotFacts* r = robot_facts(robot);
    if (!r || arm < 0 || arm > 1) return kEmpty;
    return text_of(r->weapon_description[arm]);
}

} // namespace state
