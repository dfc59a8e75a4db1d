#pragma once
#include <string>

namespace hop {

// How a shown advertisement ended: watched to the end, closed early, or
// ended in a way the service cannot tell.
enum class AdShowCompletion { Completed, Skipped, Unknown };

// Receives the advertising service's answers, always on the main thread
// between frames (never inside a physics step).
class AdListener {
public:
    virtual ~AdListener();
    virtual void OnInitializationComplete() {}
    virtual void OnInitializationFailed(const std::string& /*message*/) {}
    virtual void OnAdLoaded(const std::string& /*placementId*/) {}
    virtual void OnAdFailedToLoad(const std::string& /*placementId*/) {}
    virtual void OnShowFailure(const std::string& /*placementId*/) {}
    virtual void OnShowStart(const std::string& /*placementId*/) {}
    virtual void OnShowClick(const std::string& /*placementId*/) {}
    virtual void OnShowComplete(const std::string& /*placementId*/, AdShowCompletion /*state*/) {}
};

// The platform's advertising service as the game calls it. The host picks
// the service (or none: the game then runs without advertisements).
class AdService {
public:
    virtual ~AdService();

    virtual void Initialise(const std::string& gameId, bool testMode, AdListener* listener) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void Load(const std::string& placementId, AdListener* listener) = 0;
    virtual void Show(const std::string& placementId, AdListener* listener) = 0;

    // Not owned; none by default.
    static void Use(AdService* service);
    static AdService* Current();
};

}  // namespace hop
