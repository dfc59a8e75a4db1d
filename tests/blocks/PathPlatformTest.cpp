// Path platforms in a level built as the game builds it: the waypoint order,
// the snap onto each waypoint, the carry and the jump off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "blocks/PathPlatform.hpp"
#include "player/Restore.hpp"
#include "player/player.hpp"
#include "player/playerJump.hpp"
#include "sim/TraceProbe.hpp"
#include "support/GameLevelFixture.hpp"

namespace hop::test {
namespace {

class PathPlatformTest : public GameLevelFixture {
protected:
    static Place Start(float x, float feet = 1.0f) { return {"PlayerStart", {x, feet + 1.25f}}; }
    static Place Platform(std::vector<Vec2> points, float speed = 2.0f, bool closed = false) {
        Place p{"PathPlatform", points[0], {{"speed", Float(speed)}}};
        p.points = std::move(points);
        p.closed = closed;
        return p;
    }
    void Load(std::vector<Place> objects) {
        LoadLevel({std::string(40, '#')}, std::move(objects));
        platformObject = Named("platform");
        ASSERT_NE(platformObject, nullptr);
        platform = platformObject->Get<PathPlatform>();
        Steps(1);  // set-up has run
    }
    // The waypoints reached, in order, over `steps` steps; each is where
    // the platform was put on the step it turned, before that step's travel
    // towards the next one.
    std::vector<Vec2> Reached(int steps) {
        std::vector<Vec2> out;
        int index = platform->path.index;
        for (int i = 0; i < steps; ++i) {
            Steps(1);
            if (platform->path.index != index) {
                const Vec2 v = platformObject->Get<Rigidbody>()->velocity();
                out.push_back(platformObject->position() - Vec2{v.x * 0.02f, v.y * 0.02f});
            }
            index = platform->path.index;
        }
        return out;
    }
    // Which waypoint `p` is, or -1.
    int WaypointAt(Vec2 p) const {
        const auto& w = platform->path.positions;
        for (size_t k = 0; k < w.size(); ++k)
            if (std::fabs(p.x - w[k].x) < 1e-4f && std::fabs(p.y - w[k].y) < 1e-4f) return static_cast<int>(k);
        return -1;
    }

    GameObject* platformObject = nullptr;
    PathPlatform* platform = nullptr;
};

TEST_F(PathPlatformTest, RunsToTheLastWaypointAndBackSnappedOntoEach) {
    // A, B, C: a horizontal leg, then a vertical one, markers 0.25 above the path.
    const Vec2 a{4, 6.25f}, b{10, 6.25f}, c{10, 9.25f};
    Load({Start(12.5f), Platform({a, b, c}, 3.0f)});
    const auto& w = platform->path.positions;
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0].y, 6.0f);
    EXPECT_EQ(w[2].y, 9.0f);
    for (GameObject* marker : platformObject->parent()->children())
        if (marker != platformObject) {
            EXPECT_FALSE(marker->activeSelf());
        }

    const auto reached = Reached(800);
    ASSERT_GE(reached.size(), 6u);
    int previous = -1, direction = 0;
    for (size_t i = 0; i < reached.size(); ++i) {
        // Exactly on a waypoint, never where the overshooting step left it.
        const int at = WaypointAt(reached[i]);
        ASSERT_GE(at, 0) << "turn " << i << " at " << reached[i].x << ", " << reached[i].y;
        if (previous >= 0) {
            ASSERT_EQ(std::abs(at - previous), 1) << "turn " << i;
            // The direction changes only at the ends: A B C B A B ...
            if (direction != 0 && at - previous != direction) {
                EXPECT_TRUE(previous == 0 || previous == 2);
            }
            direction = at - previous;
        }
        previous = at;
    }
}

TEST_F(PathPlatformTest, ALoopRunsRoundWithoutTurningBack) {
    Load({Start(12.5f), Platform({{4, 6.25f}, {8, 6.25f}, {8, 9.25f}, {4, 9.25f}}, 4.0f, true)});
    const auto reached = Reached(600);
    ASSERT_GE(reached.size(), 8u);
    int previous = -1;
    for (const Vec2& r : reached) {
        const int at = WaypointAt(r);
        ASSERT_GE(at, 0) << r.x << ", " << r.y;
        if (previous >= 0) {
            EXPECT_EQ(at, (previous + 1) % 4);
        }
        previous = at;
    }
}

TEST_F(PathPlatformTest, CarriesAStandingPlayerSidewaysAndLeavesAJumperBehind) {
    // One long horizontal leg with its top at y 4, well above the ground.
    Load({Start(2.5f), Platform({{2, 4}, {34, 4}}, 4.0f)});
    Steps(2);
    const Vec2 start = platformObject->position();
    PlacePlayer({start.x, 4.05f});
    auto* jump = playerObject->Get<playerJump>();
    StepUntil([&] { return platform->playerOnPlatform; }, 30);
    EXPECT_TRUE(jump->onMovingPlatform);
    EXPECT_EQ(playerObject->Get<player>()->platformPlayer.get(), platform);
    TraceProbe::Sample sample;
    ASSERT_TRUE(TraceProbe::Read(sample));
    EXPECT_EQ(sample.platform, platformObject->parent()->name());

    // Half a second on it: the player goes where the platform goes.
    const float offset = playerObject->position().x - platformObject->position().x;
    Steps(25);
    EXPECT_NEAR(playerObject->position().x - platformObject->position().x, offset, 0.02f);
    EXPECT_NEAR(std::fabs(platformObject->position().x - start.x), 4.0f * 27 * 0.02f, 0.1f);

    // A held jump straight up: the platform goes on without the player.
    Press("jump");
    StepUntil([&] { return !platform->playerOnPlatform; }, 10);
    EXPECT_FALSE(jump->onMovingPlatform);
    EXPECT_EQ(playerObject->Get<player>()->platformPlayer.get(), nullptr);
    const float takeOffX = playerObject->position().x;
    Steps(30);
    EXPECT_NEAR(playerObject->position().x, takeOffX, 0.01f);
    Release("jump");
    StepUntil([&] { return jump->isGrounded; }, 200);
    EXPECT_NEAR(playerObject->position().x, takeOffX, 0.01f);
    EXPECT_NEAR(playerObject->position().y, 1.75f, 0.05f);  // down on the ground: the platform had gone
    EXPECT_FALSE(platform->playerOnPlatform);
    ASSERT_TRUE(TraceProbe::Read(sample));
    EXPECT_EQ(sample.platform, "");
}

TEST_F(PathPlatformTest, AHeadBumpWhileJumpingIsNoRide) {
    // The platform's underside at y 3.5, the player's head at 2.5 on the ground below.
    Load({Start(2.5f), Platform({{2, 4}, {34, 4}}, 2.0f)});
    Steps(2);
    PlacePlayer({platformObject->position().x, 1.0f});
    Steps(5);
    Press("jump");
    float highest = 0.0f;
    bool rode = false;
    for (int i = 0; i < 40; ++i) {
        Steps(1);
        highest = std::max(highest, playerObject->position().y - 0.75f);
        rode = rode || platform->playerOnPlatform;
    }
    Release("jump");
    EXPECT_LT(highest, 2.1f);  // it met the underside: a free jump rises 3.95
    EXPECT_FALSE(rode);
    EXPECT_FALSE(playerObject->Get<playerJump>()->onMovingPlatform);
}

TEST_F(PathPlatformTest, AContinueAfterAGameOverOnThePlatformUndoesTheRide) {
    Load({Start(2.5f), Platform({{2, 4}, {34, 4}}, 2.0f)});
    Steps(2);
    PlacePlayer({platformObject->position().x, 4.05f});
    StepUntil([&] { return platform->playerOnPlatform; }, 30);
    life->LostLife();  // the last life: game over while riding
    Steps(5);
    ASSERT_FALSE(life->IsActive());
    playerObject->Get<Restore>()->RestorePlayer();
    EXPECT_FALSE(platform->playerOnPlatform);
    EXPECT_FALSE(playerObject->Get<playerJump>()->onMovingPlatform);
    EXPECT_EQ(playerObject->Get<player>()->platformPlayer.get(), nullptr);
}

}  // namespace
}  // namespace hop::test
