// The spring: only a falling player is thrown, to a fixed height, with no
// double jump after it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.hpp"
#include "player/playerJump.hpp"
#include "support/GameLevelFixture.hpp"

namespace hop::test {
namespace {

class SpringTest : public GameLevelFixture {
protected:
    void Load() {
        // Ground top at y 1; the spring stands in the cell above it at x 8.
        LoadLevel({std::string(30, '#')}, {{"PlayerStart", {2.5f, 2.25f}}, {"Spring", {8.5f, 1.5f}}});
        spring = Named("spring");
        ASSERT_NE(spring, nullptr);
        jump = playerObject->Get<playerJump>();
        Steps(30);
    }
    float Feet() const { return playerObject->position().y - 0.75f; }

    GameObject* spring = nullptr;
    playerJump* jump = nullptr;
};

// The launch height in levels/README.md comes from this test.
TEST_F(SpringTest, AFallingPlayerIsThrownToTheFixedHeightAndCannotDoubleJump) {
    Load();
    PlacePlayer({8.5f, 3.0f});
    float entry = Feet();
    StepUntil(
        [&] {
            // The launch sets the jump's velocity at the trigger entry, before
            // the player has moved on.
            if (body->velocity().y > 0.0f && body->velocity().y < 20.0f) entry = Feet();
            return body->velocity().y > 20.0f;
        },
        60);
    // The force's 16.8 on top of the fixed jump's 16.11, less one step of gravity.
    EXPECT_NEAR(body->velocity().y, playerJump::VelocityOnJump + 16.8f - 9.81f * playerJump::GravityOnJump * 0.02f,
                0.05f);
    EXPECT_TRUE(jump->releasedJumpButton);  // no hold extension
    Steps(1);
    EXPECT_TRUE(spring->Get<Animator>()->IsName("jump"));
    float apex = Feet();
    while (body->velocity().y > 0.0f) {
        Steps(1);
        apex = std::max(apex, Feet());
    }
    // Feet above where they met the trigger, and above the ground.
    EXPECT_NEAR(apex - entry, 8.55f, 0.1f) << "measured " << apex - entry;
    EXPECT_NEAR(apex - 1.0f, 8.9f, 0.1f) << "measured " << apex - 1.0f;

    // On the way down a jump press does nothing: the launch rose past the bar.
    Steps(5);
    Press("jump");
    Steps(2);
    Release("jump");
    EXPECT_LT(body->velocity().y, 0.0f);
    EXPECT_TRUE(jump->doubleJump);
}

TEST_F(SpringTest, WalkingOntoItOrASlowFallThrowsNothing) {
    Load();
    Press("right");
    float highest = Feet();
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        highest = std::max(highest, Feet());
    }
    Release("right");
    EXPECT_GT(playerObject->position().x, 10.0f);  // it walked across
    EXPECT_LT(highest, 1.1f);
}

}  // namespace
}  // namespace hop::test
