// Descending platforms: the sinking while stood on, and the respawn after a
// continue putting each back, awake or asleep.
#include <gtest/gtest.h>

#include "blocks/PlatformDescending.hpp"
#include "boosts/ShieldController.hpp"
#include "player/Restore.hpp"
#include "player/playerJump.hpp"
#include "support/GameLevelFixture.hpp"

namespace hop::test {
namespace {

class DescendingPlatformTest : public GameLevelFixture {
protected:
    void Load(float startX = 2.5f) {
        // Ground along 100 units; the platform's cell at (6.5, 5.5): its top at y 6.
        LoadLevel({std::string(100, '#')}, {{"PlayerStart", {startX, 2.25f}}, {"DescendingPlatform", {6.5f, 5.5f}}});
        platformObject = Named("PlatformDescending");
        ASSERT_NE(platformObject, nullptr);
        Steps(2);
        start = platformObject->position();
    }
    void StandOnIt() {
        PlacePlayer({platformObject->position().x, platformObject->position().y + 0.3f});
        StepUntil([&] { return playerObject->Get<playerJump>()->isGrounded; }, 40);
    }
    // A game over, then the continue.
    void LoseAndContinue() {
        // Past the blink of an earlier continue, down to the last life.
        auto* shield = playerObject->Get<ShieldController>();
        StepUntil([&] { return !shield->IsBoostActive(); }, 300);
        life->SetNumberOfLives(1);
        life->LostLife();
        Steps(5);
        ASSERT_FALSE(life->IsActive());
        playerObject->Get<Restore>()->RestorePlayer();
        Steps(1);
    }

    GameObject* platformObject = nullptr;
    Vec2 start;
};

TEST_F(DescendingPlatformTest, SinksOneUnitASecondWhileStoodOnAndStopsWhenLeft) {
    Load();
    EXPECT_EQ(start.y, 5.75f);
    EXPECT_EQ(platformObject->tag(), PlatformDescending::Tag);
    Steps(50);
    EXPECT_EQ(platformObject->position().y, start.y);  // nobody on it

    StandOnIt();
    const float from = platformObject->position().y;
    Steps(100);
    EXPECT_NEAR(from - platformObject->position().y, 2.0f, 0.05f);
    EXPECT_TRUE(playerObject->Get<playerJump>()->isGrounded);  // it stayed on all the way down

    // Taken off it: the platform stops dead where it is.
    PlacePlayer({20.5f, 1.0f});
    Steps(3);
    const float stopped = platformObject->position().y;
    Steps(50);
    EXPECT_EQ(platformObject->position().y, stopped);
}

TEST_F(DescendingPlatformTest, AContinuePutsItBackEvenAsleepAndItWakesAtItsStart) {
    Load();
    StandOnIt();
    Steps(75);
    ASSERT_LT(platformObject->position().y, start.y - 1.0f);

    // Awake: a continue next to it.
    PlacePlayer({2.5f, 1.0f});
    Steps(10);
    LoseAndContinue();
    EXPECT_EQ(platformObject->position().y, start.y);
    EXPECT_EQ(platformObject->position().x, start.x);

    // Sunk again, then the player goes far away: the activation puts it to
    // sleep where it stopped.
    StandOnIt();
    Steps(75);
    const float sunk = platformObject->position().y;
    ASSERT_LT(sunk, start.y - 1.0f);
    PlacePlayer({80.5f, 1.0f});
    Steps(20);
    ASSERT_FALSE(platformObject->activeSelf());

    // The continue happens out there; the sleeping platform is put back too
    // and does not come back sunk when the player returns.
    LoseAndContinue();
    EXPECT_GT(playerObject->position().x, 70.0f);
    EXPECT_FALSE(platformObject->activeSelf());
    EXPECT_EQ(platformObject->position().y, start.y);
    PlacePlayer({10.5f, 1.0f});
    Steps(12);
    ASSERT_TRUE(platformObject->activeSelf());
    EXPECT_EQ(platformObject->position().y, start.y);
    Steps(20);
    EXPECT_EQ(platformObject->position().y, start.y);
}

}  // namespace
}  // namespace hop::test
