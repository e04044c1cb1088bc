// What a frame draws: a list of commands the platform renders, or a test reads.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace rt {

// 0xRRGGBB
using Color = uint32_t;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color rgb(int r, int g, int b)
{
    return (static_cast<Color>(r & 255) << 16) | (static_cast<Color>(g & 255) << 8) |
           static_cast<Color>(b & 255);
}

enum class Align { left, center, right };

struct DrawCmd {
    enum class Type { image, rect, text } type = Type::image;
    double depth = 0; // of the instance that drew it; lists are already in drawing order
    // image
    int image = -1;
    int frame = 0;
    double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0;
    Color blend = kWhite;
    double alpha = 1;
    // rect: (x, y)-(x2, y2), colour `blend` on the left fading to `color2` on the right
    double x2 = 0, y2 = 0;
    Color color2 = kWhite;
    // text
    int font = -1;
    std::string text;
    Align align = Align::left;
    double scale = 1;
    double wrap = -1;        // wrap width in pixels, or -1
    double line_height = -1; // line spacing, or -1 for the font's own
};

struct TextStyle {
    int font = -1;
    Color color = kWhite;
    double alpha = 1;
    Align align = Align::left;
    double scale = 1;
    double wrap = -1;
    double line_height = -1;
};

class Draw {
public:
    void begin_frame()
    {
        world_.clear();
        overlay_.clear();
    }
    void image(int image, int frame, double x, double y, double xscale = 1, double yscale = 1,
               double angle = 0, Color blend = kWhite, double alpha = 1);
    // Widths or heights of 0 or less draw nothing.
    void rect_gradient(double x1, double y1, double x2, double y2, Color left, Color right, double alpha = 1);
    void text(double x, double y, const std::string& text, const TextStyle& style);

    const std::vector<DrawCmd>& world() const { return world_; }
    const std::vector<DrawCmd>& overlay() const { return overlay_; }
    void set_overlay(bool on) { into_overlay_ = on; }
    void set_depth(double d) { depth_ = d; }

    // The texture cache: freeing every texture, and loading one ahead of its first use.
    void flush_textures()
    {
        ++flushes_;
        flush_pending_ = true;
    }
    void prefetch(int image)
    {
        ++prefetches_;
        prefetch_queue_.push_back(image);
    }
    // A picture bigger than the screen that is soon to come into view: painted beside the game
    // from now, so its first frame on screen does not wait for it.
    void paint_ahead(int image)
    {
        paint_ahead_queue_.push_back(image);
        ++paint_ahead_count_;
        if (recent_paint_aheads_.size() == kRecentPaintAheads) recent_paint_aheads_.pop_front();
        recent_paint_aheads_.push_back(image);
    }
    // An endless run keeps asking: only the count and the latest few are kept, for the checks.
    static constexpr size_t kRecentPaintAheads = 8;
    int paint_ahead_count() const { return paint_ahead_count_; }
    const std::deque<int>& recent_paint_aheads() const { return recent_paint_aheads_; }
    int flush_count() const { return flushes_; }
    int prefetch_count() const { return prefetches_; }
    // The platform takes the pending cache requests once a frame.
    bool take_flush()
    {
        bool f = flush_pending_;
        flush_pending_ = false;
        return f;
    }
    std::vector<int> take_prefetches() { return std::move(prefetch_queue_); }
    std::vector<int> take_paint_aheads() { return std::move(paint_ahead_queue_); }

private:
    std::vector<DrawCmd>& list() { return into_overlay_ ? overlay_ : world_; }
    std::vector<DrawCmd> world_, overlay_;
    bool into_overlay_ = false;
    double depth_ = 0;
    int flushes_ = 0, prefetches_ = 0, paint_ahead_count_ = 0;
    bool flush_pending_ = false;
    std::vector<int> prefetch_queue_, paint_ahead_queue_;
    std::deque<int> recent_paint_aheads_;
};

} // namespace rt
