#include "engine/anim/AnimationSystem.hpp"

#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"

namespace hop {

void AnimationSystem::OnAnimate(double scaledDt, double realDt) {
    // By index with the count fixed: a hook may spawn objects, which register
    // new animators (they start next frame). Destruction waits for phase 8.
    const auto& all = Animator::All();
    const size_t n = all.size();
    for (size_t i = 0; i < n && i < all.size(); ++i) {
        Animator* a = all[i];
        if (!a->enabled() || !a->owner() || !a->gameObject().activeInHierarchy() || a->gameObject().destroyed())
            continue;
        a->Update(static_cast<float>(a->realTime ? realDt : scaledDt));
    }
}

}  // namespace hop
