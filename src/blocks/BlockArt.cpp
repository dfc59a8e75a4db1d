/*
 * Turns a level's number into its theme's folder and builds sprite paths from it.
 */
#include "blocks/BlockArt.hpp"

#include "core/ThemeController.hpp"
#include "levels/LevelContext.hpp"

namespace hop {

const char* BlockArt::ThemeFolder(const LevelContext& level) {
    static constexpr const char* Folders[ThemeCount] = {"forest", "desert", "snow",   "candy",
                                                        "cave",   "castle", "special"};
    const int t = static_cast<int>(ThemeController::GetTheme(level.levelNumber()));
    // A theme number outside the table gives the first folder, "forest", instead of reading past
    // the array.
    return t >= 0 && t < ThemeCount ? Folders[t] : Folders[0];
}

std::string BlockArt::ThemeSprite(const LevelContext& level, const char* file) {
    return std::string("sprites/blocks/") + ThemeFolder(level) + "/" + file + ".svg";
}

}  // namespace hop
