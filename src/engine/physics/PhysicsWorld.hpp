#pragma once
#include <cstdint>
#include <memory>

#include "engine/Math.hpp"
#include "engine/System.hpp"
#include "engine/physics/LayerMatrix.hpp"

namespace hop {

class PhysicsScene;

// The 2D physics service: one fixed step per engine physics step, then the
// trigger and contact events of that step. Add it to the engine before a
// scene loads; bodies and colliders join it as their objects come up. The
// layer matrix lives here and so survives scene loads.
class PhysicsWorld : public System {
public:
    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world bodies and colliders join; nullptr if none exists.
    static PhysicsWorld* Current();

    Vec2 gravity() const;

    const LayerMatrix& layerMatrix() const;
    // Flipping a pair off ends its overlaps at the next dispatch; flipping it
    // on lets existing overlaps enter after the next step.
    void SetLayerCollision(int a, int b, bool on);
    void SetLayerSensorsOnly(int a, int b, bool sensorsOnly);
    void SetLayerMatrix(const LayerMatrix& matrix);

    // One step of h seconds and its event dispatch (also what the engine calls).
    void OnPhysicsStep(double h) override;
    void OnLateFrame() override;
    void OnTransformChanged(GameObject& object) override;
    void OnLayerChanged(GameObject& object) override;
    void OnSceneUnload() override;

    PhysicsScene& scene() { return *scene_; }

private:
    static PhysicsWorld* current_;
    std::unique_ptr<PhysicsScene> scene_;
};

}  // namespace hop
