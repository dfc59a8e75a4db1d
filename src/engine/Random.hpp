#pragma once
#include <cstdint>

namespace hop {

// Game-wide random numbers. Seeded from the clock unless a host fixes the
// seed (the headless runner does, so runs repeat exactly).
class Random {
public:
    static float Range(float a, float b);  // [a, b], both ends included
    static float Value();                  // [0, 1], both ends included
    static void SetSeed(uint64_t seed);
    // A fresh seed for a new generator: the source mixed with a counter.
    static uint64_t NextSeed();
};

}  // namespace hop
