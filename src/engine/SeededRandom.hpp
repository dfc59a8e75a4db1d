#pragma once
#include <cstdint>

namespace hop {

// A seeded generator (xoshiro256**). Without a seed it takes one from
// Random's source, so two made in the same frame never share one.
class SeededRandom {
public:
    SeededRandom();
    explicit SeededRandom(uint64_t seed);

    double NextDouble();  // [0, 1)
    int Next(int bound);  // [0, bound), 0 when bound <= 0
    uint64_t NextU64();

private:
    uint64_t s_[4];
};

}  // namespace hop
