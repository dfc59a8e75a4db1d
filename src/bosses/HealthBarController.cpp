/*
 * Shows, hides and fills the boss's bar. Frame and fill are checked separately, so if one
 * reference is empty the other still changes.
 */
#include "bosses/HealthBarController.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/UiImage.hpp"

namespace hop {

Ref<HealthBarController> HealthBarController::Instance;

void HealthBarController::ShowHealthBar() {
    if (GameObject* b = HealthBarBackground.get()) b->SetActive(true);
    if (UiImage* a = HealthBarAmount.get()) a->gameObject().SetActive(true);
}

void HealthBarController::HideHealthBar() {
    if (GameObject* b = HealthBarBackground.get()) b->SetActive(false);
    if (UiImage* a = HealthBarAmount.get()) a->gameObject().SetActive(false);
}

void HealthBarController::SetFillAmount(float amount) {
    // Stored as given, without clamping, so callers must keep it within 0 to 1.
    if (UiImage* a = HealthBarAmount.get()) a->fillAmount = amount;
}

}  // namespace hop
