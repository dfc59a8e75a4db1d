/*
 * Creates the input, animation, camera and audio systems and keeps them plugged into the engine
 * for as long as it lives. The UI event system goes to the input router and is not added to the
 * engine.
 */
#include "engine/Presentation.hpp"

#include "engine/Engine.hpp"
#include "engine/anim/AnimationSystem.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/input/InputRouter.hpp"
#include "engine/render/CameraSystem.hpp"
#include "engine/ui/UiEventSystem.hpp"

namespace hop {

Presentation::Presentation(Engine& engine, Options options)
    : engine_(engine),
      ui_(std::make_unique<UiEventSystem>()),
      input_(std::make_unique<InputRouter>(*ui_)),
      animation_(std::make_unique<AnimationSystem>()),
      camera_(std::make_unique<CameraSystem>()),
      audio_(std::make_unique<AudioSystem>(options.audioDevice)) {
    engine_.AddSystem(input_.get());
    engine_.AddSystem(animation_.get());
    engine_.AddSystem(camera_.get());
    engine_.AddSystem(audio_.get());
}

// The engine was given raw pointers, so they are withdrawn before the members are freed.
Presentation::~Presentation() {
    engine_.RemoveSystem(audio_.get());
    engine_.RemoveSystem(camera_.get());
    engine_.RemoveSystem(animation_.get());
    engine_.RemoveSystem(input_.get());
}

}  // namespace hop
