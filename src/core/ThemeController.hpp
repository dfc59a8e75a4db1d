#pragma once
#include <array>
#include <string>

#include "core/Theme.hpp"
#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/render/Sprite.hpp"

namespace hop {

class ParallaxLayer;

// Derives the theme of the level being played and shows its background.
class ThemeController : public Component {
public:
    // Before the start marker, whose set-up sets the background through it.
    static constexpr int ExecutionOrder = -500;

    static Ref<ThemeController> Instance;  // set on set-up

    // Also shows the level's own theme, so a scene shows the right picture
    // even before the level start chooses (a special area may replace it).
    void OnSetup() override;

    static Theme GetTheme(int level);
    static Theme GetThemeCurrentScene();
    void SetThemeBackground(Theme theme);

    // The background asset of a theme ("sprites/backgrounds/desert.svg").
    static const char* BackgroundAsset(Theme theme);

    // The scenery bands in front of the picture, slower than the level:
    // far and near, each a strip of silhouettes over an opaque base.
    enum Band { FarBase, Far, NearBase, Near, BandCount };
    // "sprites/backgrounds/desert_far_base.svg" and the like.
    static std::string BandAsset(Theme theme, Band band);

    std::array<Sprite, ThemeCount> ThemeBackgorunds{};  // by Theme number; set in the scene
    std::array<std::array<Sprite, ThemeCount>, BandCount> ThemeBands{};
    Ref<ParallaxLayer> ThemeImage;  // set in the scene
    std::array<Ref<ParallaxLayer>, BandCount> BandLayers{};
};

}  // namespace hop
