// Pineapple shooting in a level built as the game builds it: the pool, the
// flight, the hit and the way back, and the taps that must do nothing.
#include <gtest/gtest.h>

#include "boosts/AnanasController.hpp"
#include "boosts/Bullet.hpp"
#include "boosts/BulletManager.hpp"
#include "core/Layers.hpp"
#include "core/PlayerInfo.hpp"
#include "enemies/EnemyMovement.hpp"
#include "enemies/Jez.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/ui/UiText.hpp"
#include "game/PlayerAssembly.hpp"
#include "support/GameLevelFixture.hpp"

namespace hop::test {
namespace {

class PineappleTest : public GameLevelFixture {
protected:
    static Place Start(float x) { return {"PlayerStart", {x, 2.25f}}; }

    // The pointers cached here belong to the player of this level, so a test has to call Load
    // before using them or the counter.
    void Load(std::vector<Place> objects, const std::vector<std::string>& rows = Flat()) {
        LoadLevel(rows, std::move(objects));
        Steps(2);
        ananas = playerObject->Get<AnanasController>();
        bullets = playerObject->Get<BulletManager>();
    }
    // Rows run from top to bottom: the last one is the ground, with two rows of open air for the
    // flight above it.
    static std::vector<std::string> Flat() {
        return {"                                        ",  //
                "                                        ",  //
                "########################################"};
    }
    // The pooled pineapples in flight or fading.
    std::vector<GameObject*> Thrown() {
        std::vector<GameObject*> out;
        // A pineapple back in the pool is inactive but still in the scene. A pointer taken from
        // this list therefore stays usable after the return, though a new call no longer finds it.
        for (const auto& o : engine->scene().objects())
            if (o->CompareTag(Bullet::Tag) && o->activeSelf()) out.push_back(o.get());
        return out;
    }
    const std::string& Counter() { return ananas->ananasLeftText->text(); }

    AnanasController* ananas = nullptr;
    BulletManager* bullets = nullptr;
};

TEST_F(PineappleTest, OneFromThePoolStunsAWalkerAndComesBackAfterItsFade) {
    // Speed 0 keeps the walker at x 9.5, six units ahead of the player, so the hit doesn't depend
    // on its patrol.
    Load({Start(3.5f), {"Walker", {9.5f, 1.5f}, {{"moveSpeed", Float(0.0)}}}});
    auto* walker = Named("walker")->Get<EnemyMovement>();
    ASSERT_EQ(bullets->PoolCount(), PlayerAssembly::BulletPoolSize);
    EXPECT_EQ(Counter(), "03");

    Click("shoot");
    EXPECT_EQ(bullets->PoolCount(), PlayerAssembly::BulletPoolSize - 1);
    EXPECT_EQ(ananas->ananasLeft, 2);
    EXPECT_EQ(Counter(), "02");
    ASSERT_EQ(Thrown().size(), 1u);
    GameObject* pineapple = Thrown()[0];
    EXPECT_FLOAT_EQ(pineapple->Get<Rigidbody>()->velocity().x, PlayerAssembly::BulletSpeed);

    StepUntil([&] { return walker->died; }, 60);
    auto* bullet = pineapple->Get<Bullet>();
    EXPECT_TRUE(bullet->finished);
    EXPECT_FALSE(walker->diedForever);  // one pineapple stuns
    EXPECT_EQ(life->livesLeft, 1);
    // The hit turns the pineapple from a trigger on the bullet layer into a solid body among the
    // blocks, which lets it come to rest on the ground.
    EXPECT_EQ(pineapple->layer(), Layers::Blocks);
    EXPECT_FALSE(pineapple->Get<CircleCollider>()->isTrigger());
    EXPECT_NEAR(pineapple->Get<Rigidbody>()->velocity().x, -PlayerAssembly::BulletSpeed / 3.0f, 0.3f);

    // Lies for 2 s, fades for 2 s, then it is back, reset, and nothing else.
    Steps(150);
    // 150 steps of 0.02 s are 3 s: the 2 s of lying and half of the fade, so it must still be
    // there. The second left is about 50 steps.
    EXPECT_TRUE(pineapple->activeSelf());
    const int back = StepUntil([&] { return !pineapple->activeSelf(); }, 200);
    EXPECT_NEAR(back, 50, 10);
    EXPECT_EQ(bullets->PoolCount(), PlayerAssembly::BulletPoolSize);
    // Layer and trigger must be back as they were before the shot, or the next throw from the pool
    // would start as a solid block.
    EXPECT_EQ(pineapple->layer(), Layers::Bullet);
    EXPECT_TRUE(pineapple->Get<CircleCollider>()->isTrigger());
    EXPECT_FALSE(walker->diedForever);
}

TEST_F(PineappleTest, AHedgehogHitDiesAndFallsThroughTheGround) {
    Load({Start(3.5f), {"Hedgehog", {9.5f, 1.5f}, {{"moveSpeed", Float(0.0)}}}});
    GameObject* hedgehog = Named("hedgehog");
    Click("shoot");
    StepUntil([&] { return hedgehog->Get<Jez>()->died; }, 60);
    // The height is taken at the moment of death; a hedgehog still resting on the ground would
    // keep it through the 20 steps.
    const float y = hedgehog->position().y;
    Steps(20);
    EXPECT_LT(hedgehog->position().y, y - 1.0f);  // no longer held by the ground
    StepUntil([&] { return !hedgehog->activeSelf(); }, 120);
}

TEST_F(PineappleTest, OneThatTouchesNothingComesBackTwentyUnitsOut) {
    Load({Start(3.5f)});
    Click("shoot");
    GameObject* pineapple = Thrown()[0];
    StepUntil([&] { return !pineapple->activeSelf(); }, 200);
    // The distance is measured from the player, not from the point of the throw. The return comes
    // on the first step beyond the limit, so the overshoot must stay under half a unit.
    EXPECT_GT(pineapple->position().x - playerObject->position().x, Bullet::MaxPlayerDistance);
    EXPECT_LT(pineapple->position().x - playerObject->position().x, Bullet::MaxPlayerDistance + 0.5f);
    EXPECT_EQ(bullets->PoolCount(), PlayerAssembly::BulletPoolSize);
}

TEST_F(PineappleTest, AWallSendsItBackAtAThirdOfItsSpeed) {
    Load({Start(3.5f)}, {"         #      ",  //
                         "         #      ",  //
                         "################"});
    Click("shoot");
    GameObject* pineapple = Thrown()[0];
    StepUntil([&] { return pineapple->Get<Bullet>()->finished; }, 60);
    EXPECT_NEAR(pineapple->Get<Rigidbody>()->velocity().x, -PlayerAssembly::BulletSpeed / 3.0f, 0.3f);
    // The wall fills column 9, its near face at x 9, so a smaller x shows that the pineapple
    // turned back there and didn't pass through.
    EXPECT_LT(pineapple->position().x, 9.0f);
}

struct RefusedCase {
    const char* name;
    int ananasLeft;
    int thrownBefore;  // taps that empty the pool first
    bool playerActive;
};

// GoogleTest finds this overload by the argument's type and prints the name in its messages
// instead of the struct's raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// PineappleTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class RefusedShotTest : public PineappleTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedShotTest, TheShootButtonDoesNothing) {
    const RefusedCase& c = GetParam();
    // A wall close by keeps every thrown one lying in front of the player.
    Load({Start(3.5f)}, {"      #         ",  //
                         "      #         ",  //
                         "################"});
    ananas->ananasLeft = c.ananasLeft;
    // The taps are one step apart, far quicker than the four seconds a pineapple takes to come
    // back, so the pool doesn't refill while it is being emptied.
    for (int i = 0; i < c.thrownBefore; ++i) {
        Click("shoot");
        Steps(1);
    }
    if (!c.playerActive) life->Deactivate();
    // Count, pool and thrown pineapples are read after the set-up, so the comparison covers the
    // last tap alone.
    const int count = ananas->ananasLeft;
    const int pooled = bullets->PoolCount();
    const size_t thrown = Thrown().size();
    Click("shoot");
    EXPECT_EQ(ananas->ananasLeft, count);
    EXPECT_EQ(bullets->PoolCount(), pooled);
    EXPECT_EQ(Thrown().size(), thrown);
}

// One reason to refuse at a time: the empty pool gets 20 pineapples so that the count isn't what
// stops the shot, and the inactive player has both pineapples and a full pool.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedShotTest,
                         ::testing::Values(RefusedCase{"noPineapples", 0, 0, true},
                                           RefusedCase{"poolEmpty", 20, PlayerAssembly::BulletPoolSize, true},
                                           RefusedCase{"playerInactive", 3, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PineappleTest, TheCounterShowsTwoDigitsThroughPickupAndBoost) {
    Load({Start(3.5f)});
    EXPECT_EQ(Counter(), "03");
    ananas->AddAnanas();
    EXPECT_EQ(Counter(), "04");
    const int stock = PlayerInfo::Instance->boostAnanas;
    ASSERT_GT(stock, 0);
    Click("boost-ananas");
    // The boost adds 50 to the 4 shown before it.
    EXPECT_EQ(Counter(), "54");
    EXPECT_EQ(PlayerInfo::Instance->boostAnanas, stock - 1);
    // Bought ones survive a reset in the same level.
    ananas->Begin();
    // The whole count stays, 3 at the start + 1 picked up + 50 bought, and doesn't fall back to 3.
    EXPECT_EQ(ananas->ananasLeft, 54);
}

}  // namespace
}  // namespace hop::test
