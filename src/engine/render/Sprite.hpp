#pragma once
#include <string_view>

namespace hop {

// A handle to one picture, loaded by its asset path
// ("sprites/player/Bramo/run_0.svg"). Cheap to copy; id -1 = no sprite.
struct Sprite {
    int id = -1;

    static Sprite Load(std::string_view assetPath);
    explicit operator bool() const { return id >= 0; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace hop
