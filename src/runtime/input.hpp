// Keyboard, mouse, touch and the first gamepad, as the game sees them in a frame.
// The platform feeds raw events at any time; begin_frame() turns them into this frame's edges,
// latching a press and a release that both fell between two frames.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace rt {

enum class Key : uint8_t {
    space,
    enter,
    escape,
    backspace,
    del,
    f10,
    left,
    right,
    up,
    down,
    page_up,
    page_down,
    d0,
    d1,
    d2,
    d3,
    d4,
    d5,
    d6,
    d7,
    d8,
    d9,
    a,
    b,
    c,
    d,
    e,
    f,
    g,
    h,
    i,
    j,
    k,
    l,
    m,
    n,
    o,
    p,
    q,
    r,
    s,
    t,
    u,
    v,
    w,
    x,
    y,
    z,
    count
};
enum class MouseButton : uint8_t { left, right, middle, count };
// Face 1-4 are the bottom, right, left and top buttons.
enum class PadButton : uint8_t { face1, face2, face3, face4, start, select, up, down, left, right, count };

inline constexpr int kTouchPoints = 5;

struct Button {
    bool raw = false;        // the device's state now
    bool down_latch = false; // went down since the last frame
    bool up_latch = false;   // went up since the last frame
    bool held = false, pressed = false, released = false;

    void set(bool down)
    {
        if (down && !raw) down_latch = true;
        if (!down && raw) up_latch = true;
        raw = down;
    }
    void form()
    {
        pressed = down_latch;
        released = up_latch;
        // Held is the state as the frame reads it: a tap that went down and up since the last
        // frame is seen pressed and released, but it is not down now.
        held = raw;
        down_latch = up_latch = false;
    }
};

class Input {
public:
    // Platform side.
    void key(Key k, bool down) { keys_[idx(k)].set(down); }
    void mouse_move(double x, double y) { mouse_x_ = x, mouse_y_ = y; }
    void mouse_button(MouseButton b, bool down) { mouse_[idx(b)].set(down); }
    void touch(int point, bool down, double x, double y);
    void pad_button(PadButton b, bool down) { pad_[idx(b)].set(down); }
    void release_all();

    void begin_frame();

    // Game side.
    bool held(Key k) const { return keys_[idx(k)].held; }
    bool pressed(Key k) const { return keys_[idx(k)].pressed; }
    bool released(Key k) const { return keys_[idx(k)].released; }
    bool any_key_held() const;
    bool any_key_pressed() const;
    bool any_key_released() const;

    double mouse_x() const { return mouse_x_; }
    double mouse_y() const { return mouse_y_; }
    bool held(MouseButton b) const { return mouse_[idx(b)].held; }
    bool pressed(MouseButton b) const { return mouse_[idx(b)].pressed; }
    bool released(MouseButton b) const { return mouse_[idx(b)].released; }

    // Touch points; on a desktop the mouse's left button is point 0.
    bool touch_held(int i) const;
    bool touch_pressed(int i) const;
    bool touch_released(int i) const;
    double touch_x(int i) const;
    double touch_y(int i) const;

    // Device 0 (left button or first touch) drives clicks and "held over" events.
    bool pointer_held() const { return mouse_[0].held || touches_[0].held; }
    bool pointer_released() const { return mouse_[0].released || touches_[0].released; }
    double pointer_x() const { return touches_[0].held || touches_[0].released ? tx_[0] : mouse_x_; }
    double pointer_y() const { return touches_[0].held || touches_[0].released ? ty_[0] : mouse_y_; }

    // Every left-button or touch release of this frame, each its own click: the mouse first, then
    // the touch points in order. Two fingers lifted together are two clicks.
    struct Release {
        double x = 0, y = 0;
    };
    int releases(std::array<Release, kTouchPoints + 1>& out) const;

    bool held(PadButton b) const { return pad_[idx(b)].held; }
    bool pressed(PadButton b) const { return pad_[idx(b)].pressed; }
    bool released(PadButton b) const { return pad_[idx(b)].released; }

private:
    template <class E> static constexpr size_t idx(E e) { return static_cast<size_t>(e); }
    std::array<Button, static_cast<size_t>(Key::count)> keys_{};
    std::array<Button, static_cast<size_t>(MouseButton::count)> mouse_{};
    std::array<Button, kTouchPoints> touches_{};
    std::array<double, kTouchPoints> tx_{}, ty_{};
    std::array<Button, static_cast<size_t>(PadButton::count)> pad_{};
    double mouse_x_ = 0, mouse_y_ = 0;
};

} // namespace rt
