/*
 * Checks how rigid bodies move under forces, gravity, motors and contacts by running a small scene
 * for a set number of steps and comparing positions and velocities. A step is 0.02 s, and the
 * expected values follow from it: 10 steps at speed 1 move a body by 0.2. Many tests switch
 * gravity off so that one effect can be measured alone. The last test hashes the motion of a whole
 * scene and so notices changes too small for the tolerances of the others.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/TileMapCollider.hpp"
#include "physics/PhysicsTestSupport.hpp"

namespace hop::test {
namespace {

class BodyTest : public PhysicsTest {};

// Applies a force once, and optionally sets a velocity after it in the same hook.
class Kick : public Component {
public:
    Kick(Vec2 force, bool setVelocityAfter) : force_(force), setAfter_(setVelocityAfter) {}
    // The hook runs on each step, so done_ keeps the force to a single one; otherwise the later
    // check that the force does not last could not hold.
    void OnStep() override {
        if (done_) return;
        done_ = true;
        Rigidbody& rb = *gameObject().Get<Rigidbody>();
        rb.AddForce(force_);
        // Set after the force on purpose: if AddForce changed the velocity at once, this line
        // would wipe it out. The force has to wait for the step itself, giving 16.11 + 840 * 0.02
        // = 32.91.
        if (setAfter_) rb.SetVelocity({0, 16.11f});
    }

private:
    Vec2 force_;
    bool setAfter_;
    bool done_ = false;
};

TEST_F(BodyTest, ForceActsOnceAsFTimesHOverM) {
    struct Case {
        Vec2 force;
        bool setAfter;
        float expectedVy;
    };
    const Case cases[] = {
        {{0, 250}, false, 5.0f},
        {{0, 840}, true, 16.11f + 16.8f},  // a spring, then the jump sets vy: the force adds to it
    };
    for (const Case& c : cases) {
        GameObject& o = Box("ball", {0, 0}, {1, 1});
        // Without gravity the force is the sole change to vy: 250 * 0.02 / 1 = 5.
        o.Get<Rigidbody>()->SetGravityScale(0.0f);
        o.Add<Kick>(c.force, c.setAfter);
        Steps(1);
        EXPECT_NEAR(o.Get<Rigidbody>()->velocity().y, c.expectedVy, 1e-4f);
        Steps(3);
        EXPECT_NEAR(o.Get<Rigidbody>()->velocity().y, c.expectedVy, 1e-4f) << "the force must not last";
        // The next case puts its box at the same spot, so this one has to go first.
        engine->Destroy(o);
    }
}

// Changes the things a mass derived from the shape would depend on: the size, the body type, a
// further collider and a disabled one. The same push must still give the speed of a body of mass
// 1, 250 * 0.02 = 5.
TEST_F(BodyTest, MassStaysExplicitThroughResizesAndKindChanges) {
    GameObject& o = Box("bird", {0, 0}, {3, 3});
    Rigidbody& rb = *o.Get<Rigidbody>();
    rb.SetGravityScale(0.0f);
    o.Get<BoxCollider>()->SetSize({0.2f, 0.2f});
    rb.SetBodyType(BodyType::Kinematic);
    rb.SetBodyType(BodyType::Dynamic);
    rb.SetFixedRotation(false);
    o.Add<CircleCollider>(2.0f);
    o.Get<BoxCollider>()->SetEnabled(false);
    rb.AddForce({250, 0});
    Steps(1);
    EXPECT_EQ(rb.mass(), 1.0f);
    EXPECT_NEAR(rb.velocity().x, 5.0f, 1e-4f);  // dv = F h / 1
}

TEST_F(BodyTest, BodiesKeepTheirSpeedWithoutFriction) {
    // A walker at 3 on flat ground, and a runner at 6.75 over 40 tiles merged
    // into terrain boxes: no friction loss, no catching on seams.
    struct Case {
        float speed;
        int steps;
        bool tiles;
    };
    for (const Case& c : {Case{3.0f, 200, false}, Case{6.75f, 250, true}}) {
        GameObject& ground = Make("ground", {0, 0});
        if (c.tiles) {
            // 40 by 2 solid cells from (-5, -2), so the ground runs from x -5 to 35 with its top
            // at y 0. The plain box in the other branch has its top at 0 as well.
            std::vector<bool> solid(40 * 2, true);
            ground.Add<TileMapCollider>().SetGrid(solid, 40, 2, {-5, -2});
        } else {
            ground.Add<BoxCollider>(Vec2{200, 2}, Vec2{50, -1});
        }
        GameObject& body = Box("walker", {0, 0.5f}, {0.9f, 1});
        Rigidbody& rb = *body.Get<Rigidbody>();
        Steps(10);  // settle
        // The vertical speed is passed through unchanged, so only the horizontal motion is set.
        rb.SetVelocity({c.speed, rb.velocity().y});
        // The runner covers 0.135 a step and would be at 33.75 after 250 steps; stopping at 33
        // keeps it clear of the terrain's end at 35.
        for (int i = 0; i < c.steps && body.position().x < 33.0f; ++i) {
            Steps(1);
            // Compared exactly, since even a tiny loss at a seam would add up over a long run.
            // ASSERT ends the test at the first step that differs.
            ASSERT_EQ(rb.velocity().x, c.speed) << "step " << i << " at x " << body.position().x;
        }
        EXPECT_NEAR(body.position().y, 0.5f, 0.02f);
        engine->Destroy(ground);
        engine->Destroy(body);
    }
}

TEST_F(BodyTest, GravityScaleZeroHoldsThenFalls) {
    GameObject& stone = Box("stone", {0, 0}, {1, 1});
    Rigidbody& rb = *stone.Get<Rigidbody>();
    rb.SetGravityScale(0.0f);
    // Three seconds; the position must be exactly 0, not merely close to it.
    Steps(150);
    EXPECT_EQ(stone.position().y, 0.0f);
    rb.SetGravityScale(1.0f);
    Steps(10);
    EXPECT_LT(stone.position().y, -0.1f);
    // Ten steps are 0.2 s of falling, so about -1.962.
    EXPECT_NEAR(rb.velocity().y, -9.81f * 0.2f, 1e-3f);
}

TEST_F(BodyTest, SettingsWrittenWhileInactiveAreKept) {
    GameObject& saw = Box("saw", {0, 0}, {1, 1});
    Rigidbody& rb = *saw.Get<Rigidbody>();
    rb.SetGravityScale(0.0f);
    rb.SetVelocity({2, 0});
    Steps(5);
    saw.SetActive(false);
    // The velocity stays readable while the object is inactive.
    EXPECT_EQ(rb.velocity().x, 2.0f);
    saw.SetPosition({10, 0});
    rb.SetVelocity({-1, 0});
    saw.SetActive(true);
    Steps(5);
    // Five steps at -1 cover 0.1 from the new place, so x is 9.9. Had the old velocity of 2 come
    // back, it would be 10.2.
    EXPECT_NEAR(saw.position().x, 10.0f - 0.1f, 1e-4f);
}

TEST_F(BodyTest, CopiesOfATemplateGetTheirOwnBody) {
    GameObject& tmpl = Box("ball", {0, 0}, {0.5f, 0.5f}, true);
    tmpl.Get<Rigidbody>()->SetGravityScale(0.0f);
    tmpl.Get<Rigidbody>()->SetVelocity({1, 0});
    GameObject& copy = engine->Instantiate(tmpl, {5, 5}, 0.0f);
    // A shared body would make the copy and the template move as one.
    ASSERT_NE(copy.Get<Rigidbody>(), tmpl.Get<Rigidbody>());
    EXPECT_TRUE(copy.Get<BoxCollider>()->isTrigger());
    Steps(10);
    EXPECT_NEAR(copy.position().x, 5.2f, 1e-4f);
    EXPECT_NEAR(tmpl.position().x, 0.2f, 1e-4f);
    // The count is 2 for an object with a body and one collider. It grows to 3 below, when a
    // collider without a body of its own is parented under the copy.
    EXPECT_EQ(copy.physicsUsers, 2u);
    // A body-less collider re-parented under the copy moves with its body.
    GameObject& shield = Make("shield", {5.2f, 7});
    shield.Add<BoxCollider>(Vec2{0.2f, 0.2f});
    shield.SetParent(&copy);
    EXPECT_EQ(shield.Get<BoxCollider>()->attachedRigidbody(), copy.Get<Rigidbody>());
    EXPECT_EQ(copy.physicsUsers, 3u);
    Steps(10);
    // The copy moves another 0.2 in these ten steps and takes the shield along from 5.2 to 5.4.
    EXPECT_NEAR(shield.position().x, 5.4f, 1e-4f);
}

TEST_F(BodyTest, PositiveMotorSpeedTurnsTowardsSmallerAngles) {
    GameObject& mace = Make("mace", {0, 0});
    mace.Add<Rigidbody>().SetGravityScale(0.0f);
    // The box is offset so that it hangs below the pivot at the object's origin.
    mace.Add<BoxCollider>(Vec2{0.2f, 2}, Vec2{0, -1});
    mace.Add<HingeJoint>().SetMotorSpeed(60.0f);
    Steps(25);  // half a second at 60 deg/s
    // Half a second at 60 degrees is a turn of 30, and a turn towards smaller angles from 0 reads
    // as 360 - 30 = 330.
    EXPECT_NEAR(mace.eulerZ(), 330.0f, 1.0f);
}

TEST_F(BodyTest, OneWayBridgeLetsBodiesUpFromBelowAndHoldsThemFromAbove) {
    GameObject& bridge = Ground("bridge", {0, 0}, {6, 0.5f}, 17);
    bridge.Get<BoxCollider>()->SetOneWay(true);
    Listen(bridge);
    GameObject& jumper = Box("jumper", {0, -1.5f}, {0.8f, 1}, false, 8);
    jumper.Get<Rigidbody>()->SetVelocity({0, 8});  // up through it from below
    // After 0.6 s the jumper's centre is near y 1.5, well above the bridge's top at 0.25, so the
    // whole passage lies within these steps.
    Steps(30);
    EXPECT_TRUE(events.empty()) << "passing through raises no contact";
    Steps(120);  // falls back and lands on top
    // Half the bridge's height plus half the jumper's: it rests at 0.75.
    EXPECT_NEAR(jumper.position().y, 0.25f + 0.5f, 0.03f);
    EXPECT_EQ(events, (Events{"bridge ContactEnter jumper"}));
    // Walking in from the side at the bridge's height passes through.
    GameObject& walker = Box("walker", {-5, 0}, {0.8f, 0.4f}, false, 8);
    walker.Get<Rigidbody>()->SetGravityScale(0.0f);
    walker.Get<Rigidbody>()->SetVelocity({5, 0});
    // Two seconds at speed 5 lead from x -5 to about 5, past the bridge's far end at 3. The
    // walker's top is at 0.2, below the jumper standing on the bridge.
    Steps(100);
    EXPECT_GT(walker.position().x, 4.0f);
}

// FNV-1a over the bits of every body's pose and velocity.
class StateHash {
public:
    // Works on the float's bits, so a difference in the last place changes the result. Each value
    // is mixed into what came before, so the order of the calls counts as well.
    void Add(float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        h_ = (h_ ^ u) * 1099511628211ull;
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 1469598103934665603ull;
};

TEST_F(BodyTest, FixedSceneIsDeterministic) {
    Ground("ground", {0, -1}, {40, 2});
    GameObject& zone = Ground("zone", {6, 1}, {2, 2});
    // As a trigger the zone reports what enters it without blocking the way.
    zone.Get<BoxCollider>()->SetTrigger(true);
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 4; ++i) {  // a stack that may topple
        // Each crate sits 0.05 further to the side than the one below, so the stack starts out
        // slightly uneven.
        GameObject& b = Make("crate", {0.05f * i, 0.5f + i});
        bodies.push_back(&b.Add<Rigidbody>());
        b.Add<BoxCollider>(Vec2{1, 1}).SetFriction(0.4f);
    }
    GameObject& slider = Box("slider", {-8, 0.5f}, {1, 1});
    slider.Get<Rigidbody>()->SetVelocity({6.75f, 0});
    // The order in this list is part of the hash; adding, removing or reordering bodies gives
    // another value.
    bodies.push_back(slider.Get<Rigidbody>());
    GameObject& ball = Make("ball", {3, 4});
    bodies.push_back(&ball.Add<Rigidbody>());
    ball.Add<CircleCollider>(0.4f).SetBounciness(0.5f);
    ball.Get<Rigidbody>()->SetAngularVelocity(90);
    int entries = 0;
    // Counts entries alone and ignores the other event kinds. The check after the loop makes sure
    // that something did reach the zone.
    Listen(zone).react = [&](const std::string& kind, Collider&) { entries += kind == "TriggerEnter"; };
    StateHash hash;
    // Hashing after each of the 500 steps, ten seconds in all, catches runs that part ways and
    // still end in the same place.
    for (int i = 0; i < 500; ++i) {
        Steps(1);
        for (Rigidbody* rb : bodies) {
            hash.Add(rb->position().x);
            hash.Add(rb->position().y);
            hash.Add(rb->velocity().x);
            hash.Add(rb->velocity().y);
            // The rotation is included so that a crate or the ball turning differently shows up
            // too.
            hash.Add(rb->gameObject().rotation());
        }
    }
    EXPECT_GT(entries, 0);
    // Stored from a reference run: a change means the simulation changed.
    EXPECT_EQ(hash.value(), 1436858103089461479ull);
}

}  // namespace
}  // namespace hop::test
