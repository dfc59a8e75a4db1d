/*
 * Destroys its own object on the first frame whose active scene name differs from the one noted at
 * set-up.
 */
#include "flow/LoadCover.hpp"

#include "engine/Engine.hpp"

namespace hop {

void LoadCover::OnSetup() { scene_ = Engine::Get().activeSceneName(); }

void LoadCover::OnFrame() {
    if (Engine::Get().activeSceneName() != scene_) Engine::Get().Destroy(gameObject());
}

}  // namespace hop
