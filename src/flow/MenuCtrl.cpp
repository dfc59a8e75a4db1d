/*
 * Set-up shows or hides the start panel by a static flag, and a tap starts a sequence that hides
 * the panel once the fade has run.
 */
#include "flow/MenuCtrl.hpp"

#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/UiImage.hpp"
#include "ui/FadeAnimation.hpp"

namespace hop {

bool MenuCtrl::showedStartPanel = false;

void MenuCtrl::OnSetup() {
    GameObject* panel = StartPanel.get();
    if (!panel) return;
    if (!showedStartPanel) {
        showedStartPanel = true;
        panel->SetActive(true);
    } else {
        panel->SetActive(false);
    }
}

void MenuCtrl::CloseStartPanel() {
    // Nothing here resets the flag, so repeated taps cannot start a second fade.
    if (closePanelClicked) return;
    closePanelClicked = true;
    if (SoundManager* s = SoundManager::Instance.get()) SoundManager::PlaySound(s->Click.get());
    if (UiImage* fade = StartPanelFade.get()) fade->gameObject().SetActive(true);
    StartSequence(FadeStartPanel());
}

Routine MenuCtrl::FadeStartPanel() {
    if (UiImage* fade = StartPanelFade.get()) co_await FadeAnimation::FadeImageColor(Ref<UiImage>(fade));
    // Looked up only after the wait, as the panel may be gone by then.
    if (GameObject* panel = StartPanel.get()) panel->SetActive(false);
}

}  // namespace hop
