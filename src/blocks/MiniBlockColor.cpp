/*
 * Runs a block piece through spin, wait, fade and switch-off. Set-up fixes the start time and spin
 * rate that the steps use, and a contact only raises a flag, which ends the spin but leaves the
 * fade running.
 */
#include "blocks/MiniBlockColor.hpp"

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace hop {

void MiniBlockColor::OnSetup() {
    spriteRenderer = gameObject().Get<SpriteRenderer>();
    // One second of fade at any step length.
    alphaOffset = static_cast<float>(Time::FixedDeltaTime);
    timeOfStart = Time::Now();
    rotationAngle = isLeft ? SpinSpeed : -SpinSpeed;
}

void MiniBlockColor::OnStep() {
    if (Time::Now() - timeOfStart > timeBeforeAlpha) {
        // With a step of 0.02 s, about 50 steps take the opacity from 1 to 0.
        currentAlpha -= alphaOffset;
        currentColor = {1.0f, 1.0f, 1.0f, currentAlpha};
        if (spriteRenderer) spriteRenderer->color = currentColor;
        if (currentAlpha < 0.0f) {
            gameObject().SetActive(false);
            return;
        }
    }
    if (!hittedGround) gameObject().Rotate(rotationAngle * static_cast<float>(Time::DeltaTime()));
}

void MiniBlockColor::OnContactEnter(Collider&) { hittedGround = true; }

}  // namespace hop
