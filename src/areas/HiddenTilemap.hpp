#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace hop {

class LevelContext;
class TileMapRenderer;
struct MapTileLayer;

// A foreground tile layer over a secret spot: while the player is inside
// its area it fades to 20 % so the player sees behind it, and back to
// opaque once the player leaves. A fade turns round at once from wherever
// it has got to.
class HiddenTilemap : public Component {
public:
    static constexpr float FadeTime = 0.5f;  // seconds for the whole 0 to 1 range
    static constexpr float AlphaMin = 0.2f;
    static constexpr int SortingOrder = 12;  // above the player and the world

    // A map tile layer with the custom property `hidden`: drawn, not solid,
    // with a sensor over its tiles' bounds. False with a message if the
    // layer has no tiles or claims a solid physics layer.
    static bool Build(LevelContext& level, const MapTileLayer& layer, std::string& error);

    void OnSetup() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    TileMapRenderer* tilemap = nullptr;  // the layer's renderer; set in the scene
    Color tilemapColor{1.0f, 1.0f, 1.0f, 1.0f};
    float tilemapAlpha = 1.0f;
    float fadeOffset = 0.0f;     // opacity per physics step
    float currentOffset = 0.0f;  // this step's change: 0, -fadeOffset or +fadeOffset
};

}  // namespace hop
