// Falling stones: when they drop, where they land, and that they always hurt.
#include <gtest/gtest.h>

#include "core/SoundManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "hazards/StoneFalling.hpp"
#include "support/GameLevelFixture.hpp"

namespace hop::test {
namespace {

using StoneState = StoneFalling::StoneState;

class FallingStoneTest : public GameLevelFixture {
protected:
    static constexpr float StoneX = 10.5f, StoneY = 4.5f;

    void Load(float startX, const std::vector<std::string>& rows = Flat()) {
        LoadLevel(rows, {{"PlayerStart", {startX, 2.25f}},
                         {"FallingStone", {StoneX, StoneY}, {{"playerOffset", Float(3.0)}}}});
        stone = Named("stone");
        ASSERT_NE(stone, nullptr);
        falling = stone->Get<StoneFalling>();
        rb = stone->Get<Rigidbody>();
    }
    static std::vector<std::string> Flat() {
        return {"                    ",  //
                "                    ",  //
                "####################"};
    }

    GameObject* stone = nullptr;
    StoneFalling* falling = nullptr;
    Rigidbody* rb = nullptr;
};

struct DropCase {
    const char* name;
    float playerX;  // the player's x, the stone being at 10.5
    bool drops;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class StoneDropTest : public FallingStoneTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(StoneDropTest, DropsOnlyWhenThePlayerIsWithinItsOffsetOrToItsRight) {
    Load(1.5f);
    Steps(2);
    ASSERT_EQ(falling->state, StoneState::UP);
    PlacePlayer({GetParam().playerX, 1.0f});
    Steps(40);
    if (!GetParam().drops) {
        EXPECT_EQ(falling->state, StoneState::UP);
        EXPECT_FLOAT_EQ(stone->position().y, StoneY);
        EXPECT_EQ(life->livesLeft, 1);
        return;
    }
    // Down on the ground (top at y 1), held there and no longer falling.
    StepUntil([&] { return falling->state == StoneState::DOWN; }, 100);
    EXPECT_TRUE(SoundManager::Instance->StoneFalling->IsPlaying());
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_NEAR(stone->position().y, 1.45f, 0.05f);
    EXPECT_FLOAT_EQ(rb->velocity().y, 0.0f);
    Steps(50);
    EXPECT_NEAR(stone->position().y, 1.45f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Offsets, StoneDropTest,
                         ::testing::Values(DropCase{"FarLeft", 7.0f, false},     // 3.5 to its left
                                           DropCase{"JustWithin", 7.6f, true},   // 2.9 to its left
                                           DropCase{"RightOfIt", 14.5f, true}),  // anywhere to its right
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FallingStoneTest, APlayerStartingToItsRightSetsItOffOnTheFirstFrame) {
    Load(16.5f);
    Steps(1);
    EXPECT_EQ(falling->state, StoneState::FALLING);
    EXPECT_FLOAT_EQ(rb->gravityScale(), 2.0f);
}

TEST_F(FallingStoneTest, HurtsFallingOnThePlayerAndAgainLyingOnTheGround) {
    Load(1.5f);
    Steps(2);
    life->SetNumberOfLives(3);
    PlacePlayer({StoneX, 1.0f});
    StepUntil([&] { return life->livesLeft < 3; }, 60);
    EXPECT_EQ(falling->state, StoneState::FALLING);  // hit on its way down
    EXPECT_EQ(life->hitsTaken.Of(StoneFalling::Cause), 1);
    // Out of the way, let the blink end, then walk into the landed stone.
    PlacePlayer({6.5f, 1.0f});
    StepUntil([&] { return falling->state == StoneState::DOWN; }, 100);
    Steps(120);
    ASSERT_EQ(life->livesLeft, 2);
    Press("right");
    StepUntil([&] { return life->livesLeft < 2; }, 100);
    EXPECT_EQ(life->hitsTaken.Of(StoneFalling::Cause), 2);
    EXPECT_EQ(falling->state, StoneState::DOWN);
}

TEST_F(FallingStoneTest, ABlockUnderItHoldsItUpButIsNoLanding) {
    Load(1.5f, {"                    ",  //
                "          B         ",  //
                "####################"});
    Steps(2);
    PlacePlayer({9.5f, 1.0f});
    Steps(100);
    // Resting on the block's top (y 2), still falling as far as it knows.
    EXPECT_NEAR(stone->position().y, 2.45f, 0.05f);
    EXPECT_EQ(falling->state, StoneState::FALLING);
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_FALSE(SoundManager::Instance->StoneFalling->IsPlaying());
}

}  // namespace
}  // namespace hop::test
