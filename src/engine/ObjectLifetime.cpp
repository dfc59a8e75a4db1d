/*
 * Copies object trees, destroys them in two stages and moves them to the persistent scene.
 * Destruction first marks a subtree and unregisters its ids while the scene still owns the memory;
 * FreeDestroyed later deletes what is marked. Parent and child links are plain pointers, so a live
 * parent has to drop its link before the child is freed. Instantiate builds the whole copy first,
 * then calls OnCloned, then places and activates it.
 */
#include "engine/ObjectLifetime.hpp"

#include <algorithm>

#include "engine/Engine.hpp"

namespace hop {

void ObjectLifetime::Destroy(GameObject& object) {
    if (object.destroyed_) return;
    // A parent that is itself being destroyed keeps its child list, since DestroyImmediate may be
    // walking it. Otherwise every ancestor gives back the physics users counted for this subtree.
    if (object.parent_ && !object.parent_->destroyed_) {
        auto& sib = object.parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &object), sib.end());
        for (GameObject* a = object.parent_; a; a = a->parent_) a->physicsUsers -= object.physicsUsers;
        object.parent_ = nullptr;
    }
    DestroyImmediate(object);
}

void ObjectLifetime::DestroyImmediate(GameObject& object) {
    if (object.destroyed_) return;
    // Set before the callbacks, so an OnDestroyed that destroys this object again returns at once.
    object.destroyed_ = true;
    ++marked_;
    object.activeInHierarchy_ = false;
    for (auto& c : object.components_) c->OnDestroyed();
    for (GameObject* ch : object.children_) DestroyImmediate(*ch);
    // Handles read none from now on; memory goes at the end of the frame.
    ObjectTable::Unregister(object.id_);
    engine_.MarkHooksDirty();
}

void ObjectLifetime::FreeDestroyed(Scene& a, Scene& b) {
    if (!AnyDestroyed()) return;
    marked_ = 0;
    engine_.PruneDestroyed();
    for (Scene* s : {&a, &b}) {
        auto& objs = s->objects_;
        // Stable, so the survivors keep the creation order that lookups follow.
        auto it = std::stable_partition(objs.begin(), objs.end(), [](auto& o) { return !o->destroyed_; });
        // Ownership moves out first, so no object's destructor runs while objs is being
        // rearranged.
        for (auto j = it; j != objs.end(); ++j) graveyard_.push_back(std::move(*j));
        objs.erase(it, objs.end());
    }
    graveyard_.clear();
}

void ObjectLifetime::DontDestroyOnLoad(GameObject& object, Scene& persistent) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    if (root->persistent_) return;
    std::vector<GameObject*> subtree{root};
    // The list grows while it is walked, hence the index: push_back may move the elements. Parents
    // come ahead of their children.
    for (size_t i = 0; i < subtree.size(); ++i)
        for (GameObject* ch : subtree[i]->children_) subtree.push_back(ch);
    Scene* from = root->scene_;
    for (GameObject* o : subtree) {
        o->persistent_ = true;
        o->scene_ = &persistent;
        auto& objs = from->objects_;
        for (auto it = objs.begin(); it != objs.end(); ++it)
            if (it->get() == o) {
                persistent.objects_.push_back(std::move(*it));
                // The erase invalidates `it`, so the search has to end here.
                objs.erase(it);
                break;
            }
    }
}

GameObject& ObjectLifetime::CloneTree(const GameObject& original, GameObject* parent, CloneContext& ctx, Scene& scene) {
    scene.objects_.push_back(std::make_unique<GameObject>(original.name_, &scene));
    // The object lives on the heap, so this reference holds when the recursion below grows
    // objects_.
    GameObject& copy = *scene.objects_.back();
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    copy.localPosition_ = original.localPosition_;
    copy.localRotation_ = original.localRotation_;
    copy.localScale_ = original.localScale_;
    if (parent) {
        copy.parent_ = parent;
        parent->children_.push_back(&copy);
    }
    ctx.objects.emplace_back(const_cast<GameObject*>(&original), &copy);
    for (auto& c : original.components_) {
        // A component with no cloner, or whose cloner returns null, is left out of the copy.
        if (!c->cloner_) continue;
        std::unique_ptr<Component> cc = c->cloner_(*c);
        if (!cc) continue;
        cc->owner_ = &copy;
        Component& ref = *cc;
        copy.components_.push_back(std::move(cc));
        engine_.TrackHooks(ref);
    }
    for (GameObject* ch : original.children_) CloneTree(*ch, &copy, ctx, scene);
    return copy;
}

GameObject& ObjectLifetime::Instantiate(const GameObject& original, Vec2 position, float rotation, GameObject* parent,
                                        Scene& scene) {
    CloneContext ctx;
    GameObject& copy = CloneTree(original, nullptr, ctx, scene);
    // Waits until the whole tree is copied, so each OnCloned gets a ctx that already pairs every
    // original with its copy.
    for (auto& [from, to] : ctx.objects)
        for (auto& c : to->components_) c->OnCloned(ctx);
    // Physics users are counted when bodies and colliders join, so the copy
    // starts at zero and its components add themselves as they come up.
    if (parent) copy.SetParent(parent, false);
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    // All copies are marked born before any is activated. A copy without a parent counts as being
    // under an active one.
    if (!engine_.building()) {
        for (auto& [from, to] : ctx.objects) to->born_ = true;
        copy.RecomputeActive(copy.parent_ ? copy.parent_->activeInHierarchy_ : true);
    }
    return copy;
}

}  // namespace hop
