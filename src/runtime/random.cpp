/*
 * Expands one 64-bit seed into four state words and derives whole and fractional draws from that
 * single stream, each draw advancing it.
 */
#include "runtime/random.hpp"

namespace rt {

namespace {
uint64_t splitmix(uint64_t& x)
{
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}
} // namespace

void Random::seed_with(uint64_t seed)
{
    // splitmix moves seed on by reference, so each word differs.
    for (auto& s : s_) s = splitmix(seed);
}

// xoshiro256**: fast, and identical everywhere, unlike the standard distributions.
uint64_t Random::next()
{
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::irandom(int n)
{
    if (n <= 0) return 0;
    // Widening before the + 1 keeps the largest int from overflowing.
    return static_cast<int>(next() % (static_cast<uint64_t>(n) + 1));
}

double Random::random(double bound)
{
    // The top 53 bits fill a double's precision exactly.
    return static_cast<double>(next() >> 11) * 0x1.0p-53 * bound;
}

} // namespace rt
