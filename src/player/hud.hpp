// The run's heads-up display: the life bar in its frame, the coin counter, the opening piece's
// two blinking hints and the two touch icons. All are drawn at screen positions.
#pragma once

#include "player/links.hpp"
#include "state/run_flow.hpp"

namespace player {

// The frame behind the life bar, in the playing robot's colours.
struct bar_block : rt::Object<bar_block, rt::Instance> {
    void on_create() override;
};

// The bar (8 pixels a hit point), its red damage trail, and with B.BATTERY its overflow bar.
struct lifebar : rt::Object<lifebar, rt::Instance>, state::Mended {
    double life = 335; // trail width: chases the bar's width
    int activate = 0;  // 0: shown full until the spawn beam ends
    void on_step() override;
    void on_draw() override;
    void fields(rt::Fields& f) override;
    double& mended_value() override { return life; }
};

struct mon_count : rt::Object<mon_count, rt::Instance> {
    void on_step() override;
    void on_draw() override;
};

// `jump_notice` and `fire_notice`: one class, told apart by their kind's data.
struct ControlSide;

struct notice : rt::Object<notice, rt::Instance> {
    using kind_data = ControlSide;
    int vis = 1, vis_count = 0, count = 0;
    double place_x = 0, place_y = 0;
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void fields(rt::Fields& f) override;
};

// `show_jump_button` and `show_shoot_button`: lit while their control is held.
struct touch_icon : rt::Object<touch_icon, rt::Instance> {
    using kind_data = ControlSide;
    void on_create() override;
    void on_begin_step() override;
};

// Which control a hint or an icon belongs to.
struct ControlSide {
    bool jump;
};

void register_hud(rt::World& w);

} // namespace player
