#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/PlayerInfo.hpp"
#include "engine/Time.hpp"
#include "engine/platform/AdPlaceholder.hpp"
#include "engine/platform/AdService.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "game/GameContext.hpp"
#include "support/EngineFixture.hpp"
#include "ui/AdMobController.hpp"

namespace hop::test {
namespace {

// A service that loads at once (the component reads the flag right after
// its request) and records what was shown; completions are delivered by hand.
class StubAds : public AdService {
public:
    void Initialise(const std::string&, bool, AdListener* l) override {
        listener = l;
        initialised = true;
        l->OnInitializationComplete();
    }
    bool IsInitialised() const override { return initialised; }
    void Load(const std::string& id, AdListener* l) override {
        if (loads) l->OnAdLoaded(id);
    }
    void Show(const std::string& id, AdListener* l) override {
        if (failShows)
            l->OnShowFailure(id);
        else
            shown.push_back(id);
    }

    AdListener* listener = nullptr;
    bool initialised = false;
    bool loads = true;
    bool failShows = false;
    std::vector<std::string> shown;
};

class AdMobControllerTest : public EngineFixture {
protected:
    AdMobControllerTest() {
        store = SettingsStore::Open(":memory:");
        context.emplace(store.get());
        AdService::Use(&ads);
        Load("Level1", [this](Scene& s) {
            s.Create("PlayerInfo").Add<PlayerInfo>();
            controller = &s.Create("GameOver").Add<AdMobController>();
        });
        Frames(1);
    }
    ~AdMobControllerTest() override {
        engine.reset();
        context.reset();
    }
    // Game time moves only while the time scale runs.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    size_t Shown(const char* id) const {
        size_t n = 0;
        for (const auto& s : ads.shown) n += s == id;
        return n;
    }

    std::unique_ptr<SettingsStore> store;

    std::optional<GameContext> context;  // uses the store as the settings
    StubAds ads;
    AdMobController* controller = nullptr;
};

constexpr const char* Interstitial = AdMobController::interstitialPlacementId;
constexpr const char* Rewarded = AdMobController::rewardedPlacementId;

TEST_F(AdMobControllerTest, InterstitialsKeepTheirGapForEachMoment) {
    struct Case {
        const char* name;
        int freeSkips;
        bool isGameOver;
        double gap;
    };
    for (const Case c : {Case{"free continues left", 2, true, 70}, Case{"free continues left", 2, false, 70},
                         Case{"game over", 0, true, 80}, Case{"level complete", 0, false, 75}}) {
        SCOPED_TRACE(c.name);
        PlayerInfo::Instance->SetFreeSkips(c.freeSkips);
        AdMobController::adShowedLastTime = static_cast<float>(Time::Now());
        ads.shown.clear();
        Seconds(c.gap - 1);
        controller->ShowInterstitialAd(c.isGameOver);
        EXPECT_EQ(Shown(Interstitial), 0u);
        Seconds(2);
        controller->ShowInterstitialAd(c.isGameOver);
        EXPECT_EQ(Shown(Interstitial), 1u);
        // Shown: the next one waits its gap plus five seconds.
        AdMobController::placementsLoaded[Interstitial] = true;
        Seconds(c.gap + 4);
        controller->ShowInterstitialAd(c.isGameOver);
        EXPECT_EQ(Shown(Interstitial), 1u);
        Seconds(2);
        controller->ShowInterstitialAd(c.isGameOver);
        EXPECT_EQ(Shown(Interstitial), 2u);
    }
}

TEST_F(AdMobControllerTest, TheFirstInterstitialWaitsItsGapAndTimePausedDoesNotCount) {
    Seconds(30);
    controller->ShowInterstitialAd(true);
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_TRUE(controller->CanShowRewardedVideo());  // a video may come at once
    Time::timeScale = 0.0;
    Seconds(100);
    Time::timeScale = 1.0;
    controller->ShowInterstitialAd(true);
    EXPECT_TRUE(ads.shown.empty());
}

TEST_F(AdMobControllerTest, NoLoadedAdvertisementMeansNoOfferAndNoShow) {
    ads.loads = false;
    AdMobController::placementsLoaded[Rewarded] = false;
    AdMobController::placementsLoaded[Interstitial] = false;
    Seconds(100);
    EXPECT_FALSE(controller->CanShowRewardedVideo());
    controller->ShowRewardedVideo();
    controller->ShowInterstitialAd(false);
    EXPECT_TRUE(ads.shown.empty());
}

TEST_F(AdMobControllerTest, ARewardedVideoShowsOnceAndPushesBothSpacings) {
    ASSERT_TRUE(controller->CanShowRewardedVideo());
    const float t = static_cast<float>(Time::Now());
    controller->ShowRewardedVideo();
    controller->ShowRewardedVideo();  // a second tap while it plays
    EXPECT_EQ(Shown(Rewarded), 1u);
    EXPECT_TRUE(AdMobController::rewardPending);
    EXPECT_FLOAT_EQ(AdMobController::rewardedAdShowedLastTime, t + 10);
    EXPECT_FLOAT_EQ(AdMobController::adShowedLastTime, t + 10);
    // Closed early: no reward, a new load, and the offer waits for t + 70.
    AdMobController::HandleShowComplete(Rewarded, AdShowCompletion::Skipped);
    EXPECT_FALSE(AdMobController::rewardPending);
    EXPECT_TRUE(AdMobController::placementsLoaded[Rewarded]);
    Seconds(69);
    EXPECT_FALSE(controller->CanShowRewardedVideo());
    Seconds(2);
    EXPECT_TRUE(controller->CanShowRewardedVideo());
}

// The service could not show the video: the continue by video stays usable
// for this loss, through a new load.
TEST_F(AdMobControllerTest, AVideoThatFailedToShowCanBeShownOnTheNextTap) {
    ASSERT_TRUE(controller->CanShowRewardedVideo());
    ads.failShows = true;
    controller->ShowRewardedVideo();
    EXPECT_FALSE(AdMobController::rewardPending);
    EXPECT_TRUE(AdMobController::placementsLoaded[Rewarded]);
    ads.failShows = false;
    controller->ShowRewardedVideo();
    EXPECT_EQ(Shown(Rewarded), 1u);
    EXPECT_TRUE(AdMobController::rewardPending);
}

// While an advertisement covers the screen the game stands still: no game
// time, no physics step (a count-up behind it would run on unseen).
TEST_F(AdMobControllerTest, GameTimeStandsStillUnderAnAdvertisement) {
    bool ended = false;
    AdPlaceholder::Create(engine->scene(), 1.0, [&](AdShowCompletion) { ended = true; });
    const double clock = Time::GameClock();
    const uint64_t steps = Time::StepIndex();
    Frames(30);  // half a second of real time
    EXPECT_EQ(Time::GameClock(), clock);
    EXPECT_EQ(Time::StepIndex(), steps);
    Frames(40);
    EXPECT_TRUE(ended);
    Frames(60);
    EXPECT_GT(Time::StepIndex(), steps + 40);
}

}  // namespace
}  // namespace hop::test
