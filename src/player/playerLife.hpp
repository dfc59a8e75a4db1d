#pragma once
#include "boosts/Boost.hpp"
#include "engine/Math.hpp"
#include "player/HitTally.hpp"

namespace hop {

class ShieldController;
class UiImage;

// The player's lives for the current run (at most three, shown as hearts),
// whether the player is alive and in control, the damage rule every hurting
// object relies on, and the LIFE boost. Movement, jump and input run only
// while it is active.
class playerLife : public Boost {
public:
    static constexpr int MaxLives = 3;
    static constexpr Color LifeColorFilled{1, 1, 1, 1};
    static constexpr Color LifeColorNotFilled{1, 1, 1, 0.5f};

    void OnSetup() override;
    void OnStep() override;

    // Everything that hurts the player calls this, naming itself by its
    // kind. Ignored while the shield or the unstoppable state is on, and
    // once the player is dead.
    void LostLife(const char* cause = "other");
    // A life pickup.
    void AddLife();
    // Level reset: shield reset, one life, player active.
    void Begin();
    // The respawn after a continue: two lives and a short protection.
    void Restore();
    void SetNumberOfLives(int lives);
    // Level completion, game over and a special area's passage take control
    // away; the passage gives it back.
    void Deactivate() { isActive_ = false; }
    void Activate() { isActive_ = true; }

    bool IsActive() const { return isActive_; }

    void OnBoostClick() override;
    int BoostsLeft() const override;
    hop::BoostType BoostType() const override { return hop::BoostType::LIFE; }

    Ref<UiImage> life1, life2, life3;  // the hearts; set in the scene
    Ref<ShieldController> shieldController;
    int livesLeft = 0;   // 0 to 3
    HitTally hitsTaken;  // lives lost in this run, by cause

private:
    void UpdateHearts();
    ShieldController* Shield();

    bool isActive_ = false;  // false until the first level reset
};

}  // namespace hop
