#include "runtime/sdl/renderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace rt::sdl {

namespace {

using Clock = std::chrono::steady_clock;
double ms_since(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The built-in 8-pixel font: 7x7 glyphs in 8x8 cells, for the counters and readouts.
constexpr int kCell = 8;
constexpr int kTile = 128; // the side of a big image's tiles
constexpr int64_t kPaintAheadFrames = 900;
struct Glyph {
    char32_t cp;
    const char* rows[7];
};
constexpr Glyph kGlyphs[] = {
    {U'0', {"  ###  ", " ## ## ", "##   ##", "##   ##", "##   ##", " ## ## ", "  ###  "}},
    {U'1', {"   ##  ", "  ###  ", "   ##  ", "   ##  ", "   ##  ", "   ##  ", " ######"}},
    {U'2', {" ##### ", "##   ##", "    ###", "  #### ", " ####  ", "###    ", "#######"}},
    {U'3', {" ######", "    ## ", "   ##  ", "  #### ", "     ##", "##   ##", " ##### "}},
    {U'4', {"   ### ", "  #### ", " ## ## ", "##  ## ", "#######", "    ## ", "    ## "}},
    {U'5', {"###### ", "##     ", "###### ", "     ##", "     ##", "##   ##", " ##### "}},
    {U'6', {"  #### ", " ##    ", "##     ", "###### ", "##   ##", "##   ##", " ##### "}},
    {U'7', {"#######", "##   ##", "    ## ", "   ##  ", "  ##   ", "  ##   ", "  ##   "}},
    {U'8', {" ####  ", "##   # ", "###  # ", " ####  ", "#  ####", "#    ##", " ##### "}},
    {U'9', {" ##### ", "##   ##", "##   ##", " ######", "     ##", "    ## ", " ####  "}},
    {U'x', {"       ", "       ", "##   ##", " ## ## ", "  ###  ", " ## ## ", "##   ##"}},
    {U'X', {"##   ##", "##   ##", " ## ## ", "  ###  ", " ## ## ", "##   ##", "##   ##"}},
    {U'-', {"       ", "       ", "       ", " ##### ", "       ", "       ", "       "}},
    {U'.', {"       ", "       ", "       ", "       ", "       ", "  ##   ", "  ##   "}},
    {U':', {"       ", "  ##   ", "  ##   ", "       ", "  ##   ", "  ##   ", "       "}},
    {U'/', {"     ##", "    ## ", "   ##  ", "  ##   ", " ##    ", "##     ", "       "}},
    {U'+', {"       ", "   ##  ", "   ##  ", " ######", "   ##  ", "   ##  ", "       "}},
    {U' ', {"       ", "       ", "       ", "       ", "       ", "       ", "       "}},
    // What any other character shows: a box, so a missing glyph is plain to see.
    {0, {"#######", "#     #", "#     #", "#     #", "#     #", "#     #", "#######"}},
};
constexpr int kGlyphCount = sizeof(kGlyphs) / sizeof(kGlyphs[0]);

int glyph_index(char32_t cp)
{
    for (int i = 0; i + 1 < kGlyphCount; ++i)
        if (kGlyphs[i].cp == cp) return i;
    return kGlyphCount - 1;
}

// Far off-screen places (and not-a-number) come out as a far edge: SDL takes ints, and the
// difference of two snapped places still fits one.
int snap(double v)
{
    constexpr double kEdge = 1 << 29;
    const double r = std::floor(v + 0.5);
    if (!(r > -kEdge)) return -(1 << 29);
    if (r > kEdge) return 1 << 29;
    return static_cast<int>(r);
}

uint8_t alpha_byte(double a)
{
    return static_cast<uint8_t>(std::clamp(snap(a * 255), 0, 255));
}

// Textures whose every pixel is opaque carry this mark: drawn whole and unturned, they replace
// what is below without blending, which gives the same pixels for less work.
char kOpaqueMark;

bool opaque(const Pixel* px, int w, int h, int stride)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((px[static_cast<size_t>(y) * stride + x] >> 24) != 0xFF) return false;
    return true;
}

void mark_opaque(SDL_Texture* t, bool is_opaque)
{
    SDL_SetTextureUserData(t, is_opaque ? &kOpaqueMark : nullptr);
}

// The alpha a texture is drawn with, and whether it needs blending for it.
void set_alpha(SDL_Texture* t, uint8_t alpha, bool may_skip_blending = true)
{
    SDL_SetTextureAlphaMod(t, alpha);
    const bool replace = may_skip_blending && alpha == 255 && SDL_GetTextureUserData(t) == &kOpaqueMark;
    SDL_SetTextureBlendMode(t, replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// The Debian package each face comes from, for the message when its file is missing.
std::string package_of(const std::filesystem::path& file)
{
    std::string name = file.filename().string();
    if (name.rfind("DotGothic16", 0) == 0) return "fonts-dotgothic16";
    if (name.rfind("DejaVu", 0) == 0) return "fonts-dejavu-core";
    if (name.rfind("terminus", 0) == 0) return "fonts-terminus-otb";
    if (file.parent_path().filename() == "misc" || name.ends_with(".pcf.gz")) return "xfonts-base";
    return "that provides " + name;
}

} // namespace

void give_back_freed_memory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

Renderer::Renderer(SDL_Renderer* renderer, const Assets& assets, int logical_w, int logical_h)
    : renderer_(renderer), assets_(assets), logical_w_(logical_w), logical_h_(logical_h)
{
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, logical_w_,
                                logical_h_);
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);

    std::vector<uint32_t> px(static_cast<size_t>(kGlyphCount) * kCell * kCell, 0);
    for (int g = 0; g < kGlyphCount; ++g)
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                if (kGlyphs[g].rows[y][x] == '#')
                    px[static_cast<size_t>(y) * kGlyphCount * kCell + g * kCell + x] = 0xFFFFFFFF;
    builtin_font_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      kGlyphCount * kCell, kCell);
    SDL_UpdateTexture(builtin_font_, nullptr, px.data(), kGlyphCount * kCell * 4);
    SDL_SetTextureBlendMode(builtin_font_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer()
{
    flush();
    for (auto& [key, f] : faces_)
        if (f.ttf) TTF_CloseFont(f.ttf);
    if (builtin_font_) SDL_DestroyTexture(builtin_font_);
    if (target_) SDL_DestroyTexture(target_);
}

std::string Renderer::open_fonts()
{
    if (!TTF_WasInit() && TTF_Init() != 0)
        return std::string("gigarun: cannot start the font library: ") + TTF_GetError();
    for (int id = 0; id < static_cast<int>(assets_.fonts().size()); ++id) {
        const Font& f = assets_.fonts()[id];
        if (f.file.empty()) continue;
        if (!std::filesystem::exists(f.file))
            return "gigarun: font file " + f.file + " is missing; install the Debian package " +
                   package_of(f.file);
        if (!face(id, f.pixel_size)) return "gigarun: cannot open font " + f.file + ": " + TTF_GetError();
    }
    return {};
}

void Renderer::take_requests(Draw& draw)
{
    if (draw.take_flush()) flush();
    for (int image : draw.take_prefetches()) prefetch(image);
    for (int image : draw.take_paint_aheads()) paint_ahead(image);
}

void Renderer::flush()
{
    stats_.flushed = true;
    for (auto& [id, frames] : images_)
        for (SDL_Texture* t : frames)
            if (t) SDL_DestroyTexture(t);
    images_.clear();
    for (auto& [id, t] : tiles_)
        for (SDL_Texture* tex : t.tex)
            if (tex) SDL_DestroyTexture(tex);
    tiles_.clear();
    painting_.clear();
    image_used_.clear();
    for (auto& [key, line] : lines_)
        if (line.tex) SDL_DestroyTexture(line.tex);
    lines_.clear();
    layouts_.clear();
}

void Renderer::prefetch(int image)
{
    const Image* im = assets_.image(image);
    if (!im) return;
    // An image bigger than the screen is drawn tile by tile as it comes into view, its pixels
    // painted beside the game from the frame it is first drawn in: whole textures made ahead would
    // only be held (a run's pieces and lifts are over a hundred megabytes of them), and painting
    // them all here would stall this frame for a quarter of a second or more.
    if (tiled(*im)) return;
    for (int f = 0; f < im->frame_count(); ++f) frame_texture(image, f);
    image_used_[image] = frame_;
}

int Renderer::texture_count() const
{
    int n = 0;
    for (const auto& [id, frames] : images_)
        for (SDL_Texture* t : frames) n += t != nullptr;
    for (const auto& [id, t] : tiles_)
        for (SDL_Texture* tex : t.tex) n += tex != nullptr;
    return n + static_cast<int>(lines_.size());
}

SDL_Texture* Renderer::frame_texture(int image, int frame)
{
    const Image* im = assets_.image(image);
    if (!im || frame < 0 || frame >= im->frame_count() || im->w <= 0 || im->h <= 0) return nullptr;
    auto& frames = images_[image];
    if (frames.size() < static_cast<size_t>(im->frame_count())) frames.resize(im->frame_count(), nullptr);
    if (!frames[frame]) {
        auto waited = Clock::now();
        if (im->frames.empty() && im->paint) ++stats_.paints_waited;
        const auto& all = assets_.pixels(image);
        stats_.paint_wait_ms += ms_since(waited);
        if (frame >= static_cast<int>(all.size())) return nullptr;
        const std::vector<Pixel>& px = all[frame];
        if (px.size() < static_cast<size_t>(im->w) * im->h) return nullptr;
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, im->w, im->h);
        if (!t) return nullptr;
        SDL_UpdateTexture(t, nullptr, px.data(), im->w * 4);
        ++stats_.textures_made;
        stats_.pixels_uploaded += static_cast<int64_t>(im->w) * im->h;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        mark_opaque(t, opaque(px.data(), im->w, im->h, im->w));
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        frames[frame] = t;
        // Painted-on-demand pixels live on in the texture only.
        if (std::all_of(frames.begin(), frames.end(), [](SDL_Texture* x) { return x != nullptr; }))
            assets_.release_pixels(image);
    }
    return frames[frame];
}

void Renderer::draw_frame(const Draw& draw)
{
    ++frame_;
    SDL_SetRenderTarget(renderer_, target_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    draw_list(draw.world());
    draw_list(draw.overlay());
    trim_text_cache();
    trim_image_cache();
}

void Renderer::drop_image(int image)
{
    if (auto it = images_.find(image); it != images_.end()) {
        for (SDL_Texture* t : it->second)
            if (t) SDL_DestroyTexture(t);
        images_.erase(it);
    }
    if (auto it = tiles_.find(image); it != tiles_.end()) {
        for (SDL_Texture* t : it->second.tex)
            if (t) SDL_DestroyTexture(t);
        tiles_.erase(it);
    }
    painting_.erase(image);
    assets_.release_pixels(image);
    ++stats_.images_dropped;
}

void Renderer::trim_image_cache()
{
    // What has not been drawn for a while (a piece gone by, a menu left) gives its textures back;
    // drawn again, it is made again from the registry's pixels or its painter.
    constexpr int64_t kKeepFrames = 300;
    if (frame_ % 30 != 0) return;
    bool dropped = false;
    for (auto it = image_used_.begin(); it != image_used_.end();) {
        if (frame_ - it->second > kKeepFrames) {
            drop_image(it->first);
            it = image_used_.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    if (dropped) {
        auto t = Clock::now();
        give_back_freed_memory();
        ++stats_.memory_trims;
        stats_.trim_ms += ms_since(t);
    }
}

namespace {

// A big image's frames cut into kTile squares, frame by frame and row by row; a square with
// nothing to draw is left empty.
std::vector<std::vector<Pixel>> cut_into_tiles(const std::vector<std::vector<Pixel>>& frames, int w, int h)
{
    const int cols = (w + kTile - 1) / kTile, rows = (h + kTile - 1) / kTile;
    std::vector<std::vector<Pixel>> out(frames.size() * static_cast<size_t>(cols) * rows);
    for (size_t f = 0; f < frames.size(); ++f) {
        if (frames[f].size() < static_cast<size_t>(w) * h) continue;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const int x0 = c * kTile, y0 = r * kTile;
                const int tw = std::min(kTile, w - x0), th = std::min(kTile, h - y0);
                const Pixel* px = frames[f].data() + static_cast<size_t>(y0) * w + x0;
                bool any = false;
                for (int y = 0; y < th && !any; ++y)
                    for (int x = 0; x < tw && !any; ++x) any = px[static_cast<size_t>(y) * w + x] >> 24;
                if (!any) continue;
                std::vector<Pixel>& tile = out[(f * rows + r) * cols + c];
                tile.resize(static_cast<size_t>(tw) * th);
                for (int y = 0; y < th; ++y)
                    std::copy_n(px + static_cast<size_t>(y) * w, tw,
                                tile.data() + static_cast<size_t>(y) * tw);
            }
    }
    return out;
}

} // namespace

void Renderer::paint_ahead(int image)
{
    const Image* im = assets_.image(image);
    if (!im || !tiled(*im) || !im->frames.empty() || !im->paint || tiles_.count(image)) return;
    start_painting(image, *im, true);
    // Kept until it comes into view a piece or two later; never drawn (a piece the draw did not
    // choose), it is let go as any image is after that.
    image_used_[image] = frame_ + kPaintAheadFrames;
}

void Renderer::start_painting(int image, const Image& im, bool ahead)
{
    if (painting_.count(image)) return;
    // Images asked ahead are painted one after another: each is a picture and its tiles at once,
    // and all of them together would be a peak of memory and a burst of work beside the frame.
    // One the frame is drawing waits for none of them.
    std::shared_ptr<std::promise<void>> done;
    std::shared_future<void> before;
    if (ahead) {
        done = std::make_shared<std::promise<void>>();
        before = std::exchange(ahead_done_, done->get_future().share());
    }
    painting_.emplace(image,
                      std::async(std::launch::async, [before, done, paint = im.paint, w = im.w, h = im.h] {
                          struct Signal {
                              std::promise<void>* p;
                              ~Signal()
                              {
                                  if (p) p->set_value();
                              }
                          } signal{done.get()}; // also when painting fails, so the next one still runs
                          if (before.valid()) before.wait();
                          return cut_into_tiles(paint(), w, h);
                      }));
}

bool Renderer::draw_tiled(const DrawCmd& c, const Image& im, int frame, int left, int top)
{
    Tiled& t = tiles_[c.image];
    const int n = im.frame_count();
    if (t.tex.empty()) {
        t.cols = (im.w + kTile - 1) / kTile;
        t.rows = (im.h + kTile - 1) / kTile;
        t.tex.assign(static_cast<size_t>(n) * t.cols * t.rows, nullptr);
        t.made.assign(t.tex.size(), 0);
        // A piece is first drawn where it comes in, mostly beyond the screen's edge: its pixels
        // are painted and cut into tiles on another thread from then on, so the frames it scrolls
        // in mostly upload. The whole picture is never held beside its tiles.
        if (im.frames.empty() && im.paint) start_painting(c.image, im);
    }
    const int c0 = std::max(0, -left / kTile), c1 = std::min(t.cols - 1, (logical_w_ - 1 - left) / kTile);
    const int r0 = std::max(0, -top / kTile), r1 = std::min(t.rows - 1, (logical_h_ - 1 - top) / kTile);
    if (left >= logical_w_ || top >= logical_h_ || left + im.w <= 0 || top + im.h <= 0) return true;
    for (int r = r0; r <= r1; ++r)
        for (int col = c0; col <= c1; ++col) {
            size_t k = (static_cast<size_t>(frame) * t.rows + r) * t.cols + col;
            const int x0 = col * kTile, y0 = r * kTile;
            const int tw = std::min(kTile, im.w - x0), th = std::min(kTile, im.h - y0);
            if (t.made[k] == 0) {
                if (!t.cut && im.paint) {
                    auto waited = Clock::now();
                    if (auto it = painting_.find(c.image); it != painting_.end()) {
                        t.pieces = it->second.get();
                        painting_.erase(it);
                    } else {
                        // Painted already (or never begun): cut here, and the registry lets it go.
                        t.pieces = cut_into_tiles(assets_.pixels(c.image), im.w, im.h);
                        assets_.release_pixels(c.image);
                    }
                    t.cut = true;
                    ++stats_.paints_waited;
                    stats_.paint_wait_ms += ms_since(waited);
                }
                const Pixel* px = nullptr;
                int stride = im.w;
                if (t.cut) {
                    if (k >= t.pieces.size()) return false;
                    px = t.pieces[k].empty() ? nullptr : t.pieces[k].data();
                    stride = tw;
                } else {
                    const auto& all = im.frames;
                    if (frame >= static_cast<int>(all.size()) ||
                        all[frame].size() < static_cast<size_t>(im.w) * im.h)
                        return false;
                    px = all[frame].data() + static_cast<size_t>(y0) * im.w + x0;
                }
                bool any = false;
                for (int y = 0; px && y < th && !any; ++y)
                    for (int x = 0; x < tw && !any; ++x) any = px[static_cast<size_t>(y) * stride + x] >> 24;
                const bool whole = any && opaque(px, tw, th, stride);
                t.made[k] = 2;
                if (any) {
                    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                         SDL_TEXTUREACCESS_STATIC, tw, th);
                    if (tex) {
                        SDL_UpdateTexture(tex, nullptr, px, stride * 4);
                        ++stats_.textures_made;
                        stats_.pixels_uploaded += static_cast<int64_t>(tw) * th;
                        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
                        SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
                        mark_opaque(tex, whole);
                        t.tex[k] = tex;
                        t.made[k] = 1;
                    }
                }
                if (t.cut) std::vector<Pixel>().swap(t.pieces[k]); // it lives on in its texture only
            }
            SDL_Texture* tex = t.tex[k];
            if (!tex) continue;
            SDL_SetTextureColorMod(tex, (c.blend >> 16) & 255, (c.blend >> 8) & 255, c.blend & 255);
            set_alpha(tex, alpha_byte(c.alpha));
            SDL_Rect dst{left + x0, top + y0, tw, th};
            SDL_RenderCopy(renderer_, tex, nullptr, &dst);
        }
    return true;
}

void Renderer::draw_list(const std::vector<DrawCmd>& list)
{
    for (const DrawCmd& c : list) {
        switch (c.type) {
        case DrawCmd::Type::image:
            draw_image(c);
            break;
        case DrawCmd::Type::rect:
            draw_rect(c);
            break;
        case DrawCmd::Type::text:
            draw_text(c);
            break;
        }
    }
}

View Renderer::present_to_output()
{
    SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    View v = fit_view(w, h, logical_w_, logical_h_);
    // Only the bars beside the frame are cleared: the frame covers the rest.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Rect bars[4] = {{0, 0, w, v.y},
                              {0, v.y + v.h, w, h - v.y - v.h},
                              {0, v.y, v.x, v.h},
                              {v.x + v.w, v.y, w - v.x - v.w, v.h}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    SDL_Rect dst{v.x, v.y, v.w, v.h};
    SDL_RenderCopy(renderer_, target_, nullptr, &dst);
    return v;
}

void Renderer::draw_image(const DrawCmd& c)
{
    const Image* im = assets_.image(c.image);
    if (!im || im->frame_count() == 0 || c.xscale == 0 || c.yscale == 0) return;
    int n = im->frame_count();
    int frame = ((c.frame % n) + n) % n;
    image_used_[c.image] = frame_;
    bool whole = images_.count(c.image) && images_[c.image].size() > static_cast<size_t>(frame) &&
                 images_[c.image][frame];
    if (!whole && tiled(*im) && c.xscale == 1 && c.yscale == 1 && std::fmod(c.angle, 360.0) == 0 &&
        draw_tiled(c, *im, frame, snap(c.x - im->origin_x), snap(c.y - im->origin_y)))
        return;
    SDL_Texture* t = frame_texture(c.image, frame);
    if (!t) return;
    SDL_SetTextureColorMod(t, (c.blend >> 16) & 255, (c.blend >> 8) & 255, c.blend & 255);
    const double angle = std::fmod(c.angle, 360.0);
    // A turned image leaves the corners of its rectangle to what is below.
    set_alpha(t, alpha_byte(c.alpha), angle == 0);

    // A mirrored image turns about the same origin, which sits mirrored inside its rectangle.
    double sx = std::fabs(c.xscale), sy = std::fabs(c.yscale);
    double ox = (c.xscale < 0 ? im->w - im->origin_x : im->origin_x) * sx;
    double oy = (c.yscale < 0 ? im->h - im->origin_y : im->origin_y) * sy;
    int flip = (c.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (c.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    if (angle == 0) {
        // Unturned images land on whole pixels, so pixel art stays crisp.
        int left = snap(c.x - ox), top = snap(c.y - oy);
        SDL_Rect dst{left, top, snap(c.x - ox + im->w * sx) - left, snap(c.y - oy + im->h * sy) - top};
        if (flip == 0)
            SDL_RenderCopy(renderer_, t, nullptr, &dst);
        else
            SDL_RenderCopyEx(renderer_, t, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // SDL turns clockwise; the game's angles turn counter-clockwise.
    SDL_FRect dst{static_cast<float>(c.x - ox), static_cast<float>(c.y - oy), static_cast<float>(im->w * sx),
                  static_cast<float>(im->h * sy)};
    SDL_FPoint centre{static_cast<float>(ox), static_cast<float>(oy)};
    SDL_RenderCopyExF(renderer_, t, nullptr, &dst, -angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::draw_rect(const DrawCmd& c)
{
    int x1 = snap(c.x), y1 = snap(c.y), x2 = snap(c.x2), y2 = snap(c.y2);
    if (x2 <= x1 || y2 <= y1) return;
    uint8_t a = alpha_byte(c.alpha);
    SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (c.blend == c.color2) {
        SDL_SetRenderDrawColor(renderer_, (c.blend >> 16) & 255, (c.blend >> 8) & 255, c.blend & 255, a);
        SDL_Rect r{x1, y1, x2 - x1, y2 - y1};
        SDL_RenderFillRect(renderer_, &r);
        return;
    }
    auto colour = [a](Color k) {
        return SDL_Color{static_cast<Uint8>((k >> 16) & 255), static_cast<Uint8>((k >> 8) & 255),
                         static_cast<Uint8>(k & 255), a};
    };
    SDL_Color l = colour(c.blend), r = colour(c.color2);
    float fx1 = static_cast<float>(x1), fx2 = static_cast<float>(x2), fy1 = static_cast<float>(y1),
          fy2 = static_cast<float>(y2);
    SDL_Vertex v[4] = {
        {{fx1, fy1}, l, {0, 0}}, {{fx2, fy1}, r, {0, 0}}, {{fx2, fy2}, r, {0, 0}}, {{fx1, fy2}, l, {0, 0}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

namespace {

// A bitmap face cannot scale: its sizes are strikes, which the font library picks by number
// instead of by size. Such a face answers a huge size with its largest strike; then the strike
// nearest the size asked (the tallest not taller, else the smallest) is chosen.
void pick_strike(TTF_Font* ttf, int size)
{
    constexpr int kHuge = 400;
    if (TTF_SetFontSize(ttf, kHuge) != 0 || TTF_FontHeight(ttf) > kHuge / 2) {
        TTF_SetFontSize(ttf, size);
        return;
    }
    int best = 0, best_h = -1;
    for (int strike = 0, last = -1; strike < 64; ++strike) {
        if (TTF_SetFontSize(ttf, strike) != 0) break;
        const int h = TTF_FontHeight(ttf);
        if (h == last) break; // past the last strike, the last one answers again
        last = h;
        if (h <= size && h > best_h) best = strike, best_h = h;
    }
    TTF_SetFontSize(ttf, best);
}

} // namespace

Renderer::FontFace* Renderer::face(int font, int size)
{
    const Font* f = assets_.font(font);
    if (!f || size <= 0) return nullptr;
    auto key = std::make_pair(font, size);
    auto it = faces_.find(key);
    if (it != faces_.end()) return &it->second;
    FontFace ff;
    ff.size = size;
    if (!f->file.empty()) {
        ff.ttf = TTF_OpenFont(f->file.c_str(), size);
        if (!ff.ttf) return nullptr;
        // Pixel faces keep their own shapes: hinting would pull strokes together at small sizes.
        TTF_SetFontHinting(ff.ttf, TTF_HINTING_NONE);
        pick_strike(ff.ttf, size);
    }
    return &faces_.emplace(key, ff).first->second;
}

Renderer::Line* Renderer::line_texture(const FontFace& ff, int font, int size, const std::string& text)
{
    std::string key = std::to_string(font) + ':' + std::to_string(size) + ':' + text;
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        Line line;
        if (!text.empty()) {
            ++stats_.lines_made;
            SDL_Surface* s = TTF_RenderUTF8_Solid(ff.ttf, text.c_str(), SDL_Color{255, 255, 255, 255});
            if (s) {
                line.tex = SDL_CreateTextureFromSurface(renderer_, s);
                line.w = s->w;
                line.h = s->h;
                SDL_FreeSurface(s);
                SDL_SetTextureBlendMode(line.tex, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(line.tex, SDL_ScaleModeNearest);
            }
        }
        it = lines_.emplace(std::move(key), line).first;
    }
    it->second.used = frame_;
    return &it->second;
}

double Renderer::line_width(const FontFace& ff, std::string_view text)
{
    if (!ff.ttf) {
        int n = 0;
        for (size_t i = 0; i < text.size();) next_code_point(text, i), ++n;
        return n * kCell;
    }
    int w = 0, h = 0;
    TTF_SizeUTF8(ff.ttf, std::string(text).c_str(), &w, &h);
    return w;
}

void Renderer::draw_builtin(const std::string& text, int x, int y, double scale, uint32_t color,
                            uint8_t alpha)
{
    SDL_SetTextureColorMod(builtin_font_, (color >> 16) & 255, (color >> 8) & 255, color & 255);
    SDL_SetTextureAlphaMod(builtin_font_, alpha);
    int step = std::max(1, snap(kCell * scale));
    for (size_t i = 0; i < text.size();) {
        SDL_Rect src{glyph_index(next_code_point(text, i)) * kCell, 0, kCell, kCell};
        SDL_Rect dst{x, y, step, step};
        SDL_RenderCopy(renderer_, builtin_font_, &src, &dst);
        x += step;
    }
}

bool Renderer::set_text(const DrawCmd& c, TextSet& t)
{
    const Font* f = assets_.font(c.font);
    if (!f && !assets_.fonts().empty()) f = &assets_.fonts()[0];
    t.font = f;
    t.font_id = f ? static_cast<int>(f - assets_.fonts().data()) : -1;
    t.scale = c.scale > 0 ? c.scale : 1;
    t.builtin = !f || f->file.empty();
    const int base = f ? f->pixel_size : kCell;
    // Scaled text is set at its drawn size, which reads better than shrinking pixels;
    // the built-in font has one size and scales whole.
    t.size = t.builtin ? base : std::max(1, snap(base * t.scale));
    t.pixel = t.builtin ? t.scale : static_cast<double>(t.size) / base; // drawn pixels per laid-out pixel
    t.face = t.builtin ? &builtin_face_ : face(t.font_id, t.size);
    if (!t.face) return false;

    // Breaking a text into lines measures it many times over; texts repeat frame after frame.
    std::string key = std::to_string(t.font_id) + ':' + std::to_string(t.size) + ':' +
                      std::to_string(c.wrap) + ':' + c.text;
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        ++stats_.layouts_made;
        auto width_at = [&](std::string_view s) { return drawn_width(t, s, false) / t.pixel; };
        it = layouts_.emplace(std::move(key), Layout{break_lines(c.text, c.wrap, width_at), 0}).first;
    }
    it->second.used = frame_;
    const std::vector<std::string>& lines = it->second.lines;

    const double lh = (c.line_height > 0 ? c.line_height : base) * t.scale;
    t.lines.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        const double w = drawn_width(t, lines[i], true);
        const double x = c.align == Align::left ? c.x : c.align == Align::center ? c.x - w / 2 : c.x - w;
        t.lines.push_back({&lines[i], snap(x), snap(c.y + lh * static_cast<double>(i))});
    }
    return true;
}

double Renderer::drawn_width(const TextSet& t, std::string_view line, bool drawn)
{
    if (t.builtin) return line_width(*t.face, line) * t.scale;
    // A line about to be drawn is measured by its texture, made once for many frames.
    auto width = [&](const std::string& s) {
        return drawn ? line_texture(*t.face, t.font_id, t.size, s)->w : line_width(*t.face, s);
    };
    double w = 0;
    for (const Piece& p : kerned_pieces(line, t.font->kerns)) w += p.before * t.pixel + width(p.text);
    return w;
}

void Renderer::draw_text(const DrawCmd& c)
{
    TextSet t;
    if (!set_text(c, t)) return;
    const uint8_t a = alpha_byte(c.alpha);
    for (const TextSet::Placed& pl : t.lines) {
        if (t.builtin) {
            draw_builtin(*pl.text, pl.x, pl.y, t.scale, c.blend, a);
            continue;
        }
        double x = pl.x;
        for (const Piece& p : kerned_pieces(*pl.text, t.font->kerns)) {
            x += p.before * t.pixel;
            Line* line = line_texture(*t.face, t.font_id, t.size, p.text);
            if (!line->tex) continue;
            SDL_SetTextureColorMod(line->tex, (c.blend >> 16) & 255, (c.blend >> 8) & 255, c.blend & 255);
            SDL_SetTextureAlphaMod(line->tex, a);
            SDL_Rect dst{snap(x), pl.y, line->w, line->h};
            SDL_RenderCopy(renderer_, line->tex, nullptr, &dst);
            x += line->w;
        }
    }
}

std::vector<std::vector<InkBox>> Renderer::text_ink(const DrawCmd& c)
{
    std::vector<std::vector<InkBox>> out;
    TextSet t;
    if (!set_text(c, t)) return out;
    for (const TextSet::Placed& pl : t.lines) {
        std::vector<InkBox>& boxes = out.emplace_back();
        if (t.builtin) {
            const double w = line_width(*t.face, *pl.text) * t.scale;
            boxes.push_back(
                {static_cast<double>(pl.x), static_cast<double>(pl.y), pl.x + w, pl.y + kCell * t.scale});
            continue;
        }
        double x = pl.x;
        for (const Piece& p : kerned_pieces(*pl.text, t.font->kerns)) {
            x += p.before * t.pixel;
            InkBox box{0, 0, -1, -1};
            SDL_Surface* s = p.text.empty() ? nullptr
                                            : TTF_RenderUTF8_Solid(t.face->ttf, p.text.c_str(),
                                                                   SDL_Color{255, 255, 255, 255});
            if (s) {
                // A solid rendering is one byte a pixel, 0 where nothing is drawn.
                SDL_LockSurface(s);
                int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
                for (int yy = 0; yy < s->h; ++yy)
                    for (int xx = 0; xx < s->w; ++xx)
                        if (static_cast<const uint8_t*>(s->pixels)[yy * s->pitch + xx] != 0) {
                            x0 = std::min(x0, xx), x1 = std::max(x1, xx);
                            y0 = std::min(y0, yy), y1 = std::max(y1, yy);
                        }
                SDL_UnlockSurface(s);
                if (x1 >= 0) box = {snap(x) + x0 + 0.0, pl.y + y0 + 0.0, snap(x) + x1 + 1.0, pl.y + y1 + 1.0};
                x += s->w;
                SDL_FreeSurface(s);
            }
            boxes.push_back(box);
        }
    }
    return out;
}

void Renderer::trim_text_cache()
{
    // Texts change (counters, popups); lines not drawn for a few seconds give their texture back.
    constexpr int64_t kKeepFrames = 150;
    if (frame_ % 30 != 0) return;
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (frame_ - it->second.used > kKeepFrames) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(layouts_, [this](const auto& kv) { return frame_ - kv.second.used > kKeepFrames; });
}

std::vector<char32_t> Renderer::missing_glyphs(int font, std::string_view chars)
{
    std::vector<char32_t> out;
    const Font* f = assets_.font(font);
    if (!f) return out;
    FontFace* ff = f->file.empty() ? nullptr : face(font, f->pixel_size);
    for (size_t i = 0; i < chars.size();) {
        char32_t cp = next_code_point(chars, i);
        bool has =
            f->file.empty() ? glyph_index(cp) != kGlyphCount - 1 : ff && TTF_GlyphIsProvided32(ff->ttf, cp);
        if (!has) out.push_back(cp);
    }
    return out;
}

} // namespace rt::sdl
