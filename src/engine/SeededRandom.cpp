/*
 * Expands one 64-bit seed into four state words and advances them by shifts and xors; doubles and
 * bounded ints are derived from that same 64-bit stream.
 */
#include "engine/SeededRandom.hpp"

#include "engine/Random.hpp"

namespace hop {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

SeededRandom::SeededRandom() : SeededRandom(Random::NextSeed()) {}

SeededRandom::SeededRandom(uint64_t seed) {
    // SplitMix advances seed by reference, so each word gets a different value.
    for (auto& s : s_) s = SplitMix(seed);
}

uint64_t SeededRandom::NextU64() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

// Keeps 53 bits, a double's precision, so the maximum is 1 - 2^-53.
double SeededRandom::NextDouble() { return static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740992.0); }

int SeededRandom::Next(int bound) {
    if (bound <= 0) return 0;
    return static_cast<int>(NextDouble() * bound);
}

}  // namespace hop
