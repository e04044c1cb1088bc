#include "pieces/end_pieces.hpp"

#include "player/robot.hpp"
#include "run/props.hpp"
#include "runtime/engine.hpp"
#include "state/links.hpp"

#include <functional>

namespace pieces {

namespace {

constexpr int kWaiting = static_cast<int>(run::Arena::scrolling_in);
constexpr int kRide = static_cast<int>(run::Arena::fight);
constexpr int kRideOver = static_cast<int>(run::Arena::won);

// The robot, if there is one: a lift never touches it otherwise (a death fade, say). A world
// without the robot kinds finds none, even after one that had them.
player::giga* robot()
{
    return rt::world().first<player::giga>();
}

// The shafts are rows of one class, told apart by name.
void move_all(const char* kind, double x, double y)
{
    state::each_of(kind, [&](rt::Instance& i) {
        i.x = x;
        i.y = y;
    });
}

void move_cars(double x, double y)
{
    rt::world().each<run::elev>([&](run::elev& car) {
        car.x = x;
        car.y = y;
    });
}

void animate_cars(double speed)
{
    rt::world().each<run::elev>([&](run::elev& car) {
        car.frame = 0;
        car.image_speed = speed;
    });
}

} // namespace

// ---- the level end

void lvl_x01::on_create()
{
    activate = run::kDormant;
}

void lvl_x01::on_end_step()
{
    if (run::lvl_parent* p = run::first_piece()) {
        x = p->x + kEndDx;
        y = p->y;
    }
}

void lvl_x01::on_outside_room()
{
    if (activate == run::kActive) destroy();
}

void lvl_x01::fields(rt::Fields& f)
{
    rt::Instance::fields(f);
    f.field("activate", activate);
}

// ---- the lift down

void lvl_y01::on_create()
{
    activate = kWaiting;
    state::create_named("lvl_y01_bg", x, y);
}

void lvl_y01::on_step()
{
    leave_if_off_keep_zone();
    player::giga* r = robot();
    if (r && x <= kRideFromX && activate == kWaiting && r->x > x + kRiderAhead) {
        activate = kRide;
        r->run = 0;
        r->vspeed -= kUpPush;
    }
    // Held against gravity: the robot sinks only slowly while the shaft streams up past it.
    if (r && activate == kRide && r->vspeed > kSinkAtMost) r->vspeed = kSinkAtMost;
    if (y <= kHighY && activate == kRide) {
        if (r) {
            r->vspeed = kDownPushUp;
            r->run = 1;
        }
        activate = kRideOver;
    }
}

void lvl_y01::on_end_step()
{
    if (activate == kWaiting) x -= run::kScroll;
    if (activate == kRide && y >= kHighY) y -= kRideStep;
    // The robot cannot leave through the top of the room while this piece is about.
    if (player::giga* r = robot(); r && r->y <= 0) r->y = 0;
    if (activate == kRideOver) {
        x -= run::kScroll;
        y = kHighY; // a ride from an odd height overshoots; it ends at the one exit height
    }
    move_all("lvl_y01_bg", x, y);
}

// ---- the lift up

void lvl_y02::on_create()
{
    rt::world().create<lvl_stopper>(kStopperX, kStopperY);
    rt::world().create<run::elev>(x + kCarDx, y + kCarDyLow);
    activate = kWaiting;
    y = kHighY;
    state::create_named("lvl_y02_bg", x, y);
}

void lvl_y02::on_step()
{
    leave_if_off_keep_zone();
    player::giga* r = robot();
    if (r && x <= kRideFromX && activate == kWaiting && r->x > x + kRiderAhead) {
        animate_cars(kCarAnimSpeed);
        activate = kRide;
        r->run = 0;
    }
    if (y >= kLowY && activate == kRide) {
        if (r) {
            r->vspeed = kDownPushDown;
            r->run = 1;
        }
        animate_cars(0);
        activate = kRideOver;
    }
}

void lvl_y02::on_end_step()
{
    if (activate == kWaiting) {
        x -= run::kScroll;
        move_cars(x + kCarDx, y + kCarDyLow);
    }
    if (activate == kRide) {
        // A ceiling that comes down with the piece keeps a jumping robot under it.
        if (player::giga* r = robot(); r && r->y <= y + kCeilingDy) r->y = y + kCeilingDy + 1;
        if (y <= kLowY) y += kRideStep;
    }
    if (activate == kRideOver) {
        x -= run::kScroll;
        move_cars(x + kCarDx, y + kCarDyHigh);
        rt::world().destroy_all<lvl_stopper>();
    }
    move_all("lvl_y02_bg", x, y);
}

// ---- the stopper

void lvl_stopper::on_step()
{
    const rt::Kind* lift = rt::world().kind("lvl_y02");
    if (!lift || !rt::world().exists(*lift)) destroy();
}

} // namespace pieces
