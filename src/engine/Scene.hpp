#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.hpp"

namespace hop {

// The objects of one loaded scene, in scene (creation) order.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();

    const std::string& name() const { return name_; }

    // New object, active, as the last child of `parent` (or a root). During a
    // scene build its hooks wait for the build to finish; afterwards they run
    // at once.
    GameObject& Create(std::string name, GameObject* parent = nullptr);

    // Lookups see active objects only, in scene order; they search this scene
    // and then the persistent objects.
    GameObject* Find(std::string_view name) const;
    void FindWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    template <class T>
    T* FindComponent() const;

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

private:
    friend class Engine;
    friend class ObjectLifetime;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

template <class T>
T* Scene::FindComponent() const {
    for (auto& o : objects_) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        if (auto* t = o->Get<T>()) return t;
    }
    return nullptr;
}

}  // namespace hop
