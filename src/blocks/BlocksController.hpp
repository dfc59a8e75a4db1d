#pragma once
#include <string>
#include <vector>

#include "core/Theme.hpp"
#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/render/Sprite.hpp"

namespace hop {

// The one sprite registry of breaking and falling blocks, by theme number t
// (0 to 6): whole blocks [type + 2t], pieces and crumbs [4t + p], falling
// stages [4t + s], the pearl look [t]. It also counts the blocks broken in
// this scene.
class BlocksController : public Component {
public:
    static constexpr int BlockLooks = 2;  // whole-block sprites per theme
    static constexpr int PiecesPerBlock = 4;
    static constexpr int FallingStages = 4;  // whole, then three cracks

    static Ref<BlocksController> Instance;

    // Creation runs before every set-up of the scene, and blocks read the
    // lists on their set-up.
    void OnCreate() override { Instance = Ref<BlocksController>(this); }

    // The getters trust their index: the lists are full for all seven themes.
    Sprite GetBlockSprite(int index) const { return Blocks[static_cast<size_t>(index)]; }
    Sprite GetBreakingBlockSprite(int index) const { return BreakingBlocks[static_cast<size_t>(index)]; }
    Sprite GetFallingBlockSprite(int index) const { return FallingBlocks[static_cast<size_t>(index)]; }
    Sprite GetSedefBlockSprite(int index) const { return SedefBlocks[static_cast<size_t>(index)]; }

    // Fills the four lists from the art of every theme.
    void LoadSprites();
    // "sprites/blocks/<theme>/<name>.svg".
    static std::string Asset(Theme theme, const std::string& name);

    std::vector<Sprite> Blocks;          // 14
    std::vector<Sprite> BreakingBlocks;  // 28
    std::vector<Sprite> FallingBlocks;   // 28
    std::vector<Sprite> SedefBlocks;     // 7

    int blocksBroken = 0;  // burst or given way, in this scene
};

}  // namespace hop
