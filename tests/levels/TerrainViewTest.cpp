// The ground's look is chosen from its neighbours when a level is built: the
// map names only the middle tiles.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/GameServices.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/render/SpriteCache.hpp"
#include "engine/render/TileMapRenderer.hpp"
#include "game/GameContext.hpp"

namespace hop::test {
namespace {

std::string NameOf(Sprite s) {
    const SpriteInfo* info = s ? SpriteCache::Info(s) : nullptr;
    if (!info) return "";
    const std::string& p = info->path;
    return p.substr(p.rfind('/') + 1);
}

// flat.tmj: ground rows 12 to 15 (y 6 down to 3 in cells), a pit over
// columns 30 to 33, a one-wide wall up the map's left edge.
TEST(TerrainView, EdgesCapsAndPitShadeFollowTheNeighbours) {
    auto store = SettingsStore::Open(":memory:");
    GameContext context(store.get());
    Engine engine;
    GameServices services(engine);
    context.RegisterScenes(engine);
    engine.RegisterScene("Level2", context.LevelScene(std::string(HOPSCAPE_TEST_DATA) + "/levels/flat.tmj", 2));
    std::string error;
    ASSERT_TRUE(engine.LoadSceneNow("Level2", &error)) << error;
    GameObject* ground = engine.Find("Ground");
    ASSERT_NE(ground, nullptr);
    const TileMapRenderer* tiles = nullptr;
    const TileMapRenderer* pits = nullptr;
    for (GameObject* child : ground->children())
        if (child->name() == "tiles") {
            tiles = child->Get<TileMapRenderer>();
            for (GameObject* g : child->children())
                if (g->name() == "pits") pits = g->Get<TileMapRenderer>();
        }
    ASSERT_NE(tiles, nullptr);
    ASSERT_NE(pits, nullptr);
    struct Case {
        int x, y;
        const char* look;
    };
    const Case cases[] = {
        {10, 6, "ground_top.svg"},        {10, 4, "ground_fill.svg"},     {29, 6, "ground_top_right.svg"},
        {29, 3, "ground_side_right.svg"}, {34, 6, "ground_top_left.svg"}, {34, 5, "ground_side_left.svg"},
        {0, 10, "ground_side_right.svg"},  // the map's edge is no wall: only the inner side is open
    };
    for (const Case& c : cases) EXPECT_EQ(NameOf(tiles->GetTile(c.x, c.y)), c.look) << c.x << "," << c.y;
    // The pit darkens from its lip down, and nowhere else.
    EXPECT_EQ(NameOf(pits->GetTile(30, 6)), "pit_0.svg");
    EXPECT_EQ(NameOf(pits->GetTile(33, 6)), "pit_0.svg");
    EXPECT_EQ(NameOf(pits->GetTile(31, 0)), "pit_1.svg");
    EXPECT_FALSE(pits->GetTile(30, 7));
    EXPECT_FALSE(pits->GetTile(29, 2));
    EXPECT_LT(pits->sortingOrder, tiles->sortingOrder);
}

}  // namespace
}  // namespace hop::test
