#pragma once

namespace hop {

class GameObject;
class Scene;
class ShopControllerGame;

// The in-level shop's panel on the game screen: the three packages of the
// boost that ran out, their prices, the wallet and a close button. Opened by
// a boost button with no stock, during play or from the pause panel.
class GameShopPanel {
public:
    // Builds the panel under `screen` (drawn over the pause panel) and wires
    // it to `shop`.
    static void Build(Scene& scene, GameObject& screen, ShopControllerGame& shop);
};

}  // namespace hop
