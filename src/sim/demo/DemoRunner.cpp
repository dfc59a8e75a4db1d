/*
 * Turns button events into flags and flags into motion. Wire must run once the buttons exist; its
 * listeners set the flags, and OnStep reads them to move the object, run the jump arc and feed the
 * animator. The listeners keep pointers to this runner and to the buttons, so these must still
 * exist when a button fires.
 */
#include "sim/demo/DemoRunner.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UiButton.hpp"

namespace hop {

void DemoRunner::Wire(UiButton& left, UiButton& right, UiButton& jump) {
    // Like the real player: a direction makes the other one non-interactable
    // so both are never held together.
    UiButton* l = &left;
    UiButton* r = &right;
    left.AddPressListener([this, r] {
        movingLeft = true;
        r->interactable = false;
    });
    left.AddReleaseListener([this, r] {
        movingLeft = false;
        r->interactable = true;
    });
    right.AddPressListener([this, l] {
        movingRight = true;
        l->interactable = false;
    });
    right.AddReleaseListener([this, l] {
        movingRight = false;
        l->interactable = true;
    });
    jump.AddPressListener([this] { jumpHeld = true; });
    jump.AddReleaseListener([this] { jumpHeld = false; });
}

void DemoRunner::OnStep() {
    const float h = static_cast<float>(Time::DeltaTime());
    // Both flags together cancel to 0.
    const float dir = (movingRight ? 1.0f : 0.0f) - (movingLeft ? 1.0f : 0.0f);
    Vec2 p = gameObject().position();
    p.x = std::clamp(p.x + dir * RunSpeed * h, -18.0f, 18.0f);
    // Tests the held flag, not a new press, so holding jump leaves the ground again on the step
    // after landing.
    if (jumpHeld && grounded_) {
        vy_ = JumpSpeed;
        grounded_ = false;
        if (AudioSource* sound = gameObject().Get<AudioSource>()) sound->Play();
    }
    if (!grounded_) {
        // Speed changes before height; the arc peaks near 11 * 11 / (2 * 25) = 2.4 units up.
        vy_ += Gravity * h;
        p.y += vy_ * h;
        if (p.y <= GroundY) {
            p.y = GroundY;
            vy_ = 0.0f;
            grounded_ = true;
        }
    }
    gameObject().SetPosition(p);
    if (dir != 0.0f) {
        Vec2 s = gameObject().localScale();
        // The absolute value keeps the size: scale -2 running right becomes 2.
        s.x = dir * std::abs(s.x);  // face the way we run
        gameObject().SetLocalScale(s);
    }
    if (Animator* a = gameObject().Get<Animator>()) {
        a->SetFloat("speed", std::abs(dir));
        a->SetBool("jumping", !grounded_ && vy_ > 0.0f);
        a->SetBool("falling", !grounded_ && vy_ <= 0.0f);
    }
}

}  // namespace hop
