/*
 * Answers line and circle queries by gathering hits from Box2D callbacks, and passes layer
 * switches on to the current PhysicsWorld. A line cast makes two passes over one shared candidate
 * list, first for colliders that contain the start point and then along the ray, keeping one entry
 * per collider. The list is then sorted and cut to the caller's limit. With no current scene the
 * queries find nothing.
 */
#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsScene.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace hop {
namespace {

struct Candidate {
    ColliderRec* rec;
    float fraction;
    Vec2 point, normal;
    bool inside;
};

bool InMask(const ColliderRec* r, uint32_t mask) { return (mask >> r->layer & 1u) != 0; }

// Kept between calls so casts allocate nothing once warm.
std::vector<Candidate>& Scratch() {
    // One list serves every cast, so LineCast must clear it first and copy its results out before
    // returning.
    static std::vector<Candidate> v = [] {
        std::vector<Candidate> s;
        s.reserve(64);
        return s;
    }();
    return v;
}

// The pointer holds only until the next push_back, which may move the entries.
Candidate* Find(std::vector<Candidate>& v, const ColliderRec* r) {
    for (auto& c : v)
        if (c.rec == r) return &c;
    return nullptr;
}

// Colliders containing the point (Box2D casts miss those).
class PointQuery : public b2QueryCallback {
public:
    PointQuery(b2Vec2 p, uint32_t mask, Vec2 normal, std::vector<Candidate>& out)
        : p_(p), mask_(mask), normal_(normal), out_(out) {}
    bool ReportFixture(b2Fixture* f) override {
        ColliderRec* r = RecOf(f);
        // The broad phase reports by box, so TestPoint decides on the real shape. Find keeps a
        // collider with several fixtures down to one entry.
        if (InMask(r, mask_) && !Find(out_, r) && f->TestPoint(p_))
            out_.push_back({r, 0.0f, FromB2(p_), normal_, true});
        return true;
    }

private:
    b2Vec2 p_;
    uint32_t mask_;
    Vec2 normal_;
    std::vector<Candidate>& out_;
};

class RayQuery : public b2RayCastCallback {
public:
    RayQuery(uint32_t mask, std::vector<Candidate>& out) : mask_(mask), out_(out) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        ColliderRec* r = RecOf(f);
        if (!InMask(r, mask_)) return -1.0f;  // ignore, keep the full ray
        if (Candidate* c = Find(out_, r)) {
            // An inside entry keeps fraction 0 even if the ray meets another fixture of the same
            // collider. Otherwise the nearest fixture wins: an entry at 0.6 is replaced by a hit
            // at 0.4.
            if (!c->inside && fraction < c->fraction) *c = {r, fraction, FromB2(point), FromB2(normal), false};
        } else {
            out_.push_back({r, fraction, FromB2(point), FromB2(normal), false});
        }
        return 1.0f;  // every hit along the whole segment
    }

private:
    uint32_t mask_;
    std::vector<Candidate>& out_;
};

class OverlapQuery : public b2QueryCallback {
public:
    OverlapQuery(const b2CircleShape& circle, uint32_t mask) : circle_(circle), mask_(mask) {}
    bool ReportFixture(b2Fixture* f) override {
        if (!InMask(RecOf(f), mask_)) return true;
        // The circle's centre is already in world space, so it needs no transform of its own.
        b2Transform identity;
        identity.SetIdentity();
        // The broad phase answers with fat boxes; test the real shapes.
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
            if (b2TestOverlap(&circle_, 0, f->GetShape(), i, identity, f->GetBody()->GetTransform())) {
                found = true;
                // One overlap is enough, and returning false ends the query.
                return false;
            }
        return true;
    }
    bool found = false;

private:
    const b2CircleShape& circle_;
    uint32_t mask_;
};

}  // namespace

int Physics::LineCast(Vec2 from, Vec2 to, uint32_t mask, RaycastHit* hits, int maxHits) {
    PhysicsScene* scene = PhysicsScene::Current();
    if (!scene || !hits || maxHits <= 0) return 0;
    std::vector<Candidate>& found = Scratch();
    found.clear();
    const Vec2 d = to - from;
    const float len = d.Length();
    // A collider around the start has no entry surface, so its normal points back along the line:
    // (0, 0) to (4, 0) gives (-1, 0). A zero-length line gives a zero normal.
    const Vec2 back = len > 0.0f ? d * (-1.0f / len) : Vec2{};
    constexpr float pad = 1e-4f;
    PointQuery point(ToB2(from), mask, back, found);
    b2AABB box;
    box.lowerBound = {from.x - pad, from.y - pad};
    box.upperBound = {from.x + pad, from.y + pad};
    scene->world().QueryAABB(&point, box);
    // Box2D needs a ray with some length, so equal end points get the point test alone.
    if (len > 0.0f) {
        RayQuery ray(mask, found);
        scene->world().RayCast(&ray, ToB2(from), ToB2(to));
    }
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        // Box2D reports ray hits in no fixed order. The id settles ties, so equal fractions do not
        // depend on that order.
        if (a.inside != b.inside) return a.inside;
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.rec->id < b.rec->id;
    });
    const int n = std::min(maxHits, static_cast<int>(found.size()));
    for (int i = 0; i < n; ++i)
        hits[i] = {found[static_cast<size_t>(i)].rec->collider, found[static_cast<size_t>(i)].point,
                   found[static_cast<size_t>(i)].normal, found[static_cast<size_t>(i)].fraction};
    return n;
}

std::optional<RaycastHit> Physics::LineCastFirst(Vec2 from, Vec2 to, uint32_t mask) {
    RaycastHit hit;
    if (LineCast(from, to, mask, &hit, 1) == 1) return hit;
    return std::nullopt;
}

bool Physics::OverlapCircle(Vec2 centre, float radius, uint32_t mask) {
    PhysicsScene* scene = PhysicsScene::Current();
    if (!scene) return false;
    b2CircleShape circle;
    circle.m_p = ToB2(centre);
    circle.m_radius = radius;
    OverlapQuery q(circle, mask);
    b2AABB box;
    box.lowerBound = {centre.x - radius, centre.y - radius};
    box.upperBound = {centre.x + radius, centre.y + radius};
    scene->world().QueryAABB(&q, box);
    return q.found;
}

void Physics::SetLayerCollision(int a, int b, bool on) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetLayerCollision(a, b, on);
}

bool Physics::GetLayerCollision(int a, int b) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->layerMatrix().Collides(a, b);
}

}  // namespace hop
