/*
 * Gathers key, mouse, touch and pad state into buttons that begin_frame() forms together, and
 * answers queries from their flags. Mouse button 0 doubles as touch point 0, so pointer queries
 * work with either device.
 */
#include "runtime/input.hpp"

#include <algorithm>

namespace rt {

void Input::touch(int point, bool down, double x, double y)
{
    if (point < 0 || point >= kTouchPoints) return;
    touches_[point].set(down);
    // Stored on lifting too, so a release reports where the touch ended.
    tx_[point] = x;
    ty_[point] = y;
}

void Input::release_all()
{
    // Positions are left as they were.
    for (auto& b : keys_) b.set(false);
    for (auto& b : mouse_) b.set(false);
    for (auto& b : touches_) b.set(false);
    for (auto& b : pad_) b.set(false);
}

void Input::begin_frame()
{
    for (auto& b : keys_) b.form();
    for (auto& b : mouse_) b.form();
    for (auto& b : touches_) b.form();
    for (auto& b : pad_) b.form();
}

bool Input::any_key_held() const
{
    return std::any_of(keys_.begin(), keys_.end(), [](const Button& b) { return b.held; });
}
bool Input::any_key_pressed() const
{
    return std::any_of(keys_.begin(), keys_.end(), [](const Button& b) { return b.pressed; });
}
bool Input::any_key_released() const
{
    return std::any_of(keys_.begin(), keys_.end(), [](const Button& b) { return b.released; });
}

int Input::releases(std::array<Release, kTouchPoints + 1>& out) const
{
    // The mouse goes first; the extra slot in out leaves room for it when all touch points release
    // together. Entries from n on are not written.
    int n = 0;
    if (mouse_[0].released) out[n++] = {mouse_x_, mouse_y_};
    for (int i = 0; i < kTouchPoints; ++i)
        if (touches_[i].released) out[n++] = {tx_[i], ty_[i]};
    return n;
}

bool Input::touch_held(int i) const
{
    if (i < 0 || i >= kTouchPoints) return false;
    return touches_[i].held || (i == 0 && mouse_[0].held);
}
bool Input::touch_pressed(int i) const
{
    if (i < 0 || i >= kTouchPoints) return false;
    return touches_[i].pressed || (i == 0 && mouse_[0].pressed);
}
bool Input::touch_released(int i) const
{
    if (i < 0 || i >= kTouchPoints) return false;
    return touches_[i].released || (i == 0 && mouse_[0].released);
}
double Input::touch_x(int i) const
{
    if (i < 0 || i >= kTouchPoints) return 0;
    // The touch's own position wins while it is held or just released. Lifted at 30 with the mouse
    // at 200, it gives 30 until released clears, then 200.
    if (i == 0 && !touches_[0].held && !touches_[0].released) return mouse_x_;
    return tx_[i];
}
double Input::touch_y(int i) const
{
    if (i < 0 || i >= kTouchPoints) return 0;
    if (i == 0 && !touches_[0].held && !touches_[0].released) return mouse_y_;
    return ty_[i];
}

} // namespace rt
