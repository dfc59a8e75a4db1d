// Fire balls, falling fire and the laser: their cycles, and what a
// pineapple does to each of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "boosts/Bullet.hpp"
#include "boosts/ShieldController.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "hazards/FireBallController.hpp"
#include "hazards/FireStorm.hpp"
#include "hazards/Laser.hpp"
#include "support/GameLevelFixture.hpp"
#include "world/WakeUp.hpp"

namespace hop::test {
namespace {

// The player stands with its feet at y 1; a thrown pineapple flies right
// along y 1.85 from x 3.95 (the hand).
constexpr float StartX = 3.5f;
constexpr float HandY = 1.85f;

class FireTest : public GameLevelFixture {
protected:
    static Place Start() { return {"PlayerStart", {StartX, 2.25f}}; }
    static std::vector<std::string> Long() {
        return {"                                                                                ",  //
                "################################################################################"};
    }
    void Load(std::vector<Place> objects) {
        LoadLevel(Long(), std::move(objects));
        Steps(2);
    }
    std::vector<GameObject*> All(const std::string& name) {
        std::vector<GameObject*> out;
        for (int i = 0; GameObject* o = Named(name, i); ++i) out.push_back(o);
        return out;
    }
    GameObject* Thrown() {
        for (const auto& o : engine->scene().objects())
            if (o->CompareTag(Bullet::Tag) && o->activeSelf()) return o.get();
        return nullptr;
    }
};

TEST_F(FireTest, ARowOfFireBallsKeepsItsSpacingThroughAWholeCycleAndSleepsAsOne) {
    Load({Start(), {"FireBall", {10.5f, 0.0f}}, {"FireBall", {11.5f, 3.0f}}, {"FireBall", {12.5f, -4.0f}}});
    const auto balls = All("fireBall");
    ASSERT_EQ(balls.size(), 3u);
    float low[3] = {0, 3, -4}, high[3] = {0, 3, -4};
    int firstTurn = 0;
    // Up 16 units and down again at 6 units/s: 5.33 s, 267 steps.
    for (int s = 0; s < 300; ++s) {
        Steps(1);
        for (int i = 0; i < 3; ++i) {
            const Vec2 p = balls[i]->position();
            EXPECT_EQ(p.x, 10.5f + static_cast<float>(i)) << "ball " << i << " at step " << s;
            low[i] = std::min(low[i], p.y);
            high[i] = std::max(high[i], p.y);
        }
        if (!firstTurn && balls[0]->Get<Rigidbody>()->velocity().y < 0.0f) firstTurn = s;
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(high[i], 8.0f) << i;
        EXPECT_LT(high[i], 8.2f) << i;
        EXPECT_LT(low[i], -8.0f) << i;
        EXPECT_GT(low[i], -8.2f) << i;
    }
    EXPECT_NEAR(firstTurn, 67, 2);  // 1.33 s from y 0 to just above 8
    // Scale pulses between just under 1.0 and just over 1.15.
    const float scale = balls[0]->localScale().x;
    EXPECT_GT(scale, 0.99f);
    EXPECT_LT(scale, 1.16f);

    // The player far away puts the whole row to sleep; back again, the row
    // wakes together and still 1.0 apart.
    PlacePlayer({70.5f, 1.0f});
    StepUntil([&] { return !balls[0]->activeSelf(); }, 30);
    for (GameObject* b : balls) EXPECT_FALSE(b->activeSelf());
    PlacePlayer({StartX, 1.0f});
    StepUntil([&] { return balls[0]->activeSelf(); }, 30);
    for (GameObject* b : balls) EXPECT_TRUE(b->activeSelf());
    Steps(20);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(balls[i]->position().x, 10.5f + static_cast<float>(i));
}

TEST_F(FireTest, FallingFireTurnsBelowMinusSevenAndAHalfAndAboveFiveAndAHalf) {
    Load({Start(), {"FallingFire", {12.5f, 0.0f}, {{"speed", Float(4.0)}}}});
    GameObject* fire = Named("fallingFire");
    auto* rb = fire->Get<Rigidbody>();
    auto* sprite = fire->Get<SpriteRenderer>();
    EXPECT_FLOAT_EQ(rb->velocity().y, -4.0f);  // downwards first
    StepUntil([&] { return rb->velocity().y > 0.0f; }, 200);
    EXPECT_LT(fire->position().y, -7.5f);
    EXPECT_TRUE(sprite->flipY);
    StepUntil([&] { return rb->velocity().y < 0.0f; }, 300);
    EXPECT_GT(fire->position().y, 5.5f);
    EXPECT_FALSE(sprite->flipY);
}

struct ShotCase {
    const char* kind;
    const char* name;
    bool knockedOut;
};

void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.kind; }

class PineappleShotTest : public FireTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(PineappleShotTest, APineappleKnocksOutFireButStopsOnALaserBall) {
    const ShotCase& c = GetParam();
    const bool laser = c.kind == std::string("Laser");
    // A laser's nearest ball starts 2 left of its centre, on the line.
    Load({Start(), {c.kind, {laser ? 7.45f : 7.5f, HandY}}});
    GameObject* target = Named(c.name);
    ASSERT_NE(target, nullptr);
    // Fire held on the pineapple's line: it changes speed only at its turns.
    if (!laser) target->Get<Rigidbody>()->SetVelocity({0.0f, 0.0f});
    const float armAngle = target->eulerZ();

    Click("shoot");
    GameObject* pineapple = Thrown();
    ASSERT_NE(pineapple, nullptr);
    StepUntil([&] { return pineapple->Get<Bullet>()->finished; }, 40);
    Steps(1);
    if (!c.knockedOut) {
        // Still turning, every ball in place, and it stays that way.
        Steps(25);
        EXPECT_NE(target->eulerZ(), armAngle);
        EXPECT_EQ(target->childCount(), 4u);
        for (GameObject* ball : target->children()) EXPECT_TRUE(ball->activeInHierarchy());
        EXPECT_EQ(life->livesLeft, 1);
        return;
    }
    auto* rb = target->Get<Rigidbody>();
    EXPECT_LT(rb->velocity().y, 0.0f);
    EXPECT_TRUE(target->Get<WakeUp>()->finishedForever);
    if (auto* fireBall = target->Get<FireBallController>()) {
        EXPECT_TRUE(fireBall->died);
        EXPECT_FLOAT_EQ(rb->velocity().y, -8.0f);
    }
    if (auto* storm = target->Get<FireStorm>()) {
        EXPECT_TRUE(storm->died);
        EXPECT_FALSE(target->Get<Animator>()->enabled());  // the flame freezes
    }
    // Switched off once below its lower bound, and never woken again.
    StepUntil([&] { return !target->activeSelf(); }, 200);
    EXPECT_LT(target->position().y, -7.5f);
    PlacePlayer({70.5f, 1.0f});
    Steps(20);
    PlacePlayer({StartX, 1.0f});
    Steps(20);
    EXPECT_FALSE(target->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Targets, PineappleShotTest,
                         ::testing::Values(ShotCase{"FireBall", "fireBall", true},
                                           ShotCase{"FallingFire", "fallingFire", true},
                                           ShotCase{"Laser", "laser", false}),
                         [](const auto& info) { return std::string(info.param.kind); });

struct BubbleCase {
    const char* kind;
    const char* name;
    bool burnsWhenKnockedOut;
};

void PrintTo(const BubbleCase& c, std::ostream* os) { *os << c.kind; }

class KnockedOutFireTest : public FireTest, public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(KnockedOutFireTest, TheBubbleKnocksFireOutAndOnlyAFireBallStillBurnsOnItsWayDown) {
    const BubbleCase& c = GetParam();
    Load({Start(), {c.kind, {StartX + 3.0f, 1.75f}}});
    GameObject* fire = Named(c.name);
    auto* rb = fire->Get<Rigidbody>();
    rb->SetVelocity({0.0f, 0.0f});  // held at the player's height
    life->SetNumberOfLives(3);
    auto* shield = playerObject->Get<ShieldController>();
    shield->StartShieldBoost(1.0f);
    Press("right");
    StepUntil([&] { return rb->velocity().y < 0.0f; }, 60);
    Release("right");
    EXPECT_EQ(life->livesLeft, 3);
    EXPECT_TRUE(fire->Get<WakeUp>()->finishedForever);

    // Out of the way until the shield and its blink are over, the fire
    // held where it was knocked out; then the player walks into it.
    PlacePlayer({StartX - 3.0f, 1.0f});
    rb->SetVelocity({0.0f, 0.0f});
    fire->SetPosition({StartX + 3.0f, 1.75f});
    StepUntil([&] { return shield->boostState == ShieldController::ShieldState::NONE; }, 300);
    PlacePlayer({StartX + 3.0f, 1.0f});
    Steps(5);
    EXPECT_EQ(life->livesLeft, c.burnsWhenKnockedOut ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Fire, KnockedOutFireTest,
                         ::testing::Values(BubbleCase{"FireBall", "fireBall", true},
                                           BubbleCase{"FallingFire", "fallingFire", false}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(FireTest, TheLaserTurnsOnceInFourSecondsItsBallsOnceASecondAndItBurns) {
    Load({Start(), {"Laser", {StartX + 12.0f, 1.75f}}});
    GameObject* arm = Named("laser");
    ASSERT_EQ(arm->childCount(), 4u);
    const float arm0 = arm->localRotation();
    const float ball0 = arm->GetChild(0)->localRotation();
    Steps(25);  // half a second
    EXPECT_NEAR(arm->localRotation() - arm0, -45.0f, 0.01f);
    EXPECT_NEAR(arm->GetChild(0)->localRotation() - ball0, 180.0f, 0.01f);
    // Its centre 2 right of the player: the nearest ball sweeps through it.
    life->SetNumberOfLives(3);
    PlacePlayer({StartX + 10.0f, 1.0f});
    StepUntil([&] { return life->livesLeft < 3; }, 200);
    EXPECT_EQ(life->hitsTaken.Of(Laser::Cause), 1);
}

}  // namespace
}  // namespace hop::test
