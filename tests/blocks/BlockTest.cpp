// Breaking, falling and mini blocks in a level built as the game builds it.
#include <gtest/gtest.h>

#include "blocks/BlockBreaking.hpp"
#include "blocks/BlockFalling.hpp"
#include "blocks/BlockLife.hpp"
#include "blocks/BlocksController.hpp"
#include "blocks/MiniBlockColor.hpp"
#include "boosts/AnanasController.hpp"
#include "boosts/ShieldController.hpp"
#include "enemies/EnemyMovement.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "flow/Scores.hpp"
#include "pickups/CoinBrickPick.hpp"
#include "pickups/ShieldPick.hpp"
#include "support/GameLevelFixture.hpp"
#include "world/WakeUp.hpp"

namespace hop::test {
namespace {

// Tests place blocks by hand, load a small room and then advance it in steps of 0.02 s, so 50
// steps make a second. Named also finds objects that are switched off, which lets a test look at
// pieces and pickups before a break releases them.
class BlockTest : public GameLevelFixture {
protected:
    static Place Start(float x) { return {"PlayerStart", {x, 2.25f}}; }
    // Both properties are written even when the defaults are used. The y is the centre of a block
    // one unit high, so y 4.5 spans 4 to 5 and y 1.5 rests on the floor.
    static Place Block(float x, float y, const char* content = "none", int type = 0) {
        MapProperty c;
        c.type = MapProperty::Type::String;
        c.stringValue = content;
        return {"Block", {x, y}, {{"content", c}, {"type", Int(type)}}};
    }
    // The floor's top at y 1; blocks at y 4.5 have their bottom at the floor + 3.
    static std::vector<std::string> Room(int width = 40) {
        // Rows run from top to bottom, so the last string is the floor and the four blank ones
        // above it are the air to jump in.
        return {std::string(width, ' '), std::string(width, ' '), std::string(width, ' '), std::string(width, ' '),
                std::string(width, '#')};
    }
    // Everything a test looks up has to come after this call, since blocks is null until the level
    // is loaded.
    void Load(std::vector<Place> objects, std::vector<std::string> rows = Room()) {
        LoadLevel(rows, std::move(objects));
        Steps(2);
        blocks = BlocksController::Instance.get();
    }
    // A tap jump from where the player stands, until it is back on the floor.
    void HeadHit() {
        // The whole move takes 65 steps, or 1.3 s, whether or not a block is hit. A test that
        // needs the state at the moment of the break has to step to it itself.
        Press("jump");
        Steps(5);
        Release("jump");
        Steps(60);
    }
    // Index p in the result is the object named piece p, so two snapshots can be compared piece by
    // piece.
    std::vector<Vec2> PiecePositions() {
        std::vector<Vec2> out;
        for (int p = 0; p < 4; ++p) out.push_back(Named("piece" + std::to_string(p))->position());
        return out;
    }

    BlocksController* blocks = nullptr;
};

TEST_F(BlockTest, AHeadHitBreaksTheBlockStopsThePlayerAndFliesItsPiecesApart) {
    Load({Start(6.5f), Block(6.5f, 4.5f)});
    GameObject* block = Named("block");
    ASSERT_NE(blocks, nullptr);
    EXPECT_EQ(block->Get<SpriteRenderer>()->sprite, blocks->GetBlockSprite(0));  // forest, type 0
    for (int p = 0; p < 4; ++p) {
        EXPECT_FALSE(Named("piece" + std::to_string(p))->activeSelf());
        EXPECT_EQ(Named("piece" + std::to_string(p))->Get<SpriteRenderer>()->sprite, blocks->GetBreakingBlockSprite(p));
    }

    // HeadHit would run on until the player has landed, and the stopped speed and raised gravity
    // are checked on the very step the block disappears.
    Press("jump");
    Steps(5);
    Release("jump");
    StepUntil([&] { return !block->activeSelf(); }, 60);
    // Stopped as by a ceiling: no speed left, heavy, falling.
    EXPECT_EQ(body->velocity().y, 0.0f);
    EXPECT_EQ(body->gravityScale(), BlockBreaking::PlayerGravityScale);
    EXPECT_TRUE(playerObject->Get<Animator>()->GetBool("falling"));
    EXPECT_FALSE(playerObject->Get<Animator>()->GetBool("jumping"));
    EXPECT_TRUE(Named("blockGroup")->Get<WakeUp>()->finishedForever);
    EXPECT_EQ(blocks->blocksBroken, 1);

    // Ten steps are 0.2 s, so a rise of more than 0.8 means each piece averages over 4 units a
    // second upwards. Only sideways direction is checked, not distance.
    const std::vector<Vec2> from = PiecePositions();
    Steps(10);
    const std::vector<Vec2> to = PiecePositions();
    // Left pieces go left, right ones right, all up; the upper pair higher.
    EXPECT_LT(to[0].x, from[0].x);
    EXPECT_GT(to[1].x, from[1].x);
    EXPECT_LT(to[2].x, from[2].x);
    EXPECT_GT(to[3].x, from[3].x);
    for (size_t p = 0; p < 4; ++p) EXPECT_GT(to[p].y, from[p].y + 0.8f) << p;
    EXPECT_GT(to[2].y - from[2].y, to[0].y - from[0].y);

    // Gone for good: no second break, no second count.
    HeadHit();
    EXPECT_FALSE(block->activeSelf());
    EXPECT_EQ(blocks->blocksBroken, 1);
}

// One row of the life test: the lives set before the hit and those expected once the pickup is
// taken.
struct LifeCase {
    const char* name;
    int livesBefore;
    int livesAfter;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of LifeCase. Without
// it a failure would print the struct as raw bytes.
void PrintTo(const LifeCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds GetParam without bringing in a second Test base beside the one the
// fixture already has.
class LifeBlock : public BlockTest, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(LifeBlock, APlayerBreakReleasesOneLifeCappedAtThree) {
    Load({Start(6.5f), Block(6.5f, 4.5f, "life")});
    life->livesLeft = GetParam().livesBefore;
    GameObject* pickup = Named("lifePickup");
    EXPECT_FALSE(pickup->activeSelf());
    HeadHit();
    EXPECT_TRUE(pickup->activeSelf());
    // With three lives the count cannot show that the pickup was taken, so its switching off is
    // what marks the take in both cases.
    StepUntil([&] { return !pickup->activeSelf(); }, 120);
    // It popped out, came down on the player and was taken.
    EXPECT_EQ(life->livesLeft, GetParam().livesAfter);
    // Two more seconds show that one pickup counts once: 1 becomes 2 and does not go on to 3.
    Steps(100);
    EXPECT_EQ(life->livesLeft, GetParam().livesAfter);
    EXPECT_FALSE(Named("lifePicked")->activeSelf());  // its effect faded
}

// The name becomes the end of the test's name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Lives, LifeBlock,
                         ::testing::Values(LifeCase{"OneBecomesTwo", 1, 2}, LifeCase{"ThreeStaysThree", 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockTest, APineappleBreakWastesTheLifeInside) {
    // At the player's height, so the pineapple flies into it.
    Load({Start(3.5f), Block(9.5f, 1.5f, "life")});
    GameObject* block = Named("block");
    Click("shoot");
    StepUntil([&] { return !block->activeSelf(); }, 60);
    EXPECT_TRUE(block->Get<BlockLife>()->hitted);
    EXPECT_EQ(blocks->blocksBroken, 1);
    EXPECT_TRUE(Named("piece0")->activeSelf());
    // The player runs through the place where the block stood, past x 9.5 to beyond 10, so a
    // released pickup lying there would have been touched.
    Press("right");
    Steps(120);
    EXPECT_GT(playerObject->position().x, 10.0f);
    EXPECT_FALSE(Named("lifePickup")->activeSelf());
    EXPECT_EQ(life->livesLeft, 1);
}

TEST_F(BlockTest, APearlBlockShowsOneLookAndLetsFourGemsFlyToTheCounter) {
    Load({Start(6.5f), Block(6.5f, 4.5f, "gems", 2)});
    auto* scores = playerObject->Get<Scores>();
    EXPECT_EQ(scores->coinsInLevel, 0);  // brick gems are not in the level's count
    // A pearl block shares this one sprite with its four pieces, whereas ordinary pieces each have
    // a sprite of their own by index.
    const Sprite pearl = blocks->GetSedefBlockSprite(0);
    EXPECT_EQ(Named("block")->Get<SpriteRenderer>()->sprite, pearl);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(Named("piece" + std::to_string(p))->Get<SpriteRenderer>()->sprite, pearl);
    HeadHit();
    // The gems share one name, so the second argument picks which of them is meant.
    for (int g = 0; g < 4; ++g) {
        GameObject* gem = Named("brickGem", g);
        EXPECT_FALSE(gem->activeInHierarchy()) << g;  // arrived
        EXPECT_TRUE(gem->Get<WakeUp>()->finishedForever) << g;
    }
    // The sum rises to 4 although the level's own count was 0: the two counters are kept apart.
    EXPECT_EQ(scores->coinsSum, 4);
}

TEST_F(BlockTest, AShieldBlockPopsOutAShieldThePlayerTakes) {
    Load({Start(6.5f), Block(6.5f, 4.5f, "shield")});
    auto* shield = playerObject->Get<ShieldController>();
    EXPECT_EQ(shield->boostState, ShieldController::ShieldState::NONE);
    HeadHit();
    // The shield is still untaken when HeadHit ends, so the wait that follows covers its way down
    // to the player.
    auto* pickup = Named("shieldPickup")->Get<ShieldPick>();
    EXPECT_FALSE(pickup->shieldPicked);
    StepUntil([&] { return pickup->shieldPicked; }, 120);
    EXPECT_EQ(shield->boostState, ShieldController::ShieldState::SHIELD);
    EXPECT_FALSE(pickup->bubbleRenderer->enabled());
    // It jumps, spins and fades, then is gone.
    StepUntil([&] { return !pickup->gameObject().activeSelf(); }, 120);
}

TEST_F(BlockTest, AWalkerOnTheBlockIsKnockedOutWhenItsSupportGoes) {
    // Speed 0 keeps the walker over the middle block, the one the player hits. The final count of
    // 1 shows that the neighbours stay whole.
    Load({Start(6.5f),
          Block(5.5f, 4.5f),
          Block(6.5f, 4.5f),
          Block(7.5f, 4.5f),
          {"Walker", {6.5f, 5.5f}, {{"moveSpeed", Float(0.0)}}}});
    auto* walker = Named("walker")->Get<EnemyMovement>();
    Steps(10);
    // The walker must have survived settling on the block, or its later death would prove nothing
    // about the break.
    ASSERT_FALSE(walker->diedForever);
    HeadHit();
    EXPECT_TRUE(walker->diedForever);
    EXPECT_EQ(blocks->blocksBroken, 1);
}

TEST_F(BlockTest, AFallingBlockCracksUnderTheFeetAndGivesWayAfterThreeQuarters) {
    // In the air, so the player falls with it.
    Load({Start(2.5f), {"FallingBlock", {12.5f, 3.5f}}});
    GameObject* block = Named("block");
    auto* falling = block->Get<BlockFalling>();
    EXPECT_EQ(block->Get<SpriteRenderer>()->sprite, blocks->GetFallingBlockSprite(0));
    // The block's top is at 3.5 + 0.5 = 4, so the feet start right on it.
    PlacePlayer({12.5f, 4.0f});
    StepUntil([&] { return falling->spriteIndex == 1; }, 20);
    EXPECT_TRUE(Named("crumb0")->activeSelf());
    EXPECT_FALSE(Named("crumb1")->activeSelf());
    EXPECT_EQ(block->Get<SpriteRenderer>()->sprite, blocks->GetFallingBlockSprite(1));
    // Counted in steps after the landing one: past 0.25, 0.5 and 0.75 s of standing.
    int since = StepUntil([&] { return falling->spriteIndex == 2; }, 40);
    EXPECT_NEAR(since, 13, 1);
    EXPECT_TRUE(Named("crumb1")->activeSelf());
    // The counts add up from the landing: 0.25 s is 12.5 steps, so 13; 0.5 s is exactly 25 and has
    // to be passed, so 26; 0.75 s is 37.5, so 38. One step either way is allowed.
    since += StepUntil([&] { return falling->spriteIndex == 3; }, 40);
    EXPECT_NEAR(since, 26, 1);
    EXPECT_TRUE(Named("crumb2")->activeSelf());
    since += StepUntil([&] { return !block->activeSelf(); }, 40);
    EXPECT_NEAR(since, 38, 1);
    const float y = playerObject->position().y;
    Steps(15);
    EXPECT_LT(playerObject->position().y, y - 0.5f);  // it fell with the block
    EXPECT_TRUE(Named("piece2")->activeSelf());
    EXPECT_TRUE(Named("piece3")->activeSelf());
    // Giving way drops only pieces 2 and 3, while a pineapple hit releases all four.
    EXPECT_FALSE(Named("piece0")->activeSelf());
    EXPECT_FALSE(Named("piece1")->activeSelf());
    EXPECT_NEAR(Named("piece2")->position().x, 12.25f, 1e-3f);  // straight down
    // Giving way leaves the group unfinished, unlike a head hit on a breaking block or a pineapple
    // hit on this one.
    EXPECT_FALSE(Named("fallingBlockGroup")->Get<WakeUp>()->finishedForever);
    EXPECT_EQ(blocks->blocksBroken, 1);
}

TEST_F(BlockTest, APineappleBurstsAFallingBlockIntoAllFourPieces) {
    Load({Start(3.5f), {"FallingBlock", {9.5f, 1.5f}}});
    GameObject* block = Named("block");
    Click("shoot");
    StepUntil([&] { return !block->activeSelf(); }, 60);
    EXPECT_TRUE(block->Get<BlockFalling>()->hitted);
    for (int p = 0; p < 4; ++p) EXPECT_TRUE(Named("piece" + std::to_string(p))->activeSelf()) << p;
    EXPECT_FALSE(Named("crumb0")->activeSelf());
    EXPECT_TRUE(Named("fallingBlockGroup")->Get<WakeUp>()->finishedForever);
}

TEST_F(BlockTest, TheStandingTimeIsNeverReset) {
    Load({Start(2.5f), {"FallingBlock", {12.5f, 3.5f}}});
    auto* falling = Named("block")->Get<BlockFalling>();
    PlacePlayer({12.5f, 4.0f});
    StepUntil([&] { return falling->spriteIndex == 1; }, 20);
    Steps(9);  // 0.2 s of standing
    PlacePlayer({4.5f, 1.0f});
    Steps(30);
    // After 0.6 s away the total is still about 0.2: it neither ran on to 0.8 nor went back to 0.
    // The tolerance is just over one step.
    EXPECT_NEAR(falling->timeOnBrick, 0.2f, 0.021f);
    PlacePlayer({12.5f, 4.0f});
    // Stage 2 as soon as the total passes 0.25 s, not 0.25 s after the return.
    EXPECT_LE(StepUntil([&] { return falling->spriteIndex == 2; }, 40), 6);
}

TEST_F(BlockTest, AMiniBlockSpinsUntilItTouchesThenFadesOutByFourAndAHalfSeconds) {
    // The property is filled in field by field, so a lambda called on the spot builds it inside
    // the list.
    Load({Start(2.5f), {"MiniBlock", {12.5f, 3.5f}, {{"isLeft", [] {
                                                          MapProperty b;
                                                          b.type = MapProperty::Type::Bool;
                                                          b.boolValue = true;
                                                          return b;
                                                      }()}}}});
    GameObject* mini = Named("miniBlock");
    auto* color = mini->Get<MiniBlockColor>();
    const float r0 = mini->localRotation();
    Steps(5);
    // One full turn a second gives 7.2 degrees a step, so five steps turn it by 36.
    EXPECT_NEAR(mini->localRotation() - r0, 5 * 360.0f * 0.02f, 0.01f);  // counter-clockwise
    StepUntil([&] { return color->hittedGround; }, 100);
    const float resting = mini->localRotation();
    Steps(20);
    EXPECT_EQ(mini->localRotation(), resting);
    // Fully visible until 3.5 s after its set-up, gone from about 4.5 s.
    while (Time::Now() - color->timeOfStart < 3.48) Steps(1);
    // The waits go by the block's own start time, because the steps spent until it touched the
    // ground are not fixed. This one stops just short of 3.5 s.
    EXPECT_EQ(mini->Get<SpriteRenderer>()->color.a, 1.0f);
    EXPECT_TRUE(mini->activeSelf());
    while (Time::Now() - color->timeOfStart < 4.4) Steps(1);
    EXPECT_TRUE(mini->activeSelf());
    // About nine tenths of the one-second fade have passed at 4.4 s, leaving an alpha near 0.1.
    EXPECT_LT(mini->Get<SpriteRenderer>()->color.a, 0.15f);
    // Another 0.2 s leads to about 4.6 s, past the end of the fade.
    Steps(10);
    EXPECT_FALSE(mini->activeSelf());
}

}  // namespace
}  // namespace hop::test
