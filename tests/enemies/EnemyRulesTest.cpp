// The shared enemy rules, enemy by enemy: what a touch, a stomp, a pineapple
// and the shield's bubble do to each, in a level built as the game builds it.
#include <gtest/gtest.h>

#include "boosts/ShieldController.hpp"
#include "core/SoundManager.hpp"
#include "enemies/Killable.hpp"
#include "enemies/TurtleMovement.hpp"
#include "engine/audio/AudioSource.hpp"
#include "player/playerJump.hpp"
#include "support/GameLevelFixture.hpp"
#include "world/WakeUp.hpp"

namespace hop::test {
namespace {

enum class Action { Touch, Stomp, Pineapple, Bubble };

// One row of the rule table: an enemy, what is done to it, and the full expected outcome. The kind
// is the name used to place it in the level, such as BlueBug, while the built object is looked up
// as blueBug.
struct RuleCase {
    const char* kind;
    const char* name;  // the built object's
    Action action;
    bool hurts;          // costs the player a life
    bool kills;          // dead for good
    bool bounces;        // the player gets the fixed stomp bounce
    bool sound;          // the enemy plays EnemyDie
    // Last and defaulted, so the rows of other enemies can leave it out.
    bool shell = false;  // the turtle goes into its shell
};

// Serves both the failure text and the generated test names, as in BlueBugTouch, so the words must
// be unique and made of letters GoogleTest accepts in a name.
const char* ActionName(Action a) {
    switch (a) {
        case Action::Touch:
            return "Touch";
        case Action::Stomp:
            return "Stomp";
        case Action::Pineapple:
            return "Pineapple";
        case Action::Bubble:
            return "Bubble";
    }
    // Reached only by a value outside the enum.
    return "?";
}

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.kind << ActionName(c.action); }

class EnemyRulesTest : public GameLevelFixture, public ::testing::WithParamInterface<RuleCase> {
protected:
    // Each enemy standing (or hovering) still six units right of the player.
    static GameLevelFixture::Place Enemy(const std::string& kind) {
        // At 0.1 units a second it sinks just 0.4 in the 200 steps a case may wait, so it stays in
        // the downward phase, where a touch hurts.
        if (kind == "Crocodile")  // its bottom on the ground, sinking slowly
            return {kind, {9.5f, 1.725f}, {{"speed", Float(0.1)}}};
        if (kind == "BirdHorizontal") return {kind, {9.5f, 1.8f}, {{"speedX", Float(0.0)}}};
        if (kind == "BirdVertical") return {kind, {9.5f, 1.8f}, {{"speedY", Float(0.0)}}};
        // Bugs and the turtle share the moveSpeed setting. A new kind also ends up here, so one
        // that names its speed differently needs its own branch above.
        return {kind, {9.5f, 1.5f}, {{"moveSpeed", Float(0.0)}}};
    }
};

TEST_P(EnemyRulesTest, WhatHurtsWhatKillsAndWhatBounces) {
    const RuleCase& c = GetParam();
    LoadLevel({"                              ",  //
               "                              ",  //
               "##############################"},
              {{"PlayerStart", {3.5f, 2.25f}}, Enemy(c.kind)});
    GameObject* enemy = Named(c.name);
    ASSERT_NE(enemy, nullptr);
    const Killable* killable = enemy->Get<Killable>();
    ASSERT_NE(killable, nullptr);
    // Null for every enemy but the turtle; the shell checks below depend on that.
    const TurtleMovement* turtle = enemy->Get<TurtleMovement>();
    AudioSource* enemyDie = SoundManager::Instance->EnemyDie.get();
    Steps(2);
    // With three lives a single loss leaves the player alive, and any count below 3 means he was
    // hurt.
    life->SetNumberOfLives(3);

    bool bounced = false, played = false;
    // Both the stop condition and the recorder. The bounce speed and the sound can be over a step
    // later, so they are latched in flags, which are updated before the return so that its
    // short-circuit cannot skip them.
    auto happened = [&] {
        bounced = bounced || body->velocity().y == playerJump::VelocityOnJump;
        played = played || enemyDie->IsPlaying();
        return life->livesLeft < 3 || killable->IsKilled() || bounced ||
               (turtle && turtle->state != TurtleMovement::TurtleState::ALIVE);
    };
    switch (c.action) {
        case Action::Touch:
            Press("right");
            break;
        case Action::Stomp:
            // The player appears clear of the enemy and already falling, so the contact comes from
            // above. For the crocodile that is still a mere touch: its Stomp row expects a lost
            // life and no bounce.
            PlacePlayer({enemy->position().x, enemy->position().y + 1.3f});
            body->SetVelocity({0.0f, -3.0f});
            break;
        case Action::Pineapple:
            Click("shoot");
            break;
        case Action::Bubble:
            // The walk is the same as for Touch; only the shield differs, and it turns a lost life
            // into a dead enemy.
            playerObject->Get<ShieldController>()->StartShieldBoost(15.0f);
            Press("right");
            break;
    }
    StepUntil(happened, 200);
    // The wait ends at the first effect. One more step lets the others show, for instance a life
    // wrongly lost along with a kill.
    Steps(1);
    // Called for its flags alone, since Steps does not sample them; the result is dropped.
    happened();

    EXPECT_EQ(life->livesLeft < 3, c.hurts);
    EXPECT_EQ(killable->IsKilled(), c.kills);
    EXPECT_EQ(bounced, c.bounces);
    EXPECT_EQ(played, c.sound);
    // DEAD is the resting shell, not a kill. A stomped turtle therefore has kills false and shell
    // true, while one killed by the bubble is in another state and has them the other way round.
    if (turtle) {
        EXPECT_EQ(turtle->state == TurtleMovement::TurtleState::DEAD, c.shell);
    }
    // A death withdraws it from the activation for good.
    EXPECT_EQ(enemy->Get<WakeUp>()->finishedForever, c.kills);
}

// kind, object, action, hurts, kills, bounces, sound, shell
INSTANTIATE_TEST_SUITE_P(
    Table, EnemyRulesTest,
    ::testing::Values(RuleCase{"BlueBug", "blueBug", Action::Touch, true, false, false, false},
                      RuleCase{"BlueBug", "blueBug", Action::Stomp, false, true, true, true},
                      RuleCase{"BlueBug", "blueBug", Action::Pineapple, false, true, false, true},
                      RuleCase{"BlueBug", "blueBug", Action::Bubble, false, true, false, true},
                      RuleCase{"RedBug", "redBug", Action::Touch, true, false, false, false},
                      RuleCase{"RedBug", "redBug", Action::Stomp, false, true, true, true},
                      RuleCase{"RedBug", "redBug", Action::Pineapple, false, true, false, true},
                      RuleCase{"RedBug", "redBug", Action::Bubble, false, true, false, true},
                      RuleCase{"Turtle", "turtle", Action::Touch, true, false, false, false},
                      RuleCase{"Turtle", "turtle", Action::Stomp, false, false, true, true, true},
                      RuleCase{"Turtle", "turtle", Action::Pineapple, false, false, false, false, true},
                      RuleCase{"Turtle", "turtle", Action::Bubble, false, true, false, true},
                      RuleCase{"Crocodile", "crocodile", Action::Touch, true, false, false, false},
                      RuleCase{"Crocodile", "crocodile", Action::Stomp, true, false, false, false},
                      RuleCase{"Crocodile", "crocodile", Action::Pineapple, false, true, false, false},
                      RuleCase{"Crocodile", "crocodile", Action::Bubble, false, true, false, false},
                      RuleCase{"BirdHorizontal", "birdHorizontal", Action::Touch, true, false, false, false},
                      RuleCase{"BirdHorizontal", "birdHorizontal", Action::Stomp, false, true, true, true},
                      RuleCase{"BirdHorizontal", "birdHorizontal", Action::Pineapple, false, true, false, true},
                      RuleCase{"BirdHorizontal", "birdHorizontal", Action::Bubble, false, true, false, true},
                      RuleCase{"BirdVertical", "birdVertical", Action::Touch, true, false, false, false},
                      RuleCase{"BirdVertical", "birdVertical", Action::Stomp, false, true, true, true},
                      RuleCase{"BirdVertical", "birdVertical", Action::Pineapple, false, true, false, true},
                      RuleCase{"BirdVertical", "birdVertical", Action::Bubble, false, true, false, true}),
    [](const auto& info) { return std::string(info.param.kind) + ActionName(info.param.action); });

}  // namespace
}  // namespace hop::test
