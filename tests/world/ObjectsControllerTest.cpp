// The activation's rules family by family: distances, thresholds, the
// zone's ends, fire-ball groups, path extents, the throttle and the objects
// withdrawn for good.
#include <utility>
#include <vector>

#include "world/ActivationFixture.hpp"

namespace hop::test {
namespace {

class ObjectsControllerTest : public ActivationFixture {};

TEST_F(ObjectsControllerTest, SizesComeFromTheScreenTruncatedBeforeTheMargin) {
    struct Case {
        int w, h;
        float size, wake;
    };
    for (const Case& c : {Case{1920, 1080, 23.0f, 15.525f}, Case{1280, 720, 23.0f, 15.525f},
                          Case{2340, 1080, 28.0f, 18.9f}, Case{2400, 1080, 28.0f, 18.9f},  // 26.67 counts as 26
                          Case{1024, 768, 18.0f, 12.15f}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Screen::SetSize(c.w, c.h);
        LoadLevel(0.0f, [](Scene&) {});
        EXPECT_FLOAT_EQ(controller->horizontalSize, c.size);
        EXPECT_FLOAT_EQ(controller->enemyDistance, c.wake);
        // The defaults for a zone from -10 to 270.
        EXPECT_FLOAT_EQ(controller->edgeLeft, c.size * 0.325f - 10.0f);
        EXPECT_FLOAT_EQ(controller->edgeRight, 270.0f - c.size * 0.325f);
        controller->SetEdgePositions(0.0f, 100.0f);
        EXPECT_FLOAT_EQ(controller->edgeLeft, c.size * 0.325f);
        EXPECT_FLOAT_EQ(controller->edgeRight, 100.0f - c.size * 0.325f);
    }
}

// A window minimised as it is created reports a dimension of 0: the sizes
// stay those of the screen there was (the 1280 x 720 default at launch).
TEST_F(ObjectsControllerTest, AScreenDimensionOfZeroKeepsTheDefaultSizes) {
    for (const auto& [w, h] : {std::pair{1920, 0}, std::pair{0, 1080}, std::pair{0, 0}, std::pair{-5, 720}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
        Screen::SetSize(w, h);
        EXPECT_EQ(Screen::width(), Screen::DefaultWidth);
        EXPECT_EQ(Screen::height(), Screen::DefaultHeight);
        LoadLevel(0.0f, [](Scene&) {});
        EXPECT_FLOAT_EQ(controller->horizontalSize, 23.0f);
        EXPECT_FLOAT_EQ(controller->enemyDistance, 15.525f);
    }
}

// A moving object is measured to where it is now, with strict thresholds:
// exactly at the wake distance it keeps its state either way.
TEST_F(ObjectsControllerTest, MovingObjectsWakeAndSleepByTheirCurrentDistance) {
    constexpr float AtWakeDistance = 1e9f;  // stands for the controller's own enemyDistance
    struct Case {
        float x;
        bool asleepFirst;
        bool active;
    };
    for (const Case& c : {Case{15.5f, true, true}, Case{-15.5f, true, true}, Case{15.6f, true, false},
                          Case{AtWakeDistance, true, false}, Case{AtWakeDistance, false, true},
                          Case{15.6f, false, false}, Case{-15.6f, false, false}, Case{15.5f, false, true}}) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << (c.asleepFirst ? " asleep" : " awake"));
        GameObject* o = nullptr;
        LoadLevel(0.0f, [&](Scene& s) { o = &Tagged(s, "MovingObject", 0.0f); });
        const float x = c.x == AtWakeDistance ? controller->enemyDistance : c.x;
        o->SetPosition({x, 0.0f});
        if (c.asleepFirst) {
            PassAt(100.0f);
            ASSERT_FALSE(o->activeSelf());
        }
        PassAt(0.0f);
        EXPECT_EQ(o->activeSelf(), c.active);
    }
}

// Static objects keep 5 more units and are measured to their x at level
// start, even once something has moved them.
TEST_F(ObjectsControllerTest, StaticObjectsUseTheirStartXAndFiveMoreUnits) {
    struct Case {
        const char* tag;
        float x;
        bool asleepFirst;
        bool active;
    };
    for (const Case& c : {Case{"Coin", 120.0f, false, true},  // 20 < 20.525
                          Case{"Coin", 120.6f, false, false}, Case{"StaticObject", 79.4f, false, false},
                          Case{"PlatformDescending", 120.4f, true, true}, Case{"Coin", 120.6f, true, false},
                          Case{"MovingObject", 120.0f, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.tag << " at " << c.x << (c.asleepFirst ? " asleep" : " awake"));
        GameObject* o = nullptr;
        LoadLevel(100.0f, [&](Scene& s) { o = &Tagged(s, c.tag, c.x); });
        if (c.asleepFirst) {
            PassAt(200.0f);
            ASSERT_FALSE(o->activeSelf());
        }
        PassAt(100.0f);
        EXPECT_EQ(o->activeSelf(), c.active);
    }

    // Moved next to the player after set-up: the static one still counts
    // from where it started, the moving one from where it is.
    GameObject *gem = nullptr, *enemy = nullptr;
    LoadLevel(100.0f, [&](Scene& s) {
        gem = &Tagged(s, "Coin", 160.0f);
        enemy = &Tagged(s, "MovingObject", 160.0f);
    });
    gem->SetPosition({101.0f, 0.0f});
    enemy->SetPosition({101.0f, 0.0f});
    PassAt(100.0f);
    EXPECT_FALSE(gem->activeSelf());
    EXPECT_TRUE(enemy->activeSelf());
}

// Near the zone's ends the view stops following, so objects sleep only
// beyond the whole width (23; 28 for static objects).
TEST_F(ObjectsControllerTest, BeyondTheEdgesObjectsSleepOnlyBeyondTheWholeWidth) {
    struct Case {
        float zoneLeft, zoneRight, px;
        const char* tag;
        float x;
        bool active;
    };
    for (const Case& c :
         {Case{-10, 270, -5, "MovingObject", 15.0f, true},  // 20 away, left of edgeLeft -2.525
          Case{-10, 270, -5, "MovingObject", 18.5f, false}, Case{-10, 270, -5, "Coin", 22.0f, true},
          Case{-10, 270, -5, "Coin", 23.5f, false}, Case{-10, 270, 265, "MovingObject", 245.0f, true},
          Case{-10, 270, 0, "MovingObject", 20.0f, false},  // inside the edges
          Case{-100, 400, -5, "MovingObject", 15.0f, false}, Case{-10, 100, 95, "MovingObject", 75.0f, true}}) {
        SCOPED_TRACE(testing::Message() << c.tag << " at " << c.x << ", player at " << c.px);
        GameObject* o = nullptr;
        LoadLevel(c.px, [&](Scene& s) { o = &Tagged(s, c.tag, c.x); });
        controller->SetEdgePositions(c.zoneLeft, c.zoneRight);
        PassAt(c.px);
        EXPECT_EQ(o->activeSelf(), c.active);
    }
}

// Balls spaced exactly one unit apart are one group: it wakes when either
// end comes near and sleeps only when both ends are far.
TEST_F(ObjectsControllerTest, FireBallsWakeAndSleepByGroupsOfExactUnitSpacing) {
    std::vector<GameObject*> b;
    // Created out of x order. 102.5 is off the row; of the two at 130 the
    // first is a group alone and the second starts the group 130, 131.
    LoadLevel(300.0f, [&](Scene& s) {
        for (float x : {101.0f, 102.5f, 100.0f, 130.0f, 102.0f, 130.0f, 131.0f}) b.push_back(&Tagged(s, "FireBall", x));
    });
    const std::vector<GameObject*> sorted{b[2], b[0], b[4], b[1], b[3], b[5], b[6]};
    auto active = [&] {
        std::vector<bool> a;
        for (GameObject* o : sorted) a.push_back(o->activeSelf());
        return a;
    };
    using Row = std::vector<bool>;
    PassAt(300.0f);
    ASSERT_EQ(active(), (Row{false, false, false, false, false, false, false}));

    PassAt(85.0f);  // 15 from 100, 17 from 102, 17.5 from 102.5
    EXPECT_EQ(active(), (Row{true, true, true, false, false, false, false}));

    PassAt(300.0f);
    PassAt(117.0f);  // 15 from 102, the last of its group; 14.5 from 102.5; 13 from 130
    EXPECT_EQ(active(), (Row{true, true, true, true, true, true, true}));

    // 16.4 from 100 but 14.4 from 102: the row stays awake as a whole.
    PassAt(116.4f);
    EXPECT_EQ(active(), (Row{true, true, true, true, true, true, true}));
    PassAt(140.0f);  // the row and 102.5 are far, the balls at 130 and 131 within 10
    EXPECT_EQ(active(), (Row{false, false, false, false, true, true, true}));

    PassAt(300.0f);
    PassAt(146.4f);  // 15.4 from 131 wakes its group; the lone ball at 130 is 16.4 away
    EXPECT_EQ(active(), (Row{false, false, false, false, false, true, true}));
}

// A path counts as near by its ends (the mover and all its siblings), and
// while the player is between them, however long the path is.
TEST_F(ObjectsControllerTest, APathIsNearByItsEndsAndAllAlongItsLength) {
    struct Case {
        bool asleepFirst;
        float px;
        bool active;
    };
    // The mover at 95 is the left end; its points are at 100 and 160, so the
    // path is 65 long, over four times the wake distance.
    for (const Case& c :
         {Case{false, 130.0f, true}, Case{true, 130.0f, true}, Case{true, 80.0f, true},  // 15 from the mover
          Case{true, 175.0f, true}, Case{false, 79.0f, false}, Case{false, 176.0f, false}, Case{true, 79.0f, false}}) {
        SCOPED_TRACE(testing::Message() << "player at " << c.px << (c.asleepFirst ? " asleep" : " awake"));
        GameObject* mover = nullptr;
        LoadLevel(130.0f, [&](Scene& s) {
            GameObject& holder = s.Create("holder");
            Tagged(s, "point", 100.0f, 0.0f, &holder).SetTag("Untagged");
            mover = &Tagged<WakeUpPath>(s, "Path", 95.0f, 0.0f, &holder);
            Tagged(s, "point", 160.0f, 3.0f, &holder).SetTag("Untagged");
        });
        if (c.asleepFirst) {
            PassAt(300.0f);
            ASSERT_FALSE(mover->activeSelf());
        }
        PassAt(c.px);
        EXPECT_EQ(mover->activeSelf(), c.active);
    }
}

// A pass runs on every sixth frame only.
TEST_F(ObjectsControllerTest, PassesRunOnEverySixthFrame) {
    GameObject* o = nullptr;
    LoadLevel(0.0f, [&](Scene& s) { o = &Tagged(s, "MovingObject", 100.0f); });
    Frames(5);
    EXPECT_TRUE(o->activeSelf());
    Frames(1);
    EXPECT_FALSE(o->activeSelf());
    player->SetPosition({100.0f, 0.0f});
    Frames(5);
    EXPECT_FALSE(o->activeSelf());
    Frames(1);
    EXPECT_TRUE(o->activeSelf());
}

// After the player is moved elsewhere, one direct pass wakes every family
// around the new place and puts the old place to sleep.
TEST_F(ObjectsControllerTest, ObjectsNearANewPositionWakeAtOnce) {
    std::vector<GameObject*> there, here;
    LoadLevel(200.0f, [&](Scene& s) {
        GameObject& holder = s.Create("holder");
        there = {&Tagged(s, "MovingObject", 205.0f), &Tagged(s, "Coin", 195.0f), &Tagged(s, "FireBall", 210.0f),
                 &Tagged<WakeUpPath>(s, "Path", 190.0f, 0.0f, &holder)};
        here = {&Tagged(s, "MovingObject", 52.0f), &Tagged(s, "StaticObject", 48.0f), &Tagged(s, "FireBall", 50.0f)};
    });
    PassAt(50.0f);
    for (GameObject* o : there) ASSERT_FALSE(o->activeSelf()) << o->tag();
    EXPECT_EQ(controller->AwakeCount(), 3);

    PassAt(200.0f);
    for (GameObject* o : there) EXPECT_TRUE(o->activeSelf()) << o->tag();
    for (GameObject* o : here) EXPECT_FALSE(o->activeSelf()) << o->tag();
    EXPECT_EQ(controller->AwakeCount(), 4);
}

// Killed or collected objects are left as they are for good; a finished
// fire ball is never woken but can still be put to sleep.
TEST_F(ObjectsControllerTest, FinishedObjectsAreNeverWokenAgain) {
    GameObject *dead = nullptr, *taken = nullptr, *frozen = nullptr, *ball = nullptr, *sibling = nullptr;
    LoadLevel(100.0f, [&](Scene& s) {
        dead = &Tagged(s, "MovingObject", 102.0f);
        taken = &Tagged(s, "Coin", 104.0f);
        frozen = &Tagged(s, "MovingObject", 106.0f);
        ball = &Tagged(s, "FireBall", 110.0f);
        sibling = &Tagged(s, "FireBall", 111.0f);
    });
    // The enemy dies and hides itself; the gem was collected while asleep;
    // the other enemy stops for good where it stands, still active.
    dead->Get<WakeUp>()->finishedForever = true;
    dead->SetActive(false);
    frozen->Get<WakeUp>()->finishedForever = true;
    ball->Get<WakeUp>()->finishedForever = true;
    PassAt(0.0f);
    ASSERT_FALSE(taken->activeSelf());
    taken->Get<WakeUp>()->finishedForever = true;
    EXPECT_TRUE(frozen->activeSelf());
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_FALSE(sibling->activeSelf());

    for (float px : {100.0f, 104.0f, 300.0f, 104.0f}) {
        PassAt(px);
        EXPECT_FALSE(dead->activeSelf()) << px;
        EXPECT_FALSE(taken->activeSelf()) << px;
        EXPECT_TRUE(frozen->activeSelf()) << px;
        EXPECT_FALSE(ball->activeSelf()) << px;
        EXPECT_EQ(sibling->activeSelf(), px != 300.0f) << px;
    }
}

// Only what is tagged, active at set-up and carries a wake-up component
// takes part; later objects are never managed.
TEST_F(ObjectsControllerTest, UnmanagedObjectsAreNeverSwitched) {
    GameObject *noWakeUp = nullptr, *untagged = nullptr, *hidden = nullptr;
    LoadLevel(0.0f, [&](Scene& s) {
        noWakeUp = &s.Create("noWakeUp");
        noWakeUp->SetTag("MovingObject");
        noWakeUp->SetPosition({100.0f, 0.0f});
        untagged = &Tagged(s, "Untagged", 100.0f);
        hidden = &Tagged(s, "MovingObject", 100.0f);
        hidden->SetActive(false);
    });
    GameObject& later = Tagged(engine->scene(), "MovingObject", 100.0f);
    hidden->SetActive(true);
    PassAt(0.0f);
    for (GameObject* o : {noWakeUp, untagged, hidden, &later}) EXPECT_TRUE(o->activeSelf()) << o->name();
    EXPECT_EQ(controller->AwakeCount(), 0);
}

}  // namespace
}  // namespace hop::test
