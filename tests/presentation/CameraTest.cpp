#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.hpp"
#include "engine/render/CameraConfiner.hpp"
#include "engine/render/Screen.hpp"
#include "presentation/PresentationFixture.hpp"

namespace hop::test {
namespace {

class CameraTest : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        Load("cam", [this](Scene& s) {
            target = &s.Create("player");
            zone = &s.Create("cameraZone").Add<CameraConfiner>();
            cam = &s.Create("Main Camera").Add<Camera>();
            cam->target = target;
            cam->confiner = zone;
        });
    }
    void Zone(float l, float b, float r, float t) {
        zone->SetPolygonPoints({Vec2{l, b}, Vec2{l, t}, Vec2{r, t}, Vec2{r, b}});
    }
    Vec2 CamAt() const { return cam->gameObject().position(); }
    GameObject* target = nullptr;
    CameraConfiner* zone = nullptr;
    Camera* cam = nullptr;
};

TEST_F(CameraTest, ViewStaysInsideTheShape) {
    // 16:9 at 12 units tall: half width 10.667.
    const float hw = 6.0f * 1280.0f / 720.0f;
    const struct {
        Vec2 player;
        float l, b, r, t;
        Vec2 expect;
    } cases[] = {
        {{0, 0}, -50, -6, 50, 6, {0, 0}},           // free inside
        {{-48, 3}, -50, -6, 50, 6, {-50 + hw, 0}},  // left wall; height exactly 12 fixes y
        {{49, -9}, -50, -6, 50, 6, {50 - hw, 0}},   // right wall
        {{3, 0}, 0, -6, 15, 6, {7.5f, 0}},          // narrower than the view: centred
        {{3, 99}, -50, 0, 50, 100, {3, 94}},        // tall shape: y clamps under the top
    };
    for (const auto& c : cases) {
        Zone(c.l, c.b, c.r, c.t);
        target->SetPosition(c.player);
        cam->Snap();
        EXPECT_NEAR(CamAt().x, c.expect.x, 1e-4) << c.player.x;
        EXPECT_NEAR(CamAt().y, c.expect.y, 1e-4) << c.player.y;
    }
}

TEST_F(CameraTest, NewBoundsApplyInTheSameFrameWithoutEasing) {
    Zone(-100, -6, 100, 6);
    target->SetPosition({30, 0});
    Frames(1);
    ASSERT_NEAR(CamAt().x, 30, 1e-4);
    Zone(-100, -6, 20, 6);  // the finish closes the level to the right
    Frames(1);
    EXPECT_NEAR(CamAt().x, 20 - 6.0f * 1280.0f / 720.0f, 1e-4);
}

TEST_F(CameraTest, FollowsSmoothlyAndAtTimeScaleZero) {
    Zone(-100, -6, 100, 6);
    Frames(1);
    target->SetPosition({10, 0});
    Time::timeScale = 0.0;
    Frames(1);
    const float first = CamAt().x;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 10.0f);
    Frames(120);
    Time::timeScale = 1.0;
    EXPECT_NEAR(CamAt().x, 10.0f, 1e-2);
}

// The view leads a running target and swings round smoothly when it turns;
// the camera's own position, which the rest of the level measures from,
// stays on the target whatever the lead.
TEST_F(CameraTest, ViewLooksAheadWhileRunningAndTurnsWithoutAJerk) {
    Zone(-1000, -6, 1000, 6);
    cam->lookAhead = 2.5f;
    Frames(1);
    auto lead = [&] { return cam->ViewCentre().x - CamAt().x; };
    float x = 0.0f;
    auto run = [&](float speed, int frames, float& maxStep, float& maxKink) {
        float last = lead(), lastStep = 0.0f;
        for (int f = 0; f < frames; ++f) {
            x += speed / 60.0f;
            target->SetPosition({x, 0});
            Frames(1);
            const float step = lead() - last;
            maxStep = std::max(maxStep, std::fabs(step));
            maxKink = std::max(maxKink, std::fabs(step - lastStep));
            last = lead();
            lastStep = step;
        }
    };
    float maxStep = 0.0f, maxKink = 0.0f;
    run(7.0f, 180, maxStep, maxKink);
    EXPECT_NEAR(lead(), 2.5f, 0.05f);
    EXPECT_NEAR(CamAt().x, x, 7.0f / 8.0f + 0.05f);  // the plain follow's lag, no lead
    maxStep = maxKink = 0.0f;
    run(-7.0f, 180, maxStep, maxKink);
    EXPECT_NEAR(lead(), -2.5f, 0.05f);
    EXPECT_LT(maxStep, 0.2f);         // never a jump
    EXPECT_LT(maxKink, 0.02f);        // nor a sudden change of speed
    run(0.5f, 60, maxStep, maxKink);  // creeping back does not turn it
    EXPECT_NEAR(lead(), -2.5f, 0.05f);
}

}  // namespace
}  // namespace hop::test
