/*
 * Plays three puff animations together and moves their objects to where the player is at that
 * moment. OnSetup looks up the animators once, and Jump then only fires triggers and sets
 * positions.
 */
#include "player/PuffMovement.hpp"

#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"

namespace hop {

void PuffMovement::OnSetup() {
    if (GameObjects* registry = GameObjects::Instance.get()) player = registry->Player;
    puffHash_ = Animator::StringToHash("puff");
    animator_ = gameObject().Get<Animator>();
    if (GameObject* p = puff1.get()) puff1Animator_ = Ref<Animator>(p->Get<Animator>());
    if (GameObject* p = puff2.get()) puff2Animator_ = Ref<Animator>(p->Get<Animator>());
}

void PuffMovement::Jump() {
    if (animator_) animator_->SetTrigger(puffHash_);
    if (Animator* a = puff1Animator_.get()) a->SetTrigger(puffHash_);
    if (Animator* a = puff2Animator_.get()) a->SetTrigger(puffHash_);
    const GameObject* p = player.get();
    if (!p) return;
    const Vec2 at = p->position();
    // With the player at (10, 2) the centre puff goes to (10, 1.3) and the side puffs to (9.7,
    // 1.2) and (10.3, 1.2).
    gameObject().SetPosition({at.x, at.y - CentreDrop});
    if (GameObject* left = puff1.get()) left->SetPosition({at.x - SideOffset, at.y - SideDrop});
    if (GameObject* right = puff2.get()) right->SetPosition({at.x + SideOffset, at.y - SideDrop});
}

}  // namespace hop
