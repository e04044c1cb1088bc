// Numbers the game compares and turns: tolerant comparisons, degree trigonometry, steering.
#pragma once

#include <cmath>

namespace rt {

// Directions in degrees, counter-clockwise from the right; up is up on the screen.
namespace dir {
inline constexpr double kRight = 0, kUp = 90, kLeft = 180, kDown = 270;
} // namespace dir

// Far above rounding error, far below anything the game counts in.
inline constexpr double kEpsilon = 1e-5;

inline bool eq(double a, double b)
{
    return a - b < kEpsilon && b - a < kEpsilon;
}
inline bool lt(double a, double b)
{
    return a < b - kEpsilon;
}
inline bool le(double a, double b)
{
    return a < b + kEpsilon;
}
inline bool gt(double a, double b)
{
    return a > b + kEpsilon;
}
inline bool ge(double a, double b)
{
    return a > b - kEpsilon;
}

// Degrees, counter-clockwise, 0 to the right and 90 up; exact at multiples of 90.
double dsin(double degrees);
double dcos(double degrees);
double point_direction(double x1, double y1, double x2, double y2);
double point_distance(double x1, double y1, double x2, double y2);
// Screen y grows downward, so "up" (90) is a negative y.
inline double lengthdir_x(double length, double dir)
{
    return length * dcos(dir);
}
inline double lengthdir_y(double length, double dir)
{
    return -length * dsin(dir);
}
// Wraps into [0, 360).
double wrap_degrees(double d);
// Signed difference target - course in [-180, 180).
double angle_difference(double target, double course);
// One frame of steering: turns by the rate toward the target, but only by what is left to
// straight-away when the course points (almost) directly away, so an exactly opposite course holds.
double steer(double course, double target_dir, double rate);
// static_cast<int>(std::floor(v)) without the library call, for the range positions take.
// Beyond what an int holds it gives the nearest end (and not-a-number the low end), never
// undefined behaviour.
inline int floor_int(double v)
{
    if (v > -1e9 && v < 1e9) {
        int t = static_cast<int>(v);
        return t > v ? t - 1 : t;
    }
    if (v >= 2147483647.0) return 2147483647;
    if (!(v > -2147483648.0)) return -2147483647 - 1;
    return static_cast<int>(std::floor(v));
}
// Nearest whole number, ties to even; every "round to a whole number" in the game goes through here.
// A robot held at half a pixel a frame (a lift's slow sink) then keeps its height instead of
// creeping one pixel a frame, as rounding ties one way would make it.
double round_whole(double v);
// Moves (x, y) straight toward (tx, ty) by at most step, landing exactly on it. True once there.
bool step_toward(double& x, double& y, double tx, double ty, double step);

} // namespace rt
