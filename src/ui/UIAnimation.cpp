/*
 * Turns requests to show or hide the pause panel and the controls into animator triggers. Set-up
 * hashes the four trigger names once, and the Start methods hand a hash to Fire, which does
 * nothing without an animator. ShowUI alone bypasses the triggers and plays a state by name.
 */
#include "ui/UIAnimation.hpp"

#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"

namespace hop {

Ref<UIAnimation> UIAnimation::Instance;

void UIAnimation::OnSetup() {
    Instance = Ref<UIAnimation>(this);
    hash_PauseShow = Animator::StringToHash("Pause_Show");
    hash_PauseHide = Animator::StringToHash("Pause_Hide");
    hash_UIHide = Animator::StringToHash("UI_Hide");
    hash_UIShow = Animator::StringToHash("UI_Show");
}

void UIAnimation::Fire(int hash) {
    if (Animator* a = animator.get()) a->SetTrigger(hash);
}

void UIAnimation::StartPauseAnimation() { Fire(hash_PauseShow); }
void UIAnimation::StartContinueAnimation() { Fire(hash_PauseHide); }
void UIAnimation::StartShowUIAnimation() { Fire(hash_UIShow); }
void UIAnimation::StartHideUIAnimation() { Fire(hash_UIHide); }

void UIAnimation::ShowUI() {
    if (Animator* a = animator.get()) a->Play("Idle");
}

}  // namespace hop
