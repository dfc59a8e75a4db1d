#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace hop {

class GameObject;
class Collider;
class CloneContext;

// Bits telling which per-step and per-frame hooks a component class defines;
// the engine only calls components for the hooks they define.
enum HookMask : uint32_t {
    HookNone = 0,
    HookStep = 1u << 0,
    HookFrame = 1u << 1,
};

// A behaviour attached to a scene object. Game classes derive from it and
// override the hooks they need. Execution order across classes is set by a
// `static constexpr int ExecutionOrder` in the class (lower runs first,
// default 0); `static constexpr bool EarlySetup = true` runs the class's
// set-up right after its creation hook during a scene load.
class Component {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *owner_; }
    GameObject* owner() const { return owner_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, set up and on an object active in the hierarchy.
    bool IsLive() const;

    // Hooks. Creation runs once, the first time the object is active in the
    // hierarchy; set-up once, before the first step, frame or event hook.
    virtual void OnCreate() {}
    virtual void OnSetup() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroyed() {}
    virtual void OnStep() {}
    virtual void OnFrame() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactExit(Collider& /*other*/) {}
    // A keyframe event of an animator on this object. Returns whether the
    // component knew the event.
    virtual bool OnAnimationEvent(std::string_view /*name*/, int /*arg*/) { return false; }
    // After a copy of a template: remap references that pointed into the
    // template's subtree to the copy's objects.
    virtual void OnCloned(CloneContext& /*ctx*/) {}

    // Timed sequences owned by this component: they stop when the owner's
    // object is deactivated or destroyed. Starting on an inactive object is
    // refused and returns a none handle.
    SequenceHandle StartSequence(Routine routine);
    void StopSequence(SequenceHandle& handle);

    const char* TypeName() const { return typeName_; }
    int ExecutionOrder() const { return order_; }
    bool IsSetUp() const { return setupDone_; }
    uint32_t Hooks() const { return hooks_; }
    uint64_t Sequence() const { return sequence_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class ObjectLifetime;

    GameObject* owner_ = nullptr;
    const char* typeName_ = "Component";
    std::unique_ptr<Component> (*cloner_)(const Component&) = nullptr;
    uint64_t sequence_ = 0;  // creation order, breaks ties in execution order
    uint32_t hooks_ = HookNone;
    int order_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool setupDone_ = false;
    bool setupQueued_ = false;
    bool earlySetup_ = false;
    bool enableDelivered_ = false;
};

namespace detail {
template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::ExecutionOrder; })
        return T::ExecutionOrder;
    else
        return 0;
}
template <class T>
constexpr bool EarlySetupOf() {
    if constexpr (requires { T::EarlySetup; })
        return T::EarlySetup;
    else
        return false;
}
template <class T>
constexpr uint32_t HooksOf() {
    uint32_t m = HookNone;
    if constexpr (!std::is_same_v<decltype(&T::OnStep), void (Component::*)()>) m |= HookStep;
    if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) m |= HookFrame;
    return m;
}
}  // namespace detail

}  // namespace hop
