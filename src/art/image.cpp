#include "art/optimize.hpp" // first: it sets how the rest is compiled

#include "art/image.hpp"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace art {

ImageDef::ImageDef(std::string name, Canvas frame)
    : ImageDef(std::move(name), std::vector<Canvas>{std::move(frame)})
{
}

ImageDef::ImageDef(std::string name, std::vector<Canvas> frames) : frames_(std::move(frames))
{
    img_.name = std::move(name);
    if (!frames_.empty()) {
        w_ = frames_[0].w();
        h_ = frames_[0].h();
    }
}

ImageDef& ImageDef::origin(int x, int y)
{
    img_.origin_x = x;
    img_.origin_y = y;
    return *this;
}
ImageDef& ImageDef::centre()
{
    return origin(w_ / 2, h_ / 2);
}
ImageDef& ImageDef::top_centre()
{
    return origin(w_ / 2, 0);
}
ImageDef& ImageDef::bottom_left()
{
    return origin(0, h_);
}

ImageDef& ImageDef::exact()
{
    img_.mask_mode = rt::MaskMode::exact;
    img_.mask_rect.reset();
    return *this;
}
ImageDef& ImageDef::box()
{
    img_.mask_mode = rt::MaskMode::box;
    img_.mask_rect.reset();
    return *this;
}
ImageDef& ImageDef::box(int left, int top, int right, int bottom)
{
    img_.mask_mode = rt::MaskMode::box;
    img_.mask_rect = rt::MaskRect{left, top, right, bottom};
    return *this;
}
ImageDef& ImageDef::none()
{
    img_.mask_mode = rt::MaskMode::none;
    img_.mask_rect.reset();
    return *this;
}
ImageDef& ImageDef::disc(int cx, int cy, int r)
{
    img_.mask_mode = rt::MaskMode::exact;
    disc_cx_ = cx;
    disc_cy_ = cy;
    disc_r_ = r;
    return *this;
}

rt::Image ImageDef::build() &&
{
    img_.w = w_;
    img_.h = h_;
    for (auto& f : frames_) {
        if (f.w() != w_ || f.h() != h_) {
            Canvas fit(w_, h_);
            fit.blit(f, 0, 0);
            f = std::move(fit);
        }
        img_.frames.push_back(f.take());
    }
    if (disc_r_ >= 0) {
        // A disc cut by the canvas edge would no longer be round; keep it whole.
        disc_r_ = std::min({disc_r_, disc_cx_, disc_cy_, w_ - 1 - disc_cx_, h_ - 1 - disc_cy_});
        rt::Mask m = rt::Mask::blank(w_, h_);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                int dx = x - disc_cx_, dy = y - disc_cy_;
                if (dx * dx + dy * dy <= disc_r_ * disc_r_) m.set(x, y);
            }
        m.finish();
        img_.custom_masks.assign(img_.frames.size(), m);
    }
    return std::move(img_);
}

namespace {

// Images this big are kept packed: see add().
constexpr size_t kPackedFromPixels = 64 * 1024;

// An image's frames as indices into one palette of at most 256 colours: a quarter of the pixels'
// size, and the same pixels back.
struct Packed {
    int w = 0, h = 0;
    std::vector<rt::Pixel> palette;
    std::vector<std::vector<uint8_t>> frames;
};

std::shared_ptr<const Packed> pack(const rt::Image& im)
{
    auto out = std::make_shared<Packed>();
    out->w = im.w;
    out->h = im.h;
    std::unordered_map<rt::Pixel, uint8_t> index;
    for (const auto& px : im.frames) {
        std::vector<uint8_t> f(px.size());
        rt::Pixel last = 0;
        uint8_t last_at = 0;
        bool any = false;
        for (size_t i = 0; i < px.size(); ++i) {
            // Art runs in spans of one colour: most pixels are the one before.
            if (any && px[i] == last) {
                f[i] = last_at;
                continue;
            }
            auto [it, added] = index.try_emplace(px[i], static_cast<uint8_t>(out->palette.size()));
            if (added) {
                if (out->palette.size() == 256) return nullptr;
                out->palette.push_back(px[i]);
            }
            f[i] = last_at = it->second;
            last = px[i];
            any = true;
        }
        out->frames.push_back(std::move(f));
    }
    return out;
}

} // namespace

int add(rt::Assets& assets, ImageDef& def)
{
    const int id = assets.add_image(std::move(def).build());
    // A big image is held packed, with the masks its pixels gave, and unpacked when first drawn;
    // the platform keeps it as a texture and lets the pixels go, so it is never held twice.
    const rt::Image& made = *assets.image(id);
    size_t pixels = 0;
    for (const auto& f : made.frames) pixels += f.size();
    if (pixels < kPackedFromPixels) return id;
    std::shared_ptr<const Packed> packed = pack(made);
    if (!packed) return id;
    rt::Image held;
    held.name = made.name;
    held.w = made.w;
    held.h = made.h;
    held.origin_x = made.origin_x;
    held.origin_y = made.origin_y;
    held.mask_mode = made.mask_mode;
    held.mask_rect = made.mask_rect;
    held.custom_masks = made.masks;
    held.paint = [packed] {
        std::vector<std::vector<rt::Pixel>> out;
        for (const auto& f : packed->frames) {
            std::vector<rt::Pixel> px(f.size());
            for (size_t i = 0; i < f.size(); ++i) px[i] = packed->palette[f[i]];
            out.push_back(std::move(px));
        }
        return out;
    };
    return assets.add_image(std::move(held));
}

int add_painted(rt::Assets& assets, const std::string& name, int w, int h, std::function<Canvas()> paint)
{
    rt::Image img;
    img.name = name;
    img.w = w;
    img.h = h;
    img.mask_mode = rt::MaskMode::none;
    img.custom_masks.push_back(rt::Mask::blank(w, h));
    img.paint = [paint = std::move(paint)] {
        std::vector<std::vector<rt::Pixel>> out;
        out.push_back(paint().take());
        return out;
    };
    return assets.add_image(std::move(img));
}

std::vector<Canvas> frames(int n, const std::function<Canvas(int)>& make)
{
    std::vector<Canvas> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) out.push_back(make(i));
    return out;
}

Canvas shifted(const Canvas& c, int dx, int dy)
{
    Canvas out(c.w(), c.h());
    out.blit(c, dx, dy);
    return out;
}

std::vector<Canvas> sway(const Canvas& c, int n, int dx, int dy)
{
    return frames(n, [&](int f) {
        // A triangle wave over the cycle: out to full reach at half way, then back.
        const int half = std::max(n / 2, 1);
        const int k = f <= half ? f : n - f;
        return shifted(c, dx * k / half, dy * k / half);
    });
}

} // namespace art
