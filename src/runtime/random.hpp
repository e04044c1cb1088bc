// The one seeded random source: the same seed gives the same run on every machine.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace rt {

class Random {
public:
    explicit Random(uint64_t seed = 1) { seed_with(seed); }
    void seed_with(uint64_t seed);
    uint64_t next();
    // 0..n inclusive; n <= 0 gives 0.
    int irandom(int n);
    // a..b inclusive.
    int irandom_range(int a, int b) { return a + irandom(b - a); }
    // [0, bound).
    double random(double bound);
    double random_range(double a, double b) { return a + random(b - a); }
    template <class T> T choose(std::initializer_list<T> options)
    {
        return options.begin()[irandom(static_cast<int>(options.size()) - 1)];
    }

private:
    uint64_t s_[4];
};

} // namespace rt
