/*
 * Decides whether a background layer is drawn; a fully transparent one is not.
 */
#include "engine/render/ParallaxLayer.hpp"

#include "engine/GameObject.hpp"

namespace hop {

bool ParallaxLayer::Visible() const {
    return enabled() && sprite && owner() && gameObject().activeInHierarchy() && !gameObject().destroyed() &&
           color.a > 0.0f;
}

}  // namespace hop
