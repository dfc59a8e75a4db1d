#include "hazards/LaserKind.hpp"

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "hazards/HazardLook.hpp"
#include "hazards/Laser.hpp"
#include "levels/LevelContext.hpp"

namespace hop {
namespace {
constexpr float BallOffsets[] = {-2.0f, -1.0f, 1.0f, 2.0f};  // along the arm, world units
constexpr float BallRadius = 0.3f;

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    Scene& scene = level.scene();
    GameObject& arm = scene.Create("laser", level.levelRoot);
    arm.SetLayer(Layers::Enemy);
    arm.SetPosition(placed.object().position);
    // The balls have no body of their own: their triggers report to the arm.
    arm.Add<Rigidbody>(BodyType::Kinematic);
    // The arm's own sprite is on the arm: every child is a ball.
    arm.Add<SpriteRenderer>(Sprite::Load("sprites/hazards/laser_arm.svg"), HazardLook::SortingOrder);
    for (float x : BallOffsets) {
        GameObject& ball = scene.Create("laserBall", &arm);
        ball.SetLayer(Layers::Enemy);
        ball.SetLocalPosition({x, 0.0f});
        ball.Add<CircleCollider>(BallRadius).SetTrigger(true);
        ball.Add<SpriteRenderer>(Sprite::Load("sprites/hazards/laser_ball.svg"), HazardLook::SortingOrder + 1);
    }
    arm.Add<Laser>();
    level.placed.push_back(&arm);
    return true;
}
}  // namespace

ObjectKind LaserKind::Kind() { return {"Laser", {}, Build}; }

}  // namespace hop
