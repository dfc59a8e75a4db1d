/*
 * Steers a boss on each physics step and counts its hits down to its death. OnSetup clears the
 * handler table, so a derived class calls it first and then registers its handlers; OnStep runs
 * the one for the current state and then turns the boss at walls. HitBoss takes the damage and
 * starts either the immune blink or the death fade. Both Unstoppable and died make it ignore
 * further hits, and died also ends the steering.
 */
#include "bosses/BossBaseMovement.hpp"

#include "bosses/BossBattle.hpp"
#include "bosses/HealthBarController.hpp"
#include "core/GameObjects.hpp"
#include "core/Layers.hpp"
#include "core/PlayerEnemyContacts.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace hop {

namespace {
const int dieHash = Animator::StringToHash("die");
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace

// Drops the hold kept under this pointer, so none outlives a boss destroyed in the middle of a
// blink or fade.
BossBaseMovement::~BossBaseMovement() { PlayerEnemyContacts::Hold(this, false); }

void BossBaseMovement::OnSetup() {
    rb = gameObject().Get<Rigidbody>();
    GameObject* root = gameObject().parent();
    animator = root ? root->Get<Animator>() : nullptr;
    died = false;
    faded = false;
    Unstoppable = false;
    toHit = numHit;
    funcs = {};
    meshes.clear();
    // The tinted parts are the direct children of the root's first child, so that holder must be
    // created before the body.
    if (GameObject* holder = root ? root->GetChild(0) : nullptr)
        for (GameObject* part : holder->children())
            if (auto* sprite = part->Get<SpriteRenderer>()) meshes.emplace_back(sprite);
    if (GameObjects* registry = GameObjects::Instance.get()) playerRef = registry->Player;
}

void BossBaseMovement::OnStep() {
    // Steering a dead boss would overwrite the death velocity set in HitBoss.
    if (died) return;
    if (const Handler h = funcs[static_cast<size_t>(state)]) (this->*h)();
    const GameObject* probe = wallCheck.get();
    if (probe && Physics::OverlapCircle(probe->position(), WallCheckRadius, Layers::WallMask)) Flip();
}

void BossBaseMovement::OnDisable() {
    // An inactive boss neither blinks nor dies on screen.
    PlayerEnemyContacts::Hold(this, false);
}

void BossBaseMovement::UpdateRunning() {
    if (!rb) return;
    rb->SetVelocity({movingRight ? moveSpeed : -moveSpeed, rb->velocity().y});
}

// Mirroring the body carries its child probe over to the new front, away from the wall that caused
// the turn. The vertical speed is reset too, unlike in UpdateRunning.
void BossBaseMovement::Flip() {
    movingRight = !movingRight;
    if (rb) rb->SetVelocity({movingRight ? moveSpeed : -moveSpeed, 0.0f});
    const Vec2 s = gameObject().localScale();
    gameObject().SetLocalScale({-s.x, s.y});
}

void BossBaseMovement::HitBoss() {
    // A dead boss takes no more hits: toHit never goes below 0.
    if (Unstoppable || died) return;
    toHit -= 1;
    HealthBarController* bar = HealthBarController::Instance.get();
    // With numHit 5, the first hit leaves toHit at 4 and the bar at 0.8.
    if (bar) bar->SetFillAmount(static_cast<float>(toHit) / static_cast<float>(numHit));
    if (toHit <= 0) {
        died = true;
        if (rb) {
            rb->SetVelocity({0.0f, DeathVelocity});
            rb->SetGravityScale(DeathGravity);
        }
        PlayerEnemyContacts::Hold(this, true);
        if (animator) animator->SetTrigger(dieHash);
        if (BossBattle* battle = bossBattle.get()) battle->OnBattleFinished();
        if (bar) bar->HideHealthBar();
        StopSequence(unstoppableRun_);
        StartSequence(FadeBossColor());
        return;
    }
    if (canBeUnstoppable) {
        StopSequence(unstoppableRun_);
        unstoppableRun_ = StartSequence(DoUnstoppable());
    }
}

void BossBaseMovement::SetBossColor(Color c) {
    for (auto& part : meshes)
        if (SpriteRenderer* sprite = part.get()) sprite->color = c;
}

// A boss at x = 10 running right has a player at x = 7 behind it; at equal x the answer is false.
bool BossBaseMovement::PlayerBehind() const {
    const GameObject* p = playerRef.get();
    if (!p) return false;
    const float px = p->position().x, x = gameObject().position().x;
    return (px > x && !movingRight) || (px < x && movingRight);
}

double BossBaseMovement::Now() const { return Time::Now(); }

Routine BossBaseMovement::DoUnstoppable() {
    // Set before the first wait: a second hit in the same step finds it.
    Unstoppable = true;
    PlayerEnemyContacts::Hold(this, true);
    float t = 0.0f;
    // The limit is tested before each pass of 0.2 s shown and 0.1 s hidden, so a duration of 0.6
    // still runs the pass at t = 0.6: three passes, about 0.9 s.
    while (t <= unstoppableDuration) {
        co_await WaitSeconds{BlinkVisible};
        SetBossColor(Clear);
        co_await WaitSeconds{BlinkHidden};
        SetBossColor(White);
        t += 0.3f;
    }
    Unstoppable = false;
    PlayerEnemyContacts::Hold(this, Dying());
}

Routine BossBaseMovement::FadeBossColor() {
    co_await WaitSeconds{FadeDelay};
    float alpha = 1.0f;
    // Going down from 1.0 by FadeStep takes about 30 physics steps; the exact 0 is set after the
    // loop.
    do {
        SetBossColor({1.0f, 1.0f, 1.0f, alpha});
        alpha -= FadeStep;
        co_await WaitStep{};
    } while (alpha > 0.0f);
    SetBossColor({1.0f, 1.0f, 1.0f, 0.0f});
    faded = true;
    PlayerEnemyContacts::Hold(this, false);
    if (GameObject* root = gameObject().parent()) root->SetActive(false);
}

}  // namespace hop
