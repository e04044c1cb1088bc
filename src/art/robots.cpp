// The eight robots: one body drawn from parts, told apart by colour, head and weapon.
// Every image shares one collision box so changing pose never moves the robot into terrain.

#include "art/optimize.hpp" // first: it sets how the rest is compiled

#include "art/families.hpp"
#include "art/image.hpp"

#include <string>

namespace art {

namespace {

constexpr int kW = 32, kH = 48;
// The shared body box: x 2-16, y 4-47.
constexpr int kMaskLeft = 2, kMaskTop = 4, kMaskRight = 17, kMaskBottom = 48;

enum class Head { fin, antennae, horns, scope, flat, crest, crystal, ears };
enum class Arm { blaster, beam, flamer, sniper, cannon, sword, crystal, lance };

struct Style {
    const char* kind;
    Pixel light, main, dark, accent;
    Head head;
    Arm arm;
};

// Light main bodies: the hit tints and the spent-jump grey multiply, so they only show on light pixels.
const Style kRobots[] = {
    {"giga", hex(0xE4F0FF), hex(0x9CC4FF), hex(0x4A6FD0), hex(0xFFD25C), Head::fin, Arm::blaster},
    {"tera", hex(0xE6FFE0), hex(0x9BE39B), hex(0x3F9A55), hex(0xF2E8C6), Head::antennae, Arm::beam},
    {"peta", hex(0xFFE8D8), hex(0xFFA27C), hex(0xC8503A), hex(0xFFE35C), Head::horns, Arm::flamer},
    {"zetta", hex(0xF2E8FF), hex(0xC9A6FF), hex(0x7650C0), hex(0x5CE6FF), Head::scope, Arm::sniper},
    {"deca", hex(0xFFF8D8), hex(0xE6D77A), hex(0x9A8A32), hex(0xFF7A4A), Head::flat, Arm::cannon},
    {"myria", hex(0xFFFFFF), hex(0xD8DCE8), hex(0x7C8498), hex(0xE0307A), Head::crest, Arm::sword},
    {"exa", hex(0xFFE8F8), hex(0xFF9AD8), hex(0xB8408E), hex(0x8AF0FF), Head::crystal, Arm::crystal},
    {"yatto", hex(0xE8FFFC), hex(0x9AF0E6), hex(0x1C9A8F), hex(0xFFFFFF), Head::ears, Arm::lance},
};

// Hip, knee and foot of one leg.
struct Leg {
    Point hip, knee, foot;
};
struct Pose {
    Leg front, back;
    int bob; // body offset, up is negative
};

constexpr Pose kStand = {{{11, 31}, {11, 38}, {11, 45}}, {{7, 31}, {7, 38}, {6, 45}}, 0};
constexpr Pose kRun[4] = {
    {{{11, 31}, {14, 37}, {16, 45}}, {{7, 31}, {5, 38}, {2, 44}}, 0},  // front leg reaching
    {{{11, 30}, {12, 37}, {10, 45}}, {{7, 30}, {9, 35}, {6, 40}}, -1}, // passing, back leg up
    {{{11, 31}, {8, 38}, {4, 44}}, {{7, 31}, {11, 37}, {14, 45}}, 0},  // back leg reaching
    {{{11, 30}, {14, 35}, {11, 40}}, {{7, 30}, {7, 37}, {6, 45}}, -1}, // passing, front leg up
};
constexpr Pose kJump = {{{11, 30}, {15, 35}, {13, 41}}, {{7, 30}, {6, 37}, {3, 42}}, -2};

void draw_leg(Canvas& c, const Leg& l, int bob, Pixel fill, Pixel shade)
{
    Point hip{l.hip.x, l.hip.y + bob}, knee{l.knee.x, l.knee.y + bob}, foot{l.foot.x, l.foot.y + bob};
    c.thick_line(hip.x, hip.y, knee.x, knee.y, 4, fill);
    c.thick_line(knee.x, knee.y, foot.x, foot.y - 1, 4, fill);
    c.rect(knee.x - 1, knee.y - 1, 3, 3, shade);
    // The foot points forward.
    c.rect(foot.x - 2, foot.y, 7, 3, shade);
    c.rect(foot.x - 2, foot.y, 6, 1, fill);
}

void draw_head(Canvas& c, const Style& s, int dy)
{
    const int top = 4 + dy;
    // Helmet with its face to the right.
    c.ellipse(4, top, 13, 12, s.main);
    c.rect(5, top + 2, 3, 5, s.light);
    c.rect(10, top + 4, 7, 4, pal::ink); // visor
    c.rect(13, top + 5, 2, 2, s.accent); // eye
    c.rect(6, top + 9, 9, 2, s.dark);    // jaw
    switch (s.head) {
    case Head::fin:
        c.polygon({{7, top + 1}, {9, top - 4}, {12, top - 4}, {12, top + 1}}, s.accent);
        break;
    case Head::antennae:
        c.line(7, top, 5, top - 4, s.dark);
        c.line(12, top, 14, top - 4, s.dark);
        c.rect(4, top - 5, 2, 2, s.accent);
        c.rect(14, top - 5, 2, 2, s.accent);
        break;
    case Head::horns:
        c.polygon({{4, top + 3}, {1, top - 3}, {7, top + 1}}, s.accent);
        c.polygon({{14, top + 1}, {18, top - 3}, {16, top + 4}}, s.accent);
        break;
    case Head::scope:
        c.rect(13, top + 2, 6, 4, s.dark);
        c.rect(18, top + 3, 2, 2, s.accent);
        c.rect(9, top - 2, 3, 3, s.dark);
        break;
    case Head::flat:
        c.rect(2, top + 1, 17, 4, s.main);
        c.rect(2, top + 1, 17, 1, s.light);
        c.rect(8, top - 1, 6, 2, s.accent);
        break;
    case Head::crest:
        c.polygon({{10, top + 2}, {5, top - 4}, {8, top - 4}, {10, top}}, s.accent);
        c.polygon({{10, top + 2}, {15, top - 4}, {12, top - 4}, {10, top}}, s.accent);
        break;
    case Head::crystal:
        c.polygon({{5, top + 2}, {6, top - 4}, {8, top + 1}}, s.accent);
        c.polygon({{8, top + 1}, {10, top - 5}, {12, top + 1}}, s.accent);
        c.polygon({{12, top + 1}, {14, top - 3}, {15, top + 3}}, s.accent);
        break;
    case Head::ears:
        c.polygon({{4, top + 4}, {0, top - 1}, {4, top + 1}}, s.light);
        c.polygon({{15, top + 1}, {19, top - 2}, {16, top + 5}}, s.light);
        c.rect(9, top - 1, 3, 2, s.accent);
        break;
    }
}

void draw_body(Canvas& c, const Style& s, int dy)
{
    const int top = 16 + dy;
    c.rect(5, top, 11, 15, s.main);
    c.rect(4, top + 1, 13, 12, s.main);
    c.rect(5, top + 1, 3, 9, s.light);   // lit edge
    c.rect(9, top + 3, 5, 5, s.light);   // chest plate
    c.rect(10, top + 4, 3, 3, s.accent); // core
    c.rect(4, top + 12, 13, 2, s.dark);  // belt
    if (s.arm == Arm::cannon) {          // shoulder pods
        c.rect(2, top - 3, 8, 6, s.dark);
        c.rect(3, top - 2, 6, 4, s.main);
        c.rect(3, top - 2, 2, 1, s.accent);
        c.rect(5, top - 2, 2, 1, s.accent);
        c.rect(7, top - 2, 2, 1, s.accent);
    }
}

// The arm and its weapon: held low while running, raised to the muzzle line (y 14-22) while shooting.
void draw_arm(Canvas& c, const Style& s, int dy, bool shooting)
{
    const int sy = 18 + dy; // shoulder
    if (!shooting) {
        // Upper arm at the shoulder's front, forearm bent forward to hold the weapon low.
        c.rect(11, sy - 1, 4, 6, s.main);
        c.rect(11, sy - 1, 1, 6, s.light);
        c.rect(14, sy - 1, 1, 6, s.dark);
        c.rect(12, sy + 5, 5, 3, s.dark);
        c.rect(16, sy + 5, 2, 3, s.main);
        switch (s.arm) {
        case Arm::sword:
            c.thick_line(13, sy + 8, 21, sy + 3, 2, pal::grey_lt);
            break;
        case Arm::lance:
            c.thick_line(10, sy + 10, 22, sy + 5, 2, pal::ice);
            break;
        default:
            c.rect(12, sy + 6, 7, 3, s.dark);
            c.rect(18, sy + 6, 1, 2, s.accent);
            break;
        }
        return;
    }
    const int gy = sy - 1; // weapon centre line, about y 17
    c.rect(9, sy - 1, 8, 3, s.dark);
    c.rect(14, gy - 2, 4, 5, s.main); // hand
    switch (s.arm) {
    case Arm::blaster:
        c.rect(17, gy - 3, 8, 6, s.dark);
        c.rect(18, gy - 2, 6, 2, s.light);
        c.rect(25, gy - 1, 2, 3, s.accent);
        break;
    case Arm::beam:
        c.rect(17, gy - 1, 10, 3, s.dark);
        for (int x = 18; x < 26; x += 2) c.rect(x, gy - 2, 1, 5, s.light);
        c.rect(26, gy - 1, 1, 3, s.accent);
        break;
    case Arm::flamer:
        c.rect(17, gy - 2, 5, 5, s.dark);
        c.polygon({{21, gy - 2}, {26, gy - 4}, {26, gy + 5}, {21, gy + 3}}, s.dark);
        c.rect(25, gy - 2, 1, 5, s.accent);
        break;
    case Arm::sniper:
        c.rect(17, gy - 2, 5, 4, s.dark);
        c.rect(21, gy - 1, 9, 2, s.dark);
        c.rect(18, gy - 4, 3, 2, s.accent);
        c.rect(29, gy - 1, 1, 2, s.accent);
        break;
    case Arm::cannon:
        c.rect(17, gy - 3, 9, 6, s.dark);
        c.rect(25, gy - 3, 2, 6, s.main);
        c.rect(18, gy - 2, 6, 1, s.light);
        break;
    case Arm::sword:
        c.thick_line(17, gy, 28, gy - 6, 2, pal::white);
        c.line(18, gy + 1, 29, gy - 5, pal::grey);
        c.rect(16, gy - 2, 2, 5, s.accent);
        break;
    case Arm::crystal:
        c.rect(17, gy - 2, 4, 5, s.dark);
        c.polygon({{20, gy - 4}, {27, gy}, {20, gy + 4}}, s.accent);
        c.line(21, gy - 1, 25, gy, pal::white);
        break;
    case Arm::lance:
        c.thick_line(14, gy + 1, 27, gy + 1, 2, pal::ice);
        c.polygon({{26, gy - 2}, {30, gy + 1}, {26, gy + 4}}, pal::white);
        break;
    }
}

Canvas draw_robot(const Style& s, const Pose& p, bool shooting)
{
    Canvas c(kW, kH);
    const int dy = p.bob;
    // Far limbs first and darker, so the near ones read in front.
    draw_leg(c, p.back, 0, s.dark, pal::ink);
    c.thick_line(6, 18 + dy, 4, 25 + dy, 3, s.dark); // far arm
    draw_leg(c, p.front, 0, s.main, s.dark);
    draw_body(c, s, dy);
    draw_head(c, s, dy);
    draw_arm(c, s, dy, shooting);
    c.outline(pal::ink);
    return c;
}

} // namespace

Canvas robot_picture(int robot, bool shooting)
{
    return draw_robot(kRobots[(robot - 1) & 7], kStand, shooting);
}

void register_robots(rt::Assets& assets)
{
    for (const auto& s : kRobots) {
        const std::string k = s.kind;
        auto put = [&](const std::string& name, const Pose& pose, bool shooting) {
            add(assets, ImageDef(name, draw_robot(s, pose, shooting))
                            .box(kMaskLeft, kMaskTop, kMaskRight, kMaskBottom));
        };
        for (int shoot = 0; shoot < 2; ++shoot) {
            const std::string suffix = shoot ? "_s" : "";
            for (int i = 0; i < 4; ++i) put(k + "_run" + std::to_string(i + 1) + suffix, kRun[i], shoot);
            put(k + "_stand" + suffix, kStand, shoot);
        }
        put(k + "_jump", kJump, false);
        // KILO's airborne slash has its own name.
        put(k == "myria" ? "myria_jump_2" : k + "_jump_s", kJump, true);
    }
}

} // namespace art
