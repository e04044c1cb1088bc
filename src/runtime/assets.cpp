/*
 * Keeps images, sounds and fonts in vectors whose positions serve as ids, with a name-to-id map
 * beside each. Adding an image also builds a collision mask per frame, from its custom masks or
 * from the alpha of its pixels. A name added again replaces the entry in place, so an id handed
 * out earlier still finds it. Pixels that a paint function made can be dropped and painted again,
 * while the masks stay.
 */
#include "runtime/assets.hpp"

#include <algorithm>
#include <bit>

namespace rt {

Mask Mask::blank(int w, int h)
{
    Mask m;
    m.w = std::max(w, 0);
    m.h = std::max(h, 0);
    // Rows are rounded up to whole words: a width of 65 gives (65 + 63) / 64 = 2.
    m.words = (m.w + 63) / 64;
    m.bits.assign(static_cast<size_t>(m.words) * m.h, 0);
    return m;
}

Mask Mask::box(int w, int h, int left, int top, int right, int bottom)
{
    Mask m = blank(w, h);
    // Clipped to the canvas because set() checks no bounds: on a width of 10, left -3 and right 12
    // fill x 0 to 9.
    for (int y = std::max(top, 0); y < std::min(bottom, h); ++y)
        for (int x = std::max(left, 0); x < std::min(right, w); ++x) m.set(x, y);
    m.finish();
    return m;
}

// Must run after the last set(), which leaves the box and is_box stale. The edges start inverted
// (left at w, right at 0), so the first set pixel replaces them.
void Mask::finish()
{
    // Word at a time: big terrain masks are made at every start.
    left = w;
    top = h;
    right = 0;
    bottom = 0;
    long count = 0;
    for (int y = 0; y < h; ++y) {
        const uint64_t* row = &bits[static_cast<size_t>(y) * words];
        for (int wi = 0; wi < words; ++wi) {
            uint64_t v = row[wi];
            if (!v) continue;
            count += std::popcount(v);
            // Bit 70 is bit 6 of word 1: left becomes 64 + 6 = 70, and right becomes 64 + 64 - 57
            // = 71, one past it.
            left = std::min(left, wi * 64 + std::countr_zero(v));
            right = std::max(right, wi * 64 + 64 - std::countl_zero(v));
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (empty()) left = top = right = bottom = 0;
    is_box = !empty() && count == static_cast<long>(right - left) * (bottom - top);
}

int Assets::add_image(Image image)
{
    image.masks.clear();
    if (image.paint && image.custom_masks.empty()) image.frames = image.paint();
    // An unpainted image has no frames yet, so its custom masks set the count: 0 frames and 3
    // masks give 3. Without a paint function, masks beyond the last frame are ignored.
    size_t count = std::max(image.frames.size(), image.paint ? image.custom_masks.size() : 0);
    for (size_t f = 0; f < count; ++f) {
        if (f < image.custom_masks.size()) {
            Mask m = image.custom_masks[f];
            m.finish();
            image.masks.push_back(std::move(m));
            continue;
        }
        const auto& px = image.frames[f];
        Mask exact = Mask::blank(image.w, image.h);
        // Any alpha above 0 counts as solid, however faint.
        for (int y = 0; y < image.h; ++y)
            for (int x = 0; x < image.w; ++x)
                if (px[static_cast<size_t>(y) * image.w + x] >> 24) exact.set(x, y);
        exact.finish();
        switch (image.mask_mode) {
        case MaskMode::exact:
            image.masks.push_back(std::move(exact));
            break;
        case MaskMode::none:
            // A blank mask still goes in, so that masks and frames share their indexes.
            image.masks.push_back(Mask::blank(image.w, image.h));
            break;
        case MaskMode::box:
            if (image.mask_rect) {
                auto r = *image.mask_rect;
                image.masks.push_back(Mask::box(image.w, image.h, r.left, r.top, r.right, r.bottom));
            } else {
                image.masks.push_back(
                    Mask::box(image.w, image.h, exact.left, exact.top, exact.right, exact.bottom));
            }
            break;
        }
    }
    auto it = image_ids_.find(image.name);
    if (it != image_ids_.end()) {
        images_[it->second] = std::move(image);
        return it->second;
    }
    int id = static_cast<int>(images_.size());
    // The name is copied into the map before the image is moved from.
    image_ids_.emplace(image.name, id);
    images_.push_back(std::move(image));
    return id;
}

void Assets::merge(Assets&& other)
{
    // Images skip add_image, which would rebuild the masks and might paint again. Ids from the
    // other registry do not carry over, since its entries can land at new positions here.
    for (Image& im : other.images_) {
        auto it = image_ids_.find(im.name);
        if (it != image_ids_.end()) {
            images_[it->second] = std::move(im);
            continue;
        }
        image_ids_.emplace(im.name, static_cast<int>(images_.size()));
        images_.push_back(std::move(im));
    }
    for (Sound& s : other.sounds_) add_sound(std::move(s));
    for (Font& f : other.fonts_) add_font(std::move(f));
    other = Assets();
}

const std::vector<std::vector<Pixel>>& Assets::pixels(int id) const
{
    static const std::vector<std::vector<Pixel>> none;
    const Image* im = image(id);
    if (!im) return none;
    if (im->frames.empty() && im->paint) im->frames = im->paint();
    return im->frames;
}

void Assets::release_pixels(int id) const
{
    const Image* im = image(id);
    // Only pixels with a paint function can be remade, so others are kept. Swapping with an empty
    // vector gives the memory back, where clear() could keep the capacity.
    if (im && im->paint) std::vector<std::vector<Pixel>>().swap(im->frames);
}

int Assets::add_sound(Sound sound)
{
    auto it = sound_ids_.find(sound.name);
    if (it != sound_ids_.end()) {
        sounds_[it->second] = std::move(sound);
        return it->second;
    }
    int id = static_cast<int>(sounds_.size());
    sound_ids_.emplace(sound.name, id);
    sounds_.push_back(std::move(sound));
    return id;
}

int Assets::add_font(Font font)
{
    auto it = font_ids_.find(font.name);
    if (it != font_ids_.end()) {
        fonts_[it->second] = std::move(font);
        return it->second;
    }
    int id = static_cast<int>(fonts_.size());
    font_ids_.emplace(font.name, id);
    fonts_.push_back(std::move(font));
    return id;
}

namespace {
int find(const std::unordered_map<std::string, int>& ids, std::string_view name)
{
    auto it = ids.find(std::string(name));
    return it == ids.end() ? -1 : it->second;
}
} // namespace

int Assets::image_id(std::string_view name) const
{
    return find(image_ids_, name);
}
int Assets::sound_id(std::string_view name) const
{
    return find(sound_ids_, name);
}
int Assets::font_id(std::string_view name) const
{
    return find(font_ids_, name);
}

} // namespace rt
