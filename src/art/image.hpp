// Builds a registry image from canvases: frames, origin and the collision shape declared beside them.
#pragma once

#include "art/canvas.hpp"

#include <functional>
#include <string>

namespace art {

class ImageDef {
public:
    ImageDef(std::string name, Canvas frame);
    ImageDef(std::string name, std::vector<Canvas> frames);

    ImageDef& origin(int x, int y);
    ImageDef& centre();     // rotates and scales about its middle
    ImageDef& top_centre(); // beams and things hanging from their position
    ImageDef& bottom_left();
    ImageDef& exact();                                       // the drawn pixels
    ImageDef& box();                                         // their bounding box
    ImageDef& box(int left, int top, int right, int bottom); // a declared box, right/bottom exclusive
    ImageDef& none();                                        // never collides
    ImageDef& disc(int cx, int cy, int r);                   // rotation cannot change what it touches

    int w() const { return w_; }
    int h() const { return h_; }
    rt::Image build() &&;

private:
    rt::Image img_;
    int w_ = 0, h_ = 0;
    std::vector<Canvas> frames_;
    int disc_cx_ = 0, disc_cy_ = 0, disc_r_ = -1;
};

// Registers the image and returns its id.
int add(rt::Assets& assets, ImageDef& def);
inline int add(rt::Assets& assets, ImageDef&& def)
{
    return add(assets, def);
}

// An image painted when first drawn instead of at start-up (big and seldom on screen); it never
// collides, and once drawn its pixels live on only where the platform keeps them.
int add_painted(rt::Assets& assets, const std::string& name, int w, int h, std::function<Canvas()> paint);

// n frames made by one function of the frame number.
std::vector<Canvas> frames(int n, const std::function<Canvas(int)>& make);
// The canvas moved by (dx, dy) pixels, same size.
Canvas shifted(const Canvas& c, int dx, int dy);
// n frames of the canvas swaying along (dx, dy) and back: 0, 1, ... amplitude ... 1 (a bob or a nudge).
std::vector<Canvas> sway(const Canvas& c, int n, int dx, int dy);

} // namespace art
