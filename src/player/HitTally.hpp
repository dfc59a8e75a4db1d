#pragma once
#include <array>
#include <string_view>

namespace hop {

// Lives lost in a run, counted by what took them (the hazard's kind name).
// Fixed room, so counting a hit never allocates; causes past the room are
// counted under the last one.
class HitTally {
public:
    static constexpr int MaxCauses = 16;
    struct Entry {
        const char* cause = nullptr;  // a string literal: kept, never copied
        int count = 0;
    };

    void Count(const char* cause);
    int Of(std::string_view cause) const;
    int Total() const;
    int Size() const { return size_; }
    const Entry& At(int i) const { return entries_[static_cast<size_t>(i)]; }

private:
    std::array<Entry, MaxCauses> entries_{};
    int size_ = 0;
};

}  // namespace hop
