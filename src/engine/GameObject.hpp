#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/ObjectId.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Scene;

// A scene object: name, tag, layer, active flag, hierarchy, 2D transform and
// its components. Objects are created through a Scene or Engine::Instantiate.
class GameObject {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    ObjectId id() const { return id_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    // Activation. Deactivating is synchronous: disabled hooks run, colliders
    // leave the world and owned sequences stop at their next wait.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }

    // Hierarchy. Children are kept in order; inactive ones are included.
    GameObject* parent() const { return parent_; }
    // Re-parenting keeps the world position.
    void SetParent(GameObject* parent, bool keepWorldPosition = true);
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* FindChild(std::string_view name) const;
    bool IsDescendantOf(const GameObject* ancestor) const;

    // Transform. A write updates the subtree at once and moves any body on
    // it (a teleport that keeps velocity).
    Vec2 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 p);
    Vec2 position() const;
    void SetPosition(Vec2 p);
    Vec2 localScale() const { return localScale_; }
    void SetLocalScale(Vec2 s);
    float localRotation() const { return localRotation_; }  // degrees
    void SetLocalRotation(float degrees);
    float rotation() const;                                        // world z angle, degrees
    float eulerZ() const { return NormalizeDegrees(rotation()); }  // in [0, 360)
    void SetRotation(float degrees);                               // world z angle
    void Rotate(float deltaDegrees) { SetLocalRotation(localRotation_ + deltaDegrees); }
    Affine localMatrix() const { return Affine::Make(localPosition_, localRotation_, localScale_); }
    Affine worldMatrix() const;
    Vec2 lossyScale() const;

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* Get() const;
    template <class T>
    void GetAll(std::vector<T*>& out) const;
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Scene* scene() const { return scene_; }
    bool persistent() const { return persistent_; }
    uint64_t sequence() const { return sequence_; }

    // Physics bookkeeping: counts bodies and colliders in this subtree so
    // transform writes only notify physics where it matters.
    uint32_t physicsUsers = 0;
    // Opaque per-system data slots (body, animator) the engine layers use.
    void* bodySlot = nullptr;

private:
    friend class Engine;
    friend class ObjectLifetime;
    friend class Scene;

    Component& AddComponent(std::unique_ptr<Component> c, const char* typeName,
                            std::unique_ptr<Component> (*cloner)(const Component&), int order, bool earlySetup,
                            uint32_t hooks);
    void TransformChanged();
    void RecomputeActive(bool parentActive);
    static void CollectChanged(GameObject* o, bool parentActive, std::vector<GameObject*>& out);

    ObjectId id_{};
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // false until the scene brings it up
    bool born_ = false;               // hooks may run (scene built or spawned)
    bool created_ = false;            // creation hooks ran
    bool destroyed_ = false;
    bool persistent_ = false;
    uint64_t sequence_ = 0;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec2 localPosition_{};
    Vec2 localScale_{1.0f, 1.0f};
    float localRotation_ = 0.0f;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
Ref<T>::Ref(T* target) : target_(target) {
    if (target_) {
        if constexpr (std::is_base_of_v<GameObject, T>)
            owner_ = target_->id();
        else
            owner_ = target_->gameObject().id();
    }
}

template <class T, class... Args>
T& GameObject::Add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    constexpr auto cloner = +[](const Component& src) -> std::unique_ptr<Component> {
        if constexpr (std::is_copy_constructible_v<T>)
            return std::make_unique<T>(static_cast<const T&>(src));
        else
            return nullptr;
    };
    return static_cast<T&>(AddComponent(std::move(c), typeid(T).name(), cloner, detail::ExecutionOrderOf<T>(),
                                        detail::EarlySetupOf<T>(), detail::HooksOf<T>()));
}

template <class T>
T* GameObject::Get() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
void GameObject::GetAll(std::vector<T*>& out) const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T>
T* GameObject::GetInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = Get<T>()) return t;
    for (auto* ch : children_)
        if (auto* t = ch->GetInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->Get<T>()) return t;
    return nullptr;
}

// Maps a template's objects to their copies while components remap fields.
class CloneContext {
public:
    GameObject* Map(GameObject* original) const;
    template <class T>
    Ref<T> Remap(const Ref<T>& ref) const;
    template <class T>
    T* Remap(T* ptr) const;

    std::vector<std::pair<GameObject*, GameObject*>> objects;
};

template <class T>
T* CloneContext::Remap(T* ptr) const {
    if (!ptr) return nullptr;
    if constexpr (std::is_base_of_v<GameObject, T>) {
        return Map(ptr);
    } else {
        GameObject* mapped = Map(&ptr->gameObject());
        if (mapped == &ptr->gameObject()) return ptr;
        // Same component index on the copy.
        const auto& src = ptr->gameObject().components();
        for (size_t i = 0; i < src.size(); ++i)
            if (src[i].get() == ptr) return static_cast<T*>(mapped->components()[i].get());
        return ptr;
    }
}

template <class T>
Ref<T> CloneContext::Remap(const Ref<T>& ref) const {
    return Ref<T>(Remap(ref.get()));
}

}  // namespace hop
