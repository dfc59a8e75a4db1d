/*
 * Tests how the player's feet are classified against ground, block and bridge tiles, and what that
 * does to the respawn point. Some tests place the player and ask the probe at once, with no step
 * between. Others drive it with key presses through whole steps, where standing on ground or a
 * bridge stores a point and standing on a block does not. The last group calls the placement that
 * looks for a supported column around a stored x.
 */
#include <gtest/gtest.h>

#include "player/PlayerFixture.hpp"

namespace hop::test {
namespace {

class GroundProbeTest : public PlayerFixture {
protected:
    // Ground, then blocks, then a bridge (top half of its cells), all with
    // their top at y = 1.
    void SetUp() override {
        LoadLevel({std::string(10, '#') + std::string(10, 'B') + std::string(10, '=')}, {5.0f, 1.0f});
    }
};

struct ProbeCase {
    const char* name;
    Vec2 feet;
    float vy;
    CollisionResult expected;
};

void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

class ProbeTableTest : public GroundProbeTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbeTableTest, ReportsWhatTheFeetStandOn) {
    const ProbeCase& c = GetParam();
    // The table gives the height of the feet, while the object's position lies FootOffset above
    // them.
    playerObject->SetPosition({c.feet.x, c.feet.y + FootOffset});
    body->SetVelocity({0.0f, c.vy});
    EXPECT_EQ(probe->PlayerCollideWithGround(), c.expected);
}

// The two rising cases share one spot and differ only in speed, which puts the limit for still
// being grounded between 0.01 and 0.02.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, ProbeTableTest,
    ::testing::Values(ProbeCase{"ground", {5.0f, 1.0f}, 0.0f, CollisionResult::COLLISION_GROUND},
                      ProbeCase{"block", {15.0f, 1.0f}, 0.0f, CollisionResult::COLLISION_BLOCK},
                      ProbeCase{"bridge_top", {25.0f, 1.05f}, 0.0f, CollisionResult::COLLISION_BRIDGE},
                      // Feet at 9.8 over ground, 10.1 and 10.4 over a block: ground wins.
                      ProbeCase{
                          "one_foot_on_ground_two_on_a_block", {10.1f, 1.0f}, -1.0f, CollisionResult::COLLISION_GROUND},
                      ProbeCase{"rising_with_feet_inside_ground", {5.0f, 0.6f}, 0.02f, CollisionResult::NO_COLLISION},
                      ProbeCase{"barely_rising_still_grounded", {5.0f, 0.6f}, 0.01f, CollisionResult::COLLISION_GROUND},
                      // Both ends of the segment inside the bridge: passing through it.
                      ProbeCase{"inside_a_bridge", {25.0f, 0.75f}, -1.0f, CollisionResult::NO_COLLISION},
                      ProbeCase{"in_the_air", {5.0f, 3.0f}, -1.0f, CollisionResult::NO_COLLISION}),
    [](const auto& info) { return info.param.name; });

// Walking changes x from step to step, so a point saved after the motion instead of before it
// would not match. The walk must end before x = 10, where the blocks begin and saving stops.
TEST_F(GroundProbeTest, StandingOnGroundSavesTheRespawnPointEveryStep) {
    Settle();
    Press(right);
    for (int i = 0; i < 20; ++i) {
        // The probe runs before the step's motion: it saves where the step began.
        const Vec2 before = Position();
        Steps(1);
        EXPECT_FLOAT_EQ(restore->lastX, before.x);
        EXPECT_FLOAT_EQ(restore->lastY, before.y);
    }
}

class BlockLandingTest : public PlayerFixture {};

TEST_F(BlockLandingTest, LandingOnABlockNeverMovesTheRespawnPoint) {
    LoadLevel({"          BBBBBBBBBBBBBBBBBBBB", "##############################"}, {7.0f, 1.0f});
    Settle();
    const float groundX = restore->lastX, groundY = restore->lastY;
    ASSERT_LT(groundX, 10.0f);

    Press(right);
    Press(up);  // a held running jump up onto the block row
    // Stops once the player is grounded beyond the block row's edge at x = 10; the bound of 300
    // steps ends the loop if it never lands.
    for (int i = 0; i < 300 && !(jump->isGrounded && Position().x > 10.5f); ++i) Steps(1);
    Release(up);
    Release(right);
    ASSERT_EQ(probe->PlayerCollideWithGround(), CollisionResult::COLLISION_BLOCK);
    // Standing on the block for a while gives a wrong save time to happen. The stored x may have
    // advanced during the run-up, so it is only required to stay below 10.
    Steps(30);
    EXPECT_NEAR(Feet().y, 2.0f, 0.05f);
    EXPECT_TRUE(jump->possibleDoubleJump) << "the jump landed";
    EXPECT_LT(restore->lastX, 10.0f);
    EXPECT_LT(restore->lastY, 2.0f);
    EXPECT_NEAR(restore->lastY, groundY, 1e-3f);
}

class BridgeTest : public PlayerFixture {};

TEST_F(BridgeTest, PassingUpThroughABridgeThenStandingOnIt) {
    LoadLevel({"     =====     ", "               ", "               ", "###############"}, {7.5f, 1.0f});
    Settle();
    Press(up);
    bool groundedInside = false;
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        const float feet = Feet().y;
        // The bridge fills the top half of its cells, from 3.5 to 4.0. The upper bound of 3.95
        // keeps a proper landing near 4.0 from being taken for grounding inside it.
        if (feet > 3.5f && feet < 3.95f && jump->isGrounded) groundedInside = true;
        if (!InAir()) break;
    }
    Release(up);
    EXPECT_FALSE(groundedInside);
    Steps(5);
    EXPECT_NEAR(Feet().y, 4.0f, 0.05f);
    EXPECT_EQ(probe->PlayerCollideWithGround(), CollisionResult::COLLISION_BRIDGE);
    // A bridge is a safe place to come back to.
    EXPECT_NEAR(restore->lastY, 4.0f + FootOffset, 0.05f);
}

struct PlacementCase {
    const char* name;
    const char* row;  // one terrain row, its first cell at x = -10 (cell 10 is x = 0, cell 20 is x = 10)
    float lastX;
    float expectedX;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class SafePlacementTest : public PlayerFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SafePlacementTest, TriesColumnCentresAroundTheStoredX) {
    const PlacementCase& c = GetParam();
    Load("Level1", [&](Scene& s) {
        // The row fills y from 0 to 1, so the stored height of 1.75 lies above its surface.
        TerrainRows::Build(s, {c.row}, {-10.0f, 0.0f});
        PlayerAssembly::Create(s, {0.0f, 10.0f}, nullptr, nullptr, nullptr);
    });
    GameObject* p = engine->scene().Find("player");
    // The stored x is truncated to a whole cell, then the column centres at +0.5, -0.5, +1.5 and
    // -1.5 are tried in turn. For 10.2 that gives 10.5, 9.5, 11.5 and 8.5, and the first one over
    // ground or a bridge is taken.
    p->Get<CollisionController>()->SetPlayerTransformPosition(c.lastX, 1.75f);
    EXPECT_FLOAT_EQ(p->position().x, c.expectedX);
    EXPECT_FLOAT_EQ(p->position().y, 1.75f);  // the stored y is used unchanged
}

// In first_safe_wins both 9.5 and 11.5 have ground, and 9.5 is chosen because it is tried earlier.
// Its stored x of 10.8 also shows truncation, since rounding would start from 11.
INSTANTIATE_TEST_SUITE_P(
    Candidates, SafePlacementTest,
    ::testing::Values(PlacementCase{"own_column", "....................#.........", 10.2f, 10.5f},
                      PlacementCase{"left_column", "...................#..........", 10.2f, 9.5f},
                      PlacementCase{"right_column", ".....................#........", 10.2f, 11.5f},
                      PlacementCase{"second_left_column", "..................#...........", 10.2f, 8.5f},
                      PlacementCase{"first_safe_wins", "...................#.#........", 10.8f, 9.5f},
                      PlacementCase{"bridge_is_safe", ".....................=........", 10.2f, 11.5f},
                      // Truncation towards zero: -3.7 tries -2.5, -3.5, -1.5, -4.5.
                      PlacementCase{"negative_x_starts_right", ".......#......................", -3.7f, -2.5f},
                      PlacementCase{"negative_x_last_candidate", ".....#........................", -3.7f, -4.5f},
                      // Blocks never count: the object stays at the last candidate.
                      PlacementCase{"blocks_only", "..................BBBB........", 10.2f, 8.5f},
                      PlacementCase{"nothing_below", "..............................", 10.2f, 8.5f}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace hop::test
