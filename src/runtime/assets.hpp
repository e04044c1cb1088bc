// The registry of everything drawn or played, found by the names the game uses.
// Art code fills it at start-up; the runtime only reads it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

// 0xAARRGGBB, straight alpha.
using Pixel = uint32_t;

// A 1-bit collision shape over an image frame's canvas, rows of 64-bit words.
struct Mask {
    int w = 0, h = 0, words = 0;
    std::vector<uint64_t> bits;
    // Bounding box of the set pixels, in canvas pixels, right/bottom exclusive; empty when left >= right.
    int left = 0, top = 0, right = 0, bottom = 0;

    bool empty() const { return left >= right || top >= bottom; }
    bool test(int cx, int cy) const
    {
        if (cx < 0 || cy < 0 || cx >= w || cy >= h) return false;
        return (bits[static_cast<size_t>(cy) * words + (cx >> 6)] >> (cx & 63)) & 1u;
    }
    void set(int cx, int cy)
    {
        bits[static_cast<size_t>(cy) * words + (cx >> 6)] |= uint64_t{1} << (cx & 63);
    }
    bool is_box = false; // every pixel inside the bounding box is set
    static Mask blank(int w, int h);
    static Mask box(int w, int h, int left, int top, int right, int bottom);
    void finish(); // recomputes the bounding box and is_box
};

enum class MaskMode {
    exact, // the frame's own opaque pixels
    box,   // the bounding box of the opaque pixels (or the declared rectangle)
    none,  // never collides
};

struct MaskRect {
    int left, top, right, bottom; // right/bottom exclusive
};

struct Image {
    std::string name;
    int w = 0, h = 0;
    int origin_x = 0, origin_y = 0;
    // Each w*h. Empty until first use for an image that is painted on demand (see paint).
    mutable std::vector<std::vector<Pixel>> frames;
    MaskMode mask_mode = MaskMode::exact;
    std::optional<MaskRect> mask_rect; // a declared box for every frame
    std::vector<Mask> masks;           // one per frame, made by Assets::add_image
    // An explicit mask per frame (terrain that is not exactly the drawn pixels); overrides the mode.
    std::vector<Mask> custom_masks;
    // Big images can be painted when first drawn rather than at start-up, and let go once the platform
    // holds them as textures. Such an image declares its masks, since collisions need them at once.
    std::function<std::vector<std::vector<Pixel>>()> paint;

    int frame_count() const { return static_cast<int>(std::max(frames.size(), masks.size())); }
};

struct Sound {
    std::string name;
    int group = 1;
    double seconds = 0.1; // the audio model's idea of the length: what "is playing" rests on
    int sample_rate = 44100;
    std::vector<int16_t> pcm; // mono; may be empty headless
};

// Extra room a face sets between two characters, in laid-out pixels.
struct Kern {
    char32_t left = 0, right = 0;
    int extra = 0;
};

struct Font {
    std::string name;
    std::string file;    // a TrueType file, or empty for the built-in digits font
    int pixel_size = 16; // the height lines are laid out with
    std::vector<Kern> kerns;
};

class Assets {
public:
    int add_image(Image image);
    int add_sound(Sound sound);
    int add_font(Font font);
    // Everything of another registry, in its order, its masks as they are; a name already here is
    // replaced, as the add_ calls do.
    void merge(Assets&& other);

    int image_id(std::string_view name) const; // -1 when unknown
    const Image* image(int id) const
    {
        return id >= 0 && id < static_cast<int>(images_.size()) ? &images_[id] : nullptr;
    }
    const Image* image(std::string_view name) const { return image(image_id(name)); }
    const std::vector<Image>& images() const { return images_; }
    // The frames' pixels, painting them first where they are made on demand.
    const std::vector<std::vector<Pixel>>& pixels(int id) const;
    // Lets go of pixels that can be painted again.
    void release_pixels(int id) const;

    int sound_id(std::string_view name) const;
    const Sound* sound(int id) const
    {
        return id >= 0 && id < static_cast<int>(sounds_.size()) ? &sounds_[id] : nullptr;
    }
    const std::vector<Sound>& sounds() const { return sounds_; }

    int font_id(std::string_view name) const;
    const Font* font(int id) const
    {
        return id >= 0 && id < static_cast<int>(fonts_.size()) ? &fonts_[id] : nullptr;
    }
    const std::vector<Font>& fonts() const { return fonts_; }

private:
    std::vector<Image> images_;
    std::vector<Sound> sounds_;
    std::vector<Font> fonts_;
    std::unordered_map<std::string, int> image_ids_, sound_ids_, font_ids_;
};

} // namespace rt
