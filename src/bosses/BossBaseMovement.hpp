#pragma once
#include <array>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Registered.hpp"

namespace hop {

class Animator;
class BossBattle;
class GameObject;
class Rigidbody;
class SpriteRenderer;

// What every boss shares: a state machine run every physics step, turning at
// walls, a fixed number of hits with a blinking immune phase after each, and
// the death (fall, fade, the arena's exit). The five bosses derive from it.
// Structure: the root (parent) carries the animator; the root's first child
// holds the tintable parts; this object carries the body and the triggers.
class BossBaseMovement : public Component, public Registered<BossBaseMovement> {
public:
    enum class BossState { IDLE = 0, RUNNING = 1, JUMPING = 2 };
    enum class BossType { DRAGON_RED = 0, DRAGON_BLUE = 1, DRAGON_FLYING = 2, GORILLA = 3, GOLEM = 4 };

    static constexpr float WallCheckRadius = 0.1f;  // world units
    static constexpr float DeathVelocity = -4.0f;   // world units per second
    static constexpr float DeathGravity = 4.0f;
    static constexpr float BlinkVisible = 0.2f;      // seconds shown, then
    static constexpr float BlinkHidden = 0.1f;       // seconds hidden, per blink
    static constexpr float FadeDelay = 2.0f;         // seconds from the death to the fade
    static constexpr float FadeStep = 0.033333335f;  // alpha per physics step

    ~BossBaseMovement() override;
    void OnSetup() override;
    void OnStep() override;
    void OnDisable() override;

    virtual void UpdateRunning();
    virtual void Flip();
    // One hit from a trigger area; nothing while immune or dead.
    virtual void HitBoss();
    void SetBossColor(Color c);
    // Died and not yet faded out.
    bool Dying() const { return died && !faded; }

    BossState state = BossState::IDLE;
    BossType bossType = BossType::DRAGON_RED;  // set in the scene, matching the class
    bool Unstoppable = false;                  // hits are ignored
    float moveSpeed = 3.0f;                    // world units per second; set in the scene
    Ref<GameObject> wallCheck;                 // front probe, mirrored with the body; set in the scene
    int numHit = 5;
    Ref<BossBattle> bossBattle;  // set in the scene
    bool movingRight = false;
    bool died = false;
    Rigidbody* rb = nullptr;
    Animator* animator = nullptr;      // on the root
    float unstoppableDuration = 1.8f;  // seconds
    bool canBeUnstoppable = true;
    std::vector<Ref<SpriteRenderer>> meshes;
    int toHit = 0;
    bool faded = false;  // the fade after the death has ended

protected:
    using Handler = void (BossBaseMovement::*)();
    template <class D>
    void Register(BossState s, void (D::*handler)()) {
        funcs[static_cast<size_t>(s)] = static_cast<Handler>(handler);
    }
    // Turns round when the player is on the other side of the way it runs.
    bool PlayerBehind() const;
    double Now() const;
    Ref<GameObject> playerRef;

private:
    Routine DoUnstoppable();
    Routine FadeBossColor();

    std::array<Handler, 3> funcs{};  // by BossState; empty = the state does nothing
    SequenceHandle unstoppableRun_;
};

}  // namespace hop
