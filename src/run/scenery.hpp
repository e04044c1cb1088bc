// The run's backdrop: the parallax town layers and the clouds. None of it reads the run: it keeps
// drifting while arenas and lifts halt the pieces.
#pragma once

#include "runtime/world.hpp"

#include <string>
#include <vector>

namespace run {

struct CityLayerDef;
struct LayerEmitterDef;

// One strip of the town (city_a to city_d): an image drawn at random, drifting left at its layer's
// speed until it has left the room.
struct city_layer : rt::Object<city_layer, rt::Instance> {
    using kind_data = CityLayerDef;
    int block = 0; // the draw that chose the image

    void on_create() override;
    void on_outside_room() override;
    void fields(rt::Fields& f) override;
};

// lvl_bg_a, lvl_bg_b, lvl_bg_c: each starts the next image of its layers as soon as the last one
// has moved off its spot.
struct lvl_bg : rt::Object<lvl_bg, rt::Instance> {
    using kind_data = LayerEmitterDef;
    void on_create() override;
    void on_step() override;
};

// The far town: one image, slower than everything, never removed; drawn tiled so it never runs out.
struct city_e : rt::Object<city_e, rt::Instance> {
    void on_create() override;
    void on_draw() override;
};

// Clouds drift right across the sky, one every 150 frames, the two images in turn.
struct cloud_emmiter : rt::Object<cloud_emmiter, rt::Instance> {
    int ani = 0;
    int clouds = 0; // the particle system; gone once a fade or the pause has cleared the particles

    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

// The sky behind all of it.
struct run_sky : rt::Object<run_sky, rt::Instance> {};

// What a layer draws from and how fast it drifts.
struct CityLayerDef {
    const char* kind;
    double speed; // pixels per frame, to the left
    std::vector<std::string> images;
    int one_in = 0; // city_d: images[1] on one draw of 0..one_in-1 (the draw 1), else images[0]
};
const std::vector<CityLayerDef>& city_layers();

struct LayerEmitterDef {
    const char* kind;
    double x;                                           // room data, see layer_emitters()
    std::vector<std::pair<const char*, double>> layers; // layer kind, x offset of its new images
};
const std::vector<LayerEmitterDef>& layer_emitters();

// The emitters' spots lie on the room's bottom row, so the town stands on the bottom of the view.
inline constexpr double kEmitterY = 296;
inline constexpr int kCloudEvery = 150; // frames between clouds; the types alternate
inline constexpr double kCloudX = -150, kCloudY0 = 0, kCloudY1 = 100;

void register_scenery(rt::World& w);

} // namespace run
