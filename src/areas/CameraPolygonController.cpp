/*
 * Keeps the camera's zone rectangle and the level's right edge. Set-up publishes the shared
 * instance and resets the edge; later calls write the same four corners to the trigger shape and
 * to the confiner, so the two agree.
 */
#include "areas/CameraPolygonController.hpp"

#include <array>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/physics/PolygonCollider.hpp"
#include "engine/render/CameraConfiner.hpp"

namespace hop {

Ref<CameraPolygonController> CameraPolygonController::Instance;

void CameraPolygonController::OnSetup() {
    Instance = Ref<CameraPolygonController>(this);
    CurrentLevelMaxPosition = RightPositionDefault;
}

void CameraPolygonController::SetPolygonPoints(float leftX, float rightX, float topY, float bottomY) {
    const std::array<Vec2, 4> corners{Vec2{leftX, bottomY}, Vec2{leftX, topY}, Vec2{rightX, topY},
                                      Vec2{rightX, bottomY}};
    if (PolygonCollider* shape = polygonCollider.get()) {
        // Only the first four points are the zone's; any others stay.
        std::vector<Vec2> points = shape->points();
        // A shorter shape grows first because the loop writes indices 0 to 3; a six-point shape
        // keeps points 4 and 5.
        if (points.size() < corners.size()) points.resize(corners.size());
        for (size_t i = 0; i < corners.size(); ++i) points[i] = corners[i];
        shape->SetPoints(std::move(points));
    }
    if (CameraConfiner* c = confiner.get()) c->SetPolygonPoints(corners);
}

}  // namespace hop
