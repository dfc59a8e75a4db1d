/*
 * Places each enabled camera whose object is active and not destroyed, using unscaled time capped
 * so a stall cannot make one huge step.
 */
#include "engine/render/CameraSystem.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/render/Camera.hpp"

namespace hop {

void CameraSystem::OnLateFrame() {
    const double dt = std::min(Time::UnscaledDeltaTime(), Time::MaxFrameDelta);
    for (Camera* c : Camera::All())
        if (c->enabled() && c->owner() && c->gameObject().activeInHierarchy() && !c->gameObject().destroyed())
            c->Place(dt);
}

}  // namespace hop
