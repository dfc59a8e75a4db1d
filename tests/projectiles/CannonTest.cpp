// Cannons: when they fire, and a ball's way from the muzzle back to the pool.
#include <gtest/gtest.h>

#include <vector>

#include "core/Layers.hpp"
#include "core/SoundManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "projectiles/BulletCannon.hpp"
#include "projectiles/CannonManager.hpp"
#include "support/GameLevelFixture.hpp"

namespace hop::test {
namespace {

// The cannon stands at x 20.5 on the ground (top y 1), its muzzle at
// y 1.6; a wall at x 0 to 2 stops its balls.
constexpr float CannonX = 20.5f;

class CannonTest : public GameLevelFixture {
protected:
    void Load(const std::vector<std::string>& rows, MapProperties properties = {}) {
        LoadLevel(rows, {{"PlayerStart", {30.5f, 2.25f}}, {"Cannon", {CannonX, 1.5f}, std::move(properties)}});
        cannon = Named("cannon")->Get<CannonManager>();
        ASSERT_NE(cannon, nullptr);
        Steps(2);
        for (int i = 0; GameObject* b = Named("cannonBall", i); ++i)
            if (b->Get<BulletCannon>()->cannonManager) balls.push_back(b);  // the pool, not the template
    }
    int Flying() const {
        int n = 0;
        for (GameObject* b : balls) n += b->activeSelf() && !b->Get<BulletCannon>()->IsFinished();
        return n;
    }
    // Balls fired during the next n steps.
    int ShotsIn(int n) {
        int shots = 0;
        std::vector<bool> was;
        for (GameObject* b : balls) was.push_back(b->activeSelf());
        for (int s = 0; s < n; ++s) {
            Steps(1);
            for (size_t i = 0; i < balls.size(); ++i) {
                if (balls[i]->activeSelf() && !was[i]) ++shots;
                was[i] = balls[i]->activeSelf();
            }
        }
        return shots;
    }

    CannonManager* cannon = nullptr;
    std::vector<GameObject*> balls;
};

TEST_F(CannonTest, FiresOnlyAtAPlayerLessThanFifteenToItsLeft) {
    // The player stands on a platform over the balls' line, so none hits it.
    Load({"  PPPPPPPPPPPPPP                        ",  //
          "##                                      ",  //
          "########################################"});
    ASSERT_EQ(balls.size(), 3u);
    ASSERT_EQ(cannon->PoolCount(), 3);
    struct Case {
        float playerX;
        int shots;
    };
    // Each window of 121 steps holds one of the cannon's tests.
    const Case cases[] = {{CannonX - 14.9f, 1}, {CannonX - 15.0f, 0}, {CannonX + 4.0f, 0}, {CannonX - 14.9f, 1}};
    for (const Case& c : cases) {
        const bool onPlatform = c.playerX < CannonX;
        PlacePlayer({c.playerX, onPlatform ? 3.0f : 1.0f});
        EXPECT_EQ(ShotsIn(CannonManager::TestEverySteps), c.shots) << "player at " << c.playerX;
    }
    EXPECT_EQ(life->livesLeft, 1);
}

TEST_F(CannonTest, ABallFliesThroughThePlayerStopsOnTheWallFadesAndIsBackInThePool) {
    Load({"                                        ",  //
          "##                                      ",  //
          "########################################"});
    life->SetNumberOfLives(3);
    PlacePlayer({CannonX - 10.0f, 1.0f});
    StepUntil([&] { return Flying() == 1; }, 130);
    EXPECT_EQ(cannon->PoolCount(), 2);
    GameObject* ball = nullptr;
    for (GameObject* b : balls)
        if (b->activeSelf()) ball = b;
    ASSERT_NE(ball, nullptr);
    auto* bullet = ball->Get<BulletCannon>();
    auto* rb = ball->Get<Rigidbody>();
    EXPECT_FLOAT_EQ(rb->velocity().x, -8.0f);
    EXPECT_EQ(ball->layer(), Layers::Enemy);

    // Through the player: a life, and it flies on.
    StepUntil([&] { return life->livesLeft < 3; }, 100);
    EXPECT_FALSE(bullet->IsFinished());
    Steps(3);
    EXPECT_FLOAT_EQ(rb->velocity().x, -8.0f);
    // Out of the cannon's range before its next test, yet near enough for
    // the ball to fly on (still blinking: its second pass costs nothing).
    PlacePlayer({CannonX - 16.0f, 1.0f});

    // The wall: a third of its speed back, solid, harmless, falling.
    StepUntil([&] { return bullet->IsFinished(); }, 200);
    EXPECT_TRUE(SoundManager::Instance->BulletHitting->IsPlaying());
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, 8.0f / 3.0f, 0.01f);
    EXPECT_EQ(ball->layer(), Layers::Blocks);
    EXPECT_FALSE(ball->Get<CapsuleCollider>()->isTrigger());
    EXPECT_FLOAT_EQ(rb->gravityScale(), 3.0f);
    // Lies 2 s, fades for 2 s, and is back in the pool as it was.
    Steps(99);
    EXPECT_FLOAT_EQ(ball->Get<SpriteRenderer>()->color.a, 1.0f);
    EXPECT_TRUE(ball->activeSelf());
    const int fade = StepUntil([&] { return !ball->activeSelf(); }, 200);
    EXPECT_NEAR(fade, 102, 3);
    EXPECT_EQ(cannon->PoolCount(), 3);
    EXPECT_EQ(ball->layer(), Layers::Enemy);
    EXPECT_TRUE(ball->Get<CapsuleCollider>()->isTrigger());
    EXPECT_FLOAT_EQ(rb->gravityScale(), 0.0f);
    EXPECT_FLOAT_EQ(ball->Get<SpriteRenderer>()->color.a, 1.0f);
    EXPECT_EQ(life->livesLeft, 2);
    EXPECT_EQ(life->hitsTaken.Of(BulletCannon::Cause), 1);
    EXPECT_EQ(life->hitsTaken.Total(), 1);
}

TEST_F(CannonTest, ABallTwentyBeyondThePlayerIsBackInThePoolAtOnce) {
    // No wall: the ball flies on past the player.
    Load({"  PPPPPPPPPPPPPP                        ",  //
          "                                        ",  //
          "########################################"});
    PlacePlayer({CannonX - 14.9f, 3.0f});
    StepUntil([&] { return Flying() == 1; }, 130);
    GameObject* ball = nullptr;
    for (GameObject* b : balls)
        if (b->activeSelf()) ball = b;
    ASSERT_NE(ball, nullptr);
    StepUntil([&] { return !ball->activeSelf(); }, 300);
    EXPECT_NEAR(ball->position().x, CannonX - 14.9f - 20.0f, 0.2f);
    EXPECT_FALSE(ball->Get<BulletCannon>()->IsFinished());
    EXPECT_FALSE(SoundManager::Instance->BulletHitting->IsPlaying());  // gone without a sound
    // Its cannon has fired another meanwhile: the player is still in range.
    EXPECT_EQ(cannon->PoolCount(), 3 - Flying());
}

TEST_F(CannonTest, WithEveryBallInUseTheCannonSkipsItsTurn) {
    Load({"  PPPPPPPPPPPPPP                        ",  //
          "##                                      ",  //
          "########################################"},
         {{"poolSize", Int(1)}});
    ASSERT_EQ(balls.size(), 1u);
    PlacePlayer({CannonX - 14.9f, 3.0f});
    EXPECT_EQ(ShotsIn(CannonManager::TestEverySteps), 1);
    // Still lying at the wall at the next test (4 s from its hit).
    EXPECT_EQ(ShotsIn(CannonManager::TestEverySteps), 0);
    EXPECT_EQ(cannon->PoolCount(), 0);
    // Back in the pool in time for a later test.
    EXPECT_EQ(ShotsIn(3 * CannonManager::TestEverySteps), 1);
}

}  // namespace
}  // namespace hop::test
