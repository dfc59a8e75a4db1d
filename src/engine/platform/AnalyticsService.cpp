/*
 * Maps a currency to the lowercase word that stands for it.
 */
#include "engine/platform/AnalyticsService.hpp"

namespace hop {

AnalyticsService::~AnalyticsService() = default;

const char* AnalyticsService::CurrencyName(Currency currency) {
    return currency == Currency::Premium ? "premium" : "soft";
}

}  // namespace hop
