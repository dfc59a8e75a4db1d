/*
 * Checks how a level begins, resets and continues, by reading the scene's state after each of
 * these moments. A test first calls Start, which loads a row of floor tiles with a start marker
 * and, by default, a finish, then fetches the player's Restore and TimeController; both pointers
 * are null before that. Restore does most of the tested work: InitializeScripts puts a run back to
 * its beginning, while RestorePlayer continues it from the last stored position. The checkpoint
 * held in PlayerInfo outlives a load, so those tests load the level twice. Many checks run without
 * a physics step after the call, so they see exactly what it left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "areas/CameraPolygonController.hpp"
#include "boosts/ShieldController.hpp"
#include "bosses/HealthBarController.hpp"
#include "core/PlayerInfo.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/render/CameraConfiner.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "flow/GameOverController.hpp"
#include "flow/Scores.hpp"
#include "player/Progress.hpp"
#include "player/Restore.hpp"
#include "player/TimeController.hpp"
#include "player/playerJump.hpp"
#include "support/GameLevelFixture.hpp"
#include "world/ObjectsController.hpp"

namespace hop::test {
namespace {

// A flat floor one unit thick, top at y = 1.
std::vector<std::string> Floor(int width) { return {std::string(static_cast<size_t>(width), '#')}; }

// A level as the game builds it, started by its marker: the marker's cell
// centre is 1.25 above the floor's top, so the player starts standing.
class LevelStartTest : public GameLevelFixture {
protected:
    // Fetches restore and time again on every call, because each load builds its own player. The
    // marker's y of 2.25 is the floor's top at 1 plus 1.25.
    void Start(std::vector<std::string> rows, float markerX, bool withFinish = true) {
        std::vector<Place> objects{{"PlayerStart", {markerX, 2.25f}}};
        if (withFinish) objects.push_back({"Finish", {FinishX, 1.5f}});
        LoadLevel(rows, objects);
        restore = playerObject->Get<Restore>();
        time = playerObject->Get<TimeController>();
    }
    // The checkpoint lives in the progress store's memory: set in one load
    // of the level, it starts the next load (a reload) there.
    void CheckPointThenReload(std::vector<std::string> rows, float x, float y, int level) {
        // This first load provides the PlayerInfo to write to; only the second one starts from the
        // checkpoint. The checkpoint counts only when `level` matches the loaded level, which is 1
        // here.
        Start(rows, 3.0f);
        PlayerInfo::Instance->SetCheckPoint(x, y);
        PlayerInfo::Instance->checkPointLevel = level;
        Start(rows, 3.0f);
    }
    GameObject* Banner() { return restore->movement.get(); }
    GameObject* Flag() { return Named("checkPointFlag"); }

    static constexpr float FinishX = 60.0f;
    Restore* restore = nullptr;
    TimeController* time = nullptr;
};

// The floor is a single row, so the blank cell is a hole right through it, from x = column to
// column + 1. The column must lie within 0 to 79, as the index is not checked.
std::vector<std::string> FloorWithPitAt(int column) {
    std::string row = Floor(80)[0];
    row[static_cast<size_t>(column)] = ' ';
    return {row};
}

TEST_F(LevelStartTest, AFreshStartStandsBelowTheMarkerWithTheRespawnPointSeeded) {
    Start(Floor(80), 3.0f);
    // The marker is at y 2.25 and the player is put half a unit lower, at 1.75.
    EXPECT_EQ(playerObject->position(), (Vec2{3.0f, 1.75f}));
    // Seeded by the start: a death before the first safe step comes back here.
    EXPECT_EQ(restore->lastX, 3.0f);
    EXPECT_EQ(restore->lastY, 1.75f);
    EXPECT_FALSE(Named("PlayerStart")->activeSelf());
    UiImage* fade = restore->fadePanelGame.get();
    ASSERT_NE(fade, nullptr);
    EXPECT_FALSE(fade->gameObject().activeSelf());
    EXPECT_EQ(fade->color.a, 0.0f);
    ASSERT_NE(Banner(), nullptr);
    EXPECT_TRUE(Banner()->activeSelf());
    EXPECT_EQ(Banner()->GetInChildren<UiText>()->text(), "LEVEL 1");
    // The countdown waits at its full 300 while the banner is showing.
    EXPECT_FALSE(time->counterStarted);
    EXPECT_EQ(time->secondsLeft, 300);
    EXPECT_FALSE(Flag()->activeSelf());
    EXPECT_FALSE(HealthBarController::Instance->HealthBarBackground->activeSelf());
}

TEST_F(LevelStartTest, TheFinishPublishesItsEdgeBeforeTheStartBuildsTheZone) {
    Start(Floor(80), 3.0f);
    // The zone's early set-up ran before the finish's creation, and the
    // start marker after both.
    EXPECT_EQ(CameraPolygonController::Instance->CurrentLevelMaxPosition, FinishX + 6.0f);
    // Progress ends at the finish itself, 60, while the camera's limit lies 6 units further, at
    // 66.
    EXPECT_EQ(playerObject->Get<Progress>()->maxPosition, FinishX);
    const auto& points = Named("cameraZone")->Get<CameraConfiner>()->points();
    const std::array<Vec2, 4> expected{Vec2{-10, -6}, Vec2{-10, 6}, Vec2{66, 6}, Vec2{66, -6}};
    EXPECT_EQ(points, expected);
    const ObjectsController& objects = *ObjectsController::Instance;
    // The object edges lie inside the camera zone by the same inset on both sides, so they move
    // with horizontalSize.
    const float s = objects.horizontalSize * 0.325f;
    EXPECT_FLOAT_EQ(objects.edgeLeft, -10.0f + s);
    EXPECT_FLOAT_EQ(objects.edgeRight, 66.0f - s);
}

TEST_F(LevelStartTest, ALevelWithoutAFinishKeepsTheRightEdgeAt270) {
    // With no finish in the level nothing publishes an edge, so the default of 270 reaches the
    // zone; point 2 is its upper right corner.
    Start(Floor(80), 3.0f, false);
    EXPECT_EQ(CameraPolygonController::Instance->CurrentLevelMaxPosition, 270.0f);
    EXPECT_EQ(Named("cameraZone")->Get<CameraConfiner>()->points()[2], (Vec2{270, 6}));
}

TEST_F(LevelStartTest, ACheckpointOfThisLevelStartsOnTheFirstSafeColumnAroundIt) {
    struct Case {
        std::vector<std::string> rows;
        float x;
    };
    // A checkpoint at x 10.2 falls in column 10, whose centre is 10.5. With a pit in that column
    // the start moves one column left, to 9.5.
    const Case cases[] = {{Floor(80), 10.5f}, {FloorWithPitAt(10), 9.5f}};
    for (const Case& c : cases) {
        CheckPointThenReload(c.rows, 10.2f, 1.75f, 1);
        EXPECT_FLOAT_EQ(playerObject->position().x, c.x);
        EXPECT_FLOAT_EQ(playerObject->position().y, 1.75f);
        // The respawn point keeps the saved x of 10.2, although the player and the flag stand on
        // the column's centre.
        EXPECT_FLOAT_EQ(restore->lastX, 10.2f);
        EXPECT_TRUE(Flag()->activeSelf());
        EXPECT_FLOAT_EQ(Flag()->position().x, c.x);
        // Made unstoppable after the reset: the lives' reset would end it.
        EXPECT_EQ(playerObject->Get<ShieldController>()->boostState, ShieldController::ShieldState::UNSTOPPABLE);
        EXPECT_TRUE(Banner()->activeSelf());
    }
}

TEST_F(LevelStartTest, ACheckpointOfAnotherLevelStartsAtTheMarker) {
    CheckPointThenReload(Floor(80), 10.2f, 1.75f, 2);
    EXPECT_EQ(playerObject->position(), (Vec2{3.0f, 1.75f}));
    EXPECT_FALSE(Flag()->activeSelf());
    EXPECT_EQ(playerObject->Get<ShieldController>()->boostState, ShieldController::ShieldState::NONE);
}

TEST_F(LevelStartTest, TheResetPutsEveryPartOfARunBack) {
    Settings::SetInt("FirstLevelTutorial", 1);
    Start(Floor(80), 3.0f);
    Steps(200);  // the banner has ended and the timer runs
    ASSERT_TRUE(time->counterStarted);
    ASSERT_FALSE(Banner()->activeSelf());
    // The state is moved away from its reset values first, such as 123 seconds against 300 and
    // three lives against one, so a part the reset skips fails its check.
    time->secondsLeft = 123;
    playerObject->Get<Scores>()->coinsSum = 7;
    playerObject->Get<Progress>()->lastProgress = 40;
    life->SetNumberOfLives(3);
    life->Deactivate();
    playerObject->Get<playerJump>()->jump = true;
    body->SetVelocity({4.0f, 9.0f});
    body->SetGravityScale(1.0f);
    restore->UpdatePlayerCollider(false);
    HealthBarController::Instance->ShowHealthBar();

    restore->InitializeScripts();
    EXPECT_FALSE(HealthBarController::Instance->HealthBarBackground->activeSelf());
    EXPECT_EQ(playerObject->Get<Scores>()->coinsSum, 0);
    EXPECT_EQ(time->secondsLeft, 300);
    EXPECT_FALSE(time->counterStarted);
    EXPECT_EQ(playerObject->Get<Progress>()->lastProgress, 0);
    EXPECT_TRUE(life->IsActive());
    EXPECT_EQ(life->livesLeft, 1);
    EXPECT_FALSE(playerObject->Get<playerJump>()->jump);
    // No step runs after the reset, so gravity and steering have not yet changed the velocity or
    // the gravity scale.
    EXPECT_EQ(body->velocity(), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(body->gravityScale(), 6.0f);
    EXPECT_TRUE(playerObject->Get<BoxCollider>()->enabled());
    EXPECT_TRUE(playerObject->Get<Animator>()->GetBool("restore"));
    // The last step starts the banner again.
    EXPECT_TRUE(Banner()->activeSelf());
    EXPECT_TRUE(Banner()->Get<Animator>()->IsName("Moving"));
}

TEST_F(LevelStartTest, ARespawnReturnsToTheLastSafeSpotWithTheRunKept) {
    Start(Floor(80), 30.0f);
    Steps(200);
    playerObject->Get<Scores>()->coinsSum = 5;
    // A fall before any standing step elsewhere: the seeded start point.
    playerObject->SetPosition({44.0f, -20.0f});
    time->secondsLeft = 200;
    playerObject->Get<GameOverController>()->GameOverAnimation();
    ASSERT_FALSE(life->IsActive());
    // Sets the respawn point by hand, so the result does not depend on what the 200 steps
    // recorded.
    restore->SetLastPosition(30.0f, 1.75f);

    restore->RestorePlayer();
    // x 30.0 is the left border of column 30, so the player lands on that column's centre, 30.5.
    EXPECT_FLOAT_EQ(playerObject->position().x, 30.5f);
    EXPECT_FLOAT_EQ(playerObject->position().y, 1.75f);
    // A continue raises the clock to at least 250: 200 becomes 250, while the 270 set further down
    // stays as it is.
    EXPECT_EQ(time->secondsLeft, 250);
    EXPECT_TRUE(life->IsActive());
    // A continue gives two lives, where a full reset gives one, and the coins are kept.
    EXPECT_EQ(life->livesLeft, 2);
    EXPECT_EQ(playerObject->Get<Scores>()->coinsSum, 5);
    EXPECT_EQ(body->gravityScale(), 3.0f);
    EXPECT_TRUE(playerObject->Get<BoxCollider>()->enabled());
    EXPECT_FALSE(Banner()->activeSelf());  // not shown again on a continue
    time->secondsLeft = 270;
    restore->RestorePlayer();
    EXPECT_EQ(time->secondsLeft, 270);
}

TEST_F(LevelStartTest, ADeathBeforeTheFirstSafeStepRespawnsAtTheStartNotTheOrigin) {
    Start(Floor(80), 30.0f);
    // No step runs between the start and this death, so the seeded point is the only one
    // available. The marker is far from x = 0, so a return to the origin could not pass.
    playerObject->Get<GameOverController>()->GameOverAnimation();
    restore->RestorePlayer();
    EXPECT_FLOAT_EQ(playerObject->position().x, 30.5f);
    EXPECT_FLOAT_EQ(playerObject->position().y, 1.75f);
}

}  // namespace
}  // namespace hop::test
