/*
 * Wires a physics world and the presentation into the engine, and takes them out again in reverse
 * order.
 */
#include "app/GameServices.hpp"

#include "core/CollisionMatrix.hpp"
#include "engine/Engine.hpp"
#include "engine/Presentation.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace hop {

GameServices::GameServices(Engine& engine, Mode mode) : engine_(engine), physics_(std::make_unique<PhysicsWorld>()) {
    physics_->SetLayerMatrix(CollisionMatrix::Build());
    // Physics first: its step and events run before animation and camera.
    engine_.AddSystem(physics_.get());
    Presentation::Options options;
    options.audioDevice = mode == Mode::Window;
    presentation_ = std::make_unique<Presentation>(engine_, options);
}

// The engine must still be alive here: physics leaves it before the member frees the world.
GameServices::~GameServices() {
    presentation_.reset();
    engine_.RemoveSystem(physics_.get());
}

}  // namespace hop
