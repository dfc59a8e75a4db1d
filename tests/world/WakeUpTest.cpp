// What an object keeps across a sleep: the wake-up component's saved motion,
// the path variant's nothing, and the order of its calls around activation.
#include <string>
#include <vector>

#include "world/ActivationFixture.hpp"

namespace hop::test {
namespace {

class WakeUpTest : public ActivationFixture {};

// A wake-up component that notes whether its object was active at each call.
class SpyWakeUp : public WakeUp {
public:
    void SetSleep() override {
        calls.push_back(std::string("sleep:") + (gameObject().activeSelf() ? "active" : "inactive"));
        WakeUp::SetSleep();
    }
    void Wake() override {
        calls.push_back(std::string("wake:") + (gameObject().activeSelf() ? "active" : "inactive"));
        WakeUp::Wake();
    }
    std::vector<std::string> calls;
};

// Every family that saves motion: a body left moving resumes with the motion
// it had when it was put to sleep, whatever was written to it meanwhile.
TEST_F(WakeUpTest, ABodyPutToSleepWakesWithTheMotionItHadWhenItSlept) {
    for (const char* tag : {"MovingObject", "StaticObject", "Coin", "PlatformDescending", "FireBall"}) {
        SCOPED_TRACE(tag);
        GameObject* o = nullptr;
        LoadLevel(120.0f, [&](Scene& s) { o = &Moving(s, tag, 120.0f, {3.0f, 1.0f}); });
        Rigidbody& rb = *o->Get<Rigidbody>();
        Steps(10);
        const Vec2 left = o->position();
        ASSERT_GT(left.x, 120.0f);  // it moved while awake

        PassAt(60.0f);
        ASSERT_FALSE(o->activeSelf());
        // Writes while asleep (a knock, a respawn) are overwritten on waking;
        // the x stays, since the moving family measures to it.
        rb.SetVelocity({0.0f, 0.0f});
        o->SetPosition({left.x, left.y + 3.0f});
        Steps(30);

        PassAt(left.x);
        ASSERT_TRUE(o->activeSelf());
        EXPECT_FLOAT_EQ(o->position().x, left.x);
        EXPECT_FLOAT_EQ(o->position().y, left.y);
        EXPECT_FLOAT_EQ(rb.velocity().x, 3.0f);
        EXPECT_FLOAT_EQ(rb.velocity().y, 1.0f);
        Steps(5);
        EXPECT_GT(o->position().x, left.x + 0.2f);  // and carries on
    }
}

TEST_F(WakeUpTest, WithoutASavedStateWakingTouchesNothing) {
    GameObject *body = nullptr, *plain = nullptr;
    LoadLevel(120.0f, [&](Scene& s) {
        body = &Moving(s, "MovingObject", 121.0f, {2.0f, -1.0f});
        plain = &Tagged(s, "StaticObject", 119.0f, 4.0f);
    });
    // Never slept: waking leaves position and velocity as they are.
    body->Get<WakeUp>()->Wake();
    EXPECT_FLOAT_EQ(body->position().x, 121.0f);
    EXPECT_FLOAT_EQ(body->Get<Rigidbody>()->velocity().x, 2.0f);
    EXPECT_FLOAT_EQ(body->Get<Rigidbody>()->velocity().y, -1.0f);

    // No body: switched off and on, but its position is never written.
    PassAt(60.0f);
    ASSERT_FALSE(plain->activeSelf());
    plain->SetPosition({119.0f, 7.0f});
    PassAt(120.0f);
    ASSERT_TRUE(plain->activeSelf());
    EXPECT_FLOAT_EQ(plain->position().y, 7.0f);
}

// The path variant restores nothing: the mover resumes where it is, on the
// velocity the engine kept for it while it was inactive.
TEST_F(WakeUpTest, APathMoverResumesFromWhereItIsWithTheVelocityItKept) {
    GameObject* mover = nullptr;
    LoadLevel(120.0f, [&](Scene& s) {
        GameObject& holder = s.Create("holder");
        mover = &Moving<WakeUpPath>(s, "Path", 120.0f, {2.0f, 0.0f});
        mover->SetParent(&holder);
        mover->Get<Rigidbody>()->SetBodyType(BodyType::Kinematic);
    });
    Steps(5);
    PassAt(40.0f);
    ASSERT_FALSE(mover->activeSelf());
    const float x = mover->position().x;
    mover->SetPosition({x, 2.0f});
    PassAt(120.0f);
    ASSERT_TRUE(mover->activeSelf());
    EXPECT_FLOAT_EQ(mover->position().y, 2.0f);
    EXPECT_FLOAT_EQ(mover->Get<Rigidbody>()->velocity().x, 2.0f);
}

// The state is saved while the object is still active; a static object is
// woken before it is activated, the other families after.
TEST_F(WakeUpTest, SleepIsSavedBeforeDeactivatingAndWakeFollowsEachFamilysOrder) {
    struct Case {
        const char* tag;
        const char* wake;
    };
    for (const Case& c : {Case{"StaticObject", "wake:inactive"}, Case{"Coin", "wake:inactive"},
                          Case{"PlatformDescending", "wake:inactive"}, Case{"MovingObject", "wake:active"},
                          Case{"FireBall", "wake:active"}, Case{"Path", "wake:active"}}) {
        SCOPED_TRACE(c.tag);
        GameObject* o = nullptr;
        LoadLevel(120.0f, [&](Scene& s) {
            GameObject& holder = s.Create("holder");
            o = &Tagged<SpyWakeUp>(s, c.tag, 120.0f, 0.0f, &holder);
        });
        PassAt(40.0f);
        PassAt(120.0f);
        EXPECT_EQ(o->Get<SpyWakeUp>()->calls, (std::vector<std::string>{"sleep:active", c.wake}));
    }
}

}  // namespace
}  // namespace hop::test
