#pragma once

namespace hop {

class GameObject;
class Popup;
class Scene;
class ShopControllerLevels;

// The menu's pop-up panels: settings, the boost shop and the players
// (skins) panel, wired to the menu's Popup.
class MenuPopups {
public:
    static void BuildSettings(Scene& scene, GameObject& canvas, Popup& popup);
    static void BuildShop(Scene& scene, GameObject& canvas, Popup& popup, ShopControllerLevels& shop);
    static void BuildPlayers(Scene& scene, GameObject& canvas, Popup& popup);

    MenuPopups() = delete;
};

}  // namespace hop
