/*
 * Checks that rewriting the camera zone changes the trigger polygon and the confiner together and
 * limits the camera without a frame in between. The fixture gives the camera and the controller
 * the same confiner, so points set through the controller reach the view.
 */
#include <gtest/gtest.h>

#include <vector>

#include "areas/CameraPolygonController.hpp"
#include "engine/physics/PolygonCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraConfiner.hpp"
#include "support/EngineFixture.hpp"

namespace hop::test {
namespace {

class CameraZoneTest : public EngineFixture {
protected:
    void SetUp() override {
        Load("Level1", [this](Scene& s) {
            GameObject& zone = s.Create("cameraZone");
            confiner = &zone.Add<CameraConfiner>();
            // Starts as a unit square, so the expected corners can only come from the controller.
            shape = &zone.Add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
            shape->SetTrigger(true);
            GameObject& rig = s.Create("Camera");
            camera = &rig.Add<Camera>();
            camera->confiner = confiner;
            target = &s.Create("target");
            camera->target = target;
            auto& c = rig.Add<CameraPolygonController>();
            c.confiner = confiner;
            c.polygonCollider = shape;
            controller = &c;
        });
    }
    CameraConfiner* confiner = nullptr;
    PolygonCollider* shape = nullptr;
    Camera* camera = nullptr;
    GameObject* target = nullptr;
    CameraPolygonController* controller = nullptr;
};

TEST_F(CameraZoneTest, TheZoneIsRewrittenCornerByCornerAndBoundsTheViewAtOnce) {
    EXPECT_EQ(CameraPolygonController::Instance.get(), controller);
    EXPECT_EQ(controller->CurrentLevelMaxPosition, 270.0f);
    // The arguments are left, right, top and bottom; the corners run from bottom left through top
    // left and top right to bottom right.
    controller->SetPolygonPoints(-10, 100, 6, -6);
    const std::vector<Vec2> expected{{-10, -6}, {-10, 6}, {100, 6}, {100, -6}};
    EXPECT_EQ(shape->points(), expected);
    EXPECT_EQ(std::vector<Vec2>(confiner->points().begin(), confiner->points().end()), expected);
    const float half = camera->HalfWidth();
    // The samples lie beyond both ends as well as inside the zone, and the small tolerance absorbs
    // float rounding.
    for (float x : {-50.0f, 0.0f, 60.0f, 99.0f, 500.0f}) {
        const Vec2 c = camera->Confine({x, 3.0f});
        EXPECT_GE(c.x - half, -10.0f - 1e-4f) << x;
        EXPECT_LE(c.x + half, 100.0f + 1e-4f) << x;
        EXPECT_FLOAT_EQ(c.y, 0.0f);  // the band is exactly the view's height
    }
    // Rewritten again (a special area's passage): the new bounds hold at once.
    controller->SetPolygonPoints(20, 60, 22, 10);
    // The wanted x of 0 lies left of the zone, so the view's left side rests on 20 and its centre
    // is half a width further.
    EXPECT_FLOAT_EQ(camera->Confine({0.0f, 0.0f}).x, 20.0f + half);
    // The band from 10 to 22 is again 12 high, which leaves its middle, 16, as the one possible y.
    EXPECT_FLOAT_EQ(camera->Confine({0.0f, 0.0f}).y, 16.0f);
}

}  // namespace
}  // namespace hop::test
