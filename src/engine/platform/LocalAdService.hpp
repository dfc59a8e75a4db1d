#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/AdService.hpp"

namespace hop {

// Our own advertising service: nothing leaves the machine. A load answers
// after a short delay, a show puts a full-screen placeholder with a
// countdown over the game. Every answer reaches the listener through
// Engine::Post, so it arrives at the start of a frame, never inside a step.
// Loads can be made to fail, to play the game's paths without advertisements.
class LocalAdService : public AdService {
public:
    static constexpr const char* FailLoadsKey = "AdLoadsFail";  // stored setting: 1 makes every load fail
    static constexpr double LoadDelayDefault = 0.5;             // real seconds
    static constexpr double ShowSecondsDefault = 5.0;           // real seconds of placeholder

    LocalAdService();
    ~LocalAdService() override;

    void Initialise(const std::string& gameId, bool testMode, AdListener* listener) override;
    bool IsInitialised() const override;
    void Load(const std::string& placementId, AdListener* listener) override;
    void Show(const std::string& placementId, AdListener* listener) override;

    bool IsLoaded(const std::string& placementId) const;
    bool Showing() const;

    double loadDelay = LoadDelayDefault;
    double showSeconds = ShowSecondsDefault;
    bool failLoads = false;  // besides the stored setting
    std::string gameId;
    bool testMode = false;

private:
    struct State;
    // Runs `answer` on the main thread once `delay` real seconds have passed.
    void Later(double delay, std::function<void()> answer);
    std::shared_ptr<State> state_;
};

}  // namespace hop
