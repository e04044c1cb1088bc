// The platform with no window and no sound device: frames run unpaced, and what they drew
// and played is kept for whoever asks.
#pragma once

#include "runtime/engine.hpp"

#include <string>
#include <vector>

namespace rt {

struct DrawnText {
    int64_t frame;
    std::string text;
    double x, y;
    int font;
    Color color;
    double alpha;
    bool overlay;
};

class Headless {
public:
    explicit Headless(Engine& e) : engine_(e) {}
    // Runs n frames, or fewer if the program ends.
    void run(int frames);
    // The texts the last frame drew; each frame replaces them, so a long run keeps no history.
    const std::vector<DrawnText>& last_texts() const { return texts_; }

private:
    Engine& engine_;
    std::vector<DrawnText> texts_;
};

} // namespace rt
