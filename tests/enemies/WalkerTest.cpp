// The walker in a level built as the game builds it: patrols, stomps, touches
// and the knock-out when its ground goes.
#include <gtest/gtest.h>

#include "enemies/EnemyMovement.hpp"
#include "engine/anim/Animator.hpp"
#include "player/playerJump.hpp"
#include "support/GameLevelFixture.hpp"
#include "world/WakeUp.hpp"

namespace hop::test {
namespace {

class WalkerTest : public GameLevelFixture {
protected:
    // The start marker sits 1.25 above the feet.
    static Place Start(float x, float feet = 1.0f) { return {"PlayerStart", {x, feet + 1.25f}}; }

    void Load(const std::vector<std::string>& rows, std::vector<Place> objects) {
        LoadLevel(rows, std::move(objects));
        walkerObject = Named("walker");
        ASSERT_NE(walkerObject, nullptr);
        walker = walkerObject->Get<EnemyMovement>();
        Steps(2);  // set-up has run
    }

    GameObject* walkerObject = nullptr;
    EnemyMovement* walker = nullptr;
};

TEST_F(WalkerTest, StartsLeftMirroredOnceAndTurnsAtBothWalls) {
    // A room from x 1 to 11; the player waits outside, near enough to keep
    // the walker awake.
    Load({"#          #      ",  //
          "#          #      ",  //
          "##################"},
         {Start(15.5f), {"Walker", {6.5f, 1.5f}}});
    EXPECT_FALSE(walker->moveRight);
    EXPECT_LT(walkerObject->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(walkerObject->Get<Rigidbody>()->velocity().x, -1.5f);

    float leftmost = 100.0f, rightmost = -100.0f;
    bool turnedRight = false, turnedLeftAgain = false;
    for (int i = 0; i < 1000 && !turnedLeftAgain; ++i) {
        Steps(1);
        const float x = walkerObject->position().x;
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
        if (walker->moveRight)
            turnedRight = true;
        else if (turnedRight)
            turnedLeftAgain = true;
    }
    ASSERT_TRUE(turnedLeftAgain);
    // It turns before its body touches either wall (x 1 and x 11).
    EXPECT_GT(leftmost, 1.3f);
    EXPECT_LT(rightmost, 10.7f);
    EXPECT_FLOAT_EQ(walkerObject->Get<Rigidbody>()->velocity().x, -1.5f);
    EXPECT_NEAR(walkerObject->position().y, 1.5f, 0.05f);
}

TEST_F(WalkerTest, TurnsAtEdgesAndNeverFallsOffItsLedge) {
    // A ledge from x 3 to 9 with one-unit gaps on both sides.
    Load({"                    ",  //
          "   ######   ########",  //
          "##########  ########"},
         {Start(15.5f), {"Walker", {6.5f, 2.5f}}});
    float leftmost = 100.0f, rightmost = -100.0f;
    for (int i = 0; i < 600; ++i) {
        Steps(1);
        leftmost = std::min(leftmost, walkerObject->position().x);
        rightmost = std::max(rightmost, walkerObject->position().x);
    }
    EXPECT_GT(leftmost, 3.0f);
    EXPECT_LT(rightmost, 9.0f);
    EXPECT_LT(leftmost, 3.7f);  // it went to the edge, not somewhere short of it
    EXPECT_GT(rightmost, 8.3f);
    EXPECT_NEAR(walkerObject->position().y, 2.5f, 0.05f);
    EXPECT_FALSE(walker->diedForever);
}

TEST_F(WalkerTest, AStompStunsWithTheFixedBounceAndASecondOneKillsForGood) {
    Load({"#            #",  //
          "#            #",  //
          "#            #",  //
          "#            #",  //
          "##############"},
         {Start(10.5f), {"Walker", {6.5f, 1.5f}}});
    auto dropOnto = [&] {
        PlacePlayer({walkerObject->position().x, 3.2f});
        StepUntil([&] { return walker->died || walker->diedForever; }, 60);
    };
    dropOnto();
    ASSERT_TRUE(walker->died);
    EXPECT_FALSE(walker->diedForever);
    EXPECT_EQ(body->velocity().y, playerJump::VelocityOnJump);
    EXPECT_TRUE(walkerObject->Get<Animator>()->GetBool("died"));
    EXPECT_EQ(walkerObject->Get<Rigidbody>()->velocity().x, 0.0f);
    EXPECT_EQ(life->livesLeft, 1);  // a stomp is no touch

    // Back down onto it before it gets up.
    StepUntil([&] { return body->velocity().y < -1.0f; }, 200);
    StepUntil([&] { return walker->diedForever; }, 200);
    EXPECT_EQ(body->velocity().y, playerJump::VelocityOnJump);
    EXPECT_TRUE(walkerObject->Get<WakeUp>()->finishedForever);
    EXPECT_TRUE(life->IsActive());

    // Switched off once diedInterval (3 s) has passed.
    Steps(140);
    EXPECT_TRUE(walkerObject->activeSelf());
    Steps(20);
    EXPECT_FALSE(walkerObject->activeSelf());
}

TEST_F(WalkerTest, ASideTouchCostsALifeAndAStunnedWalkerIsHarmless) {
    Load({"              ",  //
          "              ",  //
          "##############"},
         {Start(3.5f), {"Walker", {9.5f, 1.5f}, {{"diedInterval", Float(10.0)}}}});
    life->SetNumberOfLives(3);
    StepUntil([&] { return life->livesLeft < 3; }, 400);
    EXPECT_EQ(life->livesLeft, 2);
    EXPECT_FALSE(walker->died);
    Steps(20);
    EXPECT_EQ(life->livesLeft, 2);  // one touch, one life

    // Stunned, walking into it costs nothing (once the short protection
    // after the lost life is over).
    walker->EnemyDie();
    PlacePlayer({walkerObject->position().x + 1.5f, 1.0f});
    Steps(110);
    Press("left");
    Steps(30);
    Release("left");
    EXPECT_LT(playerObject->position().x, walkerObject->position().x + 0.85f);  // inside its body trigger
    EXPECT_EQ(life->livesLeft, 2);
}

TEST_F(WalkerTest, GetsUpAfterItsIntervalInTheDirectionItHad) {
    Load({"                    ",  //
          "####################"},
         {Start(18.5f), {"Walker", {8.5f, 1.5f}, {{"diedInterval", Float(2.0)}}}});
    walker->EnemyDie();
    Steps(100);  // exactly 2 s: not more than the interval yet
    EXPECT_TRUE(walker->died);
    Steps(2);
    EXPECT_FALSE(walker->died);
    EXPECT_FALSE(walkerObject->Get<Animator>()->GetBool("died"));
    EXPECT_FLOAT_EQ(walkerObject->Get<Rigidbody>()->velocity().x, -1.5f);
}

TEST_F(WalkerTest, TheSnailIsTheWalkerUnderItsOtherName) {
    Load({"              ",  //
          "##############"},
         {Start(12.5f), {"Snail", {6.5f, 1.5f}, {{"moveSpeed", Float(2.0)}}}});
    EXPECT_FLOAT_EQ(walkerObject->Get<Rigidbody>()->velocity().x, -2.0f);
    const ObjectKind* snail = context.kinds().Find("Snail");
    const ObjectKind* walkerKind = context.kinds().Find("Walker");
    ASSERT_NE(snail, nullptr);
    ASSERT_NE(walkerKind, nullptr);
    ASSERT_EQ(snail->properties.size(), walkerKind->properties.size());
    for (size_t i = 0; i < snail->properties.size(); ++i) {
        EXPECT_EQ(snail->properties[i].name, walkerKind->properties[i].name);
        EXPECT_EQ(snail->properties[i].defaultValue.floatValue, walkerKind->properties[i].defaultValue.floatValue);
    }
}

struct KnockOutCase {
    const char* name;
    float playerDistance;
    bool knockedOut;
};

void PrintTo(const KnockOutCase& c, std::ostream* os) { *os << c.name; }

class WalkerKnockOutTest : public WalkerTest, public ::testing::WithParamInterface<KnockOutCase> {};

TEST_P(WalkerKnockOutTest, ItsBlockGoingKnocksItOutOnlyNearThePlayer) {
    const KnockOutCase& c = GetParam();
    // It stands still on three block tiles in the ground row.
    Load({"                              ",  //
          "####################BBB#######"},
         {Start(21.5f - c.playerDistance), {"Walker", {21.5f, 1.5f}, {{"moveSpeed", Float(0.0)}}}});
    PlacePlayer({21.5f - c.playerDistance, 1.0f});
    Steps(4);
    ASSERT_FALSE(walker->diedForever);
    Named("Blocks")->SetActive(false);
    Steps(2);
    EXPECT_EQ(walker->diedForever, c.knockedOut);
    EXPECT_EQ(walkerObject->localScale().y < 0.0f, c.knockedOut);
    EXPECT_EQ(walkerObject->Get<WakeUp>()->finishedForever, c.knockedOut);
    if (c.knockedOut) {
        // The hop: one step of the 250 force, then gravity 2.5.
        Steps(1);
        EXPECT_GT(walkerObject->Get<Rigidbody>()->velocity().y, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, WalkerKnockOutTest,
                         ::testing::Values(KnockOutCase{"near", 9.9f, true}, KnockOutCase{"atTen", 10.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hop::test
