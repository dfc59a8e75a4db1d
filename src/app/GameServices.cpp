#include "app/GameServices.hpp"

#include "core/CollisionMatrix.hpp"
#include "engine/Engine.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace hop {

GameServices::GameServices(Engine& engine, Mode) : engine_(engine), physics_(std::make_unique<PhysicsWorld>()) {
    physics_->SetLayerMatrix(CollisionMatrix::Build());
    engine_.AddSystem(physics_.get());
}

GameServices::~GameServices() { engine_.RemoveSystem(physics_.get()); }

}  // namespace hop
