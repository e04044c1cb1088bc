// The shop (room "shop_room"): for now only its heading, and the way back.
#pragma once

#include "screens/widgets.hpp"

namespace screens {

// Draws "COMING SOON".
struct shop_controller : rt::Object<shop_controller, rt::Instance> {
    void on_draw() override;
};

void register_shop(rt::World& w);

} // namespace screens
