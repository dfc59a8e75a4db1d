#pragma once
#include <cstdint>

namespace hop {

// Which of the 32 physics layers interact. Symmetric; a pair can also be
// "sensors only": its triggers meet but its solid colliders pass through each
// other (enemy bodies must never push each other yet their triggers work).
class LayerMatrix {
public:
    static constexpr int LayerCount = 32;

    // Every pair on, as a neutral start; the game installs its own matrix.
    LayerMatrix();

    void Set(int a, int b, bool on);
    void SetSensorsOnly(int a, int b, bool sensorsOnly);
    void SetAll(bool on);
    bool Collides(int a, int b) const { return Valid(a, b) && (collide_[a] >> b & 1u) != 0; }
    bool SensorsOnly(int a, int b) const { return Valid(a, b) && (sensorsOnly_[a] >> b & 1u) != 0; }
    // Whether two colliders on these layers interact, given their trigger flags.
    bool Allows(int a, int b, bool eitherTrigger) const {
        return Collides(a, b) && (eitherTrigger || !SensorsOnly(a, b));
    }
    bool operator==(const LayerMatrix&) const = default;

private:
    static bool Valid(int a, int b) { return a >= 0 && a < LayerCount && b >= 0 && b < LayerCount; }
    uint32_t collide_[LayerCount];
    uint32_t sensorsOnly_[LayerCount];
};

}  // namespace hop
