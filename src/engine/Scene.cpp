/*
 * Adds objects to a scene and finds them by name or tag, going on to the persistent scene after
 * its own objects.
 */
#include "engine/Scene.hpp"

#include "engine/Engine.hpp"

namespace hop {

Scene::~Scene() = default;

GameObject& Scene::Create(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(std::move(name), this));
    GameObject& o = *objects_.back();
    if (parent) o.SetParent(parent, false);
    // Comes after parenting, so the object is already in its place when the engine hears of it.
    if (Engine::Exists()) Engine::Get().NotifyBorn(o);
    return o;
}

GameObject* Scene::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroyed() && o->activeInHierarchy() && o->name() == name) return o.get();
    // The persistent scene must not search itself again, or the recursion would not end.
    if (Engine::Exists() && this != &Engine::Get().persistentScene()) return Engine::Get().persistentScene().Find(name);
    return nullptr;
}

// Appends to `out` without clearing it.
void Scene::FindWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    for (auto& o : objects_)
        if (!o->destroyed() && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
    if (Engine::Exists() && this != &Engine::Get().persistentScene())
        Engine::Get().persistentScene().FindWithTag(tag, out);
}

}  // namespace hop
