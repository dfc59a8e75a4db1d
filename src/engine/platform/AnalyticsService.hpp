#pragma once
#include <map>
#include <string>

namespace hop {

// The platform's analytics service as the game calls it. Every call is
// fire-and-forget: it returns at once, reports nothing back, and takes its
// own copy of what it is given (senders reuse one map and overwrite it
// before the next send).
class AnalyticsService {
public:
    enum class Currency { Soft, Premium };

    virtual ~AnalyticsService();

    virtual void LevelUp(int level) = 0;
    virtual void ItemAcquired(Currency currency, const std::string& context, float amount,
                              const std::string& itemId) = 0;
    virtual void ItemSpent(Currency currency, const std::string& context, int amount, const std::string& itemId) = 0;
    virtual void CustomEvent(const std::string& name, const std::map<std::string, int>& values) = 0;

    static const char* CurrencyName(Currency currency);
};

}  // namespace hop
