/*
 * Stands between the engine and the PhysicsScene it owns, passing on steps, late frames, object
 * changes and scene unloads. It also edits the layer matrix: an edit that changes nothing returns
 * early, and any other has the scene filter existing contacts again.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include "engine/Engine.hpp"
#include "engine/physics/PhysicsScene.hpp"

namespace hop {

PhysicsWorld* PhysicsWorld::current_ = nullptr;

PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<PhysicsScene>()) { current_ = this; }

PhysicsWorld::~PhysicsWorld() {
    // Runs before scene_ is destroyed, as members go after the destructor body, so the engine
    // drops this system while its scene still exists.
    if (Engine::Exists()) Engine::Get().RemoveSystem(this);
    if (current_ == this) current_ = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return current_; }

Vec2 PhysicsWorld::gravity() const { return {0.0f, PhysicsScene::Gravity}; }

const LayerMatrix& PhysicsWorld::layerMatrix() const { return scene_->matrix(); }

void PhysicsWorld::SetLayerCollision(int a, int b, bool on) {
    if (scene_->matrix().Collides(a, b) == on) return;
    scene_->matrix().Set(a, b, on);
    // Must follow the matrix write, because the contacts are filtered again by the new values.
    scene_->RefilterLayers(a, b);
}

void PhysicsWorld::SetLayerSensorsOnly(int a, int b, bool sensorsOnly) {
    if (scene_->matrix().SensorsOnly(a, b) == sensorsOnly) return;
    scene_->matrix().SetSensorsOnly(a, b, sensorsOnly);
    scene_->RefilterLayers(a, b);
}

void PhysicsWorld::SetLayerMatrix(const LayerMatrix& matrix) {
    if (scene_->matrix() == matrix) return;
    scene_->matrix() = matrix;
    scene_->RefilterAll();
}

void PhysicsWorld::OnPhysicsStep(double h) { scene_->Step(static_cast<float>(h)); }

// Exits owed by frame-phase changes go out before the next frame's steps.
void PhysicsWorld::OnLateFrame() { scene_->FlushExits(); }

void PhysicsWorld::OnTransformChanged(GameObject& object) { scene_->TransformChanged(object); }

void PhysicsWorld::OnLayerChanged(GameObject& object) { scene_->LayerChanged(object); }

void PhysicsWorld::OnSceneUnload() { scene_->SceneUnload(); }

}  // namespace hop
