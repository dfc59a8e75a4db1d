#pragma once
#include <map>
#include <string>

namespace hop {

class AnalyticsService;

// The game's only caller of the analytics service, and the one place that
// names every event the game sends. Calls never wait for the service and
// never see its failures; with no service or analytics off they do nothing.
class AnalyticsController {
public:
    static AnalyticsController Instance;

    bool analyticsEnabled = true;

    // The host chooses the service (the local outbox, or none); not owned.
    static void UseService(AnalyticsService* service);
    static AnalyticsService* Service();

    static void LevelUp(int level);
    // Boosts bought with gems, in packages of 3, 9 or 18.
    static void ItemAcquired(const std::string& transactionContext, float amount, const std::string& itemId);
    // One boost used.
    static void ItemSpent(const std::string& transactionContext, const std::string& itemId);
    // The service copies eventData, so a sender may reuse one map.
    static void CustomEvent(const std::string& eventName, const std::map<std::string, int>& eventData);

    // Custom events: the name, and the key of their one value.
    static std::string LevelUpEventName(int level);         // "level_up_012"
    static std::string LevelFailEventName(int level);       // "level_fail_005"
    static std::string PlayerUnlockEventName(int skin);     // "player_unlock_01", skins 1 to 6
    static constexpr const char* AttemptsKey = "attempts";  // of level_up_: game overs before the win
    static constexpr const char* PositionKey = "position";  // of level_fail_: see FailPosition
    // Where a level was failed: x towards zero to a whole number, then down
    // (towards zero) to a multiple of 10, so 47.9 gives 40 and -7 gives 0.
    static int FailPosition(float x);

    // Item contexts: which boost button was used, or which shop sold.
    static constexpr const char* FromGame = "from_game";
    static constexpr const char* FromPause = "from_pause";
    static constexpr const char* ShopGame = "Shop Game";
    static constexpr const char* ShopPause = "Shop Pause";
    static constexpr const char* ShopLevels = "Shop Levels";
};

}  // namespace hop
