#pragma once
#include <array>

#include "boosts/Boost.hpp"
#include "engine/Math.hpp"

namespace hop {

class SpriteRenderer;
class UiImage;
class playerLife;

// Makes the player immune to damage: the timed shield (the SHIELD boost, a
// shield pickup) with its bubble and bar, and the short unstoppable state
// after a lost life, a respawn or a checkpoint start, shown by blinking.
// Both hold the contacts between the player and enemies off.
class ShieldController : public Boost {
public:
    enum class ShieldState { SHIELD = 0, UNSTOPPABLE = 1, NONE = 2 };

    static constexpr float unstoppableDuration = 2.0f;   // seconds
    static constexpr float CheckPointExtra = 2.0f;       // seconds a checkpoint start adds
    static constexpr float BoostShieldDuration = 30.0f;  // seconds of the SHIELD boost
    static const std::array<Color, 2> colorsShield;
    static const std::array<Color, 3> colorsUnstoppable;

    ~ShieldController() override;
    void OnSetup() override;

    bool IsBoostActive() const { return boostState != ShieldState::NONE; }
    void BecomeUnstoppable(bool calledFromCheckPoint);
    void StartShieldBoost(float duration);
    // Advances the current state; the lives call it every step while active.
    void HandleUnstoppable();
    // Level reset: leaves the player-enemy switch alone (leaving a level
    // turns it on).
    void ResetBoost();
    // Game over, completion and the shield's own end.
    void EndBoost();

    void OnBoostClick() override;
    int BoostsLeft() const override;
    hop::BoostType BoostType() const override { return hop::BoostType::SHIELD; }

    ShieldState boostState = ShieldState::NONE;
    float boostStartTime = 0.0f;  // game seconds
    float shieldBoostDuration = BoostShieldDuration;
    Ref<UiImage> shieldDuration;  // the filled bar; set in the scene
    Ref<SpriteRenderer> Bubble;   // on the child named "bubble"; set in the scene
    float colorTime = 0.0f;
    int colorIndex = 0;

private:
    // Part of the shield still to run, 1 at its start.
    float RemainingFraction() const;
    void SetPlayerColor(Color c);
    void ShowBubble(bool show);
    void HandleShield();
    void HandleUnstoppableState();

    using Handler = void (ShieldController::*)();
    std::array<Handler, 3> handlers_{};  // by ShieldState
};

}  // namespace hop
