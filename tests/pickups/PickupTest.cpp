// Gems, chests, lives and pineapples in a level built as the game builds it.
#include <gtest/gtest.h>

#include "boosts/AnanasController.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UiText.hpp"
#include "flow/Scores.hpp"
#include "pickups/AnanasPick.hpp"
#include "pickups/ChestPick.hpp"
#include "pickups/CoinPick.hpp"
#include "support/GameLevelFixture.hpp"
#include "world/ObjectsController.hpp"
#include "world/WakeUp.hpp"

namespace hop::test {
namespace {

class PickupTest : public GameLevelFixture {
protected:
    static Place Start(float x) { return {"PlayerStart", {x, 2.25f}}; }
    static std::vector<std::string> Ground(int width) { return {std::string(width, ' '), std::string(width, '#')}; }

    void Load(std::vector<Place> objects, std::vector<std::string> rows = Ground(80)) {
        LoadLevel(rows, std::move(objects));
        Steps(2);
        scores = playerObject->Get<Scores>();
    }
    // Runs the player to x and stops it there.
    void RunTo(float x) {
        const bool right = x > playerObject->position().x;
        Press(right ? "right" : "left");
        StepUntil([&] { return right ? playerObject->position().x >= x : playerObject->position().x <= x; }, 600);
        Release(right ? "right" : "left");
        Steps(25);
    }

    Scores* scores = nullptr;
};

TEST_F(PickupTest, AGemCountsOnceFadesAndIsNeverWokenAgain) {
    Load({Start(2.5f), {"Gem", {6.5f, 1.5f}}, {"Gem", {8.5f, 4.5f}}});
    GameObject* gem = Named("gem");
    GameObject* high = Named("gem", 1);  // out of reach: it stays
    auto* pick = gem->Get<CoinPick>();
    EXPECT_EQ(scores->coinsInLevel, 2);
    EXPECT_EQ(scores->coins->text(), "00");

    Press("right");
    StepUntil([&] { return pick->playerCollected; }, 200);
    EXPECT_EQ(scores->coinsSum, 1);
    EXPECT_EQ(scores->coins->text(), "01");
    EXPECT_TRUE(gem->Get<WakeUp>()->finishedForever);
    EXPECT_FALSE(gem->Get<SpriteRenderer>()->enabled());
    for (const auto& effect : pick->picks) EXPECT_TRUE(effect->activeSelf());
    // Four effects fade by 0.032 a step: gone on the 32nd step.
    Steps(31);
    EXPECT_TRUE(gem->activeSelf());
    Steps(1);
    EXPECT_FALSE(gem->activeSelf());

    // Far away, both sleep; back again, only the untaken one wakes.
    RunTo(40.0f);
    EXPECT_FALSE(high->activeSelf());
    RunTo(4.0f);
    EXPECT_TRUE(high->activeSelf());
    EXPECT_FALSE(gem->activeSelf());
    RunTo(9.0f);
    EXPECT_EQ(scores->coinsSum, 1);
}

TEST_F(PickupTest, AChestPulsesThenOpensOnceAndFades) {
    Load({Start(2.5f), {"Chest", {10.5f, 1.5f}}});
    GameObject* chest = Named("chest");
    auto* pick = chest->Get<ChestPick>();
    // From scale 1.0 it grows for 31 steps before it turns.
    int growing = 0;
    for (float last = chest->localScale().x; growing < 100; ++growing) {
        Steps(1);
        if (chest->localScale().x < last) break;
        last = chest->localScale().x;
    }
    EXPECT_EQ(growing + 2, 31);  // the two settling steps of Load grew it first

    Press("right");
    StepUntil([&] { return pick->playerCollected; }, 300);
    EXPECT_EQ(scores->diamondSum, 1);
    EXPECT_TRUE(chest->Get<WakeUp>()->finishedForever);
    EXPECT_FALSE(chest->Get<SpriteRenderer>()->enabled());
    // Each effect swells or shrinks by 0.02 a step.
    std::vector<float> before;
    for (const auto& effect : pick->picks) before.push_back(effect->localScale().x);
    Steps(1);
    for (size_t i = 0; i < pick->picks.size(); ++i)
        EXPECT_NEAR(std::fabs(pick->picks[i]->localScale().x - before[i]), 0.02f, 1e-5f) << i;
    // 1 / 0.015: below zero on the 67th step.
    StepUntil([&] { return !chest->activeSelf(); }, 100);
    EXPECT_EQ(scores->diamondSum, 1);
    EXPECT_EQ(scores->coinsSum, 0);
}

TEST_F(PickupTest, AFreeLifeIsTakenOnceAndNeverComesBackAfterAWalkAway) {
    Load({Start(2.5f), {"LifePickup", {6.5f, 1.5f}}});
    GameObject* pickup = Named("lifePickup");
    GameObject* effect = Named("lifePicked");
    EXPECT_EQ(life->livesLeft, 1);
    Press("right");
    StepUntil([&] { return !pickup->activeSelf(); }, 200);
    EXPECT_EQ(life->livesLeft, 2);
    EXPECT_TRUE(pickup->Get<WakeUp>()->finishedForever);
    EXPECT_TRUE(effect->activeSelf());
    // Slow for 0.4 s, then fast: about half a second in all.
    const int faded = StepUntil([&] { return !effect->activeSelf(); }, 100);
    EXPECT_NEAR(faded, 46, 3);

    // Far enough to be put to sleep, and back over the spot.
    RunTo(40.0f);
    RunTo(3.0f);
    RunTo(9.0f);
    EXPECT_FALSE(pickup->activeSelf());
    EXPECT_EQ(life->livesLeft, 2);
}

TEST_F(PickupTest, APineappleSwaysUntilTakenThenGivesOneMoreAndIsGoneForGood) {
    Load({Start(2.5f), {"PineapplePickup", {12.5f, 1.5f}}});
    GameObject* pickup = Named("pineapplePickup");
    auto* pick = pickup->Get<AnanasPick>();
    float low = 0.0f, high = 0.0f;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        float a = NormalizeDegrees(pickup->localRotation());
        if (a > 180.0f) a -= 360.0f;
        low = std::min(low, a);
        high = std::max(high, a);
    }
    EXPECT_NEAR(high, 15.0f, 1.5f);
    EXPECT_NEAR(low, -15.0f, 1.5f);

    auto* ananas = playerObject->Get<AnanasController>();
    const int before = ananas->ananasLeft;
    Press("right");
    StepUntil([&] { return pick->picked; }, 200);
    EXPECT_EQ(ananas->ananasLeft, before + 1);
    EXPECT_FALSE(pickup->Get<SpriteRenderer>()->enabled());
    EXPECT_TRUE(pick->pick->activeSelf());
    StepUntil([&] { return !pickup->activeSelf(); }, 100);
    EXPECT_TRUE(pickup->Get<WakeUp>()->finishedForever);
    EXPECT_EQ(ananas->ananasLeft, before + 1);
}

}  // namespace
}  // namespace hop::test
