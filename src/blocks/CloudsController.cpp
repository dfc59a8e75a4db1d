#include "blocks/CloudsController.hpp"

#include "engine/GameObject.hpp"

namespace hop {

Ref<CloudsController> CloudsController::Instance;

void CloudsController::OnSetup() { Instance = Ref<CloudsController>(this); }

void CloudsController::UpdateClouds(Theme theme) {
    const int t = static_cast<int>(theme);
    // Above SPECIAL would be a theme added later, open-air unless it says otherwise.
    const bool show = t < static_cast<int>(Theme::CAVE) || t > static_cast<int>(Theme::SPECIAL);
    for (const Ref<GameObject>& cloud : clouds)
        if (GameObject* o = cloud.get()) o->SetActive(show);
}

}  // namespace hop
