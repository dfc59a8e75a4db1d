#pragma once

namespace hop {

// The visual theme of a level: runs of twenty levels, every fifth level in
// the castle; SPECIAL only inside special areas.
enum class Theme {
    FORREST = 0,
    DESERT = 1,
    SNOW = 2,
    CANDY = 3,
    CAVE = 4,
    CASTLE = 5,
    SPECIAL = 6,
};

constexpr int ThemeCount = 7;

}  // namespace hop
