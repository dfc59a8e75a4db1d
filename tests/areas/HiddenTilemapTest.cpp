// A hidden tile layer over a secret spot in a level built as the game builds it.
#include <gtest/gtest.h>

#include "areas/HiddenTilemap.hpp"
#include "engine/render/TileMapRenderer.hpp"
#include "support/GameLevelFixture.hpp"

namespace hop::test {
namespace {

class HiddenTilemapTest : public GameLevelFixture {
protected:
    // Covers x 10 to 14 and y 1 to 4 over the floor (top at y 1).
    void Load() {
        extraBuild = [](LevelContext& level) {
            MapTileLayer layer;
            layer.name = "Secret";
            layer.width = 30;
            layer.height = 10;
            layer.tiles.assign(300, 0);
            // The map's top edge is at y 8: rows 4 to 6 hold y 1 to 4.
            for (int row = 4; row <= 6; ++row)
                for (int col = 20; col <= 23; ++col) layer.tiles[static_cast<size_t>(row * 30 + col)] = 1;
            layer.properties["hidden"].type = MapProperty::Type::Bool;
            layer.properties["hidden"].boolValue = true;
            std::string error;
            ASSERT_TRUE(HiddenTilemap::Build(level, layer, error)) << error;
        };
        LoadLevel({std::string(40, ' '), std::string(40, '#')}, {{"PlayerStart", {2.5f, 2.25f}}});
        Steps(2);
        hidden = Named("Secret")->Get<HiddenTilemap>();
    }
    float Alpha() const { return hidden->tilemap->color.a; }

    HiddenTilemap* hidden = nullptr;
};

TEST_F(HiddenTilemapTest, ItFadesToAFifthWhileThePlayerIsInsideAndBackOutside) {
    Load();
    ASSERT_NE(hidden->tilemap, nullptr);
    EXPECT_EQ(hidden->tilemap->sortingOrder, HiddenTilemap::SortingOrder);
    EXPECT_EQ(Alpha(), 1.0f);
    PlacePlayer({12.0f, 1.0f});
    Steps(1);
    // 0.04 a step: at 0.2 after 0.4 s, and never below.
    Steps(25);
    EXPECT_FLOAT_EQ(Alpha(), HiddenTilemap::AlphaMin);
    Steps(10);
    EXPECT_FLOAT_EQ(Alpha(), HiddenTilemap::AlphaMin);

    PlacePlayer({30.0f, 1.0f});
    Steps(25);
    EXPECT_EQ(Alpha(), 1.0f);

    // Leaving halfway down turns the fade round from where it got to.
    PlacePlayer({12.0f, 1.0f});
    Steps(11);
    const float halfway = Alpha();
    EXPECT_LT(halfway, 0.7f);
    EXPECT_GT(halfway, 0.5f);
    PlacePlayer({30.0f, 1.0f});
    Steps(2);  // the exit arrives after the step that finds it
    const float turned = Alpha();
    EXPECT_NEAR(turned, halfway, 0.05f);
    Steps(5);
    EXPECT_NEAR(Alpha(), turned + 5 * 0.04f, 1e-4f);
}

TEST_F(HiddenTilemapTest, ALayerThatClaimsToBeSolidOrHasNoTilesIsRefused) {
    Load();
    TiledMap map;
    LevelContext level(engine->scene(), map, 1);
    level.levelRoot = Named("Level");
    MapTileLayer layer;
    layer.name = "Empty";
    layer.width = 2;
    layer.height = 1;
    layer.tiles = {0, 0};
    std::string error;
    EXPECT_FALSE(HiddenTilemap::Build(level, layer, error));
    EXPECT_NE(error.find("\"Empty\" has no tiles"), std::string::npos) << error;
    layer.tiles = {1, 0};
    layer.properties["layer"].stringValue = "Ground";
    EXPECT_FALSE(HiddenTilemap::Build(level, layer, error));
    EXPECT_NE(error.find("solid layer \"Ground\""), std::string::npos) << error;
}

}  // namespace
}  // namespace hop::test
