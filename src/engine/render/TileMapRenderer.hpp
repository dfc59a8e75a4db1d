#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Registered.hpp"
#include "engine/render/Sprite.hpp"

namespace hop {

// A grid of one-unit tiles drawn as one layer. Cell (0, 0) is centred on the
// object's origin; x grows right, y grows up.
class TileMapRenderer : public Component, public Registered<TileMapRenderer> {
public:
    Color color{};
    int sortingOrder = 0;

    void SetTile(int x, int y, Sprite sprite);
    Sprite GetTile(int x, int y) const;
    void Clear() { cells_.clear(); }

    struct Cell {
        int x = 0, y = 0;
        Sprite sprite;
    };
    const std::vector<Cell>& cells() const { return cells_; }
    bool Visible() const;

private:
    std::vector<Cell> cells_;
};

}  // namespace hop
