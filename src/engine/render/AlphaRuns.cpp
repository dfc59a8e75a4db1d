/*
 * Scans each row of a 32-bit picture once, left to right, and appends its copied and blended runs
 * to one array shared by all rows, with an index of where each row starts.
 */
#include "engine/render/AlphaRuns.hpp"

#include <cstddef>

namespace hop {

AlphaRuns::AlphaRuns(const PixelBuffer& from, PixelRect rect) {
    rows_.reserve(static_cast<size_t>(rect.h) + 1);
    for (int row = 0; row < rect.h; ++row) {
        rows_.push_back(static_cast<uint32_t>(runs_.size()));
        const auto* s = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(from.pixels) +
                                                          static_cast<ptrdiff_t>(rect.y + row) * from.pitch) +
                        rect.x;
        int blendFrom = -1;  // the open blended run's first pixel
        auto closeBlend = [&](int at) {
            if (blendFrom >= 0)
                runs_.push_back({static_cast<uint16_t>(blendFrom), static_cast<uint16_t>(at - blendFrom)});
            blendFrom = -1;
        };
        for (int x = 0; x < rect.w;) {
            const uint32_t a = s[x] >> 24;
            int end = x + 1;
            // Only fully clear or fully opaque pixels are grouped; others advance one at a time
            // and extend the open blend.
            if (a == 0 || a == 255)
                while (end < rect.w && s[end] >> 24 == a) ++end;
            const int n = end - x;
            // With 20 opaque, 4 clear and 10 half-clear pixels, the row gives {0, 20 | Copied} and
            // {20, 14}.
            if (a == 255 && n >= ShortestCopy) {
                closeBlend(x);
                runs_.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(n | Copied)});
            } else if (a == 0 && n >= ShortestSkip) {
                closeBlend(x);
            } else if (blendFrom < 0) {
                blendFrom = x;
            }
            x = end;
        }
        closeBlend(rect.w);
    }
    // end() of the last row reads this entry.
    rows_.push_back(static_cast<uint32_t>(runs_.size()));
}

}  // namespace hop
