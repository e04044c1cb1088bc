/*
 * Updates and draws the run's display. The life bar compares the robot's hit points with a
 * trailing width kept in life, and shows a full bar until the spawn beam sets activate. Hints and
 * touch icons each use one class for both controls and ask their kind's ControlSide which one they
 * serve; that and the layout option pick the side of the screen. register_hud() places the
 * permanent items in the room but only registers the two hints.
 */
#include "player/hud.hpp"

#include "art/fonts.hpp"
#include "art/names.hpp"
#include "player/robot.hpp"

#include <string>

namespace player {

namespace {
constexpr double kBarBlockX = 8, kBarBlockY = 8;
constexpr double kBarX = kBarBlockX + 8, kBarY = kBarBlockY + 4; // the bar's well in its frame
constexpr double kCounterX = 508, kCounterY = 12;

// A bar is 8 * hp - 1 pixels wide, so 42 points give the 335 of kBarFull, one less than the well.
constexpr double kPixelsPerHp = 8;
constexpr double kBarFull = 335, kBarWell = 336, kBarH = 15;
constexpr double kTrailFall = 4;
constexpr rt::Color kOrange = rt::rgb(255, 128, 0), kYellow = rt::rgb(255, 255, 0);
constexpr rt::Color kDarkRed = rt::rgb(34, 0, 0), kRed = rt::rgb(255, 0, 0);
constexpr rt::Color kTeal = rt::rgb(0, 128, 128), kGreen = rt::rgb(0, 255, 64);
constexpr rt::Color kCoinShadow = rt::rgb(70, 112, 134), kCoinText = rt::rgb(197, 226, 243);
constexpr rt::Color kHintShadow = rt::rgb(94, 17, 17);

// Hints: 19 frames shown and 6 hidden in every 25, for 70 frames.
constexpr int kBlinkShown = 15, kBlinkHide = 20, kBlinkCycle = 25, kHintLife = 70;
constexpr double kHintDesktopX = 264, kHintDesktopY = 78;
constexpr double kLeftSpotX = 80, kRightSpotX = 448, kSpotY = 192;
constexpr double kIconLeftX = 8, kIconRightX = 448, kIconY = 200;
constexpr double kIconIdle = 0.25;

constexpr const char* kTitleObjects[] = {"title_controller", "title_particles", "title_obj"};

giga* robot()
{
    return rt::world().first<giga>();
}

bool jump_side(const rt::Instance& i)
{
    return i.kind->data_as<ControlSide>()->jump;
}

void bar(double x, double y, double w, rt::Color left, rt::Color right)
{
    rt::draw().rect_gradient(x, y, x + w, y + kBarH, left, right);
}
} // namespace

// ---------------------------------------------------------------- the bar's frame

void bar_block::on_create()
{
    const int n = mc().player;
    if (n < 1 || n > state::kRobotCount) return;
    set_image("bar_0" + std::to_string(n));
    image_speed = 1;
}

// ---------------------------------------------------------------- the life bar

void lifebar::on_step()
{
    giga* r = robot();
    if (!r) {
        life = 0;
        return;
    }
    // For 10 hit points the target is 79. A drop from 20 points leaves the trail at 159, and at 4
    // a step it needs 20 steps to catch up. A fall that overshoots is corrected by the next step's
    // jump up.
    const double target = kPixelsPerHp * r->hp - 1;
    // The trail jumps up at once and falls behind slowly, showing the damage just taken.
    if (life < target)
        life = target;
    else if (life > target)
        life -= kTrailFall;
}

void lifebar::on_draw()
{
    if (activate == 0) {
        bar(x, y, kBarWell, kOrange, kYellow);
        return;
    }
    // The trail goes first so that the life bar covers it and only the lost part stays red.
    if (life < kBarWell) bar(x, y, life, kDarkRed, kRed);
    giga* r = robot();
    if (!r) return;
    bar(x, y, r->hp <= state::kFullLife ? kPixelsPerHp * r->hp - 1 : kBarFull, kOrange, kYellow);
    // Whatever exceeds the well starts again from the left, over the main bar. With 50 hit points
    // the overflow bar is 400 - 336 = 64 wide, and a trail of 431 shows red from 64 to 95.
    if (life > kBarWell) bar(x, y, life - kBarWell, kDarkRed, kRed);
    if (r->hp > state::kFullLife) bar(x, y, kPixelsPerHp * r->hp - kBarWell, kTeal, kGreen);
}

void lifebar::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("life", life);
    f.field("activate", activate);
}

// ---------------------------------------------------------------- the coin counter

void mon_count::on_step()
{
    // Checked again each step, so the counter reappears by itself once the last title object is
    // gone.
    bool title = false;
    for (const char* k : kTitleObjects) title = title || any_of(k);
    visible = !title;
}

void mon_count::on_draw()
{
    draw_self();
    rt::TextStyle s;
    s.font = rt::assets().font_id(art::fonts::kDigits);
    s.align = rt::Align::right;
    const std::string text = std::to_string(mc().account_mon) + "x";
    s.color = kCoinShadow;
    rt::draw().text(x + 1, y + 1, text, s);
    s.color = kCoinText;
    rt::draw().text(x, y, text, s);
}

// ---------------------------------------------------------------- the tutorial hints

void notice::on_create()
{
    vis = 1;
    vis_count = 0;
    count = 0;
    // Each hint stands over its own touch icon.
    const bool left = jump_side(*this) == (mc().options_cont_mobile == 0);
    // Option 0 puts jump on the left and fire on the right; 1 swaps them. Only touch layouts use
    // this place, since on desktop both hints draw at one fixed spot.
    place_x = left ? kLeftSpotX : kRightSpotX;
    place_y = kSpotY;
}

void notice::on_step()
{
    // Counts 15 to 19 match neither test and keep the hint shown. The reset comes last, so count
    // 25 is still hidden. The 70th step falls just as the third showing ends (25 + 25 + 20).
    vis_count += 1;
    count += 1;
    if (vis_count < kBlinkShown) vis = 1;
    if (vis_count >= kBlinkHide) vis = 0;
    if (vis_count >= kBlinkCycle) vis_count = 0;
    if (count >= kHintLife) destroy();
}

void notice::on_draw()
{
    if (vis != 1) return;
    const auto& m = mc();
    const std::string& text = jump_side(*this) ? m.scont_jump_tutorial : m.scont_fire_tutorial;
    const bool desktop = m.desktop();
    const double tx = desktop ? kHintDesktopX : place_x, ty = desktop ? kHintDesktopY : place_y;
    rt::TextStyle s;
    s.font = rt::assets().font_id(art::fonts::kHeading);
    s.align = rt::Align::center;
    s.scale = 0.5;
    s.color = kHintShadow;
    rt::draw().text(tx + 2, ty + 2, text, s);
    s.color = rt::kWhite;
    rt::draw().text(tx, ty, text, s);
}

void notice::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("vis", vis);
    f.field("vis_count", vis_count);
    f.field("count", count);
    f.field("place_x", place_x);
    f.field("place_y", place_y);
}

// ---------------------------------------------------------------- the touch icons

void touch_icon::on_create()
{
    blend = rt::kWhite;
    alpha = kIconIdle * mc().options_cont_show;
    const bool left = jump_side(*this) == (mc().options_cont_mobile == 0);
    x = left ? kIconLeftX : kIconRightX;
    y = kIconY;
}

void touch_icon::on_begin_step()
{
    // Back to idle before the controls' step, where a held control raises it again through
    // light_icon(); a release therefore needs no code of its own.
    alpha = kIconIdle * mc().options_cont_show;
}

// ---------------------------------------------------------------- registration

void register_hud(rt::World& w)
{
    static const ControlSide jump{true}, fire{false};
    w.add<bar_block>({.name = "bar_block", .depth = state::depth::kHud + 1});
    w.add<lifebar>({.name = "lifebar", .depth = state::depth::kHud});
    w.add<mon_count>({.name = "mon_count", .image = art::names::kCoinIcon, .depth = state::depth::kHud});
    w.add_data<notice>({.name = "jump_notice", .depth = state::depth::kHud}, jump);
    w.add_data<notice>({.name = "fire_notice", .depth = state::depth::kHud}, fire);
    w.add_data<touch_icon>(
        {.name = "show_jump_button", .image = "show_jump_button", .depth = state::depth::kHud}, jump);
    w.add_data<touch_icon>(
        {.name = "show_shoot_button", .image = "show_shoot_button", .depth = state::depth::kHud}, fire);
    // The room has to exist already, otherwise nothing is placed. The icons go in at 0, 0 because
    // their on_create() sets the real position.
    if (rt::Room* run = w.room("the_game")) {
        run->place("bar_block", kBarBlockX, kBarBlockY);
        run->place("lifebar", kBarX, kBarY);
        run->place("mon_count", kCounterX, kCounterY);
        run->place("show_jump_button", 0, 0);
        run->place("show_shoot_button", 0, 0);
    }
}

} // namespace player
