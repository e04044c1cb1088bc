/*
 * Steps the engine until the frame count is used up or the world ends, emptying the draw queues
 * itself and keeping the text commands.
 */
#include "runtime/headless/headless.hpp"

namespace rt {

void Headless::run(int frames)
{
    for (int f = 0; f < frames && !engine_.world.ended(); ++f) {
        engine_.step();
        // With no frame to run, the earlier texts stay.
        texts_.clear();
        // The texture cache has nothing to do without a renderer.
        engine_.draw.take_flush();
        engine_.draw.take_prefetches();
        engine_.draw.take_paint_aheads();
        auto keep = [&](const std::vector<DrawCmd>& list, bool overlay) {
            for (const DrawCmd& c : list)
                if (c.type == DrawCmd::Type::text)
                    texts_.push_back(
                        {engine_.world.frame(), c.text, c.x, c.y, c.font, c.blend, c.alpha, overlay});
        };
        // World texts precede overlay texts.
        keep(engine_.draw.world(), false);
        keep(engine_.draw.overlay(), true);
    }
}

} // namespace rt
