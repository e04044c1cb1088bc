/*
 * Ties the services into one running game and steps them in a fixed order. The engine built last
 * becomes the current one, which the free accessor functions reach.
 */
#include "runtime/engine.hpp"

namespace rt {

namespace {
// The built-in disc that shapeless particles are drawn with.
Image make_disc()
{
    Image img;
    img.name = "__particle_disc";
    img.w = img.h = 64;
    img.origin_x = img.origin_y = 32;
    img.mask_mode = MaskMode::none;
    std::vector<Pixel> px(64 * 64, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            double dx = x + 0.5 - 32, dy = y + 0.5 - 32;
            if (dx * dx + dy * dy <= 32.0 * 32.0) px[y * 64 + x] = 0xFFFFFFFF;
        }
    img.frames.push_back(std::move(px));
    return img;
}
} // namespace

Engine::Engine()
{
    current_ = this;
    disc_image_ = assets.add_image(make_disc());
}

Engine::~Engine()
{
    // Leaves the pointer alone if a newer engine has taken over.
    if (current_ == this) current_ = nullptr;
}

void Engine::step()
{
    // Read before the world steps, so the audio clock uses the rate the frame began with.
    int rate = world.fps();
    audio.clear_log();
    input.begin_frame();
    world.step();
    audio.advance(1.0 / rate, world.frame());
}

} // namespace rt
