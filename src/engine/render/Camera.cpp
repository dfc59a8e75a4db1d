/*
 * Eases a view after its target, leads it in the running direction and keeps it inside the
 * confiner's bounds. Place does this step by step, with Snap as its first call to set the starting
 * state. The smoothed point stays unconfined between calls; the object gets its confined position
 * without the lead, while ViewCentre returns the one with it.
 */
#include "engine/render/Camera.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/render/CameraConfiner.hpp"
#include "engine/render/Screen.hpp"

namespace hop {

Camera* Camera::Main() {
    for (Camera* c : All())
        if (c->enabled() && c->owner() && c->gameObject().activeInHierarchy() && !c->gameObject().destroyed()) return c;
    return nullptr;
}

float Camera::HalfWidth() const { return orthographicSize * Screen::aspect(); }

// Bounds of 0 to 100 with a half view of 10 turn a wanted 3 into 10.
Vec2 Camera::Confine(Vec2 wanted) const {
    const CameraConfiner* shape = confiner.get();
    if (!shape || !shape->owner()) return wanted;
    Vec2 lo, hi;
    shape->Bounds(lo, hi);
    auto axis = [](float v, float min, float max, float half) {
        if (max - min <= 2.0f * half) return 0.5f * (min + max);  // shape smaller than the view: centre
        return std::fmin(std::fmax(v, min + half), max - half);
    };
    return {axis(wanted.x, lo.x, hi.x, HalfWidth()), axis(wanted.y, lo.y, hi.y, orthographicSize)};
}

Vec2 Camera::ViewCentre() const { return placed_ ? view_ : gameObject().position(); }

void Camera::Snap() {
    if (GameObject* t = target.get()) {
        follow_ = t->position() + offset;
        // Without this, the next Lead would take the jump for running speed.
        lastTargetX_ = t->position().x;
    } else {
        follow_ = gameObject().position();
    }
    placed_ = true;
    lead_ = target ? lookAhead * facing_ : 0.0f;  // a camera placed by hand shows what it was given
    leadVelocity_ = 0.0f;
    gameObject().SetPosition(Confine(follow_));
    view_ = Confine(follow_ + Vec2{lead_, 0.0f});
}

// The lead follows the running direction through a critically damped
// spring: its speed changes without a step, so a turn swings the view
// round smoothly instead of jerking it.
void Camera::Lead(double realDt) {
    const GameObject* t = target.get();
    const float dt = static_cast<float>(realDt);
    if (!t || dt <= 0.0f) return;
    const float x = t->position().x;
    const float speed = (x - lastTargetX_) / dt;
    lastTargetX_ = x;
    // At or below turnSpeed the old facing stays, so a standing target keeps its lead.
    if (std::fabs(speed) > turnSpeed) facing_ = speed > 0.0f ? 1.0f : -1.0f;
    const float goal = lookAhead * facing_;
    const float omega = 2.0f / std::fmax(lookAheadTime, 0.01f);
    const float wx = omega * dt;
    // Approximates exp(-wx), staying between 0 and 1 so a long frame cannot make the spring
    // overshoot wildly.
    const float decay = 1.0f / (1.0f + wx + 0.48f * wx * wx + 0.235f * wx * wx * wx);
    const float change = lead_ - goal;
    const float temp = (leadVelocity_ + omega * change) * dt;
    leadVelocity_ = (leadVelocity_ - omega * temp) * decay;
    lead_ = goal + (change + temp) * decay;
}

void Camera::Place(double realDt) {
    if (!placed_) {
        Snap();
        return;
    }
    if (GameObject* t = target.get()) {
        const Vec2 want = t->position() + offset;
        // The exponential makes easing independent of frame rate: a rate times time of 0.5 covers
        // about 39% of the gap.
        const float k = 1.0f - std::exp(-followRate * static_cast<float>(realDt));
        follow_ += (want - follow_) * k;
    }
    Lead(realDt);
    gameObject().SetPosition(Confine(follow_));
    // The lead is added before confining, so it cannot push the view past an edge.
    view_ = Confine(follow_ + Vec2{lead_, 0.0f});
}

}  // namespace hop
