#pragma once
#include <string>

#include "engine/Component.hpp"

namespace hop {

class GameObject;
class Scene;

// The parent of the clouds: it keeps to the camera's x, so the clouds drift
// slowly across the view and wrap round near it.
class CloudLayer : public Component {
public:
    static constexpr int CloudCount = 5;
    static constexpr int SortingOrder = -6;  // behind the decoration, in front of the background

    // The layer with its clouds and their controller, for the level
    // template; `themeFolder` picks the clouds' look ("forest", "desert" ...).
    static GameObject& Create(Scene& scene, const std::string& themeFolder);

    void OnFrame() override;
};

}  // namespace hop
