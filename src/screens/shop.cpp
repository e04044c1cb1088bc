// The shop's heading; the room's back control is the only thing to act on.
#include "screens/shop.hpp"

#include "state/codes.hpp"
#include "state/master_controller.hpp"

namespace screens {

namespace {
constexpr double kHeadingX = 264, kHeadingY = 80;
} // namespace

void shop_controller::on_draw()
{
    heading_text(kHeadingX, kHeadingY, state::mc().scoming_soon);
}

void register_shop(rt::World& w)
{
    w.add<shop_controller>({.name = "shop_controller", .depth = state::depth::kMenuLabels});
    if (rt::Room* r = w.room("shop_room")) r->place("shop_controller", 0, 0);
}

} // namespace screens
