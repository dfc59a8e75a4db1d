/*
 * Sets a rectangle's anchors, pivot, offset and size in one chainable call.
 */
#include "engine/ui/UiRect.hpp"

namespace hop {

UiRect& UiRect::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    return *this;
}

}  // namespace hop
