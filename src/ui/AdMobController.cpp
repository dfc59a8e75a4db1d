#include "ui/AdMobController.hpp"

#include "core/GameObjects.hpp"
#include "core/PlayerInfo.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/platform/Settings.hpp"
#include "flow/GameOverController.hpp"
#include "player/Restore.hpp"

namespace hop {

float AdMobController::adShowedLastTime = 0.0f;
float AdMobController::rewardedAdShowedLastTime = 0.0f;
std::map<std::string, bool> AdMobController::placementsLoaded{{rewardedPlacementId, false},
                                                              {interstitialPlacementId, false}};
bool AdMobController::rewardPending = false;
bool AdMobController::initialiseRequested = false;

namespace {
float Now() { return static_cast<float>(Time::Now()); }

// The one listener of the whole game: answers outlive the scene that asked.
class ClassListener : public AdListener {
public:
    void OnInitializationComplete() override { AdMobController::LoadAds(); }
    void OnAdLoaded(const std::string& id) override { AdMobController::placementsLoaded[id] = true; }
    void OnAdFailedToLoad(const std::string& id) override { AdMobController::placementsLoaded[id] = false; }
    void OnShowFailure(const std::string& id) override { AdMobController::HandleShowFailure(id); }
    void OnShowComplete(const std::string& id, AdShowCompletion state) override {
        AdMobController::HandleShowComplete(id, state);
    }
};
ClassListener gListener;
}  // namespace

void AdMobController::ResetClassData() {
    adShowedLastTime = 0.0f;
    rewardedAdShowedLastTime = 0.0f;
    placementsLoaded = {{rewardedPlacementId, false}, {interstitialPlacementId, false}};
    rewardPending = false;
    initialiseRequested = false;
}

bool AdMobController::Loaded(const char* id) {
    auto it = placementsLoaded.find(id);
    return it != placementsLoaded.end() && it->second;
}

void AdMobController::Request(const char* id) {
    if (AdService* ads = AdService::Current()) ads->Load(id, &gListener);
}

void AdMobController::OnSetup() {
    AdService* ads = AdService::Current();
    if (!ads) return;  // a game without advertisements
    if (initialiseRequested || ads->IsInitialised()) {
        // A later level scene: the spacing keeps its reference points.
        if (ads->IsInitialised()) LoadAds();
        return;
    }
    initialiseRequested = true;
    ads->Initialise(Settings::GetString(GameIdKey, GameIdDefault), Settings::GetInt(TestModeKey, TestModeDefault) != 0,
                    &gListener);
    // A video may be offered at once; the first interstitial waits its gap.
    rewardedAdShowedLastTime = Now() - REWARDED_AD_FREQ;
    adShowedLastTime = Now();
}

void AdMobController::LoadAds() {
    if (!Loaded(rewardedPlacementId)) Request(rewardedPlacementId);
    if (!Loaded(interstitialPlacementId)) Request(interstitialPlacementId);
}

bool AdMobController::CanShowRewardedVideo() {
    if (!(Now() - rewardedAdShowedLastTime > REWARDED_AD_FREQ)) return false;
    if (!Loaded(rewardedPlacementId)) Request(rewardedPlacementId);
    return Loaded(rewardedPlacementId);
}

void AdMobController::ShowRewardedVideo() {
    // A second tap while the video is up must not show it again.
    if (rewardPending || !Loaded(rewardedPlacementId)) return;
    AdService* ads = AdService::Current();
    if (!ads) return;
    placementsLoaded[rewardedPlacementId] = false;
    rewardPending = true;
    ads->Show(rewardedPlacementId, &gListener);
    rewardedAdShowedLastTime = Now() + REWARDED_PUSH;
    adShowedLastTime = Now() + REWARDED_PUSH;
}

bool AdMobController::IsTimeForShowingInterstitialAd(bool isGameOver) {
    const PlayerInfo* info = PlayerInfo::Instance.get();
    const float gap = info && info->freeSkips > 0 ? AD_FREQ_FREE_SKIPS : isGameOver ? AD_FREQ : AD_FREQ_LEVEL_COMPLETE;
    return Now() - adShowedLastTime > gap;
}

bool AdMobController::CanShowInterstitialAd(bool isGameOver) {
    if (!Loaded(interstitialPlacementId)) Request(interstitialPlacementId);
    if (!isGameOver && !Loaded(rewardedPlacementId)) Request(rewardedPlacementId);
    return Loaded(interstitialPlacementId);
}

void AdMobController::ShowInterstitialAd(bool isGameOver) {
    if (!IsTimeForShowingInterstitialAd(isGameOver)) return;
    if (!CanShowInterstitialAd(isGameOver)) return;
    AdService* ads = AdService::Current();
    if (!ads) return;
    placementsLoaded[interstitialPlacementId] = false;
    ads->Show(interstitialPlacementId, &gListener);
    adShowedLastTime = Now() + INTERSTITIAL_PUSH;
}

// A video that never showed gives nothing and leaves the panel open; the
// show already counted it as used, so a new load keeps the continue by
// video usable for this loss.
void AdMobController::HandleShowFailure(const std::string& id) {
    if (id == rewardedPlacementId) rewardPending = false;
    placementsLoaded[id] = false;
    if (AdService* ads = AdService::Current()) ads->Load(id, &gListener);
}

void AdMobController::HandleShowComplete(const std::string& id, AdShowCompletion state) {
    if (id == rewardedPlacementId) {
        const bool reward = rewardPending && state == AdShowCompletion::Completed;
        rewardPending = false;
        // The reward goes to the player of the scene on screen now, and only
        // while that player waits on the game-over panel.
        GameObject* player = GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr;
        GameOverController* gameOver = player ? player->Get<GameOverController>() : nullptr;
        if (reward && gameOver && gameOver->IsInGameOver())
            if (auto* restore = player->Get<Restore>()) restore->RestorePlayer();
    }
    placementsLoaded[id] = false;
    if (AdService* ads = AdService::Current()) ads->Load(id, &gListener);
}

}  // namespace hop
