#pragma once
#include <array>
#include <map>
#include <string>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace hop {

class AdMobController;
class UiImage;
class UiText;

// The run's score keeper on the player object: the gems picked up and the
// chests opened in this run, and the in-level gem counter.
class Scores : public Component {
public:
    static constexpr const char* CoinTag = "Coin";  // every placed gem, and nothing else

    static constexpr int ChestsInLevel = 3;
    static constexpr int GemsMin = 20;
    static constexpr int GemsMax = 300;
    static constexpr int RatedBonus = 1500;
    static constexpr float TimeBonusMax = 50.0f;  // gems for a full timer
    static constexpr float LevelSeconds = 300.0f;
    static constexpr float StarWait = 0.6f;      // game seconds between stars
    static constexpr float CountUpDelay = 0.5f;  // game seconds before the first star

    struct ScoreInfo {
        int starsEarned = 0;    // 0 to 3
        int diamondsToAdd = 0;  // 20 to 300, 1520 to 1800 when rated
    };

    void OnSetup() override;

    // Run reset: counters cleared, the level's gems counted.
    void Begin();
    // One gem reached the player.
    void UpdateCoins();
    // One chest opened.
    void UpdateDiamonds();
    void RateButtonClicked() { rated = true; }
    // Scores, stores and unlocks, then counts the gems up on the panel. Once
    // per run: a second call (two taps on the rating prompt) pays nothing.
    void LevelComplete();
    ScoreInfo CalculateScore() const;
    // The rule itself, for any counts.
    static ScoreInfo CalculateScore(int coinsSum, int coinsInLevel, int diamondSum, int secondsLeft, bool rated);
    Ref<UiText> coins;     // the in-level gem counter; set in the scene
    int diamondSum = 0;    // chests opened in this run
    int coinsSum = 0;      // gems picked up in this run
    int coinsInLevel = 0;  // gem objects active at the reset

    Ref<UiText> scoreText;                   // the gems earned on the level-complete panel; set in the scene
    Ref<UiImage> diamondImage;               // set in the scene
    std::array<Ref<UiImage>, 3> starImages;  // set in the scene
    Ref<AdMobController> adMobController;
    bool scoreAnimationFinished = false;
    bool rated = false;
    std::map<std::string, int> LevelUpData{{"attempts", 1}};
    // This run's result, once LevelComplete stored it.
    bool scoreStored = false;
    ScoreInfo lastScore;

private:
    void ShowCoins();
    void ResetPanel();
    Routine LevelCompleteAnimation(ScoreInfo score);
    SequenceHandle countUp_;
};

}  // namespace hop
