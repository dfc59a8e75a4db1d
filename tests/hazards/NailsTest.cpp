// Nails: fixed ones cost a life on every entry; moving ones keep their cycle
// and are harmless only while down.
#include <gtest/gtest.h>

#include "boosts/ShieldController.hpp"
#include "hazards/NailMoving.hpp"
#include "support/GameLevelFixture.hpp"

namespace hop::test {
namespace {

using State = NailMoving::NailState;

class NailsTest : public GameLevelFixture {
protected:
    static Place Start(float x) { return {"PlayerStart", {x, 2.25f}}; }
    bool Unstoppable() const {
        return playerObject->Get<ShieldController>()->boostState != ShieldController::ShieldState::NONE;
    }
};

TEST_F(NailsTest, FixedNailsCostALifeOnEveryNewEntry) {
    LoadLevel({std::string(30, '#')}, {Start(2.5f), {"Nails", {8.5f, 1.5f}}});
    life->SetNumberOfLives(3);
    Steps(2);
    for (int lives = 2; lives >= 1; --lives) {
        PlacePlayer({6.5f, 1.0f});
        StepUntil([&] { return !Unstoppable(); }, 200);
        Press("right");
        StepUntil([&] { return life->livesLeft == lives; }, 100);
        Release("right");
        EXPECT_EQ(life->livesLeft, lives);
        Steps(40);
        EXPECT_EQ(life->livesLeft, lives);  // standing in them is no new entry
    }
}

TEST_F(NailsTest, MovingNailsKeepTheirCycleAndHurtOnlyWhenNotDown) {
    // Up in the air over the ground, so the player can be dropped through
    // them: raised they span y 6 to 7, sunk 4.8 to 5.8.
    LoadLevel({std::string(30, '#')}, {Start(2.5f), {"MovingNails", {12.5f, 6.5f}, {{"speed", Float(2.4)}}}});
    GameObject* nailsObject = Named("nails");
    ASSERT_NE(nailsObject, nullptr);
    auto* nails = nailsObject->Get<NailMoving>();
    life->SetNumberOfLives(3);

    // One cycle from the start: 0.5 s down, 2 s at the bottom, 0.5 s up, 1 s at the top.
    struct Change {
        State state;
        double t;
    };
    std::vector<Change> changes;
    State state = nails->state;
    Steps(1);
    const double t0 = Time::Now();
    for (int i = 0; i < 250; ++i) {
        Steps(1);
        if (nails->state == state) continue;
        state = nails->state;
        changes.push_back({state, Time::Now() - t0});
        if (state == State::stayingDown) {
            EXPECT_EQ(nailsObject->localPosition().y, -1.2f);
        }
        if (state == State::stayingUp) {
            EXPECT_EQ(nailsObject->localPosition().y, 0.0f);
        }
    }
    ASSERT_GE(changes.size(), 4u);
    const State order[] = {State::stayingDown, State::movingUp, State::stayingUp, State::movingDown};
    const double at[] = {0.5, 2.5, 3.0, 4.0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(changes[k].state, order[k]) << k;
        // Each leg may end up to three steps late: the arrival test is
        // strict and the travel adds up in single precision.
        EXPECT_NEAR(changes[k].t, at[k] + 0.03, 0.035 + k * 0.02) << k;
    }

    // Dropped through them while they rest at the bottom: nothing.
    StepUntil([&] { return nails->state == State::stayingDown; }, 300);
    PlacePlayer({12.5f, 6.5f});
    StepUntil([&] { return playerObject->position().y < 3.0f; }, 100);
    EXPECT_EQ(nails->state, State::stayingDown);
    EXPECT_EQ(life->livesLeft, 3);

    // Dropped onto them at the top: a life.
    StepUntil([&] { return nails->state == State::stayingUp; }, 300);
    PlacePlayer({12.5f, 8.0f});
    StepUntil([&] { return life->livesLeft < 3; }, 60);
    EXPECT_EQ(life->livesLeft, 2);
}

}  // namespace
}  // namespace hop::test
