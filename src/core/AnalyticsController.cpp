/*
 * Forwards game events to the chosen analytics service, if there is one and analytics is on. Each
 * sending call passes through the same Sending() check, so callers need no check of their own. The
 * event name and position helpers only compute values; a caller hands their results to
 * CustomEvent.
 */
#include "core/AnalyticsController.hpp"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/platform/AnalyticsService.hpp"

namespace hop {

AnalyticsController AnalyticsController::Instance;

namespace {
// Null until UseService is called. Since it is not owned, the host must keep the service alive
// until it sets another or null.
AnalyticsService* gService = nullptr;

// Read afresh on each call, so switching analytics off takes effect with the next event.
bool Sending() { return gService && AnalyticsController::Instance.analyticsEnabled; }

// A number zero-padded to `digits` like the "{0:000}" format: -5 is "-005".
std::string Padded(int n, int digits) {
    // Widened before taking the magnitude, because the lowest int has no positive counterpart in
    // int.
    const long long magnitude = std::llabs(static_cast<long long>(n));
    std::string s = std::to_string(magnitude);
    // Pads but never cuts: 1234 with 3 digits stays "1234". The test also keeps digits - s.size()
    // from wrapping below zero.
    if (static_cast<int>(s.size()) < digits) s.insert(0, digits - s.size(), '0');
    return n < 0 ? "-" + s : s;
}
}  // namespace

void AnalyticsController::UseService(AnalyticsService* service) { gService = service; }

AnalyticsService* AnalyticsController::Service() { return gService; }

void AnalyticsController::LevelUp(int level) {
    if (Sending()) gService->LevelUp(level);
}

void AnalyticsController::ItemAcquired(const std::string& transactionContext, float amount, const std::string& itemId) {
    if (Sending()) gService->ItemAcquired(AnalyticsService::Currency::Soft, transactionContext, amount, itemId);
}

void AnalyticsController::ItemSpent(const std::string& transactionContext, const std::string& itemId) {
    if (Sending()) gService->ItemSpent(AnalyticsService::Currency::Soft, transactionContext, 1, itemId);
}

void AnalyticsController::CustomEvent(const std::string& eventName, const std::map<std::string, int>& eventData) {
    if (Sending()) gService->CustomEvent(eventName, eventData);
}

std::string AnalyticsController::LevelUpEventName(int level) { return "level_up_" + Padded(level, 3); }

std::string AnalyticsController::LevelFailEventName(int level) { return "level_fail_" + Padded(level, 3); }

std::string AnalyticsController::PlayerUnlockEventName(int skin) { return "player_unlock_" + Padded(skin, 2); }

int AnalyticsController::FailPosition(float x) {
    // A player thrown off the world has no meaningful position; keep the cast defined.
    if (!std::isfinite(x)) return 0;
    const double t = std::trunc(static_cast<double>(x));
    // Clamps before the cast, since converting a double outside int's range is undefined. A huge x
    // such as 1e20 becomes 2147483647 and is reported as 2147483640.
    const int whole = t >= INT_MAX ? INT_MAX : t <= INT_MIN ? INT_MIN : static_cast<int>(t);
    // Integer division drops the last digit towards zero on both sides: 47 gives 40 and -47 gives
    // -40.
    return whole / 10 * 10;
}

}  // namespace hop
