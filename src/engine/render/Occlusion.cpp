/*
 * Gathers the spans that opaque copies cover in each row, then merges them and groups equal
 * neighbouring rows, so open areas come out as few rectangles. The order is Clear, the Adds, then
 * Finish, because ForEachOpen relies on sorted, separate spans and on groupEnd_.
 */
#include "engine/render/Occlusion.hpp"

#include <algorithm>

namespace hop {

void Occlusion::Clear(int height) {
    height_ = std::max(0, height);
    if (rows_.size() < static_cast<size_t>(height_)) {
        rows_.resize(static_cast<size_t>(height_));
        groupEnd_.resize(static_cast<size_t>(height_));
    }
    for (auto& row : rows_) row.clear();
    empty_ = true;
}

void Occlusion::Add(PixelRect r) {
    if (r.w <= 0 || r.h <= 0) return;
    const int y0 = std::max(0, r.y), y1 = std::min(height_, r.y + r.h);
    for (int y = y0; y < y1; ++y) rows_[static_cast<size_t>(y)].push_back({r.x, r.x + r.w});
    empty_ = empty_ && y0 >= y1;
}

void Occlusion::Finish() {
    for (int y = 0; y < height_; ++y) {
        auto& row = rows_[static_cast<size_t>(y)];
        if (row.size() < 2) continue;
        // Insertion sort: a row's spans mostly arrive in order already.
        for (size_t i = 1; i < row.size(); ++i)
            for (size_t j = i; j > 0 && row[j].x0 < row[j - 1].x0; --j) std::swap(row[j], row[j - 1]);
        size_t out = 0;
        for (size_t i = 1; i < row.size(); ++i) {
            // Touching spans join too: 0 to 10 and 10 to 20 become 0 to 20.
            if (row[i].x0 <= row[out].x1)
                row[out].x1 = std::max(row[out].x1, row[i].x1);
            else
                row[++out] = row[i];
        }
        row.resize(out + 1);
    }
    // Runs bottom up because a row takes its end from the equal row below: if only rows 3 to 5
    // match, all get 6.
    for (int y = height_ - 1; y >= 0; --y) {
        const auto i = static_cast<size_t>(y);
        groupEnd_[i] = y + 1 < height_ && rows_[i] == rows_[i + 1] ? groupEnd_[i + 1] : y + 1;
    }
}

}  // namespace hop
