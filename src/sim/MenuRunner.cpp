/*
 * Plays a script of taps and keys against the game's menu without a window and prints a one-line
 * JSON summary of where it ended. Main turns command-line words into Options and gives each
 * screenshot a definite step, then hands over to Run. Run fixes the clock and seed, loads the menu
 * scene, and for each frame applies the due events before advancing the engine and taking the due
 * pictures. The services it plugs into game-wide state point at its own locals, so they are
 * unplugged before it returns. Exit status is 0 for success, 1 for a failed run and 2 for bad
 * options.
 */
#include "sim/MenuRunner.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/GameServices.hpp"
#include "core/AnalyticsController.hpp"
#include "core/GameLinks.hpp"
#include "core/PlayerInfo.hpp"
#include "engine/Engine.hpp"
#include "engine/Presentation.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/platform/AnalyticsOutbox.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/render/OffscreenRenderer.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiNavigator.hpp"
#include "game/GameContext.hpp"
#include "game/GameRegistry.hpp"
#include "sim/ScriptFile.hpp"
#include "sim/ScriptLines.hpp"

namespace hop {
namespace {
// The same value as LevelRunner::Seed.
constexpr uint64_t kSeed = 0x486F7073ull;

// One script line; the line number is kept so a tap that fails can be reported against the script.
struct Event {
    long step = 0;
    std::string word;
    int line = 0;
};

// Events come out ordered by step, as Run's single forward pass needs. The stable sort keeps
// events of the same step in file order. On failure, events is left untouched and error is for the
// caller to print.
bool Parse(const std::string& path, std::vector<Event>& events, std::string& error) {
    auto lines = ScriptLines::Load(path, "STEP BUTTON", error);
    if (!lines) return false;
    for (const ScriptLines::Line& l : *lines) events.push_back({l.step, l.word, l.number});
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.step < b.step; });
    return true;
}

// A word starting with "key:" drives keyboard navigation; any other word is the name of a button.
// False means nothing took the input, which includes an unknown key name.
bool Apply(UiEventSystem& ui, const std::string& word) {
    if (word.rfind("key:", 0) == 0) {
        const std::string key = word.substr(4);
        if (key == "up") return UiNavigator::Navigate(ui, UiNavigator::Move::Up);
        if (key == "down") return UiNavigator::Navigate(ui, UiNavigator::Move::Down);
        if (key == "left") return UiNavigator::Navigate(ui, UiNavigator::Move::Left);
        if (key == "right") return UiNavigator::Navigate(ui, UiNavigator::Move::Right);
        if (key == "enter") return UiNavigator::Submit(ui);
        if (key == "escape") return UiNavigator::Cancel(ui);
        return false;
    }
    // A tap where the player would tap: the button must be on top there.
    UiButton* b = ui.FindNamed(word);
    if (!b || !UiNavigator::Reachable(ui, *b)) return false;
    return ui.ClickNamed(word);
}
}  // namespace

int MenuRunner::Run(const Options& o, FILE* out, FILE* err) {
    std::vector<Event> events;
    std::string error;
    if (!o.input.empty() && !Parse(o.input, events, error)) {
        std::fprintf(err, "hopscape-sim: %s\n", error.c_str());
        return 1;
    }
    Time::ResetForTests();
    Random::SetSeed(kSeed);
    Screen::SetSize(o.width, o.height);
    // Without a data folder the settings live in memory, so the run leaves no progress behind.
    auto store = SettingsStore::Open(o.dataDir.empty() ? ":memory:" : DataFolder::SettingsPath(o.dataDir));
    std::optional<GameContext> context(std::in_place, store.get());
    // Analytics (a skin's purchase, a level played on from the menu) go to
    // the data folder's outbox as in the game; without one they go nowhere.
    std::unique_ptr<AnalyticsOutbox> outbox;
    if (!o.dataDir.empty()) outbox = AnalyticsOutbox::Open(AnalyticsOutbox::PathIn(o.dataDir));
    AnalyticsController::UseService(outbox.get());
    // Outside pages are reported, never opened, in a headless run.
    std::vector<std::string> opened;
    GameLinks::opener = [&opened](const std::string& url) { opened.push_back(url); };
    int status = 0;
    {
        // This block ends the engine and services before the context they use is reset below. A
        // failed load also leaves through here, so the cleanup still runs.
        Engine engine;
        GameServices services(engine, GameServices::Mode::Headless);
        context->RegisterScenes(engine);
        if (!engine.LoadSceneNow(GameRegistry::MenuScene, &error)) {
            std::fprintf(err, "hopscape-sim: %s\n", error.c_str());
            status = 1;
        } else {
            std::unique_ptr<OffscreenRenderer> shot;
            if (!o.screenshots.empty()) shot = std::make_unique<OffscreenRenderer>(o.width, o.height);
            long lastAt = 0;
            for (auto& s : o.screenshots) lastAt = std::max(lastAt, s.second + 1);
            // An explicit --steps wins. Otherwise the run lasts 50 steps past the last event, or
            // longer if a picture needs it: a last event at 120 and a picture at 200 give max(201,
            // 170) = 201.
            const long steps =
                o.steps >= 0 ? o.steps
                             : std::max(lastAt, ScriptFile::SaturatingAdd(events.empty() ? 0 : events.back().step, 50));
            size_t next = 0;
            std::vector<bool> taken(o.screenshots.size(), false);
            UiEventSystem& ui = services.presentation().ui();
            // Steps of real time: a paused level (time scale 0) takes no
            // physics steps but its panel still takes the script's taps.
            auto now = [] { return static_cast<long>(Time::RealTime() / Time::FixedDeltaTime + 1e-6); };
            while (now() < steps) {
                // One frame can pass more than one step, so every event now due is applied, not
                // just one.
                while (next < events.size() && events[next].step <= now()) {
                    const Event& e = events[next++];
                    if (!Apply(ui, e.word)) {
                        // A missed tap fails the run but does not stop it, so later events,
                        // pictures and the summary still come.
                        std::fprintf(err, "hopscape-sim: %s:%d: step %ld: no button \"%s\" to press on screen\n",
                                     o.input.c_str(), e.line, e.step, e.word.c_str());
                        status = 1;
                    }
                }
                engine.RunFrame(1.0 / 60.0);
                for (size_t i = 0; i < o.screenshots.size(); ++i) {
                    // A picture for step N waits until the count has passed N, so that step's
                    // events and frame are in it. Marking it taken before saving means a failed
                    // write is not retried each frame.
                    if (taken[i] || now() <= o.screenshots[i].second) continue;
                    taken[i] = true;
                    shot->Render();
                    if (!shot->SavePng(o.screenshots[i].first, &error)) {
                        std::fprintf(err, "hopscape-sim: %s\n", error.c_str());
                        status = 1;
                    }
                }
            }
            const PlayerInfo* info = PlayerInfo::Instance.get();
            // The steps here are the real-time count, which goes on while a level is paused.
            std::fprintf(out, "{\"steps\":%llu,\"scene\":\"%s\",\"coins\":%d,\"currentPlayer\":%d,\"opened\":%zu}\n",
                         static_cast<unsigned long long>(now()), engine.activeSceneName().c_str(),
                         info ? info->coins : 0, info ? info->currentPlayer : 0, opened.size());
        }
    }
    // The opener holds a reference to the local list of links, so it must not outlive this call.
    GameLinks::opener = nullptr;
    // Detached first, so the controller never holds a pointer to the destroyed outbox.
    AnalyticsController::UseService(nullptr);
    outbox.reset();  // writes what is queued
    // The context was given a raw pointer to the store, so it goes while the store is still alive.
    context.reset();
    Screen::SetSize(1280, 720);
    return status;
}

int MenuRunner::Main(const std::vector<std::string>& words, size_t at, const std::string& dataDir, FILE* out,
                     FILE* err) {
    Options o;
    o.dataDir = dataDir;
    std::string pendingShot;
    auto bad = [err](const std::string& m) {
        std::fprintf(err, "hopscape-sim: menu: %s\n", m.c_str());
        return 2;
    };
    // Accepts a whole non-negative decimal: empty text, trailing characters and values too large
    // for a long are refused.
    auto number = [](const std::string& s, long& v) {
        errno = 0;
        char* end = nullptr;
        v = std::strtol(s.c_str(), &end, 10);
        return !s.empty() && errno == 0 && *end == '\0' && v >= 0;
    };
    for (size_t i = at; i < words.size(); ++i) {
        const std::string& w = words[i];
        // Every option takes a value, so a lone last word is an error whatever it is.
        if (i + 1 >= words.size()) return bad("bad or incomplete option \"" + w + "\" (see --help)");
        const std::string& v = words[++i];
        long n = 0;
        if (w == "--input")
            o.input = v;
        else if (w == "--screenshot") {
            // A second --screenshot before any --at leaves the earlier one waiting for the end of
            // the run; -1 marks that until the loop below.
            if (!pendingShot.empty()) o.screenshots.emplace_back(pendingShot, -1);
            pendingShot = v;
        } else if (w == "--at") {
            if (pendingShot.empty()) return bad("--at needs a --screenshot FILE before it");
            if (!number(v, n)) return bad("--at needs a step number, not \"" + v + "\"");
            o.screenshots.emplace_back(pendingShot, n);
            // Cleared so that a second --at needs its own --screenshot.
            pendingShot.clear();
        } else if (w == "--steps") {
            if (!number(v, n)) return bad("--steps needs a number of steps, not \"" + v + "\"");
            o.steps = n;
        } else if (w == "--size") {
            const auto x = v.find('x');
            long wd = 0, ht = 0;
            if (x == std::string::npos || !number(v.substr(0, x), wd) || !number(v.substr(x + 1), ht) || wd < 16 ||
                ht < 16 || wd > 8192 || ht > 8192)
                return bad("--size needs WIDTHxHEIGHT in pixels, not \"" + v + "\"");
            o.width = static_cast<int>(wd);
            o.height = static_cast<int>(ht);
        } else {
            return bad("bad or incomplete option \"" + w + "\" (see --help)");
        }
    }
    // A screenshot without --at is taken after the last step.
    if (!pendingShot.empty()) o.screenshots.emplace_back(pendingShot, -1);
    long last = o.steps;
    for (auto& s : o.screenshots) {
        if (s.second >= 0) continue;
        if (last < 0) {
            long end = 0;
            std::vector<Event> events;
            std::string error;
            // A script that cannot be read is passed over here, because Run parses it again and
            // reports the error.
            if (!o.input.empty() && Parse(o.input, events, error) && !events.empty()) end = events.back().step;
            last = ScriptFile::SaturatingAdd(end, 50);
        }
        // With a last event at 120, last is 170 and the picture is set for 169, so it is taken on
        // the frame that reaches 170 and ends the run.
        s.second = last - 1;
    }
    return Run(o, out, err);
}

}  // namespace hop
