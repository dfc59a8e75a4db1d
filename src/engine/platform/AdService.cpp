/*
 * Keeps one unowned pointer to the service in use and clears it when that service is destroyed.
 */
#include "engine/platform/AdService.hpp"

namespace hop {

namespace {
AdService* gAds = nullptr;
}

AdListener::~AdListener() = default;
AdService::~AdService() {
    if (gAds == this) gAds = nullptr;
}

void AdService::Use(AdService* service) { gAds = service; }
AdService* AdService::Current() { return gAds; }

}  // namespace hop
