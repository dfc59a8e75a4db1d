// The two bugs in a level built as the game builds it: how each meets an
// edge, the one-stomp death, the fade, and the knock-out.
#include <gtest/gtest.h>

#include "core/Layers.hpp"
#include "enemies/BlueBugMovement.hpp"
#include "enemies/BugBody.hpp"
#include "enemies/RedBugMovement.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "player/playerJump.hpp"
#include "support/GameLevelFixture.hpp"
#include "world/WakeUp.hpp"

namespace hop::test {
namespace {

class BugTest : public GameLevelFixture {
protected:
    static Place Start(float x, float feet = 1.0f) { return {"PlayerStart", {x, feet + 1.25f}}; }

    void Load(const std::vector<std::string>& rows, std::vector<Place> objects, const char* name) {
        LoadLevel(rows, std::move(objects));
        bugObject = Named(name);
        ASSERT_NE(bugObject, nullptr);
        bug = bugObject->Get<BugMovement>();
        rb = bugObject->Get<Rigidbody>();
        Steps(2);
    }

    GameObject* bugObject = nullptr;
    BugMovement* bug = nullptr;
    Rigidbody* rb = nullptr;
};

struct EdgeCase {
    const char* kind;
    const char* name;
    bool walksOff;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.kind; }

class BugEdgeTest : public BugTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(BugEdgeTest, TheBlueBugTurnsAtAnEdgeWhereTheRedOneWalksOff) {
    const EdgeCase& c = GetParam();
    // A ledge from x 4 to 10, one unit over the ground; the player waits far
    // off to the right, near enough to keep the bug awake.
    Load({"                    ",  //
          "    ######          ",  //
          "####################"},
         {Start(18.5f), {c.kind, {7.5f, 2.5f}}}, c.name);
    EXPECT_FALSE(bug->moveRight);
    EXPECT_LT(bugObject->localScale().x, 0.0f);  // faces its way: mirrored once, to the left
    EXPECT_FLOAT_EQ(rb->velocity().x, -3.0f);
    float lowest = 100.0f, leftmost = 100.0f;
    bool turned = false;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        lowest = std::min(lowest, bugObject->position().y);
        leftmost = std::min(leftmost, bugObject->position().x);
        turned = turned || bug->moveRight;
    }
    EXPECT_FALSE(bug->EnemyDied());
    if (c.walksOff) {
        EXPECT_FALSE(turned);
        EXPECT_NEAR(bugObject->position().y, 1.0f + BugBody::HalfHeight, 0.05f);  // down on the ground
        EXPECT_LT(leftmost, 3.0f);
    } else {
        EXPECT_TRUE(turned);
        EXPECT_NEAR(lowest, 2.0f + BugBody::HalfHeight, 0.05f);  // never left the ledge
        EXPECT_GT(leftmost, 4.0f);
        EXPECT_LT(leftmost, 4.5f);  // it went to the edge, not short of it
        EXPECT_FLOAT_EQ(std::fabs(rb->velocity().x), 3.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Bugs, BugEdgeTest,
                         ::testing::Values(EdgeCase{"BlueBug", "blueBug", false}, EdgeCase{"RedBug", "redBug", true}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(BugTest, OneStompKillsItAndItFadesOutAfterItsPause) {
    Load({"              ",  //
          "              ",  //
          "              ",  //
          "##############"},
         {Start(12.5f), {"BlueBug", {6.5f, 1.5f}, {{"moveSpeed", Float(0.0)}}}}, "blueBug");
    PlacePlayer({bugObject->position().x, 3.0f});
    StepUntil([&] { return bug->EnemyDied(); }, 60);
    EXPECT_EQ(body->velocity().y, playerJump::VelocityOnJump);  // the fixed stomp bounce
    EXPECT_EQ(life->livesLeft, 1);
    EXPECT_TRUE(bugObject->Get<WakeUp>()->finishedForever);
    EXPECT_TRUE(bugObject->Get<Animator>()->GetBool("die"));
    // Out of the player's and the enemies' way, bug and both triggers.
    EXPECT_EQ(bugObject->layer(), Layers::Blocks);
    EXPECT_EQ(bug->bugDie->layer(), Layers::Blocks);
    EXPECT_EQ(bug->playerDie->layer(), Layers::Blocks);
    EXPECT_EQ(rb->velocity().x, 0.0f);

    // Fully visible for its 3 s, then gone after a one-second fade: 200
    // steps from the stomp in all.
    auto* sprite = bugObject->Get<SpriteRenderer>();
    Steps(148);
    EXPECT_EQ(sprite->color.a, 1.0f);
    const int gone = 148 + StepUntil([&] { return !bugObject->activeSelf(); }, 100);
    EXPECT_NEAR(gone, 200, 3);
    EXPECT_LT(sprite->color.a, 0.1f);
}

TEST_F(BugTest, WalkingIntoItCostsALifeButNotOnceItIsDead) {
    Load({"              ",  //
          "              ",  //
          "##############"},
         {Start(3.5f), {"RedBug", {9.5f, 1.5f}, {{"moveSpeed", Float(0.0)}}}}, "redBug");
    life->SetNumberOfLives(3);
    Press("right");
    StepUntil([&] { return life->livesLeft < 3; }, 200);
    Release("right");
    EXPECT_EQ(life->livesLeft, 2);
    EXPECT_FALSE(bug->EnemyDied());
    // Dead, it is harmless: the player walks through it once the blink is over.
    bug->Die();
    PlacePlayer({bugObject->position().x - 2.0f, 1.0f});
    Steps(110);
    Press("right");
    Steps(40);
    Release("right");
    EXPECT_GT(playerObject->position().x, bugObject->position().x);
    EXPECT_EQ(life->livesLeft, 2);
}

TEST_F(BugTest, ABlueBugIsKnockedOutWhenItsBlockGoesHoweverFarThePlayerIs) {
    Load({"                        ",  //
          "###BBB##################"},
         {Start(18.5f), {"BlueBug", {4.5f, 1.5f}, {{"moveSpeed", Float(0.0)}}}}, "blueBug");
    // Beyond the walker's 10 units, near enough to keep it awake.
    ASSERT_GT(playerObject->position().x - bugObject->position().x, 13.0f);
    Steps(4);
    ASSERT_FALSE(bug->EnemyDied());
    Named("Blocks")->SetActive(false);
    Steps(2);
    EXPECT_TRUE(bug->EnemyDied());
    EXPECT_LT(bugObject->localScale().y, 0.0f);
    EXPECT_TRUE(bugObject->Get<WakeUp>()->finishedForever);
    EXPECT_EQ(bugObject->layer(), Layers::Enemy);  // no layer change for a knock-out
    Steps(1);
    EXPECT_GT(rb->velocity().y, 0.0f);  // the hop
}

TEST_F(BugTest, ARedBugFallingFastHoldsItsTurnAtAWallUntilItLands) {
    Load({"#             ",  //
          "#             ",  //
          "#             ",  //
          "#             ",  //
          "##############"},
         {Start(12.5f), {"RedBug", {6.5f, 1.5f}}}, "redBug");
    bugObject->SetPosition({1.55f, 3.5f});
    rb->SetVelocity({-3.0f, -2.0f});
    auto* red = static_cast<RedBugMovement*>(bug);
    int airborne = 0;
    bool queued = false;
    while (rb->velocity().y < -1.5f || bugObject->position().y > 1.0f + BugBody::HalfHeight + 0.05f) {
        Steps(1);
        EXPECT_FALSE(bug->moveRight) << "turned in the air at y " << bugObject->position().y;
        queued = queued || red->flipQueued;
        if (++airborne > 200) break;
    }
    EXPECT_TRUE(queued);
    Steps(4);
    EXPECT_TRUE(bug->moveRight);
    EXPECT_FALSE(red->flipQueued);
}

TEST_F(BugTest, APlayerWhoIsNotActiveCanNeitherStompNorBeHurt) {
    Load({"              ",  //
          "              ",  //
          "              ",  //
          "##############"},
         {Start(12.5f), {"BlueBug", {6.5f, 1.5f}, {{"moveSpeed", Float(0.0)}}}}, "blueBug");
    life->SetNumberOfLives(3);
    life->Deactivate();
    PlacePlayer({bugObject->position().x, 3.0f});
    Steps(40);
    EXPECT_FALSE(bug->EnemyDied());
    EXPECT_NE(body->velocity().y, playerJump::VelocityOnJump);
    // Into its body from the side.
    PlacePlayer({bugObject->position().x - 0.6f, 1.0f});
    Steps(10);
    EXPECT_FALSE(bug->EnemyDied());
    EXPECT_EQ(life->livesLeft, 3);
}

}  // namespace
}  // namespace hop::test
