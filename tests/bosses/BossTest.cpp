// The five bosses in an arena built as the game builds it: the gate behind
// the player, the counted hits with the immune blink between them, the
// health bar, the death with the exit opening, and the touch that ends a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "boosts/AnanasController.hpp"
#include "bosses/BossBaseMovement.hpp"
#include "bosses/BossBattle.hpp"
#include "bosses/BossGorillaMovement.hpp"
#include "bosses/HealthBarController.hpp"
#include "core/PlayerEnemyContacts.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UiImage.hpp"
#include "flow/GameOverController.hpp"
#include "player/playerJump.hpp"
#include "projectiles/BulletDragon.hpp"
#include "projectiles/DragonManager.hpp"
#include "sim/TraceProbe.hpp"
#include "support/GameLevelFixture.hpp"

namespace hop::test {
namespace {

struct BossCase {
    const char* kind;
    const char* root;  // the root object's name
    float placedY;     // the cell centre of a standing boss, the centre of a flying one
    bool stomped;      // hit by stomps (else by pineapples)
    double blink;      // seconds of the immune phase after a hit, 0 = none
};

void PrintTo(const BossCase& c, std::ostream* os) { *os << c.kind; }

const BossCase Bosses[] = {
    {"RedDragon", "redDragon", 1.5f, true, 2.1},
    {"BlueDragon", "blueDragon", 1.5f, true, 0.0},
    {"FlyingDragon", "flyingDragon", 3.0f, false, 2.1},
    {"Gorilla", "gorilla", 1.5f, true, 2.1},
    {"Golem", "golem", 1.5f, false, 0.9},
};

// The arena spans x 20 to 40 on a floor whose top is y 1; the player starts
// at x 5.5, well within the boss's wake distance.
class BossFixture : public GameLevelFixture {
protected:
    static constexpr float ArenaLeft = 20.0f, ArenaRight = 40.0f, Floor = 1.0f;
    static constexpr float Parking = 45.0f;  // beyond the exit gate, out of the boss's reach

    static std::vector<std::string> Rows() { return {std::string(60, '#')}; }
    static Place Arena() { return {"BossArena", {30.0f, 5.0f}, {}, {20.0f, 8.0f}}; }

    void LoadBoss(const char* kind, const char* root, float y, MapProperties props = {}, float startX = 5.5f) {
        LoadLevel(Rows(), {{"PlayerStart", {startX, Floor + 1.25f}}, Arena(), {kind, {30.5f, y}, props}});
        bossRoot = Named(root);
        ASSERT_NE(bossRoot, nullptr);
        bossBody = bossRoot->FindChild("body");
        boss = bossBody->Get<BossBaseMovement>();
        battle = Named("bossArena")->Get<BossBattle>();
        gateEnter = Named("wallEnter");
        gateExit = Named("wallExit");
        Steps(2);
    }

    float Fill() const { return HealthBarController::Instance->HealthBarAmount->fillAmount; }
    bool BarShown() const { return HealthBarController::Instance->HealthBarBackground->activeSelf(); }
    float MeshAlpha() const { return bossRoot->GetChild(0)->GetChild(0)->Get<SpriteRenderer>()->color.a; }
    void Park() { PlacePlayer({Parking, Floor}); }

    // Runs the player in from the start until the entrance has dropped
    // behind them; returns the entrance's height when it began to drop.
    float RunIn() {
        Press("right");
        StepUntil([&] { return battle->battleState == BossBattle::BattleState::STARTED; }, 600);
        const float heightAtStart = gateEnter->localPosition().y;
        Release("right");
        EXPECT_GT(playerObject->position().x, ArenaLeft + 1.0f) << "the player is inside";
        Park();
        return heightAtStart;
    }

    // One physics step, noting when the boss's immune phase ends.
    void Step() {
        Steps(1);
        if (blinkEndedAt < 0.0 && !boss->Unstoppable) blinkEndedAt = Time::Now();
    }

    void FaceTowards(float x) {
        const bool right = x > playerObject->position().x;
        Press(right ? "right" : "left");
        Step();
        Release(right ? "right" : "left");
    }

    // One attempt to hurt the boss the way it can be hurt; returns whether
    // a hit was counted. `ready` waits for a running boss that can be met.
    bool TryHit(bool stomped, bool wait = true) {
        const int before = boss->toHit;
        if (stomped) {
            if (wait) StepUntil([&] { return boss->state == BossBaseMovement::BossState::RUNNING && ContactsOn(); });
            const Vec2 spot = Named("weakSpot")->position();
            // Just over the front of the weak spot, falling.
            PlacePlayer({spot.x + (boss->movingRight ? 0.3f : -0.3f), spot.y + 0.35f});
            body->SetVelocity({0.0f, -3.0f});
        } else {
            if (wait) StepUntil([&] { return ContactsOn() && RoomAhead() > 7.0f; });
            const float ahead = boss->movingRight ? 4.5f : -4.5f;
            PlacePlayer({bossBody->position().x + ahead, Floor});
            FaceTowards(bossBody->position().x);
            playerObject->Get<AnanasController>()->ananasLeft = 3;
            Click("shoot");
        }
        for (int i = 0; i < 40 && boss->toHit == before; ++i) Step();
        const bool counted = boss->toHit != before;
        if (counted) {
            hitAt = Time::Now();
            blinkEndedAt = -1.0;
        }
        // Away long enough for the touch to end, so the next one is a new entry.
        Park();
        for (int i = 0; i < 3; ++i) Step();
        return counted;
    }
    float RoomAhead() const {
        const float x = bossBody->position().x;
        return boss->movingRight ? ArenaRight - x : x - ArenaLeft;
    }
    static bool ContactsOn() { return PlayerEnemyContacts::On(); }

    double hitAt = 0.0;          // game time of the last counted hit
    double blinkEndedAt = -1.0;  // when the immune phase after it ended

    GameObject* bossRoot = nullptr;
    GameObject* bossBody = nullptr;
    BossBaseMovement* boss = nullptr;
    BossBattle* battle = nullptr;
    GameObject* gateEnter = nullptr;
    GameObject* gateExit = nullptr;
};

class BossTest : public BossFixture, public ::testing::WithParamInterface<BossCase> {};

TEST_P(BossTest, FiveCountedHitsWithTheBlinkBetweenThemThenTheExitOpens) {
    const BossCase& c = GetParam();
    LoadBoss(c.kind, c.root, c.placedY);
    life->SetNumberOfLives(3);  // the boss may meet the player on the way in
    EXPECT_TRUE(bossBody->activeSelf()) << "awake: the player is within 35";
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_FALSE(BarShown());

    // The entrance lifts on arrival and drops behind the player.
    RunIn();
    EXPECT_TRUE(BarShown());
    StepUntil([&] { return gateEnter->localPosition().y == 0.0f; }, 100);
    Steps(80);
    EXPECT_EQ(gateEnter->localPosition().y, 0.0f) << "closed behind the player";
    EXPECT_EQ(gateExit->localPosition().y, 0.0f);

    for (int hit = 1; hit <= 5; ++hit) {
        ASSERT_TRUE(TryHit(c.stomped)) << "hit " << hit;
        EXPECT_EQ(boss->toHit, 5 - hit);
        EXPECT_FLOAT_EQ(Fill(), (5 - hit) / 5.0f) << "the bar follows";
        if (hit == 5) break;
        if (c.blink == 0.0) {
            EXPECT_FALSE(boss->Unstoppable) << "no immune phase";
            continue;
        }
        // Blinking and immune: the contacts are off and a hit changes nothing.
        EXPECT_TRUE(boss->Unstoppable);
        EXPECT_FALSE(ContactsOn());
        bool hidden = false;
        for (int i = 0; i < 14; ++i) {
            Step();
            hidden = hidden || MeshAlpha() == 0.0f;
        }
        EXPECT_TRUE(hidden) << "it blinks";
        EXPECT_FALSE(TryHit(c.stomped, false)) << "not counted while it blinks";
        EXPECT_EQ(boss->toHit, 5 - hit);
        for (int i = 0; i < 200 && blinkEndedAt < 0.0; ++i) Step();
        // Seven blinks of 0.3 s (the golem's three). Each of the two waits
        // per blink resumes on a frame, which may add a frame to it.
        const double waits = c.blink / 0.3 * 2.0;
        EXPECT_GE(blinkEndedAt - hitAt, c.blink - 0.03);
        EXPECT_LE(blinkEndedAt - hitAt, c.blink + waits * 0.02 + 0.03);
        EXPECT_EQ(MeshAlpha(), 1.0f);
    }

    // The killing hit: the exit starts to lift in the same step, the bar goes.
    EXPECT_TRUE(boss->died);
    EXPECT_EQ(battle->battleState, BossBattle::BattleState::FINISHED);
    EXPECT_GT(gateExit->localPosition().y, 0.0f);
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(ContactsOn()) << "off while it dies";
    // No further hit while it fades: neither counted nor blinking.
    EXPECT_FALSE(TryHit(c.stomped, false));
    boss->HitBoss();
    EXPECT_EQ(boss->toHit, 0);
    EXPECT_FALSE(boss->Unstoppable);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);

    StepUntil([&] { return !bossRoot->activeSelf(); }, 300);
    EXPECT_EQ(MeshAlpha(), 0.0f);
    EXPECT_TRUE(ContactsOn()) << "on again once it is gone";
    EXPECT_EQ(gateExit->localPosition().y, BossBattle::WallHeight);
}

TEST_P(BossTest, ATouchOfTheBodyOnTheLastLifeEndsTheRun) {
    const BossCase& c = GetParam();
    LoadBoss(c.kind, c.root, c.placedY);
    ASSERT_EQ(life->livesLeft, 1);
    StepUntil([&] { return ContactsOn(); });
    const Vec2 at = Named("bodyTrigger")->position();
    PlacePlayer({at.x, at.y - 0.75f});
    auto* gameOver = playerObject->Get<GameOverController>();
    // The death jump, then the panel once the player has fallen out of view.
    StepUntil([&] { return gameOver->IsInGameOver(); }, 400);
    EXPECT_EQ(life->livesLeft, 0);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossTest, ::testing::ValuesIn(Bosses),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(BossFixture, TheGateDroppedBehindThePlayerStaysDownThoughItsOpeningHadNotEnded) {
    LoadBoss("Golem", "golem", 1.5f);
    life->SetNumberOfLives(3);
    const float heightWhenDropped = RunIn();
    // The player came through while the entrance was still lifting.
    EXPECT_GT(heightWhenDropped, 1.5f);
    EXPECT_LT(heightWhenDropped, BossBattle::WallHeight);
    for (int i = 0; i < 120; ++i) {
        Steps(1);
        EXPECT_LE(gateEnter->localPosition().y, heightWhenDropped);
    }
    EXPECT_EQ(gateEnter->localPosition().y, 0.0f);
}

TEST_F(BossFixture, TheBossWakesWithinThirtyFiveNotAt) {
    // Boss body at x 30.5.
    LoadBoss("Golem", "golem", 1.5f, {}, 30.5f - 35.0f);
    Steps(10);
    EXPECT_FALSE(bossBody->activeSelf());
    PlacePlayer({30.5f - 34.9f, Floor});
    Steps(1);
    EXPECT_TRUE(bossBody->activeSelf());
}

TEST_F(BossFixture, DragonFireFliesWithinItsSlantAndReturnsToThePool) {
    struct Case {
        double down, up;
    };
    for (const Case k : {Case{-10.0, 20.0}, Case{0.0, 0.0}}) {
        SCOPED_TRACE(k.up);
        LoadBoss("RedDragon", "redDragon", 1.5f, {{"angleDown", Float(k.down)}, {"angleUp", Float(k.up)}});
        life->SetNumberOfLives(3);
        RunIn();
        auto* launcher = bossBody->Get<DragonManager>();
        const size_t pool = launcher->inactiveBullets.size();
        ASSERT_EQ(pool, 6u);
        float lowest = 100.0f, highest = -100.0f;
        int seen = 0;
        for (int i = 0; i < 1500; ++i) {
            Steps(1);
            for (const auto& o : engine->scene().objects()) {
                auto* fire = o->Get<BulletDragon>();
                if (!fire || !o->activeSelf() || fire->IsFinished()) continue;
                const Vec2 v = o->Get<Rigidbody>()->velocity();
                EXPECT_FLOAT_EQ(std::fabs(v.x), 9.0f);
                lowest = std::min(lowest, v.y);
                highest = std::max(highest, v.y);
                ++seen;
            }
        }
        ASSERT_GT(seen, 0) << "it spat fire";
        // Vertical speed = 9 * (down / 90 + r * (up - down) / 90).
        EXPECT_GE(lowest, 9.0f * static_cast<float>(k.down) / 90.0f - 1e-4f);
        EXPECT_LE(highest, 9.0f * static_cast<float>(k.up) / 90.0f + 1e-4f);
        if (k.up == k.down) {
            EXPECT_EQ(highest, 0.0f);
        }
        // Every ball exploded on a gate or went too far, and came back.
        Park();
        PlacePlayer({-5.0f, Floor});
        Steps(200);
        EXPECT_EQ(launcher->inactiveBullets.size(), pool);
    }
}

TEST_F(BossFixture, TheGorillaJumpsThreeUnitsWithOnePush) {
    LoadBoss("Gorilla", "gorilla", 1.5f);
    auto* gorilla = bossBody->Get<BossGorillaMovement>();
    auto* rb = bossBody->Get<Rigidbody>();
    float startY = 0.0f;
    StepUntil(
        [&] {
            if (gorilla->state == BossBaseMovement::BossState::JUMPING) return true;
            startY = bossBody->position().y;
            return false;
        },
        400);
    // One step of 6650 on mass 10 against gravity 3: dv = 0.02 * (6650 / 10 - 29.43).
    EXPECT_NEAR(rb->velocity().y, 0.02f * (6650.0f / 10.0f - 9.81f * 3.0f), 0.01f);
    float top = startY;
    StepUntil([&] {
        top = std::max(top, bossBody->position().y);
        return gorilla->state == BossBaseMovement::BossState::RUNNING;
    });
    // The push is sized for a 3-unit rise; stepped at 0.02 s it comes out a
    // little lower (2.87).
    EXPECT_NEAR(top - startY, 3.0f, 0.15f);
}

TEST_F(BossFixture, TheRunnerTracesTheBossThroughItsLife) {
    auto read = [] {
        TraceProbe::Sample s;
        TraceProbe::Read(s);
        return s;
    };
    LoadBoss("Golem", "golem", 1.5f, {}, 30.5f - 36.0f);
    EXPECT_STREQ(read().bossState, "asleep");
    EXPECT_EQ(read().bossHitsLeft, 5);
    PlacePlayer({10.0f, Floor});
    Steps(2);
    EXPECT_STREQ(read().bossState, "running");
    EXPECT_STREQ(TraceProbe::BossSummary(read()), "alive");
    for (int hit = 1; hit <= 5; ++hit) {
        StepUntil([&] { return !boss->Unstoppable; });
        boss->HitBoss();
        EXPECT_EQ(read().bossHitsLeft, 5 - hit);
        if (hit < 5) {
            EXPECT_STREQ(read().bossState, "blinking");
        }
    }
    EXPECT_STREQ(read().bossState, "dying");
    EXPECT_STREQ(TraceProbe::BossSummary(read()), "dead");
    StepUntil([&] { return !bossRoot->activeSelf(); }, 300);
    EXPECT_STREQ(read().bossState, "dead");
    EXPECT_STREQ(TraceProbe::BossSummary(read()), "dead");
}

}  // namespace
}  // namespace hop::test
