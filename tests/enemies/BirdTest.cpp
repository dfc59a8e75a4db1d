// The two birds: their flight, the landing that kills them, and what is left.
#include <gtest/gtest.h>

#include "enemies/BirdHorizontal.hpp"
#include "enemies/BirdVertical.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "player/playerJump.hpp"
#include "support/GameLevelFixture.hpp"
#include "world/WakeUp.hpp"

namespace hop::test {
namespace {

class BirdTest : public GameLevelFixture {
protected:
    // The floor's top is at y 1 and the sky is open, so the bird's flight is bounded by its own
    // rules and not by blocks.
    void Load(Place bird) {
        LoadLevel({"                              ",  //
                   "##############################"},
                  {{"PlayerStart", {3.5f, 2.25f}}, std::move(bird)});
        Steps(1);
    }
};

TEST_F(BirdTest, AVerticalBirdBobsTwoUnitsEitherWayUpwardsFirst) {
    Load({"BirdVertical", {9.5f, 5.0f}});
    GameObject* bird = Named("birdVertical");
    auto* rb = bird->Get<Rigidbody>();
    EXPECT_FLOAT_EQ(rb->velocity().y, 2.0f);
    float lowest = 100.0f, highest = -100.0f;
    std::vector<int> reversals;
    float vy = rb->velocity().y;
    for (int i = 1; i <= 400; ++i) {
        Steps(1);
        lowest = std::min(lowest, bird->position().y);
        highest = std::max(highest, bird->position().y);
        // Between turns the speed stays exactly at plus or minus 2, so a plain inequality finds
        // the reversals without a tolerance.
        if (rb->velocity().y != vy) reversals.push_back(i);
        vy = rb->velocity().y;
    }
    // One step moves the bird 2 * 0.02 = 0.04 units, so it can pass its turning height by nearly
    // that much before it reverses.
    EXPECT_NEAR(highest, 7.0f, 0.045f);
    EXPECT_NEAR(lowest, 3.0f, 0.045f);
    // First at the upper bound after about 1 s, then every 2 s.
    ASSERT_GE(reversals.size(), 3u);
    // Counted in steps of 0.02 s: the 2 units from y 5 to 7 take 50, and a full leg of 4 units
    // takes 100.
    EXPECT_NEAR(reversals[0], 50, 2);
    EXPECT_NEAR(reversals[1] - reversals[0], 100, 2);
    EXPECT_NEAR(reversals[2] - reversals[1], 100, 2);
}

TEST_F(BirdTest, LandingOnABirdKillsItWithTheFixedBounceAndItFallsOutOfTheLevel) {
    // With speedY at 0 the bird hovers at one height, so the drop from y 3 meets it from above.
    Load({"BirdVertical", {9.5f, 2.5f}, {{"speedY", Float(0.0)}}});
    GameObject* bird = Named("birdVertical");
    auto* flyer = bird->Get<BirdVertical>();
    PlacePlayer({bird->position().x, 3.0f});
    StepUntil([&] { return flyer->died; }, 60);
    // Exact equality works only because the wait ends on the step of the landing; a later step
    // would let gravity change the speed.
    EXPECT_EQ(body->velocity().y, playerJump::VelocityOnJump);
    EXPECT_EQ(life->livesLeft, 1);
    auto* rb = bird->Get<Rigidbody>();
    // From here gravity moves the bird, and with its collider off the floor cannot stop it on the
    // way down.
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_FLOAT_EQ(rb->gravityScale(), 3.5f);
    EXPECT_FALSE(bird->Get<CapsuleCollider>()->enabled());
    EXPECT_FALSE(bird->Get<Animator>()->enabled());
    EXPECT_TRUE(bird->Get<WakeUp>()->finishedForever);
    StepUntil([&] { return !bird->activeSelf(); }, 200);
    EXPECT_LT(bird->position().y, -10.0f);
    EXPECT_EQ(life->livesLeft, 1);
}

TEST_F(BirdTest, AHorizontalBirdCrossesAtTwentyFiveAndIsGoneTwelveBehindThePlayer) {
    // Over the player's head, so it passes without a touch.
    Load({"BirdHorizontal", {15.5f, 5.0f}});
    GameObject* bird = Named("birdHorizontal");
    EXPECT_FLOAT_EQ(bird->Get<Rigidbody>()->velocity().x, -25.0f);
    const float x0 = bird->position().x;
    Steps(10);
    // At 25 units a second a step covers 0.5, so ten steps cover 5.
    EXPECT_NEAR(bird->position().x, x0 - 5.0f, 0.01f);
    StepUntil([&] { return !bird->activeSelf(); }, 200);
    // Steps of 0.5 mean the first position past the limit lies between 12 and 12.5 behind; the
    // next check rules out a removal that comes early.
    EXPECT_NEAR(playerObject->position().x - bird->position().x, 12.0f, 0.5f);
    EXPECT_GT(playerObject->position().x - bird->position().x, 12.0f);
    // Being left behind ends the activation for good just as a death does, but without setting
    // died.
    EXPECT_TRUE(bird->Get<WakeUp>()->finishedForever);
    EXPECT_FALSE(bird->Get<BirdHorizontal>()->died);
}

// One player speed at the moment of contact. Whether the bird dies decides the other two outcomes
// as well: a landing bounces the player, a touch costs a life.
struct LandingCase {
    const char* name;
    float playerVy;
    bool birdDies;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const LandingCase& c, std::ostream* os) { *os << c.name; }

class BirdLandingTest : public BirdTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(BirdLandingTest, AnyDownwardSpeedIsALandingAndStillAirIsATouch) {
    // The touch as the trigger reports it, with the player's speed at that moment.
    const LandingCase& c = GetParam();
    Load({"BirdVertical", {9.5f, 2.5f}, {{"speedY", Float(0.0)}}});
    auto* bird = Named("birdVertical")->Get<BirdVertical>();
    life->SetNumberOfLives(3);
    body->SetVelocity({0.0f, c.playerVy});
    // Called directly so that no step runs after the speed is set. Gravity would otherwise turn
    // the 0.0 of a jump's top into a small fall, and the case would become a landing.
    bird->OnTriggerEnter(*playerObject->Get<Collider>());
    EXPECT_EQ(bird->died, c.birdDies);
    EXPECT_EQ(life->livesLeft, c.birdDies ? 3 : 2);
    EXPECT_EQ(body->velocity().y == playerJump::VelocityOnJump, c.birdDies);
}

INSTANTIATE_TEST_SUITE_P(Speeds, BirdLandingTest,
                         ::testing::Values(LandingCase{"atTheTopOfAJump", 0.0f, false},
                                           LandingCase{"justFalling", -0.01f, true},
                                           LandingCase{"rising", 2.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hop::test
