#pragma once
#include <array>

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

    // The scenery bands in front of the picture, slower than the level.
    static const char* FarAsset(Theme theme);
    static const char* NearAsset(Theme theme);

    std::array<Sprite, ThemeCount> ThemeBackgorunds{};  // by Theme number; set in the scene
    std::array<Sprite, ThemeCount> ThemeFar{}, ThemeNear{};
    Ref<ParallaxLayer> ThemeImage;  // set in the scene
    Ref<ParallaxLayer> FarLayer, NearLayer;
};

}  // namespace hop
