#pragma once
#include <algorithm>
#include <vector>

#include "engine/render/SoftBlitter.hpp"

namespace hop {

// The pixels a frame will cover with opaque copies later on, row by row as
// sorted, merged spans: what is drawn before them there is never seen, so
// the far background need not be drawn under the ground.
class Occlusion {
public:
    // Forgets every span; rows 0 to `height` - 1 may be covered.
    void Clear(int height);
    void Add(PixelRect r);
    // Sorts and merges the rows' spans: call once after the last Add.
    void Finish();
    bool Empty() const { return empty_; }

    // Calls `open(rect)` for the parts of `r` that nothing covers, as
    // rectangles over runs of rows covered alike.
    template <typename F>
    void ForEachOpen(PixelRect r, F&& open) const {
        const int bottom = r.y + r.h, end = r.x + r.w;
        for (int y = r.y; y < bottom;) {
            const bool inside = y >= 0 && y < height_;
            const int next = inside  ? std::min(groupEnd_[static_cast<size_t>(y)], bottom)
                             : y < 0 ? std::min(0, bottom)
                                     : bottom;
            int x = r.x;
            if (inside)
                for (const Span& s : rows_[static_cast<size_t>(y)]) {
                    if (s.x1 <= x) continue;
                    if (s.x0 >= end) break;
                    if (s.x0 > x) open(PixelRect{x, y, s.x0 - x, next - y});
                    x = s.x1;
                    if (x >= end) break;
                }
            if (x < end) open(PixelRect{x, y, end - x, next - y});
            y = next;
        }
    }

private:
    struct Span {
        int x0, x1;
        bool operator==(const Span&) const = default;
    };
    std::vector<std::vector<Span>> rows_;  // kept between frames: no allocation once warm
    std::vector<int> groupEnd_;            // the first row below y's run of rows covered alike
    int height_ = 0;
    bool empty_ = true;
};

}  // namespace hop
