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
    // The view leads the target by this many units in the way it runs, so
    // what comes is seen sooner. Only the drawn view leads: the camera's own
    // position (and what is measured from it) stays on the target.
    float lookAhead = 0.0f;
    float lookAheadTime = 0.6f;  // s: how long the lead takes to swing round
    float turnSpeed = 1.5f;      // units/s: slower motion never turns the lead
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
    // Where the view is drawn from: the position plus the lead, confined.
    Vec2 ViewCentre() const;

private:
    void Lead(double realDt);

    Vec2 follow_{};  // the unclamped follow point: bounds changes never ease
    Vec2 view_{};
    bool placed_ = false;
    float lead_ = 0.0f, leadVelocity_ = 0.0f;  // units, units/s
    float facing_ = 1.0f;
    float lastTargetX_ = 0.0f;
};

}  // namespace hop
