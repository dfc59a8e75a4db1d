/*
 * Plays the part of an advertising network with timers and a placeholder. Initialise, Load and
 * Show queue their answers through Later, which polls through posted callbacks until the due time.
 * The flags those answers change sit in a shared State, whose lifetime also decides whether a
 * waiting answer still runs. A placement has to be loaded after initialisation has completed, and
 * one load pays for one show.
 */
#include "engine/platform/LocalAdService.hpp"

#include "engine/Engine.hpp"
#include "engine/Time.hpp"
#include "engine/platform/AdPlaceholder.hpp"
#include "engine/platform/Settings.hpp"

namespace hop {

struct LocalAdService::State {
    bool initialised = false;
    bool showing = false;
    std::map<std::string, bool> loaded;
};

LocalAdService::LocalAdService() : state_(std::make_shared<State>()) {}
LocalAdService::~LocalAdService() = default;

namespace {
// One answer waiting for its time; it dies with the service.
struct Pending {
    double due = 0.0;
    std::function<void()> answer;
    // Watches the service's State: once that is freed, Poll drops the answer and posts nothing
    // more.
    std::weak_ptr<void> alive;
};

void Poll(const std::shared_ptr<Pending>& p) {
    if (p->alive.expired()) return;
    // An answer that is not due posts itself again; the tiny slack keeps rounding from costing one
    // more round.
    if (Time::RealTime() + 1e-9 < p->due) {
        Engine::Get().Post([p] { Poll(p); });
        return;
    }
    p->answer();
}
}  // namespace

void LocalAdService::Later(double delay, std::function<void()> answer) {
    if (!Engine::Exists()) return;
    auto p = std::make_shared<Pending>();
    p->due = Time::RealTime() + delay;
    p->answer = std::move(answer);
    p->alive = state_;
    Engine::Get().Post([p] { Poll(p); });
}

void LocalAdService::Initialise(const std::string& id, bool test, AdListener* listener) {
    gameId = id;
    testMode = test;
    const std::weak_ptr<State> s = state_;
    if (id.empty()) {
        Later(0.0, [listener] {
            if (listener) listener->OnInitializationFailed("no game identifier");
        });
        return;
    }
    Later(loadDelay, [s, listener] {
        if (auto st = s.lock()) st->initialised = true;
        if (listener) listener->OnInitializationComplete();
    });
}

bool LocalAdService::IsInitialised() const { return state_->initialised; }

bool LocalAdService::IsLoaded(const std::string& id) const {
    auto it = state_->loaded.find(id);
    return it != state_->loaded.end() && it->second;
}

bool LocalAdService::Showing() const { return state_->showing; }

void LocalAdService::Load(const std::string& id, AdListener* listener) {
    // Settled at the call, not when the answer is due: an Initialise that completes during the
    // delay does not rescue this load.
    const bool fails = !state_->initialised || failLoads || Settings::GetInt(FailLoadsKey, 0) != 0;
    const std::weak_ptr<State> s = state_;
    Later(loadDelay, [s, id, fails, listener] {
        if (auto st = s.lock()) st->loaded[id] = !fails;
        if (!listener) return;
        if (fails)
            listener->OnAdFailedToLoad(id);
        else
            listener->OnAdLoaded(id);
    });
}

void LocalAdService::Show(const std::string& id, AdListener* listener) {
    if (!IsLoaded(id) || state_->showing || !Engine::Exists()) {
        Later(0.0, [listener, id] {
            if (listener) listener->OnShowFailure(id);
        });
        return;
    }
    // A shown advertisement is used up; the game loads the next one.
    state_->loaded[id] = false;
    // Set before the placeholder exists, so a second Show fails until the first has completed.
    state_->showing = true;
    Later(0.0, [listener, id] {
        if (listener) listener->OnShowStart(id);
    });
    const std::weak_ptr<State> s = state_;
    AdPlaceholder::Create(Engine::Get().scene(), showSeconds, [this, s, id, listener](AdShowCompletion state) {
        // The callback may run after the service is gone; the lock has to succeed before Later is
        // called through `this`.
        auto st = s.lock();
        if (!st) return;
        st->showing = false;
        Later(0.0, [listener, id, state] {
            if (listener) listener->OnShowComplete(id, state);
        });
    });
}

}  // namespace hop
