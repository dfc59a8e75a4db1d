#include "levels/TerrainView.hpp"

#include "engine/GameObject.hpp"
#include "levels/TiledMap.hpp"

namespace hop {

void TerrainView::Attach(GameObject&, const MapTileLayer&, const TiledMap&) {
    // Drawing comes with the tile-map renderer.
}

}  // namespace hop
