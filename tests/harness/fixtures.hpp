// What the small test worlds are built from: box images, a log for handlers to write what they
// saw, and an empty engine whose kinds and rooms the test registers itself.
#pragma once

#include "harness/harness.hpp"
#include "runtime/engine.hpp"

#include <string>
#include <vector>

namespace fixtures {

// A w×h image, every pixel opaque, origin at the top left; the mask is the whole box. A name
// already there is kept as it is.
inline int add_box(rt::Assets& a, const std::string& name, int w, int h, int frames = 1)
{
    if (int id = a.image_id(name); id >= 0) return id;
    rt::Image img;
    img.name = name;
    img.w = w;
    img.h = h;
    img.mask_mode = rt::MaskMode::exact;
    for (int f = 0; f < frames; ++f) img.frames.emplace_back(static_cast<size_t>(w) * h, 0xFFFFFFFFu);
    return a.add_image(std::move(img));
}

inline std::vector<std::string>& log()
{
    static std::vector<std::string> entries;
    return entries;
}

inline harness::Game bare(const std::function<void(rt::Engine&)>& setup)
{
    log().clear();
    harness::Options o;
    o.boot_game = false;
    o.before_start = setup;
    return harness::Game(o);
}

} // namespace fixtures
