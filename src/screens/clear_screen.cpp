// The clear screen: the bonus of the difficulty is shown at once and paid in the 30th frame;
// OK before then leaves without it.
#include "screens/clear_screen.hpp"

#include "art/fonts.hpp"
#include "art/names.hpp"
#include "state/codes.hpp"
#include "state/links.hpp"
#include "state/master_controller.hpp"
#include "state/run_flow.hpp"

namespace screens {

namespace {
// Runs the screen after a finished run with one controller that holds the state and draws all the
// text, plus an invisible block whose position the heading follows. On creation the controller
// copies the level name, difficulty name and bonus out of the master controller, then leaves the
// run, so later frames use its own copies. Its step counts frames up to the payout, which sets a
// flag on the block to make the heading pop.
constexpr const char* kTheme = "clear_theme";
constexpr int kPayoutFrame = 30;
constexpr int kBurstCoins = 5;
constexpr double kBurstX = 312, kBurstY = 156;
constexpr double kLevelX = 264, kLevelY = 136;
constexpr double kBonusLabelX = 260, kBonusValueX = 274, kBonusCoinX = 308, kBonusY = 152;
constexpr double kBlockStartX = 696, kBlockRestX = 260, kBlockY = 64;
constexpr double kArrivedX = 264;
constexpr int kPopFrames = 2;
constexpr double kOkX = 220, kOkY = 200;

struct Bonus {
    // Pointers to members, so a row names where its text and amount live and both are read when
    // the screen is created.
    std::string state::master_controller::*name;
    int state::master_controller::*coins;
};
// By runner_difficulty 1 to 3; an endless run never ends here.
const Bonus kBonuses[] = {
    {&state::master_controller::sdif_a, &state::master_controller::bonus_easy},
    {&state::master_controller::sdif_b, &state::master_controller::bonus_med},
    {&state::master_controller::sdif_c, &state::master_controller::bonus_diff},
};
} // namespace

void clear_controller::on_create()
{
    state::master_controller& m = state::mc();
    ani = 0;
    // The run's music object played on to the end of the run's last frame; an EASY or MEDIUM
    // level theme would go on under the fanfare and into the menus.
    state::stop_run_music();
    rt::audio().play(kTheme);
    s_lvl = m.runner_lvl == 1 ? m.slvl_a : "";
    s_dif.clear();
    dif_bonus = 0;
    // Difficulty 2 takes row 1, so sdif_b and bonus_med; outside 1 to 3 the name stays empty and
    // the bonus 0.
    if (m.runner_difficulty >= 1 && m.runner_difficulty <= 3) {
        const Bonus& b = kBonuses[m.runner_difficulty - 1];
        s_dif = m.*b.name;
        dif_bonus = m.*b.coins;
    }
    state::mc().leave_run();
}

void clear_controller::on_step()
{
    ++ani;
    // Equality with a counter that only rises makes the payout happen once.
    if (ani != kPayoutFrame) return;
    play_sound(kMoneySound);
    for (int i = 0; i < kBurstCoins; ++i) state::create_named("mon_boss", kBurstX, kBurstY);
    state::add_coins(dif_bonus);
    if (auto* b = rt::world().first<clear_block>()) b->flag_2 = 1;
    // Saved after the coins are added, so the written account includes them.
    state::save_account();
}

void clear_controller::on_draw()
{
    const state::master_controller& m = state::mc();
    std::string level = s_lvl;
    level += " (";
    level += s_dif;
    level += ")";
    body_text(kLevelX, kLevelY, level, rt::Align::center);
    body_text(kBonusLabelX, kBonusY, m.sclear_bonus + ":", rt::Align::right);
    std::string bonus = std::to_string(dif_bonus);
    bonus += "x";
    body_text(kBonusValueX, kBonusY, bonus);
    rt::draw().image(rt::assets().image_id(art::names::kCoinIcon), 0, kBonusCoinX, kBonusY);
    if (const auto* ok = rt::world().first<clear_ok_button>()) button_label(*ok, m.smisc_b);
    if (const auto* b = rt::world().first<clear_block>())
        heading_text(b->x - b->ani_b, b->y - b->ani_b, m.sclear, 2 + 2 * b->ani_b);
}

void clear_controller::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
    f.field("s_lvl", s_lvl);
    f.field("s_dif", s_dif);
    f.field("dif_bonus", dif_bonus);
}

void clear_block::on_create()
{
    x = kBlockStartX;
    y = kBlockY;
    flag = 0;
    flag_2 = 0;
    sp = 30;
    ani_b = 0;
}

void clear_block::on_step()
{
    if (flag == 0) {
        // The last step is cut short to land exactly on the rest position: from 696 at 30 a frame,
        // the 14th step reaches 276 and the 15th gives 260, which sets flag.
        x = x - kBlockRestX > sp ? x - sp : kBlockRestX;
        if (x <= kArrivedX) flag = 1;
    }
    if (flag_2 == 1 && ani_b < kPopFrames) ++ani_b;
}

void clear_block::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("flag", flag);
    f.field("flag_2", flag_2);
    f.field("sp", sp);
    f.field("ani_b", ani_b);
}

void clear_ok_button::on_press()
{
    // The run was already left in the controller's on_create, so only the room change remains.
    leave_to("trans_play");
}

void register_clear_screen(rt::World& w)
{
    w.add<clear_controller>({.name = "clear_controller", .depth = state::depth::kMenuLabels});
    w.add<clear_block>({.name = "clear_block", .visible = false});
    w.add<clear_ok_button>({.name = "clear_ok_button", .image = "select_blank"});
    // The room has to be added before this call, or the kinds are registered but nothing is
    // placed.
    if (rt::Room* r = w.room("clear_room")) {
        r->place("clear_controller", 0, 0);
        r->place("clear_block", kBlockStartX, kBlockY);
        r->place("clear_ok_button", kOkX, kOkY);
    }
}

} // namespace screens
