#include "core/GameLinks.hpp"

#include "engine/platform/LinkOpener.hpp"
#include "engine/platform/Settings.hpp"

namespace hop {

std::function<void(const std::string&)> GameLinks::opener;

namespace {
void Open(const std::string& url) {
    // A damaged or edited setting must not open a file or a program.
    if (url.rfind("https://", 0) != 0) return;
    if (GameLinks::opener)
        GameLinks::opener(url);
    else
        LinkOpener::Open(url);
}
}  // namespace

std::string GameLinks::StoreUrl() { return Settings::GetString(StoreUrlKey, StoreUrlDefault); }
std::string GameLinks::PrivacyPolicyUrl() { return Settings::GetString(PrivacyPolicyUrlKey, PrivacyPolicyUrlDefault); }
void GameLinks::OpenGameURL() { Open(StoreUrl()); }
void GameLinks::OpenPrivacyPolicy() { Open(PrivacyPolicyUrl()); }

}  // namespace hop
