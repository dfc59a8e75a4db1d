/*
 * Runs one timed state at a time: shield, unstoppable blinking or none. BecomeUnstoppable and
 * StartShieldBoost stamp boostStartTime, set the state and hold the player-enemy contacts off;
 * HandleUnstoppable must then be called every step, and its handler tints the player and ends the
 * state when the time is up. Both states use colorTime and colorIndex, so a change of state starts
 * them from zero.
 */
#include "boosts/ShieldController.hpp"

#include "core/PlayerEnemyContacts.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UiImage.hpp"
#include "player/playerLife.hpp"

namespace hop {

namespace {
constexpr Color Rgba8(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}
constexpr Color White{1, 1, 1, 1};
constexpr float ShieldColorStep = 1.0f;       // seconds of blend one way
constexpr float UnstoppableColorStep = 0.1f;  // seconds per blink phase

// Does not clamp t. HandleShield resets colorTime once it passes 1, so t stays from 0 to 1 there.
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

const std::array<Color, 2> ShieldController::colorsShield = {Rgba8(244, 114, 241, 255), Rgba8(255, 255, 255, 255)};
// Entry 1 is fully transparent and the two whites follow each other on wrap-around, so the player
// is hidden for one phase in three.
const std::array<Color, 3> ShieldController::colorsUnstoppable = {White, Rgba8(0, 0, 0, 0), White};

// Lets go of the contacts when destroyed in mid-state; otherwise the hold would outlive its
// holder.
ShieldController::~ShieldController() { PlayerEnemyContacts::Hold(this, false); }

void ShieldController::OnSetup() {
    handlers_[static_cast<size_t>(ShieldState::SHIELD)] = &ShieldController::HandleShield;
    handlers_[static_cast<size_t>(ShieldState::UNSTOPPABLE)] = &ShieldController::HandleUnstoppableState;
    handlers_[static_cast<size_t>(ShieldState::NONE)] = nullptr;
    UpdateBoost();
    InitButtons();
}

void ShieldController::BecomeUnstoppable(bool calledFromCheckPoint) {
    colorTime = 0.0f;
    colorIndex = 0;
    boostState = ShieldState::UNSTOPPABLE;
    // A checkpoint start puts the start time in the future: at 10 s it becomes 12, so the elapsed
    // time begins at -2 and reaches the 2 s limit at 14, four seconds in all.
    boostStartTime = static_cast<float>(Time::Now()) + (calledFromCheckPoint ? CheckPointExtra : 0.0f);
    // It replaces a running shield, which shows no bubble while blinking.
    ShowBubble(false);
    if (UiImage* bar = shieldDuration.get()) bar->gameObject().SetActive(false);
    PlayerEnemyContacts::Hold(this, true);
}

// Starts the time over instead of adding to it: a shield with 10 s left, renewed for 30, runs 30
// more.
void ShieldController::StartShieldBoost(float duration) {
    shieldBoostDuration = duration;
    // A renewed shield keeps its colour phase.
    if (boostState != ShieldState::SHIELD) {
        colorTime = 0.0f;
        colorIndex = 0;
    }
    boostState = ShieldState::SHIELD;
    boostStartTime = static_cast<float>(Time::Now());
    if (UiImage* bar = shieldDuration.get()) {
        bar->fillAmount = 1.0f;
        bar->gameObject().SetActive(true);
    }
    ShowBubble(true);
    PlayerEnemyContacts::Hold(this, true);
}

void ShieldController::HandleUnstoppable() {
    const Handler h = handlers_[static_cast<size_t>(boostState)];
    if (h) (this->*h)();
}

void ShieldController::HandleUnstoppableState() {
    if (static_cast<float>(Time::Now()) - boostStartTime >= unstoppableDuration) {
        boostState = ShieldState::NONE;
        PlayerEnemyContacts::Hold(this, false);
        // The last blink phase may have been the transparent one, so the tint has to be put back.
        // Bubble and bar are hidden since BecomeUnstoppable.
        SetPlayerColor(White);
        return;
    }
    if (colorTime > UnstoppableColorStep) {
        colorTime = 0.0f;
        colorIndex = (colorIndex + 1) % static_cast<int>(colorsUnstoppable.size());
    }
    SetPlayerColor(colorsUnstoppable[static_cast<size_t>(colorIndex)]);
    colorTime += static_cast<float>(Time::FixedDeltaTime);
}

void ShieldController::HandleShield() {
    if (static_cast<float>(Time::Now()) - boostStartTime >= shieldBoostDuration) {
        EndBoost();
        return;
    }
    if (colorTime > ShieldColorStep) {
        colorTime = 0.0f;
        // Swapping the two ends makes the next blend start at the colour the last one was heading
        // for, without a jump.
        colorIndex = 1 - colorIndex;
    }
    const Color from = colorsShield[static_cast<size_t>(colorIndex)];
    const Color to = colorsShield[static_cast<size_t>(1 - colorIndex)];
    SetPlayerColor(Lerp(from, to, colorTime));
    // Grows at twice the game time, so one blend takes about half a second: 0.04 a step at 0.02 s,
    // some 25 steps.
    colorTime += 2.0f * static_cast<float>(Time::FixedDeltaTime);
    if (UiImage* bar = shieldDuration.get()) bar->fillAmount = RemainingFraction();
}

void ShieldController::ResetBoost() {
    colorTime = 0.0f;
    colorIndex = 0;
    boostState = ShieldState::NONE;
    if (UiImage* bar = shieldDuration.get()) {
        bar->fillAmount = 0.0f;
        bar->gameObject().SetActive(false);
    }
    ShowBubble(false);
    SetPlayerColor(White);
}

void ShieldController::EndBoost() {
    ResetBoost();
    PlayerEnemyContacts::Hold(this, false);
}

void ShieldController::OnBoostClick() {
    const playerLife* life = gameObject().Get<playerLife>();
    if (BoostsLeft() < 1 || !life || !life->IsActive()) return;
    // Only the second half of a running shield can be renewed.
    if (boostState == ShieldState::SHIELD && RemainingFraction() > 0.5f) return;
    // A stock above zero also proves that PlayerInfo::Instance is set, which the decrement below
    // relies on.
    if (SoundManager* sm = SoundManager::Instance.get()) SoundManager::PlaySound(sm->Boost.get());
    StartShieldBoost(BoostShieldDuration);
    // Stored later with the other deferred stocks.
    PlayerInfo::Instance->boostShield -= 1;
    UpdateBoost();
}

int ShieldController::BoostsLeft() const { return PlayerInfo::Instance ? PlayerInfo::Instance->boostShield : 0; }

// A 30 s shield has 0.6 left after 12 s and 0.5 after 15, when a renewal becomes possible. A
// duration of zero or less counts as used up, which avoids dividing by zero.
float ShieldController::RemainingFraction() const {
    if (shieldBoostDuration <= 0.0f) return 0.0f;
    return 1.0f - (static_cast<float>(Time::Now()) - boostStartTime) / shieldBoostDuration;
}

void ShieldController::SetPlayerColor(Color c) {
    // The tint, not the colour: a skin's own colours stay as they are.
    if (auto* sprite = gameObject().Get<SpriteRenderer>()) sprite->materialColor = c;
}

void ShieldController::ShowBubble(bool show) {
    // The bubble's trigger must exist only while a shield runs: enemies
    // recognise it by name and die on it.
    if (SpriteRenderer* bubble = Bubble.get()) bubble->gameObject().SetActive(show);
}

}  // namespace hop
