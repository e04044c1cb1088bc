// The input side of the jump and fire controls.
#include "player/control_button.hpp"

#include "runtime/shape.hpp"

namespace player {

namespace {
constexpr double kButtonY = 136;
constexpr double kIconLit = 0.75;

bool desktop()
{
    return mc().desktop();
}
} // namespace

// sources_ must already be set by the control's own constructor: it is dereferenced here and in
// the input handlers without a check.
void control_button::on_create()
{
    const ControlSources& s = *sources_;
    xscale = yscale = kButtonScale;
    // The layout is read once: a change in the options shows from the next run on.
    x = mc().options_cont_mobile == 1 ? s.mirrored_x : s.standard_x;
    y = kButtonY;
}

void control_button::on_key_held()
{
    if (rt::input().held(sources_->key)) hold();
}

void control_button::on_key_pressed()
{
    if (rt::input().pressed(sources_->key)) press();
}

void control_button::on_key_released()
{
    if (rt::input().released(sources_->key)) release();
}

void control_button::on_mouse()
{
    if (!desktop()) return;
    const rt::Input& in = rt::input();
    const rt::MouseButton b = sources_->mouse;
    if (in.held(b)) hold();
    if (in.pressed(b)) press();
    if (in.released(b)) release();
}

bool control_button::touches(int point) const
{
    const rt::Input& in = rt::input();
    return rt::covers_point(shape(), in.touch_x(point), in.touch_y(point));
}

// Pads are polled on every platform, touches only off desktop, where on_mouse() does nothing. The
// touch passes are split by action: with one finger resting and another landing, both holds run
// before the press. A single loop would let one finger's press come ahead of the next finger's
// hold.
void control_button::on_step()
{
    const rt::Input& in = rt::input();
    for (rt::PadButton b : sources_->pads) {
        if (in.held(b)) hold();
        if (in.pressed(b)) press();
        if (in.released(b)) release();
    }
    if (desktop()) return;
    for (int p = 0; p < rt::kTouchPoints; ++p)
        if (in.touch_held(p) && touches(p)) hold();
    for (int p = 0; p < rt::kTouchPoints; ++p)
        if (in.touch_pressed(p) && touches(p)) press();
    for (int p = 0; p < rt::kTouchPoints; ++p)
        if (in.touch_released(p) && touches(p)) release();
}

// touch_icon::on_begin_step() puts the alpha back to idle, so an icon stays lit only while this
// runs again in each held frame. An options_cont_show of 0 gives alpha 0, and 1 gives 0.75.
void control_button::light_icon() const
{
    const double alpha = kIconLit * mc().options_cont_show;
    if (const rt::Kind* icon = rt::world().kind(sources_->icon))
        rt::world().each(*icon, [&](rt::Instance& i) {
            i.blend = rt::kWhite;
            i.alpha = alpha;
        });
}

} // namespace player
