// The hedgehog, and the shield bubble against both walking enemies.
#include <gtest/gtest.h>

#include "boosts/ShieldController.hpp"
#include "enemies/EnemyMovement.hpp"
#include "enemies/Jez.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "player/playerJump.hpp"
#include "support/GameLevelFixture.hpp"
#include "world/WakeUp.hpp"

namespace hop::test {
namespace {

class HedgehogTest : public GameLevelFixture {
protected:
    // The start mark sits 1.25 above the player's feet, so standing on a floor with its top at y 1
    // gives 2.25.
    static Place Start(float x, float feet = 1.0f) { return {"PlayerStart", {x, feet + 1.25f}}; }

    void Load(const std::vector<std::string>& rows, std::vector<Place> objects) {
        LoadLevel(rows, std::move(objects));
        hedgehog = Named("hedgehog");
        ASSERT_NE(hedgehog, nullptr);
        jez = hedgehog->Get<Jez>();
        rb = hedgehog->Get<Rigidbody>();
        Steps(2);
    }

    // These are set by Load and stay null in the bubble tests, which build their level themselves.
    GameObject* hedgehog = nullptr;
    Jez* jez = nullptr;
    Rigidbody* rb = nullptr;
};

TEST_F(HedgehogTest, ATouchFromAboveCostsALifeWithoutABounce) {
    Load({"              ",  //
          "              ",  //
          "##############"},
         {Start(12.5f), {"Hedgehog", {6.5f, 1.5f}, {{"moveSpeed", Float(0.0)}}}});
    life->SetNumberOfLives(3);
    PlacePlayer({hedgehog->position().x, 3.0f});
    StepUntil([&] { return life->livesLeft < 3; }, 60);
    EXPECT_EQ(life->livesLeft, 2);
    // Still falling on the step that cost the life, so the contact gave no upward speed.
    EXPECT_LT(body->velocity().y, 0.0f);
    EXPECT_FALSE(jez->died);
}

TEST_F(HedgehogTest, AWallMetWhileFallingTurnsItOnlyOnceItHasLanded) {
    Load({"#             ",  //
          "#             ",  //
          "#             ",  //
          "#             ",  //
          "##############"},
         {Start(12.5f), {"Hedgehog", {6.5f, 1.5f}}});
    // In the air beside the wall, falling faster than 0.5.
    hedgehog->SetPosition({1.6f, 3.5f});
    // The fall must be faster than 0.5 when the wall is met, or the turn would not be held back.
    rb->SetVelocity({-1.5f, -0.6f});
    int airborneSteps = 0;
    // Covers the whole time in the air: either still falling fast or not yet down near the floor.
    while (rb->velocity().y < -0.5f || hedgehog->position().y > 1.4f) {
        Steps(1);
        EXPECT_FALSE(jez->moveRight) << "turned in the air at y " << hedgehog->position().y;
        // Ends the loop if the hedgehog never lands, so a failure cannot hang the run.
        if (++airborneSteps > 200) break;
    }
    // Met in the air, the wall only queued the turn. The two steps that follow carry it out and
    // clear the flag.
    EXPECT_TRUE(jez->flipQueued);
    Steps(2);
    EXPECT_TRUE(jez->moveRight);
    EXPECT_FALSE(jez->flipQueued);
    EXPECT_GT(hedgehog->localScale().x, 0.0f);
}

TEST_F(HedgehogTest, WalksOffALedgeAndIsRemovedBelowMinusTen) {
    // The ground begins at x 5, with nothing below or to the left of it, so a hedgehog walking
    // left from 6.5 falls without end.
    Load({"              ",  //
          "     #########",  //
          "     #########"},
         {Start(12.5f, 2.0f), {"Hedgehog", {6.5f, 2.5f}}});
    // The ledge's top is at y 2, so a height under 1 proves it has left the ledge.
    StepUntil([&] { return hedgehog->position().y < 1.0f; }, 200);
    EXPECT_FALSE(jez->moveRight);  // the ledge did not turn it
    StepUntil([&] { return !hedgehog->activeSelf(); }, 400);
    EXPECT_LT(hedgehog->position().y, -10.0f);
    EXPECT_TRUE(hedgehog->Get<WakeUp>()->finishedForever);
}

struct BubbleCase {
    const char* kind;
    const char* name;
};

void PrintTo(const BubbleCase& c, std::ostream* os) { *os << c.name; }

// Uses the hedgehog fixture for its start helper but not its Load, whose search for a hedgehog
// would fail the Walker case.
class BubbleTest : public HedgehogTest, public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(BubbleTest, TheShieldsBubbleKillsWhatTheShieldedPlayerWalksThrough) {
    LoadLevel({"                    ",  //
               "####################"},
              {Start(3.5f), {GetParam().kind, {7.5f, 1.5f}, {{"moveSpeed", Float(0.0)}}}});
    GameObject* enemy = Named(GetParam().name);
    Steps(2);
    life->SetNumberOfLives(3);
    playerObject->Get<ShieldController>()->StartShieldBoost(15.0f);
    Press("right");
    bool dead = false;
    for (int i = 0; i < 150 && !dead; ++i) {
        Steps(1);
        // The two enemies keep their death in different flags. The std::string makes this compare
        // text; two char pointers would compare addresses.
        dead = GetParam().kind == std::string("Walker") ? enemy->Get<EnemyMovement>()->diedForever
                                                        : enemy->Get<Jez>()->died;
    }
    EXPECT_TRUE(dead);
    // The walk goes right through the enemy, so an unchanged count shows that the bubble struck
    // before the touch could hurt.
    EXPECT_EQ(life->livesLeft, 3);
    EXPECT_TRUE(enemy->Get<WakeUp>()->finishedForever);
}

INSTANTIATE_TEST_SUITE_P(Enemies, BubbleTest,
                         ::testing::Values(BubbleCase{"Walker", "walker"}, BubbleCase{"Hedgehog", "hedgehog"}),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace hop::test
