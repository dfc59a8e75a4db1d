#pragma once

namespace hop {

class GameObject;
class SpriteRenderer;

// The fade every taken pickup's effect shares: slow for the first 0.4 s,
// then fast, spinning counter-clockwise while it is still visible.
class PickupFade {
public:
    static constexpr float EarlyOffset = 0.004f;  // opacity per physics step
    static constexpr float LateOffset = 0.036f;
    static constexpr double EarlyTime = 0.4;    // seconds since the pickup
    static constexpr float SpinSpeed = 420.0f;  // degrees per second

    // One step: returns false once the sprite has faded to nothing (the
    // caller switches its object off).
    static bool Step(SpriteRenderer& sprite, GameObject& spun, double sincePicked);
};

}  // namespace hop
