/*
 * Holds particle systems in creation order, each owning its types and live particles. A particle
 * refers to its type by index, so burst() checks that index once and advance() relies on it
 * afterwards. Randomness is spent only in burst(); from then on a particle moves at a fixed speed
 * and direction.
 */
#include "runtime/particles.hpp"

#include "runtime/math.hpp"

#include <algorithm>

namespace rt {

int Particles::create_system(double depth)
{
    System s;
    // Ids count up and are not reused, so one kept after destroy_system() finds nothing instead of
    // a newer system.
    s.id = next_id_++;
    s.depth = depth;
    systems_.push_back(std::move(s));
    return systems_.back().id;
}

void Particles::destroy_system(int system)
{
    std::erase_if(systems_, [system](const System& s) { return s.id == system; });
}

void Particles::destroy_all()
{
    systems_.clear();
}

bool Particles::exists(int system) const
{
    return find(system) != nullptr;
}

Particles::System* Particles::find(int system)
{
    // The pointer lasts only until systems_ next grows or shrinks, so look it up again for each
    // call.
    for (auto& s : systems_)
        if (s.id == system) return &s;
    return nullptr;
}

const Particles::System* Particles::find(int system) const
{
    for (auto& s : systems_)
        if (s.id == system) return &s;
    return nullptr;
}

int Particles::create_type(int system, const ParticleType& type)
{
    System* s = find(system);
    if (!s) return -1;
    s->types.push_back(type);
    // Types are only ever appended, which keeps the indices stored in particles valid.
    return static_cast<int>(s->types.size()) - 1;
}

void Particles::burst(int system, int type, double x1, double y1, double x2, double y2, int n)
{
    System* s = find(system);
    if (!s || type < 0 || type >= static_cast<int>(s->types.size())) return;
    const ParticleType& t = s->types[type];
    for (int i = 0; i < n; ++i) {
        Particle p;
        p.type = type;
        // The corners may come in any order. The sequence of draws from here on decides what a
        // given seed produces, so reordering them changes the effects.
        p.x = random_.random_range(std::min(x1, x2), std::max(x1, x2));
        p.y = random_.random_range(std::min(y1, y2), std::max(y1, y2));
        p.size = random_.random_range(t.size_min, t.size_max);
        p.speed = random_.random_range(t.speed_min, t.speed_max);
        p.dir = random_.random_range(t.dir_min, t.dir_max);
        if (t.mix) {
            // One k serves all three channels, keeping the result on the line between both
            // colours: a channel going from 0 to 200 at k = 0.25 becomes 50.
            double k = random_.random(1.0);
            auto ch = [k](Color a, Color b, int shift) {
                int ca = (a >> shift) & 255, cb = (b >> shift) & 255;
                return static_cast<Color>(ca + (cb - ca) * k) << shift;
            };
            p.color = ch(t.color1, t.color2, 16) | ch(t.color1, t.color2, 8) | ch(t.color1, t.color2, 0);
        } else {
            p.color = t.color1;
        }
        s->particles.push_back(p);
    }
}

void Particles::advance()
{
    for (auto& s : systems_) {
        for (auto& p : s.particles) {
            const ParticleType& t = s.types[p.type];
            p.x += lengthdir_x(p.speed, p.dir);
            p.y += lengthdir_y(p.speed, p.dir);
            p.size += t.size_grow;
            ++p.age;
        }
        // Age has already been raised, so a life of 1 ends on the first advance, as does zero or
        // less.
        std::erase_if(s.particles, [&s](const Particle& p) { return p.age >= s.types[p.type].life; });
    }
}

size_t Particles::count(int system) const
{
    const System* s = find(system);
    return s ? s->particles.size() : 0;
}

} // namespace rt
