#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class CameraConfiner;
class PolygonCollider;

// Owns the camera zone: the four-point shape (an axis-aligned rectangle)
// the view stays inside, rewritten whenever the playable stretch changes,
// and the level's right edge for the camera.
class CameraPolygonController : public Component {
public:
    // Set up inside the creation phase, right after the registries: the
    // finish publishes its edge on its own creation, which must not be reset
    // by this set-up afterwards.
    static constexpr int ExecutionOrder = -900;
    static constexpr bool EarlySetup = true;

    static constexpr float LeftPositionDefault = -10.0f;   // world x
    static constexpr float RightPositionDefault = 270.0f;  // world x, a level without a finish

    static Ref<CameraPolygonController> Instance;  // set on set-up

    void OnSetup() override;

    // (leftX, bottomY), (leftX, topY), (rightX, topY), (rightX, bottomY); the
    // camera takes the new bounds in the same frame.
    void SetPolygonPoints(float leftX, float rightX, float topY, float bottomY);

    Ref<CameraConfiner> confiner;          // set in the scene
    Ref<PolygonCollider> polygonCollider;  // the trigger named "cameraZone"; set in the scene
    // World x of the level's right edge for the camera: the finish's x + 6.
    float CurrentLevelMaxPosition = RightPositionDefault;
};

}  // namespace hop
