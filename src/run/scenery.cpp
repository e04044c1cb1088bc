#include "run/scenery.hpp"

#include "art/names.hpp"
#include "runtime/engine.hpp"

#include "state/codes.hpp"
#include <cmath>

namespace run {

namespace {

namespace depth = state::depth;

constexpr double kFarTownSpeed = 0.25;
constexpr double kFarTownX = 0, kFarTownY = 60;

// Clouds: a scale of 0.5 to 2 for the whole life, 2000 frames drifting right at 0.25 to 1 px.
constexpr double kCloudScaleMin = 0.5, kCloudScaleMax = 2;
constexpr int kCloudLife = 2000;
constexpr double kCloudSpeedMin = 0.25, kCloudSpeedMax = 1;

// A one-pixel spot whose origin is its bottom, so an emitter on the room's bottom edge tests the
// bottom row of the images it starts there.
constexpr const char* kEmitterMask = "mask_lvl_bg";

void add_emitter_mask(rt::Assets& assets)
{
    if (assets.image_id(kEmitterMask) >= 0) return;
    rt::Image img;
    img.name = kEmitterMask;
    img.w = 1;
    img.h = 1;
    img.origin_y = 1;
    img.frames.assign(1, std::vector<rt::Pixel>(1, 0));
    img.custom_masks.push_back(rt::Mask::box(1, 1, 0, 0, 1, 1));
    assets.add_image(std::move(img));
}

const CityLayerDef* layer_def(const rt::Kind& k)
{
    return k.data_as<CityLayerDef>();
}

int image_width(int image)
{
    const rt::Image* img = rt::assets().image(image);
    return img ? img->w : 0;
}

} // namespace

const std::vector<CityLayerDef>& city_layers()
{
    static const std::vector<CityLayerDef> layers = {
        {"city_a", 2.5, {"bg_a00", "bg_a01", "bg_a02", "bg_a03", "bg_a04"}},
        {"city_b", 2.1, {"bg_b00", "bg_b01", "bg_b02", "bg_b03", "bg_b04"}},
        {"city_c", 1.75, {"bg_c00", "bg_c01", "bg_c02", "bg_c03"}},
        {"city_d", 1.5, {"bg_d00", "bg_d01"}, 10},
    };
    return layers;
}

const std::vector<LayerEmitterDef>& layer_emitters()
{
    // Just past the right edge, where each new image starts on the view's last column, 527: a
    // strip's end can then trail the edge only by what a frame's drift outruns the offset (layer
    // a, 2.5 against 2: at most one column for one frame); b, c and d always reach it.
    static const std::vector<LayerEmitterDef> emitters = {
        {"lvl_bg_a", 529, {{"city_a", -2}}},
        {"lvl_bg_b", 530, {{"city_b", -3}}},
        {"lvl_bg_c", 530, {{"city_c", -3}, {"city_d", -3}}},
    };
    return emitters;
}

// ---- the town layers

void city_layer::on_create()
{
    const CityLayerDef* d = layer_def(*kind);
    if (!d || d->images.empty()) return;
    size_t pick = 0;
    if (d->one_in > 0) {
        block = rt::rng().irandom(d->one_in - 1);
        pick = block == 1 ? 1 : 0;
    } else {
        block = rt::rng().irandom(static_cast<int>(d->images.size()) - 1);
        pick = static_cast<size_t>(block);
    }
    set_image(d->images[pick]);
    frame = 0;
    image_speed = 1;
    hspeed = -d->speed;
}

void city_layer::on_outside_room()
{
    destroy();
}

void city_layer::fields(rt::Fields& f)
{
    rt::Instance::fields(f);
    f.field("block", block);
}

// ---- the layer emitters

void lvl_bg::on_create()
{
    // Lay each strip across the whole view at once, the first image on the spot as the frame
    // handler would start it and the rest leftwards behind it, so the town stands complete from the
    // run's first frame instead of growing in from the right over several seconds.
    rt::World& w = rt::world();
    const auto* d = kind->data_as<LayerEmitterDef>();
    if (!d) return;
    for (const auto& [layer, dx] : d->layers) {
        const rt::Kind* k = w.kind(layer);
        if (!k) continue;
        double left = x + dx;
        w.create(*k, left, y);
        while (left > 0) {
            rt::Instance* img = w.create(*k, left, y);
            int width = image_width(img->image);
            if (width <= 0) break;
            left -= width;
            img->x = img->xprevious = img->xstart = left;
        }
    }
}

void lvl_bg::on_step()
{
    rt::World& w = rt::world();
    const auto* d = kind->data_as<LayerEmitterDef>();
    if (!d) return;
    for (const auto& [layer, dx] : d->layers) {
        const rt::Kind* k = w.kind(layer);
        if (k && !meeting(x, y, *k)) w.create(*k, x + dx, y);
    }
}

// ---- the far town

void city_e::on_create()
{
    hspeed = -kFarTownSpeed;
}

void city_e::on_draw()
{
    int width = image_width(image);
    if (width <= 0) return;
    const double room_w = rt::world().current_room().w;
    double from = std::fmod(x, width);
    if (from > 0) from -= width;
    for (double at = from; at < room_w; at += width)
        rt::draw().image(image, drawn_frame(), at, y, xscale, yscale, angle, blend, alpha);
}

// ---- the clouds

void cloud_emmiter::on_create()
{
    ani = 0;
    rt::Particles& p = rt::particles();
    clouds = p.create_system(depth::kClouds);
    for (const char* image : {art::names::kCloud0, art::names::kCloud1}) {
        rt::ParticleType t;
        t.image = rt::assets().image_id(image);
        t.size_min = kCloudScaleMin;
        t.size_max = kCloudScaleMax;
        t.life = kCloudLife;
        t.speed_min = kCloudSpeedMin;
        t.speed_max = kCloudSpeedMax;
        t.dir_min = t.dir_max = 0;
        p.create_type(clouds, t);
    }
}

void cloud_emmiter::on_step()
{
    // A burst into a system that a fade or the pause has cleared does nothing.
    ++ani;
    if (ani == kCloudEvery) rt::particles().burst(clouds, 0, kCloudX, kCloudY0, kCloudX, kCloudY1, 1);
    if (ani == 2 * kCloudEvery) {
        rt::particles().burst(clouds, 1, kCloudX, kCloudY0, kCloudX, kCloudY1, 1);
        ani = 0;
    }
}

void cloud_emmiter::fields(rt::Fields& f)
{
    rt::Instance::fields(f);
    f.field("ani", ani);
    f.field("clouds", clouds);
}

// ---- registration

void register_scenery(rt::World& w)
{
    add_emitter_mask(w.engine().assets);
    const double layer_depth[] = {depth::kTownA, depth::kTownB, depth::kTownC, depth::kTownD};
    size_t n = 0;
    for (const CityLayerDef& d : city_layers())
        w.add_data<city_layer>({.name = d.kind, .image = d.images.front(), .depth = layer_depth[n++]}, d);
    for (const LayerEmitterDef& d : layer_emitters())
        w.add_data<lvl_bg>({.name = d.kind, .mask = kEmitterMask, .visible = false}, d);
    w.add<city_e>({.name = "city_e", .image = "city_e", .depth = depth::kFarTown});
    w.add<cloud_emmiter>({.name = "cloud_emmiter", .visible = false});
    w.add<run_sky>({.name = "run_sky", .image = art::names::kRunSky, .depth = depth::kSky});

    if (rt::Room* room = w.room("the_game")) {
        room->place("run_sky", 0, 0);
        room->place("city_e", kFarTownX, kFarTownY);
        room->place("cloud_emmiter", 0, 0);
        for (const LayerEmitterDef& d : layer_emitters()) room->place(d.kind, d.x, kEmitterY);
    }
}

} // namespace run
