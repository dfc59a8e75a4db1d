#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Registered.hpp"

namespace hop {

class CameraConfiner;
class GameObject;

// The world view: orthographic, `orthographicSize` units from the centre to
// the top (12 units tall), as wide as the screen's aspect makes it. Follows
// its target smoothly, then clamps into the confiner's bounds.
class Camera : public Component, public Registered<Camera> {
public:
    static constexpr float DefaultOrthographicSize = 6.0f;

    float orthographicSize = DefaultOrthographicSize;
    Ref<GameObject> target;
    Ref<CameraConfiner> confiner;
    Vec2 offset{};
    float followRate = 8.0f;  // 1/s; higher follows tighter
    Color background{0.55f, 0.8f, 0.95f, 1.0f};

    // The first live camera: the one the renderer draws with.
    static Camera* Main();

    float HalfWidth() const;
    // Follow and clamp (phase 7). `realDt` so the view moves at time scale 0.
    void Place(double realDt);
    // Jump onto the target at once (scene start, respawn).
    void Snap();
    // Where the view's centre must be for a wanted centre, given the bounds.
    Vec2 Confine(Vec2 wanted) const;

private:
    Vec2 follow_{};  // the unclamped follow point: bounds changes never ease
    bool placed_ = false;
};

}  // namespace hop
