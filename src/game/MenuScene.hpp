#pragma once
#include <string>

namespace hop {

class GameObject;
class Popup;
class Scene;

// Builds the menu scene "Levels": the theme buttons, the level select, the
// shop, the players panel, the settings and the start panel. Every button
// has a binding name so keys and scripted runs can press it ("theme-2",
// "slot-7", "buy-shield-1", "skin-select-3", ...).
class MenuScene {
public:
    static bool Build(Scene& scene, std::string& error);

    MenuScene() = delete;

private:
    static void BuildThemes(Scene& scene, GameObject& canvas, Popup& popup);
    static void BuildLevelsPanel(Scene& scene, GameObject& canvas, Popup& popup);
    static void BuildStartPanel(Scene& scene, GameObject& canvas);
};

}  // namespace hop
