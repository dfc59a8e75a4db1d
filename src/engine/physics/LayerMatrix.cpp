/*
 * Keeps two bit tables with one word per layer, and writes each pair into both rows so that either
 * order reads the same.
 */
#include "engine/physics/LayerMatrix.hpp"

namespace hop {

LayerMatrix::LayerMatrix() { SetAll(true); }

// Set(1, 3, true) sets bit 3 in row 1 and bit 1 in row 3.
void LayerMatrix::Set(int a, int b, bool on) {
    if (!Valid(a, b)) return;
    if (on) {
        collide_[a] |= 1u << b;
        collide_[b] |= 1u << a;
    } else {
        collide_[a] &= ~(1u << b);
        collide_[b] &= ~(1u << a);
    }
}

void LayerMatrix::SetSensorsOnly(int a, int b, bool sensorsOnly) {
    if (!Valid(a, b)) return;
    if (sensorsOnly) {
        sensorsOnly_[a] |= 1u << b;
        sensorsOnly_[b] |= 1u << a;
    } else {
        sensorsOnly_[a] &= ~(1u << b);
        sensorsOnly_[b] &= ~(1u << a);
    }
}

void LayerMatrix::SetAll(bool on) {
    for (int i = 0; i < LayerCount; ++i) {
        collide_[i] = on ? 0xFFFFFFFFu : 0u;
        sensorsOnly_[i] = 0u;
    }
}

}  // namespace hop
