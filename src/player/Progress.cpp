#include "player/Progress.hpp"

#include <algorithm>

#include "core/TextController.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"

namespace hop {

void Progress::OnSetup() {
    Begin();
    playerTransform = Ref<GameObject>(&gameObject());
}

void Progress::Begin() {
    lastProgress = 0;
    TextController::Instance.SetProgressText(progressText.get(), 0);
    if (UiImage* bar = progressImage.get()) bar->fillAmount = 0.0f;
}

void Progress::OnStep() {
    if (num++ < Throttle) return;
    num = 0;
    const GameObject* p = playerTransform.get();
    if (!p || maxPosition <= 0.0f) return;
    const float a = (p->position().x + StartOffset) / maxPosition;
    // Clamped as a float first: the cast of a huge value is undefined.
    const int percent = static_cast<int>(std::clamp(a * 100.0f, 0.0f, 100.0f));
    if (percent != lastProgress) {
        TextController::Instance.SetProgressText(progressText.get(), percent);
        lastProgress = percent;
    }
    // Kept as computed: the bar draws it clamped.
    if (UiImage* bar = progressImage.get()) bar->fillAmount = a;
}

}  // namespace hop
