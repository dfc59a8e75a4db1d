#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;

// A button that cycles how much of the in-level UI is shown:
// everything, the top row only, nothing.
class UIController : public Component {
public:
    enum class UIState { TOP = 0, NONE = 1, ALL = 2 };

    // Bound to the toggle button's click.
    void OnClick();

    // UI groups, set in the scene. Keep the toggle itself outside them, or it
    // hides itself.
    Ref<GameObject> progressBar;
    Ref<GameObject> topLeft;
    Ref<GameObject> topRight;
    Ref<GameObject> bottomLeft;
    Ref<GameObject> bottomRight;
    Ref<GameObject> healthBar;
    Ref<GameObject> text;

    UIState state = UIState::ALL;
};

}  // namespace hop
