// The continue screen: one payment per visit, taken by YES or its field, written before the
// checkpoint is restored; TRY AGAIN and NO leave without paying.
#include "screens/continue_screen.hpp"

#include "art/names.hpp"
#include "runtime/math.hpp"
#include "state/codes.hpp"
#include "state/links.hpp"
#include "state/master_controller.hpp"
#include "state/run_flow.hpp"

#include <limits>

namespace screens {

namespace {
constexpr double kHeadingX = 264, kHeadingY = 80;
constexpr double kPriceDx = 68, kPriceDy = 32; // the price's right end, from YES
constexpr double kColumnX = 220, kYesY = 124, kRetryY = 184, kNoY = 216;
constexpr double kFieldDx = -44; // a field is twice a button's width, about its middle
constexpr rt::Color kFieldLight = rt::rgb(0, 128, 255);
constexpr double kFieldAlpha = 0.5;

continue_controller* controller()
{
    return rt::world().first<continue_controller>();
}

bool paid()
{
    const continue_controller* c = controller();
    return c && c->paid == 1;
}

// The payment both YES and its field take: false when it is not affordable.
bool pay(int64_t cost)
{
    if (paid() || cost > state::mc().account_mon) return false;
    if (!state::buy_continue()) return false;
    if (continue_controller* c = controller()) c->paid = 1;
    play_sound(kSelectSound);
    return true;
}
} // namespace

int64_t continue_price()
{
    int64_t cost = 0;
    // A count no price can follow is simply never affordable.
    if (__builtin_mul_overflow(state::kContinuePrice, state::mc().account_continues, &cost))
        return std::numeric_limits<int64_t>::max();
    return cost;
}

// ---------------------------------------------------------------- controller

void continue_controller::on_draw()
{
    const state::master_controller& m = state::mc();
    rt::World& w = rt::world();
    if (const auto* yes = w.first<continue_yes>()) {
        price_text(yes->x + kPriceDx, yes->y + kPriceDy, yes->cost);
        button_label(*yes, m.smisc_c);
    }
    if (const auto* retry = w.first<continue_retry>()) button_label(*retry, m.smisc_i);
    if (const auto* no = w.first<continue_no>()) button_label(*no, m.smisc_d);
    heading_text(kHeadingX, kHeadingY, m.scontinue);
}

void continue_controller::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("paid", paid);
}

// ---------------------------------------------------------------- YES, TRY AGAIN, NO

void continue_yes::on_create()
{
    cost = continue_price();
    price_button::on_create();
}

bool continue_yes::accepts_click()
{
    return !paid() && price_button::accepts_click();
}

void continue_yes::on_press()
{
    if (!pay(cost)) return;
    show_pressed();
}

void continue_yes::fields(rt::Fields& f)
{
    price_button::fields(f);
    f.field("cost", cost);
}

void continue_retry::on_press()
{
    // Level, difficulty, robot and loadout stay: the loading screen starts the same run again.
    state::mc().restart_run();
    leave_to("trans_loading");
}

void continue_no::on_press()
{
    state::mc().leave_run();
    leave_to("trans_play");
}

// ---------------------------------------------------------------- the fields

void click_field::on_create()
{
    menu_button::on_create();
    blend = rt::kWhite;
    alpha = 0;
}

void click_field::on_begin_step()
{
    blend = rt::kWhite;
    alpha = 0;
}

void click_field::on_step()
{
    // The pointer moves in its own frame handler, which runs before the fields'.
    const auto* pointer = rt::world().first<mousie>();
    if (!pointer || !lit() || !rt::covers_point(shape(), pointer->x, pointer->y)) return;
    blend = kFieldLight;
    alpha = kFieldAlpha;
}

void continue_field::on_create()
{
    cost = continue_price();
    click_field::on_create();
}

bool continue_field::lit() const
{
    return cost <= state::mc().account_mon;
}

bool continue_field::accepts_click()
{
    return !paid() && cost <= state::mc().account_mon;
}

void continue_field::on_press()
{
    pay(cost);
}

void continue_field::fields(rt::Fields& f)
{
    click_field::fields(f);
    f.field("cost", cost);
}

void endgame_field::on_press()
{
    play_sound(kSelectSound);
    state::mc().leave_run();
    rt::world().goto_room("title_room");
}

// ---------------------------------------------------------------- registration

void register_continue_screen(rt::World& w)
{
    w.add<continue_controller>({.name = "continue_controller", .depth = state::depth::kMenuLabels});
    w.add<continue_yes>({.name = "continue_yes", .image = "select_blank"});
    w.add<continue_retry>({.name = "continue_retry", .image = "select_blank"});
    w.add<continue_no>({.name = "continue_no", .image = "select_blank"});
    // Behind the buttons they frame.
    w.add<click_field>(
        {.name = "click_field", .image = art::names::kClickField, .depth = state::depth::kMenuSparks});
    w.add<continue_field>(
        {.name = "continue_field", .image = art::names::kClickField, .depth = state::depth::kMenuSparks});
    w.add<endgame_field>(
        {.name = "endgame_field", .image = "endgame_field", .depth = state::depth::kMenuSparks});
    if (rt::Room* r = w.room("continue_room")) {
        r->place("continue_controller", 0, 0);
        r->place("continue_yes", kColumnX, kYesY);
        r->place("continue_retry", kColumnX, kRetryY);
        r->place("continue_no", kColumnX, kNoY);
        // After the buttons: a click on a button and its field is the button's.
        r->place("continue_field", kColumnX + kFieldDx, kYesY);
        r->place("endgame_field", kColumnX + kFieldDx, kNoY);
    }
}

} // namespace screens
