#pragma once
#include <map>
#include <string>

#include "engine/Component.hpp"
#include "engine/platform/AdService.hpp"

namespace hop {

// The level's advertising: keeps the two placements loaded, spaces the
// advertisements out in game time and continues the level when a rewarded
// video was watched to the end. One sits in every level scene, on the
// game-over panel's object; the timing and loading state is class data
// that lives for the whole run of the game, and the service answers a
// class-level listener, not the scene's component.
class AdMobController : public Component {
public:
    static constexpr const char* rewardedPlacementId = "new_rewarded";
    static constexpr const char* interstitialPlacementId = "new_interstitial";
    static constexpr float REWARDED_AD_FREQ = 60.0f;        // seconds between rewarded videos
    static constexpr float AD_FREQ = 80.0f;                 // seconds between interstitials at a game over
    static constexpr float AD_FREQ_LEVEL_COMPLETE = 75.0f;  // at a level completion
    static constexpr float AD_FREQ_FREE_SKIPS = 70.0f;      // at either, while free continues remain
    static constexpr float REWARDED_PUSH = 10.0f;           // seconds both spacings move on after a video
    static constexpr float INTERSTITIAL_PUSH = 5.0f;        // seconds the spacing moves on after an interstitial

    // Stored settings of the service's set-up.
    static constexpr const char* GameIdKey = "AdGameId";
    static constexpr const char* GameIdDefault = "hopscape-local-1";
    static constexpr const char* TestModeKey = "AdTestMode";
    static constexpr int TestModeDefault = 0;

    // Class data.
    static float adShowedLastTime;          // game seconds
    static float rewardedAdShowedLastTime;  // game seconds
    static std::map<std::string, bool> placementsLoaded;
    // A rewarded video is on screen and its reward not yet given: only that
    // video's completion may continue the level, and only once.
    static bool rewardPending;
    static bool initialiseRequested;

    void OnSetup() override;

    bool CanShowRewardedVideo();
    void ShowRewardedVideo();
    void ShowInterstitialAd(bool isGameOver);

    static bool IsTimeForShowingInterstitialAd(bool isGameOver);
    static void LoadAds();
    // Back to the state at launch (tests and a new service).
    static void ResetClassData();

    // The service's answers.
    static void HandleShowComplete(const std::string& placementId, AdShowCompletion state);
    static void HandleShowFailure(const std::string& placementId);

private:
    static bool CanShowInterstitialAd(bool isGameOver);
    static bool Loaded(const char* placementId);
    static void Request(const char* placementId);
};

}  // namespace hop
