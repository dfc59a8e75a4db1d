/*
 * Keeps the newest canvas object: an older one is destroyed, and the new one is marked to survive
 * loads.
 */
#include "core/CanvasController.hpp"

#include "engine/Engine.hpp"

namespace hop {

Ref<GameObject> CanvasController::levelCtrl;

void CanvasController::OnCreate() {
    if (levelCtrl.get() == &gameObject()) return;
    // The reference still names the older canvas here, so destruction must come before the
    // reassignment below.
    if (GameObject* older = levelCtrl.get()) Engine::Get().Destroy(*older);
    Engine::Get().DontDestroyOnLoad(gameObject());
    levelCtrl = Ref<GameObject>(&gameObject());
}

}  // namespace hop
