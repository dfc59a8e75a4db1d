// The turtle in a level built as the game builds it: into the shell, the
// kick, the wall, the hit, the stop, and the pineapple rules.
#include <gtest/gtest.h>

#include "boosts/Bullet.hpp"
#include "boosts/ShieldController.hpp"
#include "core/SoundManager.hpp"
#include "enemies/TurtleDie.hpp"
#include "enemies/TurtleMovement.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "player/playerJump.hpp"
#include "support/GameLevelFixture.hpp"
#include "world/WakeUp.hpp"

namespace hop::test {
namespace {

using State = TurtleMovement::TurtleState;

class TurtleTest : public GameLevelFixture {
protected:
    static Place Start(float x, float feet = 1.0f) { return {"PlayerStart", {x, feet + 1.25f}}; }
    // A room between walls at x 0..1 and 21..22, with a ledge at x 12..17
    // high over the floor.
    static std::vector<std::string> Room() {
        return {"#                    #",  //
                "#           #####    #",  //
                "#                    #",  //
                "#                    #",  //
                "######################"};
    }

    void Load(std::vector<Place> objects, const std::vector<std::string>& rows = Room()) {
        LoadLevel(rows, std::move(objects));
        turtleObject = Named("turtle");
        ASSERT_NE(turtleObject, nullptr);
        turtle = turtleObject->Get<TurtleMovement>();
        rb = turtleObject->Get<Rigidbody>();
        Steps(2);
    }
    // Drops the player onto the turtle's top from just above it.
    void DropOnto(float ahead = 0.0f) {
        PlacePlayer({turtleObject->position().x + ahead, turtleObject->position().y + 1.1f});
        body->SetVelocity({0.0f, -3.0f});
    }
    GameObject* Thrown() {
        for (const auto& o : engine->scene().objects())
            if (o->CompareTag(Bullet::Tag) && o->activeSelf()) return o.get();
        return nullptr;
    }

    GameObject* turtleObject = nullptr;
    TurtleMovement* turtle = nullptr;
    Rigidbody* rb = nullptr;
};

TEST_F(TurtleTest, StompedIntoItsShellKickedOffAWallIntoThePlayerStoppedAndShot) {
    Load({Start(18.5f), {"Turtle", {6.5f, 1.5f}}});
    life->SetNumberOfLives(3);
    EXPECT_FALSE(turtle->moveRight);
    EXPECT_FLOAT_EQ(rb->velocity().x, -1.2f);
    EXPECT_GT(turtleObject->localScale().x, 0.0f);  // authored facing left, not mirrored
    const float liftBefore = turtle->helpCollider->offset().y;

    // A stomp: into the shell, with the fixed bounce.
    DropOnto();
    StepUntil([&] { return turtle->state != State::ALIVE; }, 30);
    EXPECT_EQ(turtle->state, State::DEAD);
    EXPECT_EQ(body->velocity().y, playerJump::VelocityOnJump);
    EXPECT_EQ(rb->velocity().x, 0.0f);
    EXPECT_TRUE(turtleObject->Get<Animator>()->GetBool("die"));
    EXPECT_EQ(turtle->playerDieCollider->size().x, TurtleMovement::ShellSize.x);
    EXPECT_FLOAT_EQ(turtle->helpCollider->offset().y, liftBefore + TurtleMovement::ShellLift);

    // The player comes down on the resting shell: a kick, in the turtle's
    // own direction, and another bounce.
    StepUntil([&] { return turtle->state != State::DEAD; }, 100);
    EXPECT_EQ(turtle->state, State::DEAD_MOVING);
    EXPECT_EQ(body->velocity().y, playerJump::VelocityOnJump);
    EXPECT_FLOAT_EQ(rb->velocity().x, -8.0f);
    EXPECT_EQ(life->livesLeft, 3);

    // The left wall turns it: one throttled step at walking speed, then
    // its own speed again.
    StepUntil([&] { return turtle->moveRight; }, 200);
    EXPECT_FLOAT_EQ(rb->velocity().x, 1.2f);
    EXPECT_LT(turtleObject->position().x, 3.0f);
    Steps(2);
    EXPECT_FLOAT_EQ(rb->velocity().x, 8.0f);

    // Back it comes into the player, who has landed where it was kicked.
    StepUntil([&] { return life->livesLeft < 3; }, 200);
    EXPECT_EQ(life->livesLeft, 2);
    EXPECT_EQ(turtle->state, State::DEAD_MOVING);
    EXPECT_NEAR(playerObject->position().x, 6.5f, 0.5f);

    // Out of its way on the ledge until the blink is over, then down onto the
    // sliding shell: the stomp stops it.
    PlacePlayer({14.5f, 4.0f});
    Steps(110);
    StepUntil(
        [&] {
            const float x = turtleObject->position().x;
            return turtle->moveRight && x > 6.0f && x < 12.0f;
        },
        400);
    DropOnto(0.4f);
    StepUntil([&] { return turtle->state != State::DEAD_MOVING; }, 30);
    EXPECT_EQ(turtle->state, State::DEAD);
    EXPECT_EQ(body->velocity().y, playerJump::VelocityOnJump);
    EXPECT_EQ(rb->velocity().x, 0.0f);
    EXPECT_EQ(life->livesLeft, 2);

    // A pineapple into the resting shell kills it: down through the ground
    // at 7, untouchable, and gone below y -10.
    PlacePlayer({turtleObject->position().x - 4.0f, 1.0f});
    Steps(2);
    Click("shoot");
    StepUntil([&] { return turtle->state != State::DEAD; }, 60);
    EXPECT_EQ(turtle->state, State::DEAD_FALLING);
    EXPECT_TRUE(turtle->IsKilled());
    EXPECT_TRUE(turtleObject->Get<WakeUp>()->finishedForever);
    EXPECT_FALSE(turtle->helpCollider->enabled());
    EXPECT_FALSE(turtle->playerDieCollider->enabled());
    EXPECT_FALSE(turtle->turtleDieCollider->enabled());
    EXPECT_FLOAT_EQ(rb->velocity().y, -7.0f);
    StepUntil([&] { return !turtleObject->activeSelf(); }, 200);
    EXPECT_LT(turtleObject->position().y, -10.0f);
    EXPECT_EQ(life->livesLeft, 2);
}

TEST_F(TurtleTest, ALeftShellComesOutAndWalksOnTheWayItHad) {
    Load({Start(18.5f), {"Turtle", {10.5f, 1.5f}}});
    turtle->moveRight = true;
    const float liftBefore = turtle->helpCollider->offset().y;
    turtle->ToDeadState();
    Steps(198);  // 4 s of aliveInterval: not more yet
    EXPECT_EQ(turtle->state, State::DEAD);
    Steps(4);
    EXPECT_EQ(turtle->state, State::ALIVE);
    EXPECT_FALSE(turtleObject->Get<Animator>()->GetBool("die"));
    EXPECT_FLOAT_EQ(rb->velocity().x, 1.2f);
    EXPECT_FLOAT_EQ(turtle->helpCollider->offset().y, liftBefore);
    EXPECT_EQ(turtle->playerDieCollider->size().x, TurtleMovement::WalkingSize.x);
    EXPECT_EQ(turtle->playerDieCollider->offset().y, TurtleMovement::WalkingOffset.y);
}

TEST_F(TurtleTest, OnePineappleOverBothTriggersChangesItOnce) {
    // Appearing across both triggers, it enters both in one step: still only
    // the walking turtle's change, into the shell, never the kill.
    Load({Start(5.5f), {"Turtle", {10.5f, 1.5f}, {{"moveSpeed", Float(0.0)}}}});
    Click("shoot");
    GameObject* pineapple = Thrown();
    ASSERT_NE(pineapple, nullptr);
    pineapple->SetPosition({turtleObject->position().x + 0.1f, 1.585f});
    pineapple->Get<Rigidbody>()->SetVelocity({0.0f, 0.0f});
    Steps(3);
    EXPECT_EQ(turtle->state, State::DEAD);
}

TEST_F(TurtleTest, WalkingItTurnsAtAnEdgeAndItsBlockGoingKnocksItOutNearThePlayer) {
    // A ledge of blocks from x 4 to 10 over the ground; the player within 10.
    Load({Start(12.5f), {"Turtle", {7.5f, 2.5f}}}, {"                    ",  //
                                                    "    BBBBBB          ",  //
                                                    "####################"});
    float leftmost = 100.0f;
    StepUntil(
        [&] {
            leftmost = std::min(leftmost, turtleObject->position().x);
            return turtle->moveRight;
        },
        300);
    EXPECT_GT(leftmost, 4.0f);
    EXPECT_LT(leftmost, 5.0f);
    EXPECT_NEAR(turtleObject->position().y, 2.2f, 0.05f);  // still on the ledge
    EXPECT_LT(turtleObject->localScale().x, 0.0f);         // mirrored by the turn

    Named("Blocks")->SetActive(false);
    Steps(2);
    EXPECT_EQ(turtle->state, State::DEAD_FALLING);
    EXPECT_LT(turtleObject->localScale().y, 0.0f);
    EXPECT_FALSE(turtle->helpCollider->enabled());
    EXPECT_TRUE(turtleObject->Get<WakeUp>()->finishedForever);
    StepUntil([&] { return !turtleObject->activeSelf(); }, 300);
    EXPECT_LT(turtleObject->position().y, -10.0f);
}

struct BubbleCase {
    const char* name;
    Vec2 feetFromTurtle;  // where the shielded player appears
    float vy;
    bool bounces;
};

void PrintTo(const BubbleCase& c, std::ostream* os) { *os << c.name; }

class TurtleBubbleTest : public TurtleTest, public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(TurtleBubbleTest, TheBubbleKillsAShellWithTheStompSoundAndBouncesOnlyAFallingPlayer) {
    const BubbleCase& c = GetParam();
    Load({Start(18.5f), {"Turtle", {10.5f, 1.5f}, {{"moveSpeed", Float(0.0)}}}});
    turtle->ToDeadState();
    Steps(4);
    playerObject->Get<ShieldController>()->StartShieldBoost(15.0f);
    PlacePlayer({turtleObject->position().x + c.feetFromTurtle.x, 1.0f + c.feetFromTurtle.y});
    body->SetVelocity({0.0f, c.vy});
    StepUntil([&] { return turtle->IsKilled(); }, 30);
    EXPECT_EQ(body->velocity().y == playerJump::VelocityOnJump, c.bounces);
    EXPECT_TRUE(SoundManager::Instance->EnemyDie->IsPlaying());
    EXPECT_FALSE(turtle->helpCollider->enabled());
    EXPECT_TRUE(turtleObject->Get<WakeUp>()->finishedForever);
}

INSTANTIATE_TEST_SUITE_P(Sides, TurtleBubbleTest,
                         ::testing::Values(BubbleCase{"fromTheSide", {-1.2f, 0.0f}, 0.0f, false},
                                           BubbleCase{"fromAbove", {0.0f, 1.5f}, -3.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TurtleTest, APlayerRisingIntoTheStompTriggerDoesNothingThere) {
    // The entry as the stomp trigger reports it, with the player's speed then.
    Load({Start(18.5f), {"Turtle", {10.5f, 1.5f}, {{"moveSpeed", Float(0.0)}}}});
    auto* stomp = turtle->turtleDieCollider->gameObject().Get<TurtleDie>();
    Collider& player = *playerObject->Get<BoxCollider>();
    for (float vy : {3.0f, 0.0f, -0.19f}) {
        body->SetVelocity({0.0f, vy});
        stomp->OnTriggerEnter(player);
        EXPECT_EQ(turtle->state, State::ALIVE) << vy;
        EXPECT_EQ(body->velocity().y, vy);
    }
    // -0.2 as the body stores it lies just under -0.2 once widened: a stomp.
    body->SetVelocity({0.0f, -0.2f});
    stomp->OnTriggerEnter(player);
    EXPECT_EQ(turtle->state, State::DEAD);
    EXPECT_EQ(body->velocity().y, playerJump::VelocityOnJump);
}

}  // namespace
}  // namespace hop::test
