/*
 * Builds small scenes and checks when the engine creates, enables, sets up, disables and frees
 * objects, and what lookups find meanwhile. Components derived from Logger append to the shared
 * Log(), so the tests read the order of hook calls from one list. That list also collects entries
 * from the scene load, so a test that compares it clears it first. Later tests cover persistent
 * objects, a failing scene load and transforms of parent and child.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.hpp"

namespace hop::test {
namespace {

// Writes one "hook name" entry per call. Steps are only counted, so running frames does not
// lengthen the log.
class Logger : public Component {
public:
    explicit Logger(std::string n) : name(std::move(n)) {}
    void OnCreate() override { Log().push_back("create " + name); }
    void OnEnable() override { Log().push_back("enable " + name); }
    void OnSetup() override { Log().push_back("setup " + name); }
    void OnDisable() override { Log().push_back("disable " + name); }
    void OnStep() override { ++steps; }
    std::string name;
    int steps = 0;
};

class Registry : public Logger {
public:
    static constexpr int ExecutionOrder = -1000;
    Registry() : Logger("registry") {}
};
class Zone : public Logger {  // sets up early, inside the creation phase
public:
    static constexpr int ExecutionOrder = -500;
    static constexpr bool EarlySetup = true;
    Zone() : Logger("zone") {}
};
class Finish : public Logger {
public:
    Finish() : Logger("finish") {}
};
class StartMarker : public Logger {  // must run last
public:
    static constexpr int ExecutionOrder = 1000;
    StartMarker() : Logger("start") {}
};
class FrameOnly : public Component {
public:
    void OnFrame() override {}
};

// Objects are added in the reverse of the expected order, so scene order cannot produce the result
// by accident. Finish states no ExecutionOrder and lands between -500 and 1000. The zone's
// EarlySetup puts its set-up directly after its own creation, before the finish is even created
// and before anything is enabled.
TEST_F(EngineFixture, SceneLoadRunsCreationThenSetupInExecutionOrder) {
    Log().clear();
    Load("Level", [](Scene& s) {
        s.Create("marker").Add<StartMarker>();
        s.Create("finish").Add<Finish>();
        s.Create("zone").Add<Zone>();
        s.Create("root").Add<Registry>();
    });
    const std::vector<std::string> expected = {"create registry", "create zone",     "setup zone",   "create finish",
                                               "create start",    "enable registry", "enable zone",  "enable finish",
                                               "enable start",    "setup registry",  "setup finish", "setup start"};
    EXPECT_EQ(Log(), expected);
}

// Finish counts as a step hook although it only inherits OnStep from Logger. FrameOnly must not
// appear in the step list, nor Finish in the frame list, hence one entry each.
TEST_F(EngineFixture, OnlyComponentsDefiningAHookAreListedForIt) {
    Load("Level", [](Scene& s) {
        auto& o = s.Create("o");
        o.Add<FrameOnly>();
        o.Add<Finish>();
    });
    EXPECT_EQ(engine->StepHookCount(), 1u);
    EXPECT_EQ(engine->FrameHookCount(), 1u);
}

TEST_F(EngineFixture, CopyOfActiveTemplateCreatesInsideTheCallAndSetsUpLater) {
    GameObject* tmpl = nullptr;
    Load("Level", [&](Scene& s) {
        tmpl = &s.Create("bullet");
        tmpl->Add<Finish>();
    });
    // Drops the template's own entries, so everything counted below belongs to the copy.
    Log().clear();
    GameObject& copy = engine->Instantiate(*tmpl, {1, 2}, 0);
    EXPECT_EQ(Log(), (std::vector<std::string>{"create finish", "enable finish"}));
    EXPECT_EQ(copy.position(), Vec2(1, 2));
    copy.SetActive(false);  // a pool parks it at once: set-up waits
    Frames(3);
    EXPECT_EQ(Log().size(), 3u);  // + disable
    copy.SetActive(true);
    Frames(1);
    EXPECT_EQ(Log().back(), "setup finish");
    EXPECT_GT(copy.Get<Finish>()->steps, 0);
    // Re-activation: enabled again, no second set-up.
    copy.SetActive(false);
    copy.SetActive(true);
    Frames(1);
    // The log was never cleared since the copy was made, so these totals cover its whole life: one
    // set-up, but three enables, from Instantiate and the two calls of SetActive(true).
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "setup finish"), 1);
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "enable finish"), 3);
}

TEST_F(EngineFixture, DestroyIsLogicalAtOnceAndFreedAtFrameEnd) {
    GameObject* a = nullptr;
    GameObject* child = nullptr;
    Load("Level", [&](Scene& s) {
        a = &s.Create("a");
        a->Add<Finish>();
        child = &s.Create("child", a);
        s.Create("b");
    });
    // Ref turns false as soon as its target is destroyed, while the raw pointers would still hold
    // the old address. Destroying the parent takes the child and the component with it.
    Ref<GameObject> ra(a), rc(child);
    Ref<Finish> rf(a->Get<Finish>());
    engine->Destroy(*a);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rf);
    EXPECT_EQ(engine->Find("a"), nullptr);
    EXPECT_EQ(engine->Find("child"), nullptr);
    EXPECT_NE(engine->Find("b"), nullptr);
    // Counts a, child and b. After the frame only b is left.
    EXPECT_EQ(engine->scene().objects().size(), 3u);  // memory still there this frame
    Frames(1);
    EXPECT_EQ(engine->scene().objects().size(), 1u);
}

// Of the three coins, the first is hidden through its inactive parent and the third by its own
// flag. Only the second counts as active, and Find must skip the first to reach it.
TEST_F(EngineFixture, LookupsSeeActiveObjectsInSceneOrder) {
    Load("Level", [](Scene& s) {
        auto& parent = s.Create("p");
        s.Create("coin", &parent).SetTag("Coin");
        s.Create("coin").SetTag("Coin");
        auto& hidden = s.Create("coin");
        hidden.SetTag("Coin");
        hidden.SetActive(false);
        parent.SetActive(false);
    });
    std::vector<GameObject*> coins;
    engine->FindWithTag("Coin", coins);
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(engine->Find("coin"), coins[0]);
}

TEST_F(EngineFixture, PersistentObjectsSurviveLoadsAndTheOldSceneGoes) {
    Load("A", [](Scene& s) {
        auto& keep = s.Create("store");
        keep.Add<Finish>();
        // Marked while the scene is still being built, which is enough to carry the object through
        // the next load.
        Engine::Get().DontDestroyOnLoad(keep);
        s.Create("scenery");
    });
    Ref<GameObject> scenery(engine->Find("scenery"));
    Load("B", [](Scene& s) { s.Create("other"); });
    EXPECT_EQ(engine->activeSceneName(), "B");
    EXPECT_FALSE(scenery);
    EXPECT_NE(engine->Find("store"), nullptr);
}

// LoadScene only files a request, so the name is still "A" right after the call. The builder
// reports failure by returning false with the error filled in, and the callback receives both the
// scene name and that text.
TEST_F(EngineFixture, RequestedLoadHappensAtFrameEndAndAFailureKeepsTheScene) {
    Load("A", [](Scene& s) { s.Create("a"); });
    engine->RegisterScene("Broken", [](Scene& s, std::string& error) {
        s.Create("half built").Add<Finish>();
        error = "Level9.tmj: object 4: unknown kind \"Walker\"";
        return false;
    });
    std::string failed;
    engine->onSceneLoadFailed = [&](const std::string& name, const std::string& error) {
        failed = name + ": " + error;
    };
    engine->LoadScene("Broken");
    EXPECT_EQ(engine->activeSceneName(), "A");
    Frames(1);
    EXPECT_EQ(engine->activeSceneName(), "A");
    EXPECT_NE(engine->Find("a"), nullptr);
    EXPECT_EQ(failed, "Broken: Level9.tmj: object 4: unknown kind \"Walker\"");
    Frames(2);  // the half-built objects left nothing behind in the hook lists
}

TEST_F(EngineFixture, TransformWritesUpdateTheSubtree) {
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    Load("Level", [&](Scene& s) {
        parent = &s.Create("p");
        child = &s.Create("c", parent);
        child->SetLocalPosition({1, 0});
    });
    parent->SetPosition({10, 5});
    EXPECT_EQ(child->position(), Vec2(11, 5));
    parent->SetLocalScale({-1, 1});  // a flip mirrors the child
    // The child's local x of 1 is mirrored to -1, giving 10 - 1 = 9.
    EXPECT_FLOAT_EQ(child->position().x, 9.0f);
    parent->SetLocalRotation(-90);
    // Angles are reported as a positive turn, so -90 reads as 270.
    EXPECT_FLOAT_EQ(child->eulerZ(), 270.0f);
    child->SetParent(nullptr);  // keeps the world position
    // The mirrored offset (-1, 0) turned by -90 degrees becomes (0, 1), so the child sits at (10,
    // 6) and must stay there once detached.
    EXPECT_NEAR(child->position().x, 10.0f, 1e-5);
    EXPECT_NEAR(child->position().y, 5.0f + 1.0f, 1e-5);
}

}  // namespace
}  // namespace hop::test
