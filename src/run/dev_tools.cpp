/*
 * Supplies the piece names that the level markers place and the on-screen tools that steer a
 * developer run. The tester's buttons and keys change the marker's lvl, and its step passes that
 * value to tester_piece to get the next piece. The switches write straight into the master
 * controller's dev and jump fields and pick their images from the same fields. Classes shared by
 * several kinds read their differences from the data row that register_dev_tools attaches to each
 * kind.
 */
#include "run/dev_tools.hpp"

#include "art/fonts.hpp"
#include "art/names.hpp"
#include "run/director.hpp"
#include "runtime/engine.hpp"
#include "state/links.hpp"
#include "state/master_controller.hpp"
#include "state/run_flow.hpp"

#include "state/codes.hpp"
#include <array>
#include <memory>
#include <string>

namespace run {

namespace {

constexpr double kFullLife = 42; // the tester heals to exactly this, above a battery's rise too
constexpr rt::Color kLabelColor = rt::rgb(128, 0, 255);
constexpr double kLabelDx = 16, kLabelDy = 48;
constexpr rt::Color kReadoutShadow = rt::rgb(70, 112, 134);

constexpr const char* kTesterArenas[] = {"lvl_z_wanyudo",  "lvl_z_oni_tank", "lvl_z_mokumokuren",
                                         "lvl_z_tanuki",   "lvl_z_kappa",    "lvl_z_yamajiji",
                                         "lvl_z_jorogumo", "lvl_z_kirin",    "lvl_z_menreiki"}; // -3 .. -11
constexpr const char* kLegacyArenas[] = {"", "lvl_z_oni_tank", "lvl_z_mokumokuren", "lvl_z_tanuki",
                                         "lvl_z_kappa"}; // by boss 0..4
constexpr const char* kLifts[] = {"lvl_y01", "lvl_y02"};
constexpr int kRegularPieces = 82;
// Bounds both the legacy draw, which picks 0..49, and the regular pieces that get a label.
constexpr int kLegacyRegularPieces = 50;

// "lvl_b01" .. "lvl_b82", made once.
const std::array<std::string, kRegularPieces>& regular_names()
{
    // The array lives until the program ends, so the lookups below can hand out views into its
    // strings.
    static const auto names = [] {
        std::array<std::string, kRegularPieces> n;
        for (int i = 0; i < kRegularPieces; ++i) {
            // Numbers below ten are padded: i = 8 gives "lvl_b09", i = 9 gives "lvl_b10".
            std::string num = std::to_string(i + 1);
            n[i] = "lvl_b" + std::string(num.size() < 2 ? "0" : "") + num;
        }
        return n;
    }();
    return names;
}

struct Label {
    std::string kind, text;
};
// The labelled kinds in drawing order: the opening piece, the first fifty regular pieces, the
// lifts and five arenas. The later pieces and arenas carry none.
const std::vector<Label>& labels()
{
    static const auto table = [] {
        std::vector<Label> t{{"lvl_a01", "A-01"}};
        for (int i = 0; i < kLegacyRegularPieces; ++i)
            t.push_back({regular_names()[i], "B-" + regular_names()[i].substr(5)});
        // Skipping five characters leaves the number, so "lvl_y01" is labelled "Y-01".
        for (const char* k : {"lvl_y01", "lvl_y02"}) t.push_back({k, std::string("Y-") + (k + 5)});
        t.push_back({"lvl_z_wanyudo", "Z-Wanyudo"});
        t.push_back({"lvl_z_oni_tank", "Z-OniTank"});
        t.push_back({"lvl_z_mokumokuren", "Z-Mokumokuren"});
        t.push_back({"lvl_z_tanuki", "Z-Tanuki"});
        t.push_back({"lvl_z_kappa", "Z-Kappa"});
        return t;
    }();
    return table;
}

struct StepDef {
    int step;
    rt::Key key;
};

enum class DevField { dev, jump };
struct SwitchDef {
    DevField field;
    int value;       // the mode this switch selects; dev toggles
    rt::Color tint;  // white for none
    const char* on;  // image while selected
    const char* off; // image otherwise
};

// The two jump rows share one field, so at most one of them is selected at a time.
constexpr SwitchDef kSwitches[] = {
    {DevField::dev, 1, rt::kWhite, "switch_on", "switch_off"},
    {DevField::jump, 1, rt::rgb(255, 255, 0), "dev_1", "dev_0"},
    {DevField::jump, 2, rt::rgb(0, 0, 255), "dev_1", "dev_0"},
};
// Paired with kSwitches by index; register_dev_tools walks both, so a new row needs a name at the
// same place.
constexpr const char* kSwitchKinds[] = {"select_dev", "select_jump1", "select_jump2"};

// Looks only at the first marker and gives null when that one is not the tester, which leaves the
// step buttons without effect.
lvl_marker* tester()
{
    lvl_marker* m = rt::world().first<lvl_marker>();
    return m && m->is(MarkerRole::tester) ? m : nullptr;
}

} // namespace

std::string_view tester_piece(int value)
{
    // Negative values are turned into array indexes: -2 gives kLifts[1], -3 gives kTesterArenas[0]
    // and -11 the last, index 8. The buttons can step lvl past either end; the empty name then
    // makes place_if_free place nothing.
    if (value >= 0 && value < kRegularPieces) return regular_names()[value];
    if (value == -1 || value == -2) return kLifts[-value - 1];
    if (value <= -3 && value >= -11) return kTesterArenas[-value - 3];
    return {};
}

std::string_view legacy_arena(int boss)
{
    return boss >= 0 && boss <= 4 ? kLegacyArenas[boss] : "";
}

std::string_view legacy_lift(int trans)
{
    return trans == 0 || trans == 1 ? kLifts[trans] : "";
}

std::string_view legacy_regular(int lvl)
{
    // The explicit string_view matters: with a plain string on one side and "" on the other, the
    // expression would make a temporary string and the returned view would dangle.
    return lvl >= 0 && lvl < kLegacyRegularPieces ? std::string_view(regular_names()[lvl]) : "";
}

void create_dev_tools()
{
    rt::World& w = rt::world();
    w.create<heart>(0, 0);
    w.create("plus_button", 456, 24); // two rows of one class
    w.create("minus_button", 496, 24);
    w.create<draw_number>(0, 0);
    w.create<draw_lvl_number>(0, 0);
}

void heal_robots()
{
    // The robots sit a layer up: reached by name, healed through their own member.
    state::each_of("giga", [](rt::Instance& r) {
        // Life is set, not added to, so repeated calls change nothing more; an instance without
        // the Mended interface is skipped.
        if (auto* life = dynamic_cast<state::Mended*>(&r)) life->mended_value() = kFullLife;
    });
}

void step_button::on_click()
{
    if (lvl_marker* m = tester()) m->lvl += kind->data_as<StepDef>()->step;
}

void step_button::on_key_pressed()
{
    const StepDef* d = kind->data_as<StepDef>();
    // Both buttons share this handler, so each tests its own key from its data row.
    if (rt::input().pressed(d->key))
        if (lvl_marker* m = tester()) m->lvl += d->step;
}

void draw_number::on_draw()
{
    rt::World& w = rt::world();
    const rt::TextStyle style{.font = rt::assets().font_id(art::fonts::kDevLabel), .color = kLabelColor};
    for (const Label& l : labels()) {
        const rt::Kind* k = w.kind(l.kind);
        // The first instance is the oldest alive: two copies carry one label, on the older.
        if (rt::Instance* i = k ? w.first(*k) : nullptr)
            rt::draw().text(i->x + kLabelDx, i->y + kLabelDy, l.text, style);
    }
}

void draw_lvl_number::on_draw()
{
    // Reads the first marker whatever its role, unlike the step buttons.
    const lvl_marker* m = rt::world().first<lvl_marker>();
    if (!m) return;
    // Shown one higher than stored, to match the piece names: lvl 0 places lvl_b01 and reads 1,
    // while the tanuki arena, -6, reads -5.
    const std::string text = std::to_string(m->lvl + 1);
    const int font = rt::assets().font_id(art::fonts::kDigits);
    // The shadow goes first, one pixel right and down, so the white digits cover it.
    rt::draw().text(113, 241, text, {.font = font, .color = kReadoutShadow, .align = rt::Align::right});
    rt::draw().text(112, 240, text, {.font = font, .color = rt::kWhite, .align = rt::Align::right});
}

namespace {
const SwitchDef& def_of(const dev_switch& s)
{
    return *s.kind->data_as<SwitchDef>();
}
// Returns a reference into the controller itself, so a click's assignment takes effect there
// directly.
int& field_of(DevField f)
{
    state::master_controller& m = state::mc();
    return f == DevField::dev ? m.dev : m.jump;
}
} // namespace

void dev_switch::on_create()
{
    blend = def_of(*this).tint;
}

void dev_switch::on_click()
{
    const SwitchDef& d = def_of(*this);
    int& v = field_of(d.field);
    // Clicking the selected switch clears the field to 0; clicking another takes over. With jump
    // at 1, the value 2 switch makes it 2, and a second click makes it 0.
    v = v == d.value ? 0 : d.value;
}

void dev_switch::on_step()
{
    const SwitchDef& d = def_of(*this);
    // Checked every step because a click on the other jump switch can deselect this one.
    set_image(field_of(d.field) == d.value ? d.on : d.off);
}

void a_button_test::on_step()
{
    // The kind's default image: only tests created later show it.
    const rt::Input& in = rt::input();
    // With the button neither held nor just released, the default stays as last set.
    if (in.held(rt::PadButton::face1))
        rt::world().set_default_image(*kind, art::names::kButtonTestHeld);
    else if (in.released(rt::PadButton::face1))
        rt::world().set_default_image(*kind, art::names::kButtonTestReleased);
}

void b_button_test::on_step()
{
    if (rt::input().pressed(rt::PadButton::face2)) rt::audio().play("shot_hit_sound");
}

void register_dev_tools(rt::World& w)
{
    static constexpr StepDef kPlus{1, rt::Key::page_up}, kMinus{-1, rt::Key::page_down};
    w.add<heart>({.name = "heart", .image = "heart", .depth = state::depth::kDevTools});
    w.add_data<step_button>({.name = "plus_button", .image = "plus_button", .depth = state::depth::kDevTools},
                            kPlus);
    w.add_data<step_button>(
        {.name = "minus_button", .image = "minus_button", .depth = state::depth::kDevTools}, kMinus);
    w.add<draw_number>({.name = "draw_number", .depth = state::depth::kDevTools});
    w.add<draw_lvl_number>({.name = "draw_lvl_number", .depth = state::depth::kDevTools});
    // Each kind starts with its off image; the first on_step corrects it if its mode is already
    // selected.
    for (size_t i = 0; i < std::size(kSwitches); ++i)
        w.add_data<dev_switch>({.name = kSwitchKinds[i], .image = kSwitches[i].off}, kSwitches[i]);
    w.add<a_button_test>({.name = "a_button_test", .image = art::names::kButtonTestReleased});
    w.add<b_button_test>({.name = "b_button_test", .image = "b_button_test"});
}

} // namespace run
