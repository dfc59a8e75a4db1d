/*
 * Loads the block art of every theme into four flat lists that blocks index by theme number.
 */
#include "blocks/BlocksController.hpp"

#include <string>

namespace hop {

Ref<BlocksController> BlocksController::Instance;

std::string BlocksController::Asset(Theme theme, const std::string& name) {
    static constexpr const char* Folders[ThemeCount] = {"forest", "desert", "snow",   "candy",
                                                        "cave",   "castle", "special"};
    // A number outside the table takes the first folder.
    const int t = static_cast<int>(theme);
    return std::string("sprites/blocks/") + Folders[t >= 0 && t < ThemeCount ? t : 0] + "/" + name + ".svg";
}

void BlocksController::LoadSprites() {
    // Cleared first, since a second load would otherwise append to the lists and double them.
    Blocks.clear();
    BreakingBlocks.clear();
    FallingBlocks.clear();
    SedefBlocks.clear();
    // The theme is the outer loop, which the index formulas rely on: piece 2 of theme 5 is 5 * 4 +
    // 2 = 22.
    for (int t = 0; t < ThemeCount; ++t) {
        const Theme theme = static_cast<Theme>(t);
        for (int i = 0; i < BlockLooks; ++i) Blocks.push_back(Sprite::Load(Asset(theme, "block_" + std::to_string(i))));
        for (int p = 0; p < PiecesPerBlock; ++p)
            BreakingBlocks.push_back(Sprite::Load(Asset(theme, "piece_" + std::to_string(p))));
        for (int s = 0; s < FallingStages; ++s)
            FallingBlocks.push_back(Sprite::Load(Asset(theme, "falling_" + std::to_string(s))));
        SedefBlocks.push_back(Sprite::Load(Asset(theme, "pearl")));
    }
}

}  // namespace hop
