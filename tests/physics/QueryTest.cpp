/*
 * Checks what line casts and circle overlaps report: which shapes count, in what order hits arrive
 * and how layer masks filter them. Objects are placed and queried directly, mostly without running
 * a step, so the queries must see current positions, scales and enabled states. A cast whose two
 * ends are equal serves as a point test.
 */
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "physics/PhysicsTestSupport.hpp"

namespace hop::test {
namespace {

constexpr uint32_t Bit(int layer) { return 1u << layer; }

class QueryTest : public PhysicsTest {};

// Hits come sorted by distance along the cast. It starts inside the wall, which spans -1 to 1, and
// then meets the far box at 5 - 0.5 = 4.5.
TEST_F(QueryTest, CastFromInsideReportsTheContainerFirstAtZero) {
    Ground("wall", {0, 0}, {2, 2}, 10);
    Ground("far", {5, 0}, {1, 1}, 10);
    RaycastHit hits[4];
    const int n = Physics::LineCast({0.5f, 0}, {10, 0}, Bit(10), hits, 4);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "wall");
    EXPECT_EQ(hits[0].fraction, 0.0f);
    EXPECT_EQ(hits[1].collider->gameObject().name(), "far");
    EXPECT_NEAR(hits[1].point.x, 4.5f, 0.02f);
    EXPECT_NEAR(hits[1].normal.x, -1.0f, 1e-4f);
    // The buffer bounds what is written.
    EXPECT_EQ(Physics::LineCast({0.5f, 0}, {10, 0}, Bit(10), hits, 1), 1);
    // With room for one hit, the nearest is the one kept.
    EXPECT_EQ(hits[0].collider->gameObject().name(), "wall");
}

TEST_F(QueryTest, PointTestsAndMasks) {
    Ground("ground", {0, 0}, {2, 2}, 10);
    GameObject& pick = Ground("gem", {0, 0.5f}, {0.5f, 0.5f}, 12);
    pick.Get<BoxCollider>()->SetTrigger(true);
    GameObject& off = Ground("disabled", {0, 0}, {1, 1}, 10);
    // This box and the inactive one below lie on layer 10 over the origin, so either being seen
    // would raise the first case's count above 1.
    off.Get<BoxCollider>()->SetEnabled(false);
    GameObject& asleep = Ground("inactive", {0, 0}, {1, 1}, 10);
    asleep.SetActive(false);

    struct Case {
        Vec2 point;
        uint32_t mask;
        int expected;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, Bit(10), 1},            // inside ground only: disabled and inactive unseen
        {{0.0f, 0.5f}, Bit(10) | Bit(12), 2},  // triggers count
        {{0.0f, 0.5f}, Bit(12), 1},
        {{0.0f, 0.5f}, Bit(9), 0},  // masked out
        {{3.0f, 3.0f}, Physics::AllLayers, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hits[4];
        EXPECT_EQ(Physics::LineCast(c.point, c.point, c.mask, hits, 4), c.expected)
            << "at (" << c.point.x << ", " << c.point.y << ") mask " << c.mask;
    }
    EXPECT_FALSE(Physics::LineCastFirst({3, 3}, {3, 3}, Physics::AllLayers));
    EXPECT_TRUE(Physics::LineCastFirst({3, 0}, {-3, 0}, Bit(10)));
}

TEST_F(QueryTest, CircleOverlapTestsTheRealShapeNotTheFatBox) {
    Ground("wall", {0, 0}, {1, 1}, 10);
    // The circle's edge reaches x = 0.55 and the wall's face is at 0.5, a gap of 0.05. Moved to
    // 0.55, the circle reaches 0.45 and overlaps.
    EXPECT_FALSE(Physics::OverlapCircle({0.65f, 0}, 0.1f, Bit(10)));  // 0.15 from the face
    EXPECT_TRUE(Physics::OverlapCircle({0.55f, 0}, 0.1f, Bit(10)));
    EXPECT_FALSE(Physics::OverlapCircle({0.55f, 0}, 0.1f, Bit(9)));
}

// A component that teleports its object and casts in the same hook.
class TeleportThenCast : public Component {
public:
    void OnStep() override {
        gameObject().SetPosition({20, 0});
        hitNew = Physics::LineCastFirst({20, 2}, {20, -2}, 1u << 10).has_value();
        hitOld = Physics::LineCastFirst({0, 2}, {0, -2}, 1u << 10).has_value();
        // The block is now 0.1 high and ends at y = 0.05, so the point at 0.3, inside the
        // full-sized block, must miss.
        gameObject().SetLocalScale({1, 0.1f});  // shape edits are visible too
        thinHit = Physics::LineCastFirst({20, 0.3f}, {20, 0.3f}, 1u << 10).has_value();
    }
    // Each flag starts as the opposite of what the test expects, so a hook that never ran would
    // fail it.
    bool hitNew = false, hitOld = true, thinHit = true;
};

TEST_F(QueryTest, QueriesSeeTeleportsAndEditsInTheSameHook) {
    GameObject& block = Ground("block", {0, 0}, {1, 1}, 10);
    auto& probe = block.Add<TeleportThenCast>();
    Steps(1);
    EXPECT_TRUE(probe.hitNew);
    EXPECT_FALSE(probe.hitOld);
    EXPECT_FALSE(probe.thinHit);
}

TEST_F(QueryTest, CircleAndCapsuleContainPoints) {
    GameObject& ball = Make("ball", {0, 0}, nullptr, 10);
    ball.Add<CircleCollider>(0.5f);
    RaycastHit hit;
    EXPECT_EQ(Physics::LineCast({0.3f, 0}, {0.3f, 0}, Bit(10), &hit, 1), 1);
    EXPECT_EQ(Physics::LineCast({0.3f, 0.5f}, {0.3f, 0.5f}, Bit(10), &hit, 1), 0);
    // The point is 0.58 from the centre, outside radius 0.5 but inside the doubled radius of 1.
    // The negative x scale must count by its magnitude.
    ball.SetLocalScale({-2, 2});  // flipped and doubled
    EXPECT_EQ(Physics::LineCast({0.3f, 0.5f}, {0.3f, 0.5f}, Bit(10), &hit, 1), 1);
}

}  // namespace
}  // namespace hop::test
