/*
 * Keeps a component's enabled flag in step with its OnEnable and OnDisable hooks, and passes its
 * timed sequences to the engine's scheduler.
 */
#include "engine/Component.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

namespace hop {

// Copies settings only: owner, sequence number and progress flags keep their defaults, so the copy
// goes through creation and set-up itself.
Component::Component(const Component& other)
    : typeName_(other.typeName_),
      cloner_(other.cloner_),
      hooks_(other.hooks_),
      order_(other.order_),
      enabled_(other.enabled_),
      earlySetup_(other.earlySetup_) {}

Component::~Component() = default;

bool Component::IsLive() const {
    return enabled_ && setupDone_ && owner_ && owner_->activeInHierarchy() && !owner_->destroyed();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Only the flag changes here; the engine delivers OnEnable once the object comes up.
    if (!owner_ || !owner_->activeInHierarchy() || !created_) return;
    if (on && !enableDelivered_) {
        enableDelivered_ = true;
        OnEnable();
        if (!setupDone_) Engine::Get().QueueSetup(*this);
    } else if (!on && enableDelivered_) {
        enableDelivered_ = false;
        OnDisable();
    }
}

SequenceHandle Component::StartSequence(Routine routine) {
    return Engine::Get().scheduler().Start(*this, std::move(routine));
}

void Component::StopSequence(SequenceHandle& handle) {
    if (handle && Engine::Exists()) Engine::Get().scheduler().Stop(handle);
    handle = {};
}

}  // namespace hop
