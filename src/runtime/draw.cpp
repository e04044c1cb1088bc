/*
 * Turns draw calls into commands, appended in call order to the world or the overlay list,
 * whichever set_overlay() last chose. Each command carries the depth last given to set_depth().
 * Both settings outlast begin_frame(), which only empties the lists.
 */
#include "runtime/draw.hpp"

namespace rt {

void Draw::image(int image, int frame, double x, double y, double xscale, double yscale, double angle,
                 Color blend, double alpha)
{
    // A negative id, such as the -1 of a failed name lookup, draws nothing.
    if (image < 0 || alpha <= 0) return;
    DrawCmd c;
    c.type = DrawCmd::Type::image;
    c.depth = depth_;
    c.image = image;
    c.frame = frame;
    c.x = x;
    c.y = y;
    c.xscale = xscale;
    c.yscale = yscale;
    c.angle = angle;
    c.blend = blend;
    // Only the top needs a clamp, as alpha of 0 or less has already returned.
    c.alpha = alpha > 1 ? 1 : alpha;
    list().push_back(std::move(c));
}

void Draw::rect_gradient(double x1, double y1, double x2, double y2, Color left, Color right, double alpha)
{
    if (x2 <= x1 || y2 <= y1 || alpha <= 0) return;
    DrawCmd c;
    c.type = DrawCmd::Type::rect;
    c.depth = depth_;
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.blend = left;
    c.color2 = right;
    c.alpha = alpha > 1 ? 1 : alpha;
    list().push_back(std::move(c));
}

void Draw::text(double x, double y, const std::string& text, const TextStyle& style)
{
    if (style.alpha <= 0 || text.empty()) return;
    DrawCmd c;
    c.type = DrawCmd::Type::text;
    c.depth = depth_;
    c.x = x;
    c.y = y;
    c.text = text;
    c.font = style.font;
    c.blend = style.color;
    c.alpha = style.alpha > 1 ? 1 : style.alpha;
    c.align = style.align;
    c.scale = style.scale;
    c.wrap = style.wrap;
    c.line_height = style.line_height;
    list().push_back(std::move(c));
}

} // namespace rt
