// The rules of who may hurt a boss and how, shown on bosses standing still
// outside any arena: pineapples on the body, the blue dragon's nails, the
// flying dragon's side, the launcher's wall test and the arena pineapple.
#include <gtest/gtest.h>

#include "boosts/AnanasController.hpp"
#include "boosts/ShieldController.hpp"
#include "bosses/AnanasBoss.hpp"
#include "bosses/BossBaseMovement.hpp"
#include "bosses/BossGorillaMovement.hpp"
#include "bosses/BossNailsMovement.hpp"
#include "core/Layers.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "projectiles/DragonManager.hpp"
#include "support/GameLevelFixture.hpp"

namespace hop::test {
namespace {

class BossRulesTest : public GameLevelFixture {
protected:
    static constexpr float Floor = 1.0f;

    // A boss that does not move (moveSpeed 0) at x 20 on a long floor.
    void LoadStill(const char* kind, float y, MapProperties props = {}, std::vector<std::string> rows = {}) {
        props["moveSpeed"] = Float(0.0);
        if (rows.empty()) rows = {std::string(50, '#')};
        LoadLevel(rows, {{"PlayerStart", {5.5f, Floor + 1.25f}}, {kind, {20.0f, y}, props}});
        body_ = Named("body");
        boss = body_->Get<BossBaseMovement>();
        life->SetNumberOfLives(3);
        Steps(2);
    }
    // Throws one pineapple level from the player's hand with its feet at
    // `feet`, towards the boss, and waits for it to end.
    void ShootFrom(Vec2 feet) {
        PlacePlayer(feet);
        const bool right = body_->position().x > feet.x;
        Press(right ? "right" : "left");
        Steps(1);
        Release(right ? "right" : "left");
        PlacePlayer(feet);
        playerObject->Get<AnanasController>()->ananasLeft = 3;
        Click("shoot");
        Steps(30);
    }
    // Puts the player's feet at y (its box then spans y .. y + 1.5) over x,
    // moving up or down.
    void Touch(float x, float feetY, float vy) {
        PlacePlayer({x, feetY});
        // The player moves up only inside a jump.
        if (vy > 0.0f) playerObject->Get<Animator>()->SetBool("jumping", true);
        body->SetVelocity({0.0f, vy});
    }

    GameObject* body_ = nullptr;
    BossBaseMovement* boss = nullptr;
};

TEST_F(BossRulesTest, APineappleOnTheBodyHurtsOnlyTheRedDragonAndTheGorilla) {
    struct Case {
        const char* kind;
        float y;
        bool counts;
    };
    for (const Case c : {Case{"RedDragon", 1.5f, true}, Case{"Gorilla", 1.5f, true}, Case{"BlueDragon", 1.5f, false},
                         Case{"FlyingDragon", 3.0f, false}, Case{"Golem", 1.5f, false}}) {
        SCOPED_TRACE(c.kind);
        LoadStill(c.kind, c.y);
        // Level with the middle of the body trigger, from the side.
        const float bodyY = Named("bodyTrigger")->position().y;
        ShootFrom({body_->position().x + 5.0f, bodyY - 0.85f});
        EXPECT_EQ(boss->toHit, c.counts ? 4 : 5);
    }
}

TEST_F(BossRulesTest, TheFlyingDragonCountsAHitOnlyWhileItFliesTowardsThePlayer) {
    // It sets off to the right; its belly is the weak spot.
    for (const bool fromTheRight : {false, true}) {
        SCOPED_TRACE(fromTheRight);
        LoadStill("FlyingDragon", 3.0f);
        ASSERT_TRUE(boss->movingRight);
        const Vec2 belly = Named("weakSpot")->position();
        ShootFrom({belly.x + (fromTheRight ? 5.0f : -5.0f), belly.y - 0.85f});
        EXPECT_EQ(boss->toHit, fromTheRight ? 4 : 5);
        EXPECT_EQ(life->livesLeft, 3);
    }
}

TEST_F(BossRulesTest, TouchingTheWeakSpotOfTheGolemOrTheFlyingDragonCostsALife) {
    for (const auto& [kind, y] : {std::pair{"Golem", 1.5f}, std::pair{"FlyingDragon", 3.0f}}) {
        SCOPED_TRACE(kind);
        LoadStill(kind, y);
        // Standing in it (under the flying dragon's belly, against the
        // golem's low band), clear of the body trigger.
        PlacePlayer({Named("weakSpot")->position().x, Floor});
        Steps(3);
        EXPECT_EQ(life->livesLeft, 2);
        EXPECT_EQ(boss->toHit, 5);
    }
}

TEST_F(BossRulesTest, AStompCountsOnlyOnARunningBossAndOnlyWhenFalling) {
    LoadStill("RedDragon", 1.5f);
    const Vec2 spot = Named("weakSpot")->position();
    // Rising through the weak spot: neither hurt nor bouncing, no hit.
    Touch(spot.x, spot.y - 0.1f, 3.0f);
    Steps(2);
    EXPECT_EQ(boss->toHit, 5);
    EXPECT_EQ(life->livesLeft, 3);
    PlacePlayer({40.0f, Floor});
    Steps(3);
    // Standing (idle), a fall onto it does nothing either.
    boss->state = BossBaseMovement::BossState::IDLE;
    Touch(spot.x, spot.y + 0.2f, -3.0f);
    Steps(2);
    EXPECT_EQ(boss->toHit, 5);
    PlacePlayer({40.0f, Floor});
    Steps(3);
    boss->state = BossBaseMovement::BossState::RUNNING;
    Touch(spot.x, spot.y + 0.2f, -3.0f);
    Steps(2);
    EXPECT_EQ(boss->toHit, 4);
    EXPECT_GT(body->velocity().y, 10.0f) << "the stomp bounce";
}

TEST_F(BossRulesTest, TheBlueDragonsNailsHurtUnlessFullyInAndFallenOnto) {
    // A slow nail move (60 x 2 steps) leaves time to meet them moving.
    LoadStill("BlueDragon", 1.5f, {{"nailsMovingTime", Float(2.0)}});
    GameObject* nailsObject = Named("nails");
    auto* nails = nailsObject->Get<BossNailsMovement>();
    auto wait = [&](BossNailsMovement::NailState s) { StepUntil([&] { return nails->state == s; }, 1000); };
    auto away = [&] {
        PlacePlayer({40.0f, Floor});
        Steps(3);
    };
    const float x = nailsObject->position().x;

    // Moving in: a fall onto them costs a life.
    wait(BossNailsMovement::NailState::movingUp);
    wait(BossNailsMovement::NailState::movingDown);
    Steps(10);
    Touch(x, nailsObject->position().y + 0.2f, -3.0f);
    Steps(2);
    EXPECT_EQ(life->livesLeft, 2);
    EXPECT_EQ(boss->toHit, 5);
    away();
    StepUntil([&] { return life->IsActive() && !playerObject->Get<ShieldController>()->IsBoostActive(); });

    // Fully in: rising into them costs a life, falling onto them bounces and hits.
    wait(BossNailsMovement::NailState::stayingDown);
    Touch(x, nailsObject->position().y - 0.2f, 3.0f);
    Steps(2);
    EXPECT_EQ(life->livesLeft, 1);
    EXPECT_EQ(boss->toHit, 5);
    away();
    StepUntil([&] { return !playerObject->Get<ShieldController>()->IsBoostActive(); });
    wait(BossNailsMovement::NailState::stayingDown);
    Touch(x, nailsObject->position().y + 0.2f, -3.0f);
    Steps(2);
    EXPECT_EQ(boss->toHit, 4);
    EXPECT_GT(body->velocity().y, 10.0f) << "the stomp bounce";
    EXPECT_FALSE(boss->Unstoppable) << "the blue dragon never blinks";
    away();

    // A pineapple from behind counts only on the retracted nails.
    wait(BossNailsMovement::NailState::stayingUp);
    ShootFrom({x + 6.0f, nailsObject->position().y - 0.85f});
    EXPECT_EQ(boss->toHit, 4);
    wait(BossNailsMovement::NailState::stayingDown);
    ShootFrom({x + 6.0f, nailsObject->position().y - 0.85f});
    EXPECT_EQ(boss->toHit, 3);
}

TEST_F(BossRulesTest, TheNailsGoWithTheBlueDragonsDeathAndADeadBossIgnoresThem) {
    LoadStill("BlueDragon", 1.5f);
    GameObject* nailsObject = Named("nails");
    for (int i = 0; i < 5; ++i) boss->HitBoss();
    EXPECT_TRUE(boss->died);
    EXPECT_EQ(boss->toHit, 0);
    EXPECT_FALSE(nailsObject->activeSelf());
    boss->HitBoss();
    EXPECT_EQ(boss->toHit, 0);
}

TEST_F(BossRulesTest, OneOwnerEndingNeverSwitchesContactsOnDuringAnother) {
    LoadStill("RedDragon", 1.5f);
    auto* shield = playerObject->Get<ShieldController>();
    auto contacts = [] { return Physics::GetLayerCollision(Layers::Player, Layers::Enemy); };
    // The player's blink (2 s) ends inside the boss's (2.1 s and more).
    shield->BecomeUnstoppable(false);
    Steps(25);
    boss->HitBoss();
    StepUntil([&] { return !shield->IsBoostActive(); });
    EXPECT_TRUE(boss->Unstoppable);
    EXPECT_FALSE(contacts());
    StepUntil([&] { return !boss->Unstoppable; });
    EXPECT_TRUE(contacts());
    // The boss's blink ends inside a shield.
    boss->HitBoss();
    shield->StartShieldBoost(15.0f);
    StepUntil([&] { return !boss->Unstoppable; });
    EXPECT_FALSE(contacts());
    shield->EndBoost();
    EXPECT_TRUE(contacts());
    // A dying boss holds them off until it has faded out.
    for (int i = 0; i < 5; ++i) {
        StepUntil([&] { return !boss->Unstoppable; });
        boss->HitBoss();
    }
    ASSERT_TRUE(boss->died);
    shield->BecomeUnstoppable(false);
    StepUntil([&] { return !shield->IsBoostActive(); });
    EXPECT_FALSE(contacts());
    StepUntil([&] { return !Named("redDragon")->activeSelf(); }, 300);
    EXPECT_TRUE(contacts());
}

TEST_F(BossRulesTest, ATurnAfterALongRunKeepsTheRedDragonRunningHalfASecond) {
    // The player too far for a shot: the dragon runs on past its 4 s.
    LoadStill("RedDragon", 1.5f);
    PlacePlayer({45.0f, Floor});
    StepUntil([&] { return Time::Now() > 4.5; }, 400);
    ASSERT_EQ(boss->state, BossBaseMovement::BossState::RUNNING);
    boss->Flip();
    const double turnedAt = Time::Now();
    PlacePlayer({30.0f, Floor});  // now within 20 and nothing ahead of the mouth
    StepUntil([&] { return boss->state == BossBaseMovement::BossState::IDLE; }, 100);
    EXPECT_NEAR(Time::Now() - turnedAt, 0.5, 0.05);
}

TEST_F(BossRulesTest, TheGolemsKillingHitLeavesItFallingNeitherTurnedNorIdle) {
    LoadStill("Golem", 1.5f);
    PlacePlayer({5.0f, Floor});  // behind it: a counted hit turns it
    for (int i = 0; i < 4; ++i) {
        StepUntil([&] { return !boss->Unstoppable && boss->state == BossBaseMovement::BossState::RUNNING; });
        boss->HitBoss();
        EXPECT_EQ(boss->state, BossBaseMovement::BossState::IDLE);
    }
    StepUntil([&] { return !boss->Unstoppable && boss->state == BossBaseMovement::BossState::RUNNING; });
    PlacePlayer({40.0f, Floor});  // would turn it again, were it alive
    const bool facing = boss->movingRight;
    boss->HitBoss();
    EXPECT_TRUE(boss->died);
    EXPECT_EQ(boss->state, BossBaseMovement::BossState::RUNNING);
    EXPECT_EQ(boss->movingRight, facing);
    EXPECT_EQ(body_->Get<Rigidbody>()->velocity().y, BossBaseMovement::DeathVelocity);
    Steps(30);
    EXPECT_TRUE(Named("golem")->Get<Animator>()->IsName("die"));
}

TEST_F(BossRulesTest, TheGorillaPutsOffItsJumpWhileAWallIsNear) {
    // A room 8 wide: some wall is always within moveSpeed (4) of its front.
    std::vector<std::string> rows(6, std::string(40, ' '));
    for (auto& r : rows) r[16] = r[25] = '#';
    rows.push_back(std::string(40, '#'));
    LoadLevel(rows, {{"PlayerStart", {5.5f, Floor + 1.25f}}, {"Gorilla", {20.5f, 1.5f}}});
    Steps(2);
    auto* gorilla = Named("body")->Get<BossGorillaMovement>();
    std::vector<double> retries;
    double last = gorilla->changedStateTime;
    for (int i = 0; i < 400; ++i) {
        Steps(1);
        ASSERT_NE(gorilla->state, BossBaseMovement::BossState::JUMPING) << "step " << i;
        if (gorilla->changedStateTime != last) retries.push_back(Time::Now());
        last = gorilla->changedStateTime;
    }
    // First after 3 s of running, then every half second.
    ASSERT_GE(retries.size(), 5u);
    EXPECT_NEAR(retries[0], 3.0, 0.1);
    for (size_t k = 1; k < retries.size(); ++k) EXPECT_NEAR(retries[k] - retries[k - 1], 0.5, 0.03);
}

TEST_F(BossRulesTest, AWallJustAheadOfTheMouthSwallowsTheShot) {
    // A wall whose right face is at x 6; the red dragon faces left with its
    // mouth 2 ahead of its centre.
    struct Case {
        float gap;
        bool shoots;
    };
    for (const Case c : {Case{3.9f, false}, Case{4.1f, true}}) {
        SCOPED_TRACE(c.gap);
        std::string wall(50, ' ');
        wall[5] = '#';
        LoadLevel({wall, wall, wall, wall, std::string(50, '#')},
                  {{"PlayerStart", {15.5f, Floor + 1.25f}},
                   {"RedDragon", {6.0f + c.gap + 2.0f, 1.5f}, {{"moveSpeed", Float(0.0)}}}});
        Steps(2);
        auto* launcher = Named("body")->Get<DragonManager>();
        EXPECT_EQ(launcher->CanShoot(false), c.shoots);
        EXPECT_TRUE(launcher->CanShoot(true)) << "nothing to its right";
    }
}

TEST_F(BossRulesTest, AnEmptyPoolMakesShootDoNothing) {
    LoadStill("RedDragon", 1.5f, {{"poolSize", Int(1)}});
    auto* launcher = body_->Get<DragonManager>();
    launcher->Shoot(false);
    EXPECT_TRUE(launcher->inactiveBullets.empty());
    launcher->Shoot(false);  // nothing left: nothing happens
    EXPECT_TRUE(launcher->inactiveBullets.empty());
}

TEST_F(BossRulesTest, TheArenaPineappleComesBack3Point6SecondsAfterItsEffect) {
    LoadLevel({std::string(30, '#')}, {{"PlayerStart", {5.5f, Floor + 1.25f}}, {"BossPineapple", {12.5f, 2.0f}}});
    Steps(2);
    GameObject* pickup = Named("bossPineapple");
    auto* boss = pickup->Get<AnanasBoss>();
    auto* ananas = playerObject->Get<AnanasController>();
    auto* effect = Named("bossPineappleEffect")->Get<SpriteRenderer>();
    ASSERT_EQ(boss->state, AnanasBoss::AnanasBossState::NOT_PICKED);
    const int before = ananas->ananasLeft;
    auto touch = [&] {
        PlacePlayer({12.5f, Floor});
        Steps(2);
        PlacePlayer({3.0f, Floor});
        Steps(2);
    };
    touch();
    EXPECT_EQ(ananas->ananasLeft, before + 1);
    EXPECT_EQ(boss->state, AnanasBoss::AnanasBossState::PICKED);
    // Slow while less than 0.4 s have passed (to about 0.92), then fast.
    StepUntil([&] { return Time::Now() - boss->pickedTime >= 0.38; });
    EXPECT_NEAR(effect->color.a, 1.0f - 19 * AnanasBoss::SlowFade, 1e-4f);
    Steps(2);
    EXPECT_NEAR(effect->color.a, 1.0f - 19 * AnanasBoss::SlowFade - 2 * AnanasBoss::FastFade, 1e-4f);
    StepUntil([&] { return boss->state == AnanasBoss::AnanasBossState::DEAD; });
    EXPECT_FALSE(effect->gameObject().activeSelf());
    touch();  // gone: nothing
    EXPECT_EQ(ananas->ananasLeft, before + 1);
    const int ticks = StepUntil([&] { return boss->state == AnanasBoss::AnanasBossState::TO_NOT_PICKED; });
    EXPECT_NEAR(ticks, AnanasBoss::DEAD_TICKS - 4, 1);  // the touch above took 4 steps
    touch();                                            // fading in: nothing
    EXPECT_EQ(ananas->ananasLeft, before + 1);
    StepUntil([&] { return boss->state == AnanasBoss::AnanasBossState::NOT_PICKED; });
    touch();
    EXPECT_EQ(ananas->ananasLeft, before + 2) << "again and again";
}

}  // namespace
}  // namespace hop::test
