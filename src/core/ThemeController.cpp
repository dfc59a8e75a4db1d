/*
 * Chooses a theme from the level number and puts that theme's sprites on the background picture
 * and the scenery bands. Set-up publishes Instance, then shows the playing level's theme; later
 * callers can replace it through SetThemeBackground. The sprite arrays are read at that moment, so
 * they have to be filled before set-up.
 */
#include "core/ThemeController.hpp"

#include "core/SceneLoader.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/ParallaxLayer.hpp"

namespace hop {

Ref<ThemeController> ThemeController::Instance;

namespace {
constexpr int LevelsPerTheme = 20;
constexpr int CastleEvery = 5;
}  // namespace

void ThemeController::OnSetup() {
    Instance = Ref<ThemeController>(this);
    SetThemeBackground(GetThemeCurrentScene());
}

Theme ThemeController::GetTheme(int level) {
    if (level < 1) return Theme::FORREST;  // not a level: nothing to choose
    // Tested before the group, so level 20 is a castle although it closes the first run.
    if (level % CastleEvery == 0) return Theme::CASTLE;
    // Subtracting 1 keeps a run together: level 19 gives 18 / 20 = 0, FORREST, and level 21 gives
    // 20 / 20 = 1, DESERT.
    const int group = (level - 1) / LevelsPerTheme;
    // Past the five groups (101 on) the levels are castle levels, never SPECIAL.
    return group >= static_cast<int>(Theme::CASTLE) ? Theme::CASTLE : static_cast<Theme>(group);
}

Theme ThemeController::GetThemeCurrentScene() { return GetTheme(SceneLoader::GetPlayingLevel()); }

void ThemeController::SetThemeBackground(Theme theme) {
    const int index = static_cast<int>(theme);
    // The number indexes the sprite arrays below, so a value outside the enum leaves the current
    // background standing.
    if (index < 0 || index >= ThemeCount) return;
    if (ParallaxLayer* image = ThemeImage.get()) image->sprite = ThemeBackgorunds[static_cast<size_t>(index)];
    for (int b = 0; b < BandCount; ++b)
        if (ParallaxLayer* layer = BandLayers[static_cast<size_t>(b)].get())
            layer->sprite = ThemeBands[static_cast<size_t>(b)][static_cast<size_t>(index)];
}

std::string ThemeController::BandAsset(Theme theme, Band band) {
    // Indexed by Band, so the order must follow that enum.
    static constexpr const char* Suffix[BandCount] = {"_far_base.svg", "_far.svg", "_near_base.svg", "_near.svg"};
    const std::string picture = BackgroundAsset(theme);
    // Cuts the four characters of ".svg": "desert.svg" with Far becomes "desert_far.svg".
    return picture.substr(0, picture.size() - 4) + Suffix[band];
}

const char* ThemeController::BackgroundAsset(Theme theme) {
    // Indexed by Theme number; a new theme needs its entry at the same position.
    static constexpr const char* Assets[ThemeCount] = {
        "sprites/backgrounds/forest.svg", "sprites/backgrounds/desert.svg", "sprites/backgrounds/snow.svg",
        "sprites/backgrounds/candy.svg",  "sprites/backgrounds/cave.svg",   "sprites/backgrounds/castle.svg",
        "sprites/backgrounds/special.svg"};
    const int index = static_cast<int>(theme);
    return index >= 0 && index < ThemeCount ? Assets[index] : Assets[0];
}

}  // namespace hop
