#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/SoftBlitter.hpp"

namespace hop {

// A picture's rows as runs: opaque stretches, which a blend copies, and
// stretches of partly transparent pixels, which it blends; fully transparent
// stretches are left out. Most of a sprite or an edge tile is one or the
// other, so its blend reads and writes only the pixels that need it.
class AlphaRuns {
public:
    struct Run {
        uint16_t x;  // from the picture's left edge
        uint16_t n;  // pixels, with Copied set for an opaque run
    };
    static constexpr uint16_t Copied = 0x8000;
    // Shorter opaque or transparent stretches stay inside a blended run:
    // blending them gives the same pixels, and short runs cost more than
    // they save.
    static constexpr int ShortestCopy = 16, ShortestSkip = 8;

    // `rect` of `from` (an ARGB picture), under 32768 pixels wide.
    AlphaRuns(const PixelBuffer& from, PixelRect rect);

    const Run* begin(int row) const { return runs_.data() + rows_[static_cast<size_t>(row)]; }
    const Run* end(int row) const { return runs_.data() + rows_[static_cast<size_t>(row) + 1]; }
    size_t bytes() const { return runs_.size() * sizeof(Run) + rows_.size() * sizeof(uint32_t); }

private:
    std::vector<Run> runs_;
    std::vector<uint32_t> rows_;  // each row's first run, and one past the last row's
};

}  // namespace hop
