// Particle systems: purely visual, outside snapshots, with their own random stream so that
// effects never change play. Calls on a destroyed or unknown system do nothing.
#pragma once

#include "runtime/draw.hpp"
#include "runtime/random.hpp"

#include <vector>

namespace rt {

struct ParticleType {
    int image = -1; // -1: a built-in disc
    double size_min = 1, size_max = 1, size_grow = 0;
    Color color1 = kWhite, color2 = kWhite;
    bool mix = false;                      // a random mix of the two colours
    double alpha_start = 1, alpha_end = 1; // linear over the life; drawn capped at 1
    int life = 100;
    double speed_min = 0, speed_max = 0;
    double dir_min = 0, dir_max = 0;
};

struct Particle {
    int type = 0;
    double x = 0, y = 0, size = 1, speed = 0, dir = 0;
    Color color = kWhite;
    int age = 0;
};

class Particles {
public:
    int create_system(double depth);
    void destroy_system(int system);
    void destroy_all();
    bool exists(int system) const;
    int create_type(int system, const ParticleType& type);
    // A burst of n particles spread uniformly over the rectangle.
    void burst(int system, int type, double x1, double y1, double x2, double y2, int n);
    void advance();
    // Draws every system at its depth through draw_system.
    size_t count(int system) const;
    struct System {
        int id = 0;
        double depth = 0;
        std::vector<ParticleType> types;
        std::vector<Particle> particles;
    };
    const std::vector<System>& systems() const { return systems_; }
    void reseed(uint64_t seed) { random_.seed_with(seed); }

private:
    System* find(int system);
    const System* find(int system) const;
    std::vector<System> systems_;
    int next_id_ = 1;
    Random random_{0x5eed};
};

} // namespace rt
