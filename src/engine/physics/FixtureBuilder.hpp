#pragma once
// Engine-private: collider pieces -> Box2D fixtures in body space, and the
// engine-owned mass.
#include <vector>

#include "engine/physics/ColliderShape.hpp"
#include "engine/physics/PhysicsRecords.hpp"

namespace hop {

class FixtureBuilder {
public:
    // Object -> body space of a collider on `body` (scale and child offsets
    // included; Box2D bodies carry only position and angle).
    static Affine ToBody(const ColliderRec& rec, const BodyRec& body);
    static bool SameMatrix(const Affine& a, const Affine& b);
    // Destroys and recreates the collider's fixtures on its body.
    void Build(ColliderRec& rec);
    static void Destroy(ColliderRec& rec);
    // Mass as set on the Rigidbody (default 1), centre and inertia from the
    // solid shapes scaled to it. Box2D resets mass on fixture and kind
    // changes, so this runs after each of them.
    static void ApplyMass(BodyRec& body);

private:
    std::vector<ColliderShape> scratch_;
};

}  // namespace hop
