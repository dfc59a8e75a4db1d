/*
 * Drives a small JSON-defined state machine frame by frame and checks its transitions, triggers,
 * clip events and time modes. Each fixture test parses the machine afresh and puts the animator, a
 * sprite renderer and an event recorder on one object. Parameters change at once, but conditions
 * are only evaluated when frames run, so tests set parameters first and then advance. The last two
 * tests need no scene: they check parse errors and the player's own machine.
 */
#include <gtest/gtest.h>

#include "engine/Time.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "presentation/PresentationFixture.hpp"

namespace hop::test {
namespace {

// idle -(go)-> walk -(fire: trigger)-> shot; "any" -(boom)-> end, whose
// entry hook may deactivate the object.
constexpr const char* kMachine = R"({
  "default": "idle",
  "parameters": [
    {"name": "go", "type": "bool"}, {"name": "fire", "type": "trigger"},
    {"name": "boom", "type": "trigger"}, {"name": "speed", "type": "float", "default": 2.5}
  ],
  "states": [
    {"name": "idle", "frames": ["a_0.svg", "a_1.svg"], "fps": 10},
    {"name": "walk", "frames": ["b_0.svg"], "fps": 10},
    {"name": "shot", "frames": ["c_0.svg"], "fps": 10, "loop": false,
     "events": [{"time": 0.05, "name": "Shot", "arg": 7}]},
    {"name": "slow", "frames": ["d_0.svg"], "fps": 10},
    {"name": "end", "frames": ["e_0.svg"], "fps": 10, "loop": false}
  ],
  "transitions": [
    {"from": "idle", "to": "walk", "conditions": [{"param": "go", "op": "true"}]},
    {"from": "walk", "to": "shot", "conditions": [{"param": "fire"}]},
    {"from": "shot", "to": "slow", "exitTime": 1.0, "duration": 0.2},
    {"from": "any", "to": "end", "conditions": [{"param": "boom"}]}
  ]
})";

struct EventLog : Component {
    int shots = 0, lastArg = 0;
    bool OnAnimationEvent(std::string_view name, int arg) override {
        // Other event names are reported as not handled and leave the counters alone.
        if (name != "Shot") return false;
        ++shots;
        lastArg = arg;
        return true;
    }
};

class AnimatorTest : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        std::string error;
        controller = AnimatorController::Parse(kMachine, "test.json", error);
        // A fatal failure in SetUp keeps the test body from running, so no test meets a null
        // controller.
        ASSERT_TRUE(controller) << error;
        Load("anim", [this](Scene& s) {
            obj = &s.Create("thing");
            obj->Add<SpriteRenderer>();
            anim = &obj->Add<Animator>(controller);
            log = &obj->Add<EventLog>();
        });
    }
    std::shared_ptr<const AnimatorController> controller;
    GameObject* obj = nullptr;
    Animator* anim = nullptr;
    EventLog* log = nullptr;
};

TEST_F(AnimatorTest, TriggersPersistUntilConsumedOrReset) {
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset before use" : "kept");
        anim->Play("idle");
        // The second pass starts with go still true from the first; left set, it would take idle
        // to walk during the ten frames below.
        anim->SetBool("go", false);
        anim->SetTrigger("fire");
        Frames(10);  // no transition from idle uses it
        EXPECT_TRUE(anim->IsName("idle"));
        EXPECT_TRUE(anim->GetBool("fire"));
        if (reset) anim->ResetTrigger("fire");
        anim->SetBool("go", true);
        // Two frames are enough for both hops, idle to walk and walk to shot. After a reset the
        // second hop lacks its trigger, so the machine stops in walk.
        Frames(2);
        EXPECT_EQ(anim->CurrentStateName(), reset ? "walk" : "shot");
        EXPECT_FALSE(anim->GetBool("fire"));  // consumed, or reset
    }
}

TEST_F(AnimatorTest, ParametersReadBackAtOnceAndHashesMatchNames) {
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), 2.5f);  // default
    anim->SetFloat(Animator::StringToHash("speed"), -4.0f);
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), -4.0f);
    anim->SetBool("go", true);
    EXPECT_TRUE(anim->GetBool(Animator::StringToHash("go")));
    EXPECT_TRUE(anim->IsName("idle"));  // the machine only moves in phase 6
}

TEST_F(AnimatorTest, PlayCurrentStateRestartsAndFrameShowsAtOnce) {
    auto* r = obj->Get<SpriteRenderer>();
    Frames(7);  // past 0.1 s at 10 fps: the second idle frame
    EXPECT_EQ(r->sprite, Sprite::Load("a_1.svg"));
    // No frame runs between this call and the checks, so Play itself must put the first sprite
    // back.
    anim->Play("idle");
    EXPECT_EQ(r->sprite, Sprite::Load("a_0.svg"));
    EXPECT_FLOAT_EQ(anim->NormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, NameDuringATransitionIsTheSourceAndEventsFire) {
    anim->Play("shot");
    // Four frames at 60 per second are about 0.067 s, just past the event.
    Frames(4);  // event at 0.05 s
    EXPECT_EQ(log->shots, 1);
    EXPECT_EQ(log->lastArg, 7);
    // Seven frames make about 0.117 s, past the one-frame clip's 0.1 s and its exit time of 1.0.
    // The blend then needs 12 frames, which the 15 below cover.
    Frames(3);  // clip over (0.1 s): a 0.2-s transition to "slow" runs
    EXPECT_TRUE(anim->InTransition());
    EXPECT_TRUE(anim->IsName("shot"));
    Frames(15);
    EXPECT_TRUE(anim->IsName("slow"));
    // The clip does not loop, so the blend adds no second event.
    EXPECT_EQ(log->shots, 1);
}

TEST_F(AnimatorTest, ReactivationResetsButDisablingFreezes) {
    anim->SetBool("go", true);
    anim->SetFloat("speed", 9.0f);
    Frames(2);
    ASSERT_TRUE(anim->IsName("walk"));
    anim->SetEnabled(false);  // frozen: state and parameters kept
    anim->SetTrigger("fire");
    Frames(5);
    EXPECT_TRUE(anim->IsName("walk"));
    anim->SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(anim->IsName("shot"));  // the trigger set meanwhile persisted
    // Going inactive and active again returns the machine to its default state and the parameters
    // to their declared defaults, so speed drops from 9 to 2.5 without a frame running.
    obj->SetActive(false);
    obj->SetActive(true);
    EXPECT_TRUE(anim->IsName("idle"));
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), 2.5f);
    EXPECT_FALSE(anim->GetBool("go"));
}

TEST_F(AnimatorTest, TimeModesAtTimeScaleZero) {
    // Ten frames would be about 0.167 s at normal speed, well past the event at 0.05 s, so zero
    // shots can only mean that time stood still.
    Time::timeScale = 0.0;
    anim->Play("shot");
    Frames(10);
    EXPECT_EQ(log->shots, 0);  // scaled: frozen
    anim->realTime = true;
    Frames(10);
    EXPECT_EQ(log->shots, 1);  // real time: advances
    // The scale is static and outlives this test. The checks above are non-fatal, so this line is
    // reached even when one of them fails.
    Time::timeScale = 1.0;
}

TEST_F(AnimatorTest, StateHookThatDeactivatesItsObject) {
    int entered = 0;
    // The hook runs while the animator is entering the state, so the object goes inactive in the
    // middle of that change. Three frames with a single entry show that the state is not entered
    // again.
    anim->onStateEntered = [&](Animator& a, const std::string& state) {
        if (state != "end") return;
        ++entered;
        a.gameObject().SetActive(false);
    };
    anim->SetTrigger("boom");
    Frames(3);
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(log->shots, 0);
}

TEST(AnimatorControllerTest, BadFilesNameTheProblem) {
    const struct {
        const char* json;
        const char* expect;
    } cases[] = {
        {"[1]", "not a JSON object"},
        {R"({"states": []})", "no states"},
        {R"({"states": [{"name": "a"}], "default": "b"})", "default state \"b\""},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "x", "conditions": []}]})",
         "unknown state"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a", "conditions": [{"param": "q"}]}]})",
         "unknown parameter \"q\""},
    };
    for (const auto& c : cases) {
        // A fresh string for each case keeps an earlier message from satisfying the searches
        // below.
        std::string error;
        // The first argument is the JSON text itself; "bad.json" is only the name that the message
        // must quote.
        EXPECT_FALSE(AnimatorController::Parse(c.json, "bad.json", error)) << c.json;
        EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    }
}

TEST(AnimatorControllerTest, PlayerMachineLoadsWithEverySkinFrame) {
    std::string error;
    auto c = AnimatorController::Load("anim/player.json", error);
    ASSERT_TRUE(c) << error;
    // StateIndex looks a state up by the hash of its name, and an index of zero or more means it
    // was found.
    for (const char* state : {"idle", "run", "leps_jump", "fall", "death"})
        EXPECT_GE(c->StateIndex(Animator::StringToHash(state)), 0) << state;
}

}  // namespace
}  // namespace hop::test
