// Draws the runtime's draw lists with an SDL renderer: the window's and the screenshot tool's,
// so a picture shows exactly what a player sees. Every frame is drawn at the logical size into
// a target texture, then scaled to the output in one copy.
#pragma once

#include "runtime/assets.hpp"
#include "runtime/draw.hpp"
#include "runtime/sdl/layout.hpp"

#include <future>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace rt::sdl {

// Hands memory the program has freed back to the system (big images and textures come and go,
// and a freed block would otherwise stay counted against the game).
void give_back_freed_memory();

struct InkBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class Renderer {
public:
    Renderer(SDL_Renderer* renderer, const Assets& assets, int logical_w, int logical_h);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Opens every registered font. A missing font file gives one line naming the package that
    // provides it; the empty string means all is well.
    std::string open_fonts();

    // The cache requests the game made this frame.
    void take_requests(Draw& draw);
    void flush();
    void prefetch(int image);
    // Starts painting a big image beside the game, ahead of its first draw.
    void paint_ahead(int image);

    // The frame at the logical size: world, then overlay, over black.
    void draw_frame(const Draw& draw);
    void draw_list(const std::vector<DrawCmd>& list);
    // Scales the frame onto the renderer's output, letterboxed in black; returns where it went.
    View present_to_output();

    SDL_Renderer* sdl() const { return renderer_; }
    SDL_Texture* frame_target() const { return target_; }
    int texture_count() const;

    // Where a text's drawn pixels fall, in logical pixels: per line, one box per piece its face
    // sets apart (one for most lines). An empty piece has x1 < x0.
    std::vector<std::vector<InkBox>> text_ink(const DrawCmd& c);

    // Characters a font cannot draw, among those given (UTF-8); empty when it draws them all.
    std::vector<char32_t> missing_glyphs(int font, std::string_view chars);

    // What the renderer did since the last reset, for benchmarks that look for slow frames.
    struct Stats {
        int textures_made = 0; // image frames and tiles uploaded
        int64_t pixels_uploaded = 0;
        int lines_made = 0;    // text lines rendered into textures
        int layouts_made = 0;  // texts broken into lines
        int paints_waited = 0; // big images whose painting the frame had to wait for
        double paint_wait_ms = 0;
        int images_dropped = 0; // images whose textures were let go
        int memory_trims = 0;   // freed memory handed back to the system
        double trim_ms = 0;
        bool flushed = false;
    };
    const Stats& stats() const { return stats_; }
    void reset_stats() { stats_ = {}; }

private:
    struct Line {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        int64_t used = 0;
    };
    struct Layout {
        std::vector<std::string> lines;
        int64_t used = 0;
    };
    struct FontFace {
        _TTF_Font* ttf = nullptr; // null: the built-in digits font
        int size = 16;
    };
    void draw_image(const DrawCmd& c);
    void draw_rect(const DrawCmd& c);
    // A text command set in its face: the size it is drawn at and where each line starts.
    struct TextSet {
        const Font* font = nullptr;
        int font_id = -1, size = 0;
        bool builtin = false;
        double scale = 1, pixel = 1;
        FontFace* face = nullptr;
        struct Placed {
            const std::string* text;
            int x, y;
        };
        std::vector<Placed> lines;
    };
    bool set_text(const DrawCmd& c, TextSet& t);
    // Drawn: measured by the line's texture (made if need be); else by the font, as wrapping does.
    double drawn_width(const TextSet& t, std::string_view line, bool drawn);
    void draw_text(const DrawCmd& c);
    SDL_Texture* frame_texture(int image, int frame);
    FontFace* face(int font, int size);
    Line* line_texture(const FontFace& face, int font, int size, const std::string& text);
    double line_width(const FontFace& face, std::string_view text);
    void draw_builtin(const std::string& text, int x, int y, double scale, uint32_t color, uint8_t alpha);
    void trim_text_cache();

    SDL_Renderer* renderer_;
    const Assets& assets_;
    int logical_w_, logical_h_;
    SDL_Texture* target_ = nullptr;
    SDL_Texture* builtin_font_ = nullptr;
    FontFace builtin_face_; // the built-in font needs no face of its own
    // Images bigger than the screen (the level pieces, the lift shaft) are kept as tiles, made as
    // each first comes into view, so a piece scrolling in uploads a little at a time, and its sky
    // needs no texture at all.
    struct Tiled {
        int cols = 0, rows = 0;
        std::vector<SDL_Texture*> tex; // frame * cols * rows
        std::vector<uint8_t> made;     // the same: 0 not yet, 1 a texture, 2 nothing to draw
        // A painted image's pixels, cut into its tiles (empty: nothing to draw there), each let go
        // once uploaded; cut is false while they are still whole in the registry.
        std::vector<std::vector<Pixel>> pieces;
        bool cut = false;
    };
    bool tiled(const Image& im) const { return im.w > logical_w_ || im.h > logical_h_; }
    bool draw_tiled(const DrawCmd& c, const Image& im, int frame, int left, int top);
    void start_painting(int image, const Image& im, bool ahead = false);
    void trim_image_cache();
    void drop_image(int image);

    std::unordered_map<int, std::vector<SDL_Texture*>> images_;
    std::unordered_map<int, Tiled> tiles_;
    // Big images being painted beside the game, from the first frame they were drawn in.
    std::unordered_map<int, std::future<std::vector<std::vector<Pixel>>>> painting_; // cut into tiles
    std::shared_future<void> ahead_done_;           // the last image asked ahead is painted
    std::unordered_map<int, int64_t> image_used_;   // image -> the frame it was last drawn in
    std::map<std::pair<int, int>, FontFace> faces_; // (font, pixel size)
    std::unordered_map<std::string, Line> lines_;
    std::unordered_map<std::string, Layout> layouts_;
    int64_t frame_ = 0;
    Stats stats_;
};

} // namespace rt::sdl
