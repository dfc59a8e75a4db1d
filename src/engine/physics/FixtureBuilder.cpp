/*
 * Turns a collider's local pieces into Box2D fixtures and sets the body's mass. Build destroys the
 * old fixtures, maps each piece through ToBody and skips those too small or degenerate for Box2D.
 * Fixtures get zero density, so ApplyMass has to supply mass, centre and inertia afterwards from
 * the shapes of all colliders on the body.
 */
#include "engine/physics/FixtureBuilder.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hop {
namespace {

// Shoelace sum: positive for counter-clockwise points and negative for clockwise ones, so callers
// compare its absolute value.
float Area(const b2Vec2* p, int n) {
    float a = 0.0f;
    for (int i = 0; i < n; ++i) {
        const b2Vec2& u = p[i];
        const b2Vec2& v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return 0.5f * a;
}

}  // namespace

Affine FixtureBuilder::ToBody(const ColliderRec& rec, const BodyRec& body) {
    if (body.object == rec.object) {
        // Exact for the common case, so flips compare bit for bit.
        const Vec2 s = rec.object->lossyScale();
        Affine m;
        m.a = s.x;
        m.d = s.y;
        return m;
    }
    // The pose is taken at scale 1 because a Box2D body has none; the body object's scale
    // therefore stays in the result and reaches the fixtures.
    const Affine pose = Affine::Make(body.object->position(), body.object->rotation(), {1.0f, 1.0f});
    return pose.Inverse() * rec.object->worldMatrix();
}

bool FixtureBuilder::SameMatrix(const Affine& a, const Affine& b) {
    // Re-derived matrices carry float noise; real edits are far larger.
    auto near = [](float x, float y) { return std::fabs(x - y) <= 1e-5f * (1.0f + std::fabs(x)); };
    // The tolerance grows with the value, about 0.001 at 100. Signs are compared apart, so a flip
    // from 0.000001 to -0.000001 still counts as a change.
    return near(a.a, b.a) && near(a.b, b.b) && near(a.c, b.c) && near(a.d, b.d) && near(a.tx, b.tx) &&
           near(a.ty, b.ty) && (a.a < 0) == (b.a < 0) && (a.d < 0) == (b.d < 0);
}

void FixtureBuilder::Destroy(ColliderRec& rec) {
    if (rec.body && rec.body->body)
        for (b2Fixture* f : rec.fixtures) rec.body->body->DestroyFixture(f);
    rec.fixtures.clear();
}

void FixtureBuilder::Build(ColliderRec& rec) {
    Destroy(rec);
    if (!rec.body || !rec.body->body) return;
    const Affine m = ToBody(rec, *rec.body);
    rec.toBody = m;
    scratch_.clear();
    rec.collider->BuildShapes(scratch_);
    const Collider& c = *rec.collider;
    b2FixtureDef def;
    def.density = 0.0f;  // mass is ours (ApplyMass)
    def.friction = c.friction();
    def.restitution = c.bounciness();
    def.isSensor = c.isTrigger();
    // Lets Box2D callbacks get from a fixture back to its record, so the record must not move
    // while the fixture exists.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rec);
    for (const ColliderShape& s : scratch_) {
        if (s.kind == ColliderShape::Kind::Circle) {
            const float sx = std::sqrt(m.a * m.a + m.b * m.b);
            const float sy = std::sqrt(m.c * m.c + m.d * m.d);
            b2CircleShape circle;
            circle.m_p = ToB2(m.Apply(s.centre));
            // The lengths of the matrix columns give the scale whatever the rotation: radius 0.5
            // under scale (2, 3) becomes 1.5.
            circle.m_radius = s.radius * std::max(sx, sy);
            // Written as a negated test so that a NaN radius is skipped too.
            if (!(circle.m_radius > b2_linearSlop)) continue;
            def.shape = &circle;
            rec.fixtures.push_back(rec.body->body->CreateFixture(&def));
        } else {
            if (s.count < 3) continue;
            b2Vec2 pts[ColliderShape::MaxPoints];
            for (int i = 0; i < s.count; ++i) pts[i] = ToB2(m.Apply(s.points[i]));
            // Box2D's hull falls back to a unit box on degenerate input: a
            // sliver whose corners weld together, or no area at all.
            int distinct = 0;
            // Counts corners that lie at least half b2_linearSlop from every earlier one; fewer
            // than three cannot form a polygon.
            for (int i = 0; i < s.count; ++i) {
                bool welded = false;
                for (int j = 0; j < i && !welded; ++j)
                    welded = b2DistanceSquared(pts[i], pts[j]) < 0.25f * b2_linearSlop * b2_linearSlop;
                distinct += welded ? 0 : 1;
            }
            if (distinct < 3 || !std::isfinite(Area(pts, s.count))) continue;
            if (std::fabs(Area(pts, s.count)) < b2_linearSlop * b2_linearSlop * 4.0f) continue;
            b2PolygonShape poly;
            poly.Set(pts, s.count);
            def.shape = &poly;
            rec.fixtures.push_back(rec.body->body->CreateFixture(&def));
        }
    }
}

void FixtureBuilder::ApplyMass(BodyRec& body) {
    if (!body.rb || !body.body || body.body->GetType() != b2_dynamicBody) return;
    float area = 0.0f, inertia = 0.0f;
    b2Vec2 centre(0.0f, 0.0f);
    // The second pass runs only if the first found no area, and then counts sensors as well.
    for (int pass = 0; pass < 2 && area <= 0.0f; ++pass) {  // triggers only if nothing is solid
        for (ColliderRec* c : body.colliders)
            for (b2Fixture* f : c->fixtures) {
                if (pass == 0 && f->IsSensor()) continue;
                b2MassData md;
                // At density 1 the mass is the area, and the inertia is about the body's origin,
                // so pieces can simply be summed.
                f->GetShape()->ComputeMass(&md, 1.0f);
                area += md.mass;
                centre += md.mass * md.center;
                inertia += md.I;
            }
    }
    b2MassData md;
    md.mass = body.rb->mass();
    if (area > 0.0f) {
        md.center = (1.0f / area) * centre;
        // Scales the summed inertia to the set mass: area 2 with mass 1 halves it.
        md.I = inertia * (md.mass / area);
    } else {
        md.center.SetZero();
        // With zero inertia Box2D lets no torque turn the body.
        md.I = 0.0f;
    }
    body.body->SetMassData(&md);
}

}  // namespace hop
