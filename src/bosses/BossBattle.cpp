/*
 * Runs a boss fight as a one-way sequence of states, from NOT_ENTERED through ENTERED and STARTED
 * to FINISHED. The two trigger areas advance the first two steps, and the boss's death, reported
 * through OnBattleFinished, makes the last. Waking the boss is separate from these states and
 * depends on distance alone. Gate movement goes through MoveGate, which keeps one running sequence
 * per gate.
 */
#include "bosses/BossBattle.hpp"

#include <cmath>

#include "bosses/HealthBarController.hpp"
#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "player/EnemyRules.hpp"

namespace hop {

void BossBattle::OnSetup() {
    if (HealthBarController* bar = HealthBarController::Instance.get()) bar->SetFillAmount(1.0f);
    if (GameObjects* registry = GameObjects::Instance.get()) playerTransform = registry->Player;
    if (GameObject* b = boss.get()) b->SetActive(false);
}

void BossBattle::OnFrame() {
    // Once awake, the boss is not put back to sleep here when the player walks away.
    if (bossEnabled) return;
    GameObject* b = boss.get();
    const GameObject* p = playerTransform.get();
    if (!b || !p) return;
    if (std::fabs(b->position().x - p->position().x) < WakeDistance) {
        b->SetActive(true);
        bossEnabled = true;
    }
}

void BossBattle::OnTriggerEnter(Collider& other) {
    if (!EnemyRules::IsPlayer(other)) return;
    // The event does not say which area was entered: each one is switched
    // off once it has fired, so the order alone tells them apart.
    switch (battleState) {
        case BattleState::NOT_ENTERED:
            battleState = BattleState::ENTERED;
            if (BoxCollider* up = colliderUp.get()) up->SetEnabled(false);
            if (HealthBarController* bar = HealthBarController::Instance.get()) bar->ShowHealthBar();
            if (GameObject* gate = wallEnter.get()) MoveGate(*gate, true);
            break;
        case BattleState::ENTERED:
            battleState = BattleState::STARTED;
            if (BoxCollider* down = colliderDown.get()) down->SetEnabled(false);
            if (GameObject* gate = wallEnter.get()) MoveGate(*gate, false);
            break;
        default:
            break;
    }
}

// Called from BossBaseMovement::HitBoss on the killing hit. FINISHED also makes later trigger
// events fall through to the default case.
void BossBattle::OnBattleFinished() {
    battleState = BattleState::FINISHED;
    if (GameObject* gate = wallExit.get()) MoveGate(*gate, true);
}

void BossBattle::MoveGate(GameObject& gate, bool open) {
    SequenceHandle& run = &gate == wallEnter.get() ? enterRun_ : exitRun_;
    StopSequence(run);
    run = StartSequence(open ? OpenWall(Ref<GameObject>(&gate)) : CloseWall(Ref<GameObject>(&gate)));
}

Routine BossBattle::OpenWall(Ref<GameObject> gate) {
    // Counts up from 0 whatever the gate's present height, so it expects a closed gate.
    float y = 0.0f;
    do {
        y += OffsetUp;
        if (GameObject* g = gate.get()) g->SetLocalPosition({0.0f, y});
        co_await WaitStep{};
    } while (y < WallHeight);
    if (GameObject* g = gate.get()) g->SetLocalPosition({0.0f, WallHeight});
}

Routine BossBattle::CloseWall(Ref<GameObject> gate) {
    // Starts from the present height, so a gate caught half lifted drops from there. From 3.0 it
    // takes 24 steps of 0.125; from other heights the last step may pass below 0, which the final
    // line corrects.
    float y = gate.get() ? gate.get()->localPosition().y : 0.0f;
    while (y > 0.0f) {
        y -= OffsetDown;
        if (GameObject* g = gate.get()) g->SetLocalPosition({0.0f, y});
        co_await WaitStep{};
    }
    if (GameObject* g = gate.get()) g->SetLocalPosition({0.0f, 0.0f});
}

}  // namespace hop
