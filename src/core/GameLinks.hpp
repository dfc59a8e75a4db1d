#pragma once
#include <functional>
#include <string>

namespace hop {

// The game's two outside pages. Their addresses are stored settings with a
// default, and these are the only addresses the game ever opens. Both the
// menu and a level (the rating prompt) open the store page, so it is a
// class-level operation rather than one of the menu's pop-up.
class GameLinks {
public:
    static constexpr const char* StoreUrlKey = "StoreUrl";
    static constexpr const char* PrivacyPolicyUrlKey = "PrivacyPolicyUrl";
    static constexpr const char* StoreUrlDefault = "https://hopscape.example/store";
    static constexpr const char* PrivacyPolicyUrlDefault = "https://hopscape.example/privacy";

    static std::string StoreUrl();
    static std::string PrivacyPolicyUrl();
    static void OpenGameURL();
    static void OpenPrivacyPolicy();

    // Tests and headless runs see the address here instead of a browser.
    static std::function<void(const std::string& url)> opener;

    GameLinks() = delete;
};

}  // namespace hop
