#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class BoxCollider;
class GameObject;

// The boss arena: wakes the boss when the player comes near, lifts the
// entrance gate when the player arrives and drops it behind them, shows the
// health bar, and lifts the exit gate when the boss dies.
class BossBattle : public Component {
public:
    enum class BattleState { NOT_ENTERED = 0, ENTERED = 1, STARTED = 2, FINISHED = 3 };

    static constexpr float WallHeight = 3.0f;  // world units a gate is lifted
    static constexpr float OffsetUp = 0.05f;   // world units per physics step
    static constexpr float OffsetDown = 0.125f;
    static constexpr float WakeDistance = 35.0f;  // world units, horizontal
    // Set up before the bosses, which must still be asleep at theirs.
    static constexpr int ExecutionOrder = -10;

    void OnSetup() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnBattleFinished();

    BattleState battleState = BattleState::NOT_ENTERED;
    Ref<GameObject> wallExit;       // gate: local (0, 0) closed, (0, WallHeight) open; set in the scene
    Ref<GameObject> wallEnter;      // set in the scene
    Ref<BoxCollider> colliderUp;    // arrival trigger, reached first; set in the scene
    Ref<BoxCollider> colliderDown;  // inside trigger, past the entrance; set in the scene
    Ref<GameObject> boss;           // the boss body, asleep until the player is near; set in the scene
    Ref<GameObject> playerTransform;
    bool bossEnabled = false;

private:
    // Starting either sequence on a gate stops the other one still running
    // on it, so a gate dropped behind the player cannot be lifted again by a
    // late opening.
    void MoveGate(GameObject& gate, bool open);
    Routine OpenWall(Ref<GameObject> gate);
    Routine CloseWall(Ref<GameObject> gate);

    SequenceHandle enterRun_;
    SequenceHandle exitRun_;
};

}  // namespace hop
