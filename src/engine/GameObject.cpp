/*
 * Keeps a tree of objects consistent while their activity, parent and transform change. Only local
 * transforms are stored, and world values are worked out through the parents on each call.
 * Activity in the hierarchy is cached instead, so SetActive and SetParent refresh it through
 * RecomputeActive, which then has the engine run the hooks. Transform and layer changes reach the
 * engine only when physicsUsers is above zero.
 */
#include "engine/GameObject.hpp"

#include <algorithm>

#include "engine/Engine.hpp"

namespace hop {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
    id_ = ObjectTable::Register(this);
    if (Engine::Exists()) sequence_ = Engine::Get().NextSequence();
}

GameObject::~GameObject() { ObjectTable::Unregister(id_); }

void GameObject::SetLayer(int layer) {
    // Layers outside 0 to 31 are ignored without an error.
    if (layer < 0 || layer > 31 || layer == layer_) return;
    layer_ = layer;
    if (physicsUsers > 0 && Engine::Exists()) Engine::Get().NotifyLayerChanged(*this);
}

void GameObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    activeSelf_ = active;
    // Before birth only the flag is recorded, and no hooks run.
    if (!born_) return;
    RecomputeActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RecomputeActive(bool parentActive) {
    // Flip the whole subtree's flags first, so every hook that runs sees the
    // final state of the hierarchy.
    // Hooks may activate other objects, so scratch lists nest by depth; they
    // keep their capacity, and activation allocates nothing once warm.
    static std::vector<std::vector<GameObject*>> scratch;
    static size_t depth = 0;
    if (scratch.size() <= depth) scratch.resize(depth + 1);
    std::vector<GameObject*>& changed = scratch[depth];
    changed.clear();
    CollectChanged(this, parentActive, changed);
    if (changed.empty() || !Engine::Exists()) return;
    // A hook that calls back into this method gets the next scratch list, leaving the one being
    // walked intact.
    ++depth;
    Engine& engine = Engine::Get();
    // The list is looked up by index each time because a nested call may resize scratch, which
    // would leave the reference changed dangling.
    for (size_t i = 0; i < scratch[depth - 1].size(); ++i) {
        GameObject* o = scratch[depth - 1][i];
        // An earlier hook may have destroyed this object.
        if (o->destroyed_) continue;
        if (o->activeInHierarchy_)
            engine.ActivateHooks(*o, false);
        else
            engine.DeactivateHooks(*o);
    }
    --depth;
}

void GameObject::CollectChanged(GameObject* o, bool parentActive, std::vector<GameObject*>& out) {
    const bool now = parentActive && o->activeSelf() && !o->destroyed();
    // A child that is switched off itself computes false again when its parent wakes, so the walk
    // stops there and everything below stays inactive. Parents are added before their children, so
    // hooks run from the top down.
    if (now == o->activeInHierarchy()) return;  // subtree below keeps its state
    o->activeInHierarchy_ = now;
    out.push_back(o);
    for (GameObject* ch : o->children()) CollectChanged(ch, now, out);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    // Refusing itself and its own descendants keeps the tree free of cycles, which would make the
    // parent walks endless.
    if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(this))) return;
    // The world pose must be read while the old parent is still linked.
    const Vec2 worldPos = position();
    const float worldRot = rotation();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        // Each ancestor counts the users of its whole subtree: moving an object with 2 takes 2
        // from every old ancestor and adds 2 to every new one.
        for (GameObject* a = parent_; a; a = a->parent_) a->physicsUsers -= physicsUsers;
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        for (GameObject* a = parent_; a; a = a->parent_) a->physicsUsers += physicsUsers;
    }
    if (keepWorldPosition) {
        // World rotation 90 under a parent at 30 gives local 60. Local scale is not adjusted, so
        // the world size can change.
        const Affine inv = parent_ ? parent_->worldMatrix().Inverse() : Affine{};
        localPosition_ = inv.Apply(worldPos);
        localRotation_ = worldRot - (parent_ ? parent_->rotation() : 0.0f);
    }
    if (born_) RecomputeActive(parent_ ? parent_->activeInHierarchy_ : true);
    TransformChanged();
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (GameObject* ch : children_)
        if (ch->name_ == name) return ch;
    return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

void GameObject::SetLocalPosition(Vec2 p) {
    localPosition_ = p;
    TransformChanged();
}

Vec2 GameObject::position() const { return parent_ ? parent_->worldMatrix().Apply(localPosition_) : localPosition_; }

void GameObject::SetPosition(Vec2 p) {
    localPosition_ = parent_ ? parent_->worldMatrix().Inverse().Apply(p) : p;
    TransformChanged();
}

void GameObject::SetLocalScale(Vec2 s) {
    localScale_ = s;
    TransformChanged();
}

void GameObject::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    TransformChanged();
}

float GameObject::rotation() const {
    // The sum is not wrapped: 350 under a parent at 20 gives 370.
    float r = localRotation_;
    for (const GameObject* o = parent_; o; o = o->parent_) r += o->localRotation_;
    return r;
}

void GameObject::SetRotation(float degrees) { SetLocalRotation(degrees - (parent_ ? parent_->rotation() : 0.0f)); }

Affine GameObject::worldMatrix() const {
    const Affine local = localMatrix();
    return parent_ ? parent_->worldMatrix() * local : local;
}

Vec2 GameObject::lossyScale() const {
    Vec2 s = localScale_;
    // Scales multiply per axis and rotation is left out, so the result is inexact for rotated
    // children of unevenly scaled parents.
    for (const GameObject* o = parent_; o; o = o->parent_) s = {s.x * o->localScale_.x, s.y * o->localScale_.y};
    return s;
}

void GameObject::TransformChanged() {
    if (physicsUsers > 0 && Engine::Exists()) Engine::Get().NotifyTransformChanged(*this);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> c, const char* typeName,
                                    std::unique_ptr<Component> (*cloner)(const Component&), int order, bool earlySetup,
                                    uint32_t hooks) {
    c->owner_ = this;
    c->typeName_ = typeName;
    c->cloner_ = cloner;
    c->order_ = order;
    c->earlySetup_ = earlySetup;
    c->hooks_ = hooks;
    // The reference stays valid when components_ grows, since only the owning pointers move.
    Component& ref = *c;
    components_.push_back(std::move(c));
    // The engine is told last, once the owner, order and hooks are filled in.
    if (Engine::Exists()) Engine::Get().NotifyAdded(ref);
    return ref;
}

GameObject* CloneContext::Map(GameObject* original) const {
    for (auto& [from, to] : objects)
        if (from == original) return to;
    // Objects outside the cloned set map to themselves, so references to them are kept; Remap
    // relies on this to return such component pointers unchanged.
    return original;
}

}  // namespace hop
