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

void Camera::Snap() {
    if (GameObject* t = target.get())
        follow_ = t->position() + offset;
    else
        follow_ = gameObject().position();
    placed_ = true;
    gameObject().SetPosition(Confine(follow_));
}

void Camera::Place(double realDt) {
    if (!placed_) {
        Snap();
        return;
    }
    if (GameObject* t = target.get()) {
        const Vec2 want = t->position() + offset;
        const float k = 1.0f - std::exp(-followRate * static_cast<float>(realDt));
        follow_ += (want - follow_) * k;
    }
    gameObject().SetPosition(Confine(follow_));
}

}  // namespace hop
