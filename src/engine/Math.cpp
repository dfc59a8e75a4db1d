/*
 * Builds, chains and inverts 2D affine transforms, and wraps angles into one turn.
 */
#include "engine/Math.hpp"

namespace hop {

Affine Affine::Make(Vec2 position, float rotationDeg, Vec2 scale) {
    const float r = rotationDeg * DegToRad;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    Affine m;
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
    m.tx = position.x;
    m.ty = position.y;
    return m;
}

Affine Affine::operator*(const Affine& o) const {
    Affine m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    // The offset of `o` passes through this 2x2 part, so the product applies `o` first and this
    // transform second.
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    return m;
}

Affine Affine::Inverse() const {
    const float det = a * d - b * c;
    // A zero determinant, as from a scale of 0 on one axis, gives inv 0: the result sends every
    // point to the origin.
    const float inv = det != 0.0f ? 1.0f / det : 0.0f;
    Affine m;
    m.a = d * inv;
    m.b = -b * inv;
    m.c = -c * inv;
    m.d = a * inv;
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

float NormalizeDegrees(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // A tiny negative such as -1e-6 rounds to exactly 360 in the step above, and becomes 0 here.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

}  // namespace hop
