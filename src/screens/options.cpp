// The options: every accepted click plays back_sound, sets its field, writes its one key of
// "options" at once, and (the language) rewrites every text in the same frame.
#include "screens/options.hpp"

#include "runtime/math.hpp"
#include "state/codes.hpp"
#include "state/master_controller.hpp"
#include "state/set_language.hpp"

namespace screens {

namespace {
using mc_t = state::master_controller;

// ---- the two level rows
struct LevelRow {
    const char* key;
    // Chooses which of the controller's levels the row works on, so one set_level serves both
    // music and sound effects.
    double mc_t::*field;
    bool music; // music: groups 0 and 2 over kMusicFadeMs; sound effects: group 1 at once
};
constexpr double kMusicFadeMs = 500;
const LevelRow kMusic{"music", &mc_t::options_music, true};
const LevelRow kSound{"sound", &mc_t::options_sound, false};

// The one path by which both the switches and the steps change a level. The controller's field
// keeps the level itself, from 0 to 1 on this screen, and only the audio groups get the gain that
// volume_gain makes of it.
void set_level(const LevelRow& row, double level)
{
    mc_t& m = state::mc();
    play_sound(kBackSound);
    m.*row.field = level;
    rt::Audio& a = rt::audio();
    const double gain = state::volume_gain(level);
    if (row.music) {
        // Both music groups are set, so the run's music follows the same level as the menu's
        // although it sits in a group of its own.
        a.set_group_gain(state::audio_group::kMenuMusic, gain, kMusicFadeMs);
        a.set_group_gain(state::audio_group::kRunMusic, gain, kMusicFadeMs);
    } else {
        a.set_group_gain(state::audio_group::kEffects, gain);
    }
    // Saves the level and not the gain: the steps compare the field with their own vol, so a
    // stored gain could match none of them.
    state::save_value("options", row.key, level);
}

// Points at the same LevelRow as the six steps of its row. Switch and steps therefore read and
// write one field and cannot disagree.
struct SwitchRow {
    const char* kind;
    const LevelRow* row;
};
const SwitchRow kSwitches[] = {{"options_music_switch", &kMusic}, {"options_sound_switch", &kSound}};

struct StepRow {
    const char* kind;
    const LevelRow* row;
    // The level a click on this step sets, and the level at which it is lit.
    double vol;
    const char* lit;
    const char* unlit;
};
// The order matters: register_options places entries 0 to 5 as the music row and 6 to 11 as the
// sound row, purely by index. A step added or moved here needs that loop changed too.
const StepRow kSteps[] = {
    {"options_music1", &kMusic, 0, "line_l_on", "line_l_off"},
    {"options_music2", &kMusic, 0.2, "line_m_on", "line_m_off"},
    {"options_music3", &kMusic, 0.4, "line_m_on", "line_m_off"},
    {"options_music4", &kMusic, 0.6, "line_m_on", "line_m_off"},
    {"options_music5", &kMusic, 0.8, "line_m_on", "line_m_off"},
    {"options_music6", &kMusic, 1, "line_r_on", "line_r_off"},
    {"options_sound1", &kSound, 0, "line_l_on", "line_l_off"},
    {"options_sound2", &kSound, 0.2, "line_m_on", "line_m_off"},
    {"options_sound3", &kSound, 0.4, "line_m_on", "line_m_off"},
    {"options_sound4", &kSound, 0.6, "line_m_on", "line_m_off"},
    {"options_sound5", &kSound, 0.8, "line_m_on", "line_m_off"},
    {"options_sound6", &kSound, 1, "line_r_on", "line_r_off"},
};

// ---- the choice switches: what each shows, when a click counts, what it sets
struct ChoiceRow {
    // One switch as data: "on" picks its picture, "acts" says whether a click counts, "set"
    // changes the controller. "key" and "field" name what is saved afterwards, so "field" must be
    // the one that "set" writes.
    const char* kind;
    bool (*on)(const mc_t&);
    bool (*acts)(const mc_t&);
    void (*set)(mc_t&);
    const char* key;
    int mc_t::*field;
    // True for the language rows, whose change affects the texts and not just this switch.
    bool relabels;
};
// Switches that exclude each other share a field, so setting one turns the other off with no
// message between them. Standard counts every value but 1 as its own, so exactly one of standard
// and mirror is on. The show switch stands alone: it accepts every click and flips between 0 and
// 1.
const ChoiceRow kChoices[] = {
    {"options_language_english", [](const mc_t& m) { return m.options_language == state::kEnglish; },
     [](const mc_t& m) { return m.options_language != state::kEnglish; },
     [](mc_t& m) { m.options_language = state::kEnglish; }, "language", &mc_t::options_language, true},
    {"options_language_portuguese", [](const mc_t& m) { return m.options_language == state::kPortuguese; },
     [](const mc_t& m) { return m.options_language != state::kPortuguese; },
     [](mc_t& m) { m.options_language = state::kPortuguese; }, "language", &mc_t::options_language, true},
    {"options_mobile_standard", [](const mc_t& m) { return m.options_cont_mobile != 1; },
     [](const mc_t& m) { return m.options_cont_mobile == 1; }, [](mc_t& m) { m.options_cont_mobile = 0; },
     "cont_mobile", &mc_t::options_cont_mobile, false},
    {"options_mobile_mirror", [](const mc_t& m) { return m.options_cont_mobile == 1; },
     [](const mc_t& m) { return m.options_cont_mobile != 1; }, [](mc_t& m) { m.options_cont_mobile = 1; },
     "cont_mobile", &mc_t::options_cont_mobile, false},
    {"options_mobile_show", [](const mc_t& m) { return m.options_cont_show == 1; },
     [](const mc_t&) { return true; },
     [](mc_t& m) { m.options_cont_show = m.options_cont_show == 1 ? 0 : 1; }, "cont_show",
     &mc_t::options_cont_show, false},
};

// ---- labels and layout
struct Label {
    std::string mc_t::*text;
    const char* control;
};
// Each label hangs on a control by name, a level row's on its first step, so moving a control in
// the room takes its label along.
const Label kLabels[] = {
    {&mc_t::soptions_music, "options_music1"},
    {&mc_t::soptions_sound, "options_sound1"},
    {&mc_t::soptions_lan_english_us, "options_language_english"},
    {&mc_t::soptions_lan_portuguese_br, "options_language_portuguese"},
    {&mc_t::soptions_mobile_standard, "options_mobile_standard"},
    {&mc_t::soptions_mobile_mirror, "options_mobile_mirror"},
    {&mc_t::soptions_mobile_show, "options_mobile_show"},
};
constexpr double kLabelDx = -8, kLabelDy = 8;

constexpr double kColumnX = 232;  // every control's left edge; the labels end 8 px before it
constexpr double kStepW = 24;     // a volume step's width
constexpr double kSwitchGap = 16; // between a row's last step and its switch
constexpr double kMusicY = 36, kSoundY = 68;
// Paired with kChoices by index: the languages at 116 and 140, then a wider gap, then the three
// mobile switches from 188. Both arrays need the same length.
constexpr double kChoiceY[] = {116, 140, 188, 212, 236};
} // namespace

// ---------------------------------------------------------------- labels

void options_parent::on_draw()
{
    const mc_t& m = state::mc();
    for (const Label& l : kLabels)
        if (const rt::Kind* k = rt::world().kind(l.control))
            if (const rt::Instance* c = rt::world().first(*k))
                label_text(c->x + kLabelDx, c->y + kLabelDy, m.*l.text, rt::Align::right);
}

// ---------------------------------------------------------------- level switches

void options_level_switch::on_step()
{
    const SwitchRow* r = kind->data_as<SwitchRow>();
    if (!r) return;
    // Polled every step instead of being told, so a click on one of the row's steps changes the
    // switch as well. A level of 0.2 already shows as on.
    set_image(rt::gt(state::mc().*r->row->field, 0) ? "switch_on" : "switch_off");
}

// The level left behind is not remembered: from 0.4 one click gives 0 and the next gives 1, not
// 0.4 again.
void options_level_switch::on_press()
{
    const SwitchRow* r = kind->data_as<SwitchRow>();
    if (!r) return;
    // Off sets full; on, at any level, sets off.
    set_level(*r->row, rt::gt(state::mc().*r->row->field, 0) ? 0 : 1);
}

// ---------------------------------------------------------------- level steps

void options_step::on_create()
{
    menu_button::on_create();
    // A kind without a row, such as the plain options_step, keeps the default 0.
    if (const StepRow* r = kind->data_as<StepRow>()) vol = r->vol;
}

void options_step::on_step()
{
    const StepRow* r = kind->data_as<StepRow>();
    if (!r) return;
    // Read from the field at every step, so the light moves by itself when another step or the
    // switch sets the level: switching on writes 1 and lights the sixth step.
    set_image(rt::eq(state::mc().*r->row->field, vol) ? r->lit : r->unlit);
}

bool options_step::accepts_click()
{
    const StepRow* r = kind->data_as<StepRow>();
    // The opposite of the lit test in on_step. Clicking the lit step therefore plays no sound,
    // restarts no fade and writes nothing.
    return r && !rt::eq(state::mc().*r->row->field, vol);
}

void options_step::on_press()
{
    if (const StepRow* r = kind->data_as<StepRow>()) set_level(*r->row, vol);
}

void options_step::fields(rt::Fields& f)
{
    menu_button::fields(f);
    f.field("vol", vol);
}

// ---------------------------------------------------------------- choices

void options_choice::on_step()
{
    const ChoiceRow* r = kind->data_as<ChoiceRow>();
    if (!r) return;
    set_image(r->on(state::mc()) ? "switch_on" : "switch_off");
}

bool options_choice::accepts_click()
{
    const ChoiceRow* r = kind->data_as<ChoiceRow>();
    // For the paired switches "acts" is the reverse of "on", so the chosen one ignores clicks. A
    // kind without a row refuses them all.
    return r && r->acts(state::mc());
}

void options_choice::on_press()
{
    // Not tested for null here: this relies on accepts_click having turned away a kind without a
    // row.
    const ChoiceRow* r = kind->data_as<ChoiceRow>();
    mc_t& m = state::mc();
    play_sound(kBackSound);
    r->set(m);
    // Must follow "set", since the value is read back from the field: with cont_show at 1, "set"
    // makes it 0 and 0 is what gets saved.
    state::save_value("options", r->key, m.*r->field);
    // Every text is rewritten at once, so this frame already draws the new language.
    if (r->relabels) rt::world().create<state::set_language>(0, 0);
}

// ---------------------------------------------------------------- registration

void register_options(rt::World& w)
{
    w.add<options_parent>({.name = "options_parent", .depth = state::depth::kMenuLabels});
    // The plain kind carries no row; it is the parent named by the row kinds below. This is why
    // the handlers check what data_as returns.
    w.add<options_level_switch>({.name = "options_level_switch", .image = "switch_on"});
    for (const SwitchRow& r : kSwitches)
        w.add_data<options_level_switch>(
            {.name = r.kind, .image = "switch_on", .parent = "options_level_switch"}, r);
    w.add<options_step>({.name = "options_step", .image = "line_m_off"});
    for (const StepRow& r : kSteps)
        w.add_data<options_step>({.name = r.kind, .image = r.unlit, .parent = "options_step"}, r);
    w.add<options_choice>({.name = "options_choice", .image = "switch_off"});
    for (const ChoiceRow& r : kChoices)
        w.add_data<options_choice>({.name = r.kind, .image = "switch_off", .parent = "options_choice"}, r);

    rt::Room* room = w.room("options_room");
    if (!room) return;
    room->place("options_parent", 0, 0);
    // Both rows share their columns: step i stands at 232 + 24 * i, from 232 to 352.
    for (int i = 0; i < 6; ++i) {
        room->place(kSteps[i].kind, kColumnX + i * kStepW, kMusicY);
        room->place(kSteps[6 + i].kind, kColumnX + i * kStepW, kSoundY);
    }
    // Clears all six steps and the gap: 232 + 144 + 16 = 392.
    const double switch_x = kColumnX + 6 * kStepW + kSwitchGap;
    room->place("options_music_switch", switch_x, kMusicY);
    room->place("options_sound_switch", switch_x, kSoundY);
    for (size_t i = 0; i < std::size(kChoices); ++i) room->place(kChoices[i].kind, kColumnX, kChoiceY[i]);
}

} // namespace screens
