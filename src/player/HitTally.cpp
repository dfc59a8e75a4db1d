/*
 * Counts hits per cause in an array filled from the front, so only the first size_ entries are in
 * use and the searches stop there.
 */
#include "player/HitTally.hpp"

namespace hop {

void HitTally::Count(const char* cause) {
    const std::string_view name = cause ? cause : "other";
    for (int i = 0; i < size_; ++i)
        if (name == entries_[static_cast<size_t>(i)].cause) {
            ++entries_[static_cast<size_t>(i)].count;
            return;
        }
    if (size_ == MaxCauses) {
        // A 17th cause raises the last entry under that entry's name: Total() includes it, but
        // Of() returns 0 for it.
        ++entries_[MaxCauses - 1].count;
        return;
    }
    entries_[static_cast<size_t>(size_)] = {cause ? cause : "other", 1};
    ++size_;
}

int HitTally::Of(std::string_view cause) const {
    for (int i = 0; i < size_; ++i)
        if (cause == entries_[static_cast<size_t>(i)].cause) return entries_[static_cast<size_t>(i)].count;
    return 0;
}

int HitTally::Total() const {
    int n = 0;
    for (int i = 0; i < size_; ++i) n += entries_[static_cast<size_t>(i)].count;
    return n;
}

}  // namespace hop
