/*
 * Serves game-wide random values from one shared generator, and seeds for others from a base and a
 * counter.
 */
#include "engine/Random.hpp"

#include <chrono>

#include "engine/SeededRandom.hpp"

namespace hop {
namespace {
uint64_t gBase = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
uint64_t gCounter = 0;
SeededRandom& Global() {
    // Built on first use, so it starts from whatever gBase holds by then.
    static SeededRandom rng(gBase ^ 0xA5A5A5A5ull);
    return rng;
}
}  // namespace

float Random::Value() {
    // 24 random bits over 2^24 - 1 reaches both 0 and 1.
    return static_cast<float>(Global().NextU64() >> 40) / 16777215.0f;
}

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

void Random::SetSeed(uint64_t seed) {
    gBase = seed;
    gCounter = 0;
    Global() = SeededRandom(seed ^ 0xA5A5A5A5ull);
}

// The multiplier is odd, so seeds repeat only after 2^64 calls.
uint64_t Random::NextSeed() { return gBase ^ (0x9E3779B97F4A7C15ull * ++gCounter); }

}  // namespace hop
