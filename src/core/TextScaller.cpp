#include "core/TextScaller.hpp"

#include "engine/GameObject.hpp"

namespace hop {

void TextScaller::OnStep() {
    Vec2 s = gameObject().localScale();
    if (growing) {
        s.x += rectOffset;
        s.y += rectOffset;
        if (s.x > maxScale) growing = false;
    } else {
        s.x -= rectOffset;
        s.y -= rectOffset;
        if (s.x < minScale) growing = true;
    }
    gameObject().SetLocalScale(s);
}

}  // namespace hop
