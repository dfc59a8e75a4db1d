#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

// The one in-memory copy of the player's progress and of the current
// checkpoint. Loads from the stored settings once, when the shared instance
// is created; every setter writes its key through at once.
class PlayerInfo : public Component {
public:
    // Registries and stores are created before anything that reads them.
    static constexpr int ExecutionOrder = -1000;

    static constexpr int StarsLength = 200;  // one digit per level
    static constexpr int MaxLevelDefault = 120;
    static constexpr int CoinsDefault = 500;
    static constexpr int BoostDefault = 3;
    static constexpr int FreeSkipsDefault = 4;
    static constexpr int PlayerCount = 7;  // skins 0 to 6

    // The live store; reads none when there is none.
    static Ref<PlayerInfo> Instance;

    void OnCreate() override;

    void SetFreeSkips(int value);
    void SetCurrentLevel(int value);
    void SetCurrentLevelAttempts(int value);
    void SetCurrentPlayer(int value);
    void SetCoins(int value);
    // Adds (or with a negative amount takes) gems; a huge reward saturates
    // instead of wrapping into a debt.
    void AddCoins(int amount);
    void SetBoostLife(int value);
    void SetBoostAnanas(int value);
    void SetBoostShield(int value);
    void SetBoostCheckPoint(int value);
    // Writes the stocks that levels decrement on the fields without saving.
    void SavePlayerData();
    // The setters' writes until CommitChanges are saved together: a kill
    // in between leaves none of them (a level finish never stands half
    // stored). Pairs nest.
    void BeginChanges();
    void CommitChanges();

    // index = level number - 1; anything outside the text or not a star
    // count reads as 0.
    int GetStars(int index) const;
    // Only a better result is kept.
    void TrySetStars(int index, int starsNew);
    int GetTotalStars() const;

    bool RatedGame() const;
    void Rate();
    bool FirstLevelTutorialCompleted() const;
    void FinishFirstLevelTutorial();

    // Uses up one CHECKPOINT boost.
    void SetCheckPoint(float x, float y);
    void ClearCheckPoint();
    bool CheckPointExists() const;

    // The "CheckPoint" text: x#y#level, floats in their shortest exact form
    // with '.' whatever the locale. Parse gives false (and level 0) for a
    // damaged text.
    static std::string FormatCheckPoint(float x, float y, int level);
    static bool ParseCheckPoint(const std::string& text, float& x, float& y, int& level);

    int currentLevel = 1;
    int maxLevel = MaxLevelDefault;
    int currentLevelAttempts = 0;
    std::string stars;
    int coins = CoinsDefault;
    int boostLife = BoostDefault;
    int boostAnanas = BoostDefault;
    int boostShield = BoostDefault;
    int boostCheckPoint = BoostDefault;
    int freeSkips = FreeSkipsDefault;
    int currentPlayer = 0;
    float ratedGame = 0.0f;
    int firstLevelTutorial = 0;
    int totalStars = 0;
    float checkPointX = 0.0f;  // world units
    float checkPointY = 0.0f;
    int checkPointLevel = 0;  // 0: no checkpoint

private:
    void Load();
    int SumStars() const;
    void WriteCheckPoint();
};

}  // namespace hop
