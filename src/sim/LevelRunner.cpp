#include "sim/LevelRunner.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/GameServices.hpp"
#include "core/AnalyticsController.hpp"
#include "core/GameObjects.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SceneLoader.hpp"
#include "enemies/KilledEnemies.hpp"
#include "engine/Engine.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/platform/AnalyticsOutbox.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/LocalAdService.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/render/OffscreenRenderer.hpp"
#include "engine/render/Screen.hpp"
#include "flow/GameOverController.hpp"
#include "flow/LevelCompleteController.hpp"
#include "flow/Scores.hpp"
#include "game/GameContext.hpp"
#include "levels/LevelLoader.hpp"
#include "sim/CheckPointSeed.hpp"
#include "sim/InputScript.hpp"
#include "sim/TraceProbe.hpp"
#include "ui/AdMobController.hpp"
#include "world/ObjectsController.hpp"

namespace hop {
namespace {
// A whole level: 300 shown seconds of 61 steps each, plus a little.
constexpr long kDefaultSteps = 300L * 61 + 500;

// "LevelN" for a level number, or for a map file named LevelN.tmj; other
// files play as level 1.
// A positive decimal number without leading zeros, as scene names use.
bool IsLevelNumber(const std::string& s) {
    if (s.empty() || s.size() > 4 || s[0] == '0') return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// How the run stands: "finished" once the completion has stored the result
// or waits on the rating prompt (which holds the scoring back), "gameover"
// while the game-over panel is open, else "running". Waiting on the prompt,
// the stars and gems are those closing it would give.
struct Outcome {
    std::string name = "running";
    int stars = 0;
    int gemsEarned = 0;
    bool ratePrompt = false;
};

void ReadOutcome(Outcome& o) {
    GameObject* p = GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr;
    if (!p) return;  // between scenes the last reading stands
    const auto* scores = p->Get<Scores>();
    const auto* gameOver = p->Get<GameOverController>();
    const auto* complete = p->Get<LevelCompleteController>();
    o.ratePrompt = complete && complete->RatePromptWaiting();
    if (scores && scores->scoreStored) {
        o.name = "finished";
        o.stars = scores->lastScore.starsEarned;
        o.gemsEarned = scores->lastScore.diamondsToAdd;
    } else if (scores && o.ratePrompt) {
        o.name = "finished";
        const Scores::ScoreInfo would = scores->CalculateScore();
        o.stars = would.starsEarned;
        o.gemsEarned = would.diamondsToAdd;
    } else if (gameOver && gameOver->showedGameOverPanel) {
        o.name = "gameover";
    } else {
        o.name = "running";
    }
}

// The star ratio's other parts, beside the gems taken.
const Scores* PlayerScores() {
    GameObject* p = GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr;
    return p ? p->Get<Scores>() : nullptr;
}
int ChestsOpened() { return PlayerScores() ? PlayerScores()->diamondSum : 0; }
int GemsPlaced() { return PlayerScores() ? PlayerScores()->coinsInLevel : 0; }
}  // namespace

bool LevelRunner::ResolveLevel(const std::string& arg, std::string& scene, std::string& path, std::string& error) {
    if (IsLevelNumber(arg)) {
        scene = "Level" + arg;
        path = LevelLoader::LevelPath(std::stoi(arg));
        return true;
    }
    std::error_code ec;
    if (!std::filesystem::exists(arg, ec)) {
        error = "--level " + arg + ": no such level number or map file";
        return false;
    }
    path = arg;
    const std::string file = std::filesystem::path(arg).filename().string();
    const std::string stem =
        file.size() > 9 && file.compare(0, 5, "Level") == 0 && file.compare(file.size() - 4, 4, ".tmj") == 0
            ? file.substr(5, file.size() - 9)
            : "";
    scene = IsLevelNumber(stem) ? "Level" + stem : "Level1";
    return true;
}

int LevelRunner::Run(const RunOptions& o, FILE* out, FILE* err) {
    std::string scene, path, error;
    if (!ResolveLevel(o.level, scene, path, error)) {
        std::fprintf(err, "hopscape-sim: %s\n", error.c_str());
        return 1;
    }
    InputScript script;
    if (!o.input.empty()) {
        auto s = InputScript::Load(o.input, error);
        if (!s) {
            std::fprintf(err, "hopscape-sim: %s\n", error.c_str());
            return 1;
        }
        script = std::move(*s);
    }
    FILE* trace = nullptr;
    if (!o.trace.empty()) {
        trace = o.trace == "-" ? out : std::fopen(o.trace.c_str(), "w");
        if (!trace) {
            std::fprintf(err, "hopscape-sim: %s: cannot write the trace\n", o.trace.c_str());
            return 1;
        }
    }

    // The window the run is played in: asked for, else the replay's, else
    // the default. Put back afterwards: the screen's size is process-wide.
    const int width = o.width > 0 ? o.width : script.windowWidth > 0 ? script.windowWidth : Screen::DefaultWidth;
    const int height = o.height > 0 ? o.height : script.windowHeight > 0 ? script.windowHeight : Screen::DefaultHeight;
    const int oldWidth = Screen::width(), oldHeight = Screen::height();

    // Repeatable: fixed clocks and seed; progress only where asked.
    Time::ResetForTests();
    Random::SetSeed(Seed);
    auto store = SettingsStore::Open(o.dataDir.empty() ? ":memory:" : DataFolder::SettingsPath(o.dataDir));
    std::optional<GameContext> context(std::in_place, store.get());
    Screen::SetSize(width, height);  // after the context's reset of the game-wide state
    // Analytics go to the data folder's outbox; without one they go nowhere.
    std::unique_ptr<AnalyticsOutbox> outbox;
    if (!o.dataDir.empty()) outbox = AnalyticsOutbox::Open(AnalyticsOutbox::PathIn(o.dataDir));
    AnalyticsController::UseService(outbox.get());
    LocalAdService ads;
    AdService::Use(&ads);
    AdMobController::ResetClassData();
    int status = 0;
    {
        Engine engine;
        GameServices services(engine, GameServices::Mode::Headless);
        context->RegisterScenes(engine);
        // A load that fails leaves the old scene: it must take a button again.
        engine.onSceneLoadFailed = [](const std::string&, const std::string&) { SceneLoader::isSceneLoading = false; };
        const std::string mapPath = path;
        const int number = SceneLoader::LevelNumberOf(scene);
        // A checkpoint stored in the data folder, read before the progress
        // store's load clears it.
        float cpX = 0.0f, cpY = 0.0f;
        int cpLevel = 0;
        const bool seed = !o.dataDir.empty() &&
                          PlayerInfo::ParseCheckPoint(Settings::GetString("CheckPoint", ""), cpX, cpY, cpLevel) &&
                          cpLevel == number && number > 0;
        engine.RegisterScene(
            scene, [level = context->LevelScene(mapPath, number), seed, cpX, cpY, cpLevel](Scene& s, std::string& e) {
                if (!level(s, e)) return false;
                if (seed) s.Create("CheckPointSeed").Add<CheckPointSeed>(cpX, cpY, cpLevel);
                return true;
            });
        // The screen's size is settled before the scene comes up: the canvas
        // scaling reads it once, on set-up.
        std::unique_ptr<OffscreenRenderer> shot;
        if (!o.screenshot.empty()) shot = std::make_unique<OffscreenRenderer>(width, height);
        if (!engine.LoadSceneNow(scene, &error)) {
            std::fprintf(err, "hopscape-sim: %s\n", error.c_str());
            status = 1;
        } else {
            const long steps = o.steps >= 0 ? o.steps : kDefaultSteps;
            size_t next = 0;
            bool shotTaken = false;
            Outcome outcome;
            // Frames are capped too: a script that pauses the level (time
            // scale 0) runs no steps and must still end.
            const long maxFrames = steps * 6 / 5 + 3600;
            long frames = 0;
            while (static_cast<long>(Time::StepIndex()) < steps && frames++ < maxFrames) {
                // Events for step S go in before step S runs.
                script.ApplyDue(next, static_cast<long>(Time::StepIndex()));
                const uint64_t before = Time::StepIndex();
                engine.RunFrame(1.0 / 60.0);
                for (uint64_t s = before; s < Time::StepIndex() && trace; ++s) {
                    TraceProbe::Sample sample;
                    TraceProbe::Read(sample);
                    std::fprintf(
                        trace, "%s\n",
                        TraceProbe::Line(static_cast<long>(s), (s + 1) * Time::FixedDeltaTime, sample).c_str());
                }
                if (shot && !shotTaken && static_cast<long>(Time::StepIndex()) > o.at) {
                    shotTaken = true;
                    shot->Render();
                    if (!shot->SavePng(o.screenshot, &error)) {
                        std::fprintf(err, "hopscape-sim: %s\n", error.c_str());
                        status = 1;
                    }
                }
                if (o.steps < 0 && Time::StepIndex() >= static_cast<uint64_t>(steps)) break;
                ReadOutcome(outcome);
                if (!o.until.empty() && o.until == outcome.name) break;
            }
            if (shot && !shotTaken) {
                shot->Render();
                if (!shot->SavePng(o.screenshot, &error)) {
                    std::fprintf(err, "hopscape-sim: %s\n", error.c_str());
                    status = 1;
                }
            }
            if (o.summary) {
                TraceProbe::Sample s;
                TraceProbe::Read(s);
                const int awake = ObjectsController::Instance ? ObjectsController::Instance->AwakeCount() : 0;
                ReadOutcome(outcome);
                const int killed = KilledEnemies::Count(engine.scene());
                std::fprintf(out,
                             "{\"steps\":%llu,\"x\":%.4f,\"y\":%.4f,\"outcome\":\"%s\",\"stars\":%d,\"gems_earned\":%d,"
                             "\"rate_prompt\":%s,\"awake\":%d,\"gems\":%d,\"enemies_killed\":%d",
                             static_cast<unsigned long long>(Time::StepIndex()), s.x, s.y, outcome.name.c_str(),
                             outcome.stars, outcome.gemsEarned, outcome.ratePrompt ? "true" : "false", awake, s.gems,
                             killed);
                // Further fields one statement each, so each addition stands alone.
                std::fprintf(out, ",\"boss\":\"%s\"", TraceProbe::BossSummary(s));
                std::fprintf(out, ",\"hits_taken\":%s", TraceProbe::HitsTaken().c_str());
                std::fprintf(out, ",\"blocks_broken\":%d", s.blocksBroken);
                std::fprintf(out, ",\"chests\":%d", ChestsOpened());
                std::fprintf(out, ",\"gems_placed\":%d", GemsPlaced());
                std::fprintf(out, "}\n");
            }
        }
    }
    // A trace cut short (a full disk) is a failed run, not a quiet one.
    if (trace) {
        const bool written = !std::ferror(trace) && std::fflush(trace) == 0;
        const bool closed = trace == out || std::fclose(trace) == 0;
        if (!written || !closed) {
            std::fprintf(err, "hopscape-sim: %s: cannot write the trace (%s)\n", o.trace.c_str(), std::strerror(errno));
            status = 1;
        }
    }
    AdService::Use(nullptr);
    AnalyticsController::UseService(nullptr);
    outbox.reset();  // writes what is queued
    context.reset();
    Screen::SetSize(oldWidth, oldHeight);
    return status;
}

}  // namespace hop
