#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.hpp"
#include "engine/physics/ColliderShape.hpp"

namespace hop {

class Rigidbody;
struct ColliderRec;

// Base of every collider. It joins the physics world while enabled on an
// active object, on the nearest body of its object or an ancestor (static if
// there is none). Its layer is its own object's layer.
class Collider : public Component {
public:
    Collider() = default;
    // Copies the settings; the copy joins the world on its own.
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    // Solid from above only: bodies pass up from below and through the sides.
    bool oneWay() const { return oneWay_; }
    void SetOneWay(bool oneWay);

    int layer() const;
    // The body it moves with, or nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;
    // The object of that body (this collider's own object when static).
    GameObject* bodyObject() const;
    bool inWorld() const;
    // Stable id for events and ordering; 0 until the collider first joins.
    uint32_t logicalId() const;

    // Appends this collider's pieces in its object's local space.
    virtual void BuildShapes(std::vector<ColliderShape>& out) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

protected:
    // Subclasses call this after a geometry edit: the world rebuilds the
    // fixtures at once, so the next query sees the new shape.
    void ShapeChanged();

private:
    friend class PhysicsScene;
    ColliderRec* rec_ = nullptr;
    bool trigger_ = false;
    bool oneWay_ = false;
    float friction_ = 0.0f;  // default 0: walkers keep their speed
    float bounciness_ = 0.0f;
};

}  // namespace hop
