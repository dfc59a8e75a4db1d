#pragma once
#include <string>

#include "engine/Math.hpp"

namespace hop {

class GameObject;
class Scene;
class UiButton;
class UiImage;
class UiText;

// Small builders for the menu and panel layouts, in reference-canvas units
// (1280 x 720, y up). Every element is centred on its anchor unless a
// corner is given.
class PanelWidgets {
public:
    // The UI font is a rounded bold sans; ink-coloured on cream panels,
    // white on buttons.
    static constexpr Color Ink{0.169f, 0.133f, 0.2f, 1.0f};
    static constexpr Color White{1, 1, 1, 1};

    static GameObject& Group(Scene& scene, GameObject& parent, const std::string& name, Vec2 anchor = {0.5f, 0.5f},
                             Vec2 position = {}, Vec2 size = {0, 0});
    // Stretched over the whole parent.
    static GameObject& FullScreen(Scene& scene, GameObject& parent, const std::string& name);
    static UiImage& Image(Scene& scene, GameObject& parent, const std::string& name, const std::string& sprite,
                          Vec2 anchor, Vec2 position, Vec2 size, Color color = {});
    static UiText& Text(Scene& scene, GameObject& parent, const std::string& name, const std::string& text,
                        float fontSize, Vec2 anchor, Vec2 position, Vec2 size, Color color = White);
    // A button with a picture; `binding` is the name keys and scripted runs
    // press it by.
    static UiButton& Button(Scene& scene, GameObject& parent, const std::string& binding, const std::string& sprite,
                            Vec2 anchor, Vec2 position, Vec2 size);
    // A button picture with an icon on it.
    static UiButton& IconButton(Scene& scene, GameObject& parent, const std::string& binding, const std::string& sprite,
                                const std::string& icon, Vec2 anchor, Vec2 position, Vec2 size);
    // A button picture with a caption.
    static UiButton& TextButton(Scene& scene, GameObject& parent, const std::string& binding, const std::string& sprite,
                                const std::string& caption, float fontSize, Vec2 anchor, Vec2 position, Vec2 size);

    PanelWidgets() = delete;
};

}  // namespace hop
