/*
 * Stores a tile layer as a sparse list with at most one entry per cell, searched linearly on each
 * read and write.
 */
#include "engine/render/TileMapRenderer.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"

namespace hop {

void TileMapRenderer::SetTile(int x, int y, Sprite sprite) {
    for (auto it = cells_.begin(); it != cells_.end(); ++it)
        if (it->x == x && it->y == y) {
            // An empty sprite removes the cell, so Visible can take an empty list to mean nothing
            // to draw.
            if (sprite)
                it->sprite = sprite;
            else
                cells_.erase(it);
            // Needed after the erase, which invalidates the iterator.
            return;
        }
    if (sprite) cells_.push_back({x, y, sprite});
}

Sprite TileMapRenderer::GetTile(int x, int y) const {
    for (const Cell& c : cells_)
        if (c.x == x && c.y == y) return c.sprite;
    return {};
}

bool TileMapRenderer::Visible() const {
    return enabled() && owner() && gameObject().activeInHierarchy() && !gameObject().destroyed() &&
           std::clamp(color.a, 0.0f, 1.0f) > 0.0f && !cells_.empty();
}

}  // namespace hop
