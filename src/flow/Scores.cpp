#include "flow/Scores.hpp"

#include <cmath>
#include <vector>

#include "core/AnalyticsController.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SceneLoader.hpp"
#include "core/SoundManager.hpp"
#include "core/TextController.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "player/PlayerSkinController.hpp"
#include "player/TimeController.hpp"
#include "ui/AdMobController.hpp"

namespace hop {

namespace {
// Float to int by truncation, clamped; what is not a number (a level
// without gems once divided by zero) takes the lower bound.
int TruncClamped(float value, int low, int high) {
    if (!std::isfinite(value)) return low;
    const float t = std::trunc(value);
    if (t <= static_cast<float>(low)) return low;
    if (t >= static_cast<float>(high)) return high;
    return static_cast<int>(t);
}
}  // namespace

void Scores::OnSetup() {
    if (Engine::Exists())
        adMobController = Ref<AdMobController>(Engine::Get().scene().FindComponent<AdMobController>());
    Begin();
}

void Scores::Begin() {
    // Every run re-opens the scene-load guard.
    SceneLoader::isSceneLoading = false;
    scoreAnimationFinished = false;
    rated = false;
    scoreStored = false;
    lastScore = {};
    StopSequence(countUp_);
    diamondSum = 0;
    coinsSum = 0;
    // Once per reset; gems that appear later (from bricks) are not counted
    // here and can lift a result past every gem placed.
    std::vector<GameObject*> gems;
    Engine::Get().FindWithTag(CoinTag, gems);
    coinsInLevel = static_cast<int>(gems.size());
    ResetPanel();
    ShowCoins();
    if (UiText* text = scoreText.get()) text->SetText("");
}

void Scores::ResetPanel() {
    // Unearned stars show as black silhouettes; the gem icon appears later.
    for (const Ref<UiImage>& star : starImages)
        if (UiImage* image = star.get()) image->color = {0, 0, 0, 1};
    if (UiImage* gem = diamondImage.get()) gem->color = {1, 1, 1, 0};
}

Scores::ScoreInfo Scores::CalculateScore(int coinsSum, int coinsInLevel, int diamondSum, int secondsLeft, bool rated) {
    // Single precision throughout, as the thresholds were tuned with it: 9 of
    // 10 gems with every chest lands just under 0.9. A level whose gems all
    // come from bricks has none placed; its gem fraction counts as whole.
    const float gemFraction = coinsInLevel > 0 ? static_cast<float>(coinsSum) / static_cast<float>(coinsInLevel) : 1.0f;
    const float ratio = gemFraction * (static_cast<float>(diamondSum) / static_cast<float>(ChestsInLevel));
    const double wide = static_cast<double>(ratio);
    const int stars = wide > 0.9 ? 3 : wide > 0.6 ? 2 : wide > 0.3 ? 1 : 0;
    const float timeBonus = static_cast<float>(secondsLeft) / LevelSeconds * TimeBonusMax;
    const float raw =
        ratio * static_cast<float>(coinsSum) + (timeBonus + static_cast<float>(static_cast<long long>(coinsSum) + 20));
    int gems = TruncClamped(raw, GemsMin, GemsMax);
    if (rated) gems += RatedBonus;
    return {stars, gems};
}

Scores::ScoreInfo Scores::CalculateScore() const {
    const auto* time = gameObject().Get<TimeController>();
    return CalculateScore(coinsSum, coinsInLevel, diamondSum, time ? time->secondsLeft : 0, rated);
}

void Scores::LevelComplete() {
    if (scoreStored) return;
    scoreStored = true;
    const int level = SceneLoader::GetPlayingLevel();
    const ScoreInfo score = CalculateScore();
    lastScore = score;
    if (PlayerInfo* info = PlayerInfo::Instance.get()) {
        // Stock, gems, stars, the unlock and the attempts land together.
        info->BeginChanges();
        info->SavePlayerData();
        info->AddCoins(score.diamondsToAdd);
        const int oldTotal = info->totalStars;
        info->TrySetStars(level - 1, score.starsEarned);
        if (PlayerSkinController* skins = PlayerSkinController::Instance.get())
            skins->TryInformAnalytics(oldTotal, info->totalStars);
        // The furthest level unlocks the next unless it is the stored last
        // level; past level 100 only the scene lookups stop.
        if (level != info->maxLevel && level == info->currentLevel) {
            info->SetCurrentLevel(level + 1);
            AnalyticsController::LevelUp(level);
            LevelUpData[AnalyticsController::AttemptsKey] = info->currentLevelAttempts;
            AnalyticsController::CustomEvent(AnalyticsController::LevelUpEventName(level), LevelUpData);
            info->SetCurrentLevelAttempts(0);
        }
        info->CommitChanges();
    }
    StopSequence(countUp_);
    countUp_ = StartSequence(LevelCompleteAnimation(score));
}

Routine Scores::LevelCompleteAnimation(ScoreInfo score) {
    const int step = rated ? 6 : 1;  // as scored, whatever is tapped later
    co_await WaitSeconds{CountUpDelay};
    for (int i = 0; i < score.starsEarned && i < static_cast<int>(starImages.size()); ++i) {
        if (SoundManager* sm = SoundManager::Instance.get()) SoundManager::PlaySound(sm->Star.get());
        if (UiImage* star = starImages[static_cast<size_t>(i)].get()) {
            star->color = {1, 1, 1, 1};
            if (auto* anim = star->gameObject().Get<Animator>()) {
                anim->speed = 1.0f;
                anim->SetTrigger("StarAnimation");
            }
        }
        co_await WaitSeconds{StarWait};
    }
    if (AdMobController* ads = adMobController.get()) ads->ShowInterstitialAd(false);
    if (UiImage* gem = diamondImage.get()) {
        gem->color = {1, 1, 1, 1};
        if (auto* anim = gem->gameObject().Get<Animator>()) {
            anim->speed = 1.5f;
            anim->SetTrigger("DiamondAnimation");
        }
    }
    co_await WaitSeconds{0.1};
    AudioSource* incSum = SoundManager::Instance ? SoundManager::Instance->IncSum.get() : nullptr;
    SoundManager::PlaySound(incSum);
    if (incSum) incSum->SetLoop(true);
    int shown = 0;
    const WaitStep nextStep;  // one wait object for the whole count
    while (shown < score.diamondsToAdd) {
        shown = shown + step < score.diamondsToAdd ? shown + step : score.diamondsToAdd;
        if (UiText* text = scoreText.get()) {
            char digits[16];
            const int n = std::snprintf(digits, sizeof digits, "%d", shown);
            text->SetText(digits, static_cast<size_t>(n > 0 ? n : 0));
        }
        co_await nextStep;
    }
    if (incSum = SoundManager::Instance ? SoundManager::Instance->IncSum.get() : nullptr; incSum) incSum->Stop();
    scoreAnimationFinished = true;
}

void Scores::UpdateCoins() {
    ++coinsSum;
    ShowCoins();
}

void Scores::UpdateDiamonds() { ++diamondSum; }

void Scores::ShowCoins() {
    // At least two digits; the display stops at 9999 while the count goes on.
    if (UiText* text = coins.get()) TextController::Instance.SetText(text, coinsSum, 2);
}

}  // namespace hop
