#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

// Keeps one screen canvas alive across scene loads: the newest replaces the
// older, so the old one (its fade panel black) covers the load.
class CanvasController : public Component {
public:
    static Ref<GameObject> levelCtrl;

    void OnCreate() override;
};

}  // namespace hop
