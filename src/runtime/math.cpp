/*
 * Turns degrees into directions, distances and single steps of movement on a screen whose y grows
 * downward. Quarter turns are looked up rather than computed, so axis-aligned motion has no drift.
 * Directions and steered courses come back within [0, 360), which lets a result be fed in again as
 * the next course.
 */
#include "runtime/math.hpp"

#include <cmath>

namespace rt {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Exact values at the quarter turns keep "straight up" free of a stray horizontal speed.
bool quarter(double degrees, int& index)
{
    double q = degrees / 90.0;
    double r = std::round(q);
    if (std::fabs(q - r) > 1e-12) return false;
    // The second fmod folds negative turns into 0..3: -90 gives r = -1, then index 3, so dsin
    // returns -1.
    index = static_cast<int>(std::fmod(std::fmod(r, 4.0) + 4.0, 4.0));
    return true;
}
} // namespace

double dsin(double degrees)
{
    static constexpr double table[4] = {0, 1, 0, -1};
    int i = 0;
    if (quarter(degrees, i)) return table[i];
    return std::sin(degrees * kPi / 180.0);
}

double dcos(double degrees)
{
    static constexpr double table[4] = {1, 0, -1, 0};
    int i = 0;
    if (quarter(degrees, i)) return table[i];
    return std::cos(degrees * kPi / 180.0);
}

double wrap_degrees(double d)
{
    d = std::fmod(d, 360.0);
    if (d < 0) d += 360.0;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which has to become 0.
    if (d >= 360.0) d -= 360.0;
    return d;
}

double point_direction(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1, dy = y1 - y2;
    if (dx == 0 && dy == 0) return 0;
    if (dy == 0) return dx > 0 ? 0 : 180;
    if (dx == 0) return dy > 0 ? 90 : 270;
    return wrap_degrees(std::atan2(dy, dx) * 180.0 / kPi);
}

double point_distance(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

double angle_difference(double target, double course)
{
    double d = wrap_degrees(target - course);
    return d >= 180.0 ? d - 360.0 : d;
}

double steer(double course, double target_dir, double rate)
{
    double d = angle_difference(target_dir, course);
    double away = 180.0 - std::fabs(d);
    // Course 0, target 179, rate 5: away is 1, so the course turns by 1, not 5.
    double turn = away < rate ? away : rate;
    return wrap_degrees(course + (d >= 0 ? turn : -turn));
}

double round_whole(double v)
{
    return std::nearbyint(v);
}

bool step_toward(double& x, double& y, double tx, double ty, double step)
{
    double dist = point_distance(x, y, tx, ty);
    // With a step of zero or more this also catches zero distance, before the divisions below.
    if (dist <= step) {
        x = tx;
        y = ty;
        return true;
    }
    x += (tx - x) / dist * step;
    y += (ty - y) / dist * step;
    return false;
}

} // namespace rt
