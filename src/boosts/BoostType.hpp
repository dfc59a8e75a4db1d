#pragma once

namespace hop {

// The four boosts; the names double as analytics item ids.
enum class BoostType {
    LIFE = 0,
    ANANAS = 1,
    SHIELD = 2,
    CHECKPOINT = 3,
};

constexpr int BoostTypeCount = 4;

// "LIFE", "ANANAS", "SHIELD", "CHECKPOINT".
const char* BoostTypeName(BoostType type);

}  // namespace hop
