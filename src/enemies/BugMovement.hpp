#pragma once
#include "enemies/Killable.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/physics/Physics.hpp"

namespace hop {

class Animator;
class GameObject;
class Rigidbody;
class SpriteRenderer;
class WakeUp;

// A small crawling enemy that dies from one stomp, pineapple or touch of the
// shield bubble. A dead bug stops, shows its death pose, leaves the player's
// contacts (it moves to the harmless layer) and fades out after a pause. Its
// two child triggers (bugDie on top, playerDieBug round the body) call Die.
// The blue and red bugs differ in how they walk: see UpdateEnemy.
class BugMovement : public Component, public Killable {
public:
    static constexpr float FadeStep = 0.04f;  // alpha lost per throttled step: 25 of them, 1 s

    void OnSetup() override;
    void OnStep() override;

    bool EnemyDied() const { return died; }
    bool IsKilled() const override { return died; }
    // Dead: stopped, harmless, faded out after diedInterval. Again on a dead
    // bug, it repeats the sound and restarts the pause before the fade.
    void Die();

    bool moveRight = false;        // walking direction; set in the scene
    float moveSpeed = 3.0f;        // world units per second
    Ref<GameObject> wallCheck;     // start of the wall probe; set in the scene
    float wallCheckRadius = 0.1f;  // world units
    RaycastHit linecastArray[1];   // this bug's probe buffer
    bool died = false;
    double deathTime = 0.0;     // game time of death, in the clock's precision
    float diedInterval = 3.0f;  // seconds between death and the start of the fade
    float spriteAlpha = 1.0f;   // the fade's running alpha
    Ref<GameObject> bugDie;     // the stomp trigger object (a child)
    Ref<GameObject> playerDie;  // the body trigger object (a child)
    Rigidbody* rb = nullptr;
    SpriteRenderer* sprite = nullptr;
    int freq = 0;  // every-other-step throttle

protected:
    // The velocity a bug is given at death.
    virtual Vec2 GetEnemyFinalVelocity() const = 0;
    // The per-step logic, on every second physics step.
    virtual void UpdateEnemy() = 0;
    virtual void Flip();
    // Nothing until diedInterval after the death, then a little more
    // transparent each step until it is switched off.
    void FadeEnemy();

    WakeUp* wakeUp = nullptr;

private:
    Animator* animator = nullptr;
};

}  // namespace hop
