/*
 * Checks when overlapping colliders raise enter and exit events, which objects hear them and in
 * what order. The tests place objects in a physics world, attach listeners to some of them and
 * advance by fixed steps; the listeners append lines to one shared list, which is then counted or
 * compared. Switching objects or colliders on and off queues events for the following step instead
 * of raising them inside the call. Whole-list comparisons depend on order, so tests with several
 * phases empty the list between them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/TileMapCollider.hpp"
#include "physics/PhysicsTestSupport.hpp"

namespace hop::test {
namespace {

class EventTest : public PhysicsTest {
protected:
    int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

// Remembers where its object was at each step hook (the end of the previous step).
class StepSpy : public Component {
public:
    explicit StepSpy(std::vector<std::string>* seen) : seen_(seen) {}
    // Runs before the step's motion, so a handler that reads lastY after the step finds the height
    // from which that step began.
    void OnStep() override {
        lastY = gameObject().position().y;
        eventsAtHook = seen_->size();
    }
    float lastY = 0.0f;
    size_t eventsAtHook = 0;

private:
    std::vector<std::string>* seen_;
};

// The drop's bottom starts at 1.0 and the ground's top is at 0.5. One trigger is enough to make
// this a trigger pair, so the drop falls through the solid ground.
TEST_F(EventTest, EntryComesInTheStepWhoseMotionMadeTheOverlap) {
    GameObject& ground = Ground("ground", {0, 0}, {10, 1});
    GameObject& drop = Box("drop", {0, 1.5f}, {1, 1}, /*trigger=*/true);
    Listen(ground);
    auto& spy = drop.Add<StepSpy>(&events);
    float yAtEntry = 0.0f, yBefore = 0.0f;
    Listen(drop).react = [&](const std::string& kind, Collider&) {
        if (kind != "TriggerEnter") return;
        yAtEntry = drop.position().y;
        yBefore = spy.lastY;
    };
    Steps(60);
    EXPECT_EQ(Count("ground TriggerEnter drop"), 1);
    EXPECT_EQ(Count("drop TriggerEnter ground"), 1);
    EXPECT_LT(yAtEntry - 0.5f, 0.5f + 0.02f);  // overlapping (shapes carry a 0.01 skin)
    // An event delivered one step late would fail here, because the body would have begun that
    // step already overlapping.
    EXPECT_GE(yBefore - 0.5f, 0.5f + 0.02f);   // and it was not one step earlier
    EXPECT_LT(yBefore - yAtEntry, 0.2f);
}

// The mover's right edge starts at -2.5 and the wall's face is at -0.5, so at speed 5 they meet
// after 0.4 seconds. Both sides listen.
TEST_F(EventTest, KinematicAgainstStaticRaisesNothing) {
    Listen(Ground("wall", {0, 0}, {1, 4}));
    GameObject& mover = Box("mover", {-3, 0}, {1, 1});
    mover.Get<Rigidbody>()->SetBodyType(BodyType::Kinematic);
    mover.Get<Rigidbody>()->SetVelocity({5, 0});
    Listen(mover);
    Steps(60);
    EXPECT_TRUE(events.empty());
}

// The player holds the body and the child holds the only collider. The bubble's right edge travels
// from 1.0 to the hazard's face at 2.5, and its left edge later passes 3.5, so one run yields
// entry and exit.
TEST_F(EventTest, ChildColliderReachesChildAndBodyObject) {
    Listen(Ground("hazard", {3, 0}, {1, 1})).gameObject().Get<BoxCollider>()->SetTrigger(true);
    GameObject& player = Make("player", {0, 0});
    player.Add<Rigidbody>().SetGravityScale(0.0f);
    Listen(player);
    GameObject& bubble = Make("bubble", {0.5f, 0}, &player, 14);
    bubble.Add<BoxCollider>(Vec2{1, 1});
    Listen(bubble);
    player.Get<Rigidbody>()->SetVelocity({5, 0});
    Steps(50);
    // The hazard hears first, then the collider's own object, then the object with the body. The
    // hazard is told of the bubble once and not of the player.
    const Events expected = {"hazard TriggerEnter bubble", "bubble TriggerEnter hazard", "player TriggerEnter hazard",
                             "hazard TriggerExit bubble",  "bubble TriggerExit hazard",  "player TriggerExit hazard"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(bubble.Get<BoxCollider>()->attachedRigidbody(), player.Get<Rigidbody>());
}

TEST_F(EventTest, ManyFixturesMakeOneLogicalPair) {
    // Ground of three separate boxes and a lying capsule of three pieces.
    GameObject& ground = Make("ground", {0, 0});
    // Each rect is a minimum corner and a size; together they cover x from -3 to 3 with the top at
    // 0. The log spans -1.5 to 1.5 and so lies across all three, and counting per touching piece
    // would repeat the events.
    ground.Add<TileMapCollider>(std::vector<TileRect>{{{-3, -1}, {2, 1}}, {{-1, -1}, {2, 1}}, {{1, -1}, {2, 1}}});
    Listen(ground);
    GameObject& log = Make("log", {0, 0.6f});
    log.Add<Rigidbody>();
    log.Add<CapsuleCollider>(Vec2{3, 1});
    Listen(log);
    Steps(100);
    EXPECT_EQ(events, (Events{"ground ContactEnter log", "log ContactEnter ground"}));
}

TEST_F(EventTest, ActivatedInsideATriggerEntersAfterTheNextStep) {
    GameObject& zone = Ground("zone", {0, 0}, {4, 4});
    zone.Get<BoxCollider>()->SetTrigger(true);
    Listen(zone);
    GameObject& ball = Box("ball", {0, 0}, {1, 1});
    ball.Get<Rigidbody>()->SetGravityScale(0.0f);
    ball.SetActive(false);
    Steps(3);
    ball.SetActive(true);
    // Activation alone raises nothing; the overlap is found by the next step.
    EXPECT_TRUE(events.empty());
    Steps(1);
    EXPECT_EQ(events, (Events{"zone TriggerEnter ball"}));
}

// Both saws share one spot, so the move to the origin makes two entries in one step. The first
// handler disables the player's collider, and the entry still waiting must be dropped; delivered,
// it would leave hits at 2 and lives at -1.
TEST_F(EventTest, StaleEntriesAreSkippedAfterTheFirstHandlerDisablesTheCollider) {
    int lives = 1, hits = 0;
    for (const char* name : {"sawA", "sawB"}) {
        GameObject& saw = Ground(name, {0, 0}, {1, 1});
        saw.Get<BoxCollider>()->SetTrigger(true);
        Listen(saw).react = [&](const std::string& kind, Collider& other) {
            if (kind != "TriggerEnter") return;
            ++hits;
            if (--lives == 0) other.SetEnabled(false);  // game over: no further hits
        };
    }
    GameObject& player = Box("player", {5, 0}, {1, 1});
    player.Get<Rigidbody>()->SetGravityScale(0.0f);
    Steps(1);
    player.SetPosition({0, 0});  // into both saws at once
    Steps(2);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(lives, 0);
}

struct LeaveCase {
    const char* name;
    bool trigger;
    bool deactivate;  // else disable the collider
};

// GoogleTest picks up this overload and prints the name instead of the struct's raw bytes.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeaveTest : public EventTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, ExitsReachBothSidesBeforeTheNextStepHooks) {
    const LeaveCase& c = GetParam();
    GameObject& platform = Ground("platform", {0, 0}, {4, 1}, 16);
    platform.Get<BoxCollider>()->SetTrigger(c.trigger);
    Listen(platform);
    GameObject& player = Box("player", {0, 1.0f}, {1, 1}, false, 8);
    Listen(player);
    auto& spy = player.Add<StepSpy>(&events);
    // In the trigger cases the player sinks through the platform meanwhile, so the run must be
    // short enough that it is still inside when the platform is switched off.
    Steps(30);
    const std::string kind = c.trigger ? "Trigger" : "Contact";
    ASSERT_EQ(Count("player " + kind + "Enter platform"), 1);
    const size_t before = events.size();
    if (c.deactivate)
        platform.SetActive(false);
    else
        platform.Get<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(events.size(), before);  // queued, not run inside the call
    Steps(1);
    EXPECT_EQ(spy.eventsAtHook, before + 2);  // already delivered when the step hooks ran
    EXPECT_EQ(Count("player " + kind + "Exit platform"), 1);
    EXPECT_EQ(Count("platform " + kind + "Exit player"), 1);  // also to the inactive side
    // Equal end points make this a point test at the platform's centre, and layer 16 holds nothing
    // but the platform.
    EXPECT_FALSE(Physics::LineCastFirst({0, 0}, {0, 0}, 1u << 16));
}

INSTANTIATE_TEST_SUITE_P(Leaves, LeaveTest,
                         ::testing::Values(LeaveCase{"TriggerDeactivated", true, true},
                                           LeaveCase{"ContactDeactivated", false, true},
                                           LeaveCase{"ContactDisabled", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventTest, LayerSwitchEndsLiveContactsAndOverlapsThenRestoresThem) {
    for (bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "trigger" : "solid");
        world.SetLayerCollision(8, 9, true);
        GameObject& enemy = Ground("enemy", {0, 0}, {2, 1}, 9);
        enemy.Get<BoxCollider>()->SetTrigger(trigger);
        GameObject& player = Box("player", {0, 0.9f}, {1, 1}, false, 8);
        // Gravity presses the solid player onto the enemy but would pull it through a trigger, so
        // that case floats. The boxes start 0.1 into each other, with the enemy's top at 0.5 and
        // the player's bottom at 0.4.
        player.Get<Rigidbody>()->SetGravityScale(trigger ? 0.0f : 1.0f);
        Listen(player);
        const std::string kind = trigger ? "Trigger" : "Contact";
        Steps(10);
        EXPECT_EQ(TakeEvents(), (Events{"player " + kind + "Enter enemy"}));
        world.SetLayerCollision(8, 9, false);
        Steps(1);
        EXPECT_EQ(TakeEvents(), (Events{"player " + kind + "Exit enemy"}));
        world.SetLayerCollision(8, 9, true);  // still overlapping
        Steps(1);
        EXPECT_EQ(TakeEvents(), (Events{"player " + kind + "Enter enemy"}));
        engine->Destroy(enemy);
        engine->Destroy(player);
        Steps(1);
        // Drops whatever the destruction raised, so the next pass compares only its own events.
        TakeEvents();
    }
}

TEST_F(EventTest, TriggerFlagChangesEndOnlyAChangedKind) {
    struct Case {
        bool targetIsTrigger;
        Events afterTurningSolid;
    };
    // A pair is of the trigger kind if either side is a trigger. With a trigger target the shot's
    // change leaves the kind as it was; with a solid target the old kind exits before the new one
    // enters.
    const Case cases[] = {
        {true, {}},  // a pineapple turned solid inside a snail's trigger: no new hit
        {false, {"pineapple TriggerExit block", "pineapple ContactEnter block"}},
    };
    for (const Case& c : cases) {
        GameObject& target = Ground("block", {0, 0}, {2, 2});
        target.Get<BoxCollider>()->SetTrigger(c.targetIsTrigger);
        GameObject& shot = Box("pineapple", {0, 0.5f}, {0.5f, 0.5f}, true);
        shot.Get<Rigidbody>()->SetGravityScale(0.0f);
        Listen(shot);
        Steps(2);
        EXPECT_EQ(TakeEvents(), (Events{"pineapple TriggerEnter block"}));
        shot.Get<BoxCollider>()->SetTrigger(false);
        Steps(1);
        EXPECT_EQ(TakeEvents(), c.afterTurningSolid);
        engine->Destroy(target);
        engine->Destroy(shot);
        Steps(1);
        TakeEvents();
    }
}

TEST_F(EventTest, FlipsAndResizesWhileOverlappingAreSilent) {
    GameObject& zone = Ground("zone", {0, 0}, {6, 2});
    zone.Get<BoxCollider>()->SetTrigger(true);
    GameObject& walker = Make("walker", {0, 0});
    walker.Add<Rigidbody>().SetGravityScale(0.0f);
    walker.Add<BoxCollider>(Vec2{1, 1});
    GameObject& probe = Make("probe", {1, 0}, &walker);
    probe.Add<BoxCollider>(Vec2{0.5f, 0.5f}).SetTrigger(true);
    Listen(walker);
    Steps(2);
    EXPECT_EQ(events.size(), 2u);  // body and probe entered
    TakeEvents();
    // Mirroring carries the probe from x = 1 to x = -1, still inside the zone, which reaches from
    // -3 to 3. Updating the shapes must not look like leaving and entering again.
    walker.SetLocalScale({-1, 1});
    Steps(1);
    walker.Get<BoxCollider>()->SetSize({1.15f, 0.9f});
    walker.SetLocalScale({-1, -1});
    Steps(1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Physics::LineCastFirst({-1, 0}, {-1, 0}, Physics::AllLayers).has_value());  // probe now on the left
    // The resized box has an area of 1.035, yet the mass still reads 1, so it does not follow the
    // collider's size.
    EXPECT_EQ(walker.Get<Rigidbody>()->mass(), 1.0f);
}

TEST_F(EventTest, HandlersRunAfterTheStepAndMayMoveBodies) {
    GameObject& spring = Ground("spring", {0, 0}, {2, 1});
    spring.Get<BoxCollider>()->SetTrigger(true);
    GameObject& player = Box("player", {0, 2}, {1, 1});
    bool poseSynced = false, seesMove = false;
    // The guard matters because the teleport below causes an exit, which comes back to this same
    // handler and must not launch the player again.
    Listen(player).react = [&](const std::string& kind, Collider&) {
        if (kind != "TriggerEnter") return;
        Rigidbody& rb = *player.Get<Rigidbody>();
        poseSynced = player.position() == rb.position();
        player.SetPosition({10, 5});
        rb.SetVelocity({0, 16});
        seesMove = !Physics::LineCastFirst({10, 5}, {10, 5}, 1u << 0).has_value() &&
                   Physics::LineCast({10, 5}, {10, 5}, Physics::AllLayers, nullptr, 0) == 0;
    };
    Steps(60);
    EXPECT_TRUE(poseSynced);
    EXPECT_EQ(Count("player TriggerEnter spring"), 1);
    EXPECT_EQ(Count("player TriggerExit spring"), 1);
    EXPECT_GT(player.position().y, 5.0f);
}

TEST_F(EventTest, NoEventsAtSceneUnload) {
    Load("a", [&](Scene& s) {
        GameObject& zone = s.Create("zone");
        zone.Add<BoxCollider>(Vec2{4, 4}).SetTrigger(true);
        GameObject& ball = s.Create("ball");
        ball.Add<Rigidbody>().SetGravityScale(0.0f);
        ball.Add<BoxCollider>(Vec2{1, 1});
        ball.Add<EventLog>(&events);
    });
    Steps(2);
    EXPECT_EQ(TakeEvents(), (Events{"ball TriggerEnter zone"}));
    Load("b", [](Scene&) {});
    // These steps give an exit queued by the unload the chance to be delivered.
    Steps(2);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace hop::test
