/*
 * Plays the levels that have a solution file in ascending order against one data folder, so each
 * starts from the progress the previous one saved. PlayLevel builds a fresh engine and services
 * per level, feeds the script in by step index and fills a Result. Run compares each Result with
 * the scene expected next, then reopens the save and checks its progress against the unbroken run.
 * A level that goes wrong marks the exit status but lets the rest play; a script or scene that
 * cannot be loaded ends the campaign.
 */
#include "sim/CampaignRunner.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/GameServices.hpp"
#include "core/AnalyticsController.hpp"
#include "core/GameObjects.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SceneLoader.hpp"
#include "engine/Engine.hpp"
#include "engine/Presentation.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/platform/AnalyticsOutbox.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/LocalAdService.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "flow/GameOverController.hpp"
#include "flow/LevelCompleteController.hpp"
#include "flow/Scores.hpp"
#include "game/GameContext.hpp"
#include "levels/LevelLoader.hpp"
#include "sim/InputScript.hpp"
#include "sim/LevelRunner.hpp"
#include "ui/AdMobController.hpp"

namespace hop {
namespace {
constexpr int LastLevel = 100;
// As `run`: the whole timer and a little; then time to count up and leave.
constexpr long kLevelSteps = 300L * 61 + 500;
constexpr long kLeaveFrames = 60L * 60;

// What one level reports back. The outcome becomes "finished" once the score is stored or
// "gameover" if that panel was shown; it stays "running" when neither happened.
struct Result {
    int level = 0;
    std::string outcome = "running";
    int stars = 0;
    int gemsEarned = 0;
    std::string next;  // the scene the next button led to; empty: none
};

std::string SolutionPath(int level) {
    const std::filesystem::path map = LevelLoader::LevelPath(level);
    return (map.parent_path() / "solutions" / ("Level" + std::to_string(level) + ".txt")).string();
}

// Null while there is no registry, no player or no Scores on the player, so callers must test it
// after each frame.
Scores* PlayerScores() {
    GameObject* p = GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr;
    return p ? p->Get<Scores>() : nullptr;
}

// Plays `level` from its solution on the save in `dataDir`, then leaves
// through the level-complete panel: the rating prompt declined, an advert
// closed, the next button tapped.
bool PlayLevel(int level, const InputScript& script, const std::string& dataDir, Result& r, std::string& error) {
    Time::ResetForTests();
    Random::SetSeed(LevelRunner::Seed);
    // Opened anew for each level. The context keeps working on this raw pointer, so the store is
    // declared first and outlives it.
    auto store = SettingsStore::Open(DataFolder::SettingsPath(dataDir));
    std::optional<GameContext> context(std::in_place, store.get());
    std::unique_ptr<AnalyticsOutbox> outbox = AnalyticsOutbox::Open(AnalyticsOutbox::PathIn(dataDir));
    AnalyticsController::UseService(outbox.get());
    LocalAdService ads;
    // This registers a pointer to a local object, so it has to be cleared again before the
    // function returns.
    AdService::Use(&ads);
    AdMobController::ResetClassData();
    bool loaded = false;
    {
        // The inner scope destroys the services and then the engine before the adverts, analytics
        // and context they may use are taken down below.
        Engine engine;
        GameServices services(engine, GameServices::Mode::Headless);
        context->RegisterScenes(engine);
        engine.onSceneLoadFailed = [](const std::string&, const std::string&) { SceneLoader::isSceneLoading = false; };
        const std::string scene = SceneLoader::LevelSceneName(level);
        loaded = engine.LoadSceneNow(scene, &error);
        if (loaded) {
            UiEventSystem& ui = services.presentation().ui();
            size_t next = 0;
            long frames = 0, leaving = 0;
            // Steps last 0.02 s and frames 1/60 s, so 6/5 turns steps into frames: 18800 steps
            // make 22560 frames, and 3600 spare ones give 26160.
            const long maxFrames = kLevelSteps * 6 / 5 + 3600;
            while (engine.activeSceneName() == scene && frames++ < maxFrames + kLeaveFrames) {
                if (static_cast<long>(Time::StepIndex()) < kLevelSteps)
                    script.ApplyDue(next, static_cast<long>(Time::StepIndex()));
                engine.RunFrame(1.0 / 60.0);
                // The frame may have switched scenes, so stop before looking up a player that
                // belongs to the level.
                if (engine.activeSceneName() != scene) break;
                Scores* scores = PlayerScores();
                GameObject* p = scores ? &scores->gameObject() : nullptr;
                const auto* complete = p ? p->Get<LevelCompleteController>() : nullptr;
                if (complete && complete->RatePromptWaiting()) ui.ClickNamed("rate-close");
                // Until the score is stored the step limit ends the loop; afterwards just the
                // frame cap or a scene change does, which leaves time for the panel.
                if (!scores || !scores->scoreStored) {
                    if (static_cast<long>(Time::StepIndex()) >= kLevelSteps) break;
                    continue;
                }
                r.outcome = "finished";
                r.stars = scores->lastScore.starsEarned;
                r.gemsEarned = scores->lastScore.diamondsToAdd;
                // The short circuit keeps the leaving count at zero until the stars and gems have
                // finished counting up. From then on both buttons are tried every frame, since an
                // advert may cover the next button, until the scene changes or the count runs out.
                if (!scores->scoreAnimationFinished || leaving++ > kLeaveFrames) continue;
                ui.ClickNamed("ad-close");
                ui.ClickNamed("next");
            }
            // A level can also be left before its score is stored; next is then filled in while
            // the outcome stays "running", which Run reports as a failure.
            if (engine.activeSceneName() != scene) {
                r.next = engine.activeSceneName();
            } else if (r.outcome != "finished") {
                const Scores* scores = PlayerScores();
                const auto* over = scores ? scores->gameObject().Get<GameOverController>() : nullptr;
                if (over && over->showedGameOverPanel) r.outcome = "gameover";
            }
        }
    }
    // Unhook the shared service pointers first, then destroy what they pointed to.
    AdService::Use(nullptr);
    AnalyticsController::UseService(nullptr);
    outbox.reset();
    context.reset();
    // Tells whether the scene loaded, not whether the level was won; that is in the result.
    return loaded;
}
}  // namespace

int CampaignRunner::Run(const std::string& dataDir, FILE* out, FILE* err) {
    std::vector<int> levels;
    for (int n = 1; n <= LastLevel; ++n) {
        std::error_code ec;
        // The error_code overload reports a failed lookup as false instead of throwing, so such a
        // level is passed over like one without a solution.
        if (std::filesystem::exists(SolutionPath(n), ec)) levels.push_back(n);
    }
    if (levels.empty()) {
        std::fprintf(err, "hopscape-sim: no solutions next to %s\n", SolutionPath(1).c_str());
        return 1;
    }
    int status = 0;
    // The run from level 1 that the next buttons carry unbroken.
    int chainEnd = 0;
    // Once broken, the chain stays broken: with levels 1, 2 and 4 finished, chainEnd stops at 2
    // because 4 is not 3.
    bool chained = true;
    std::vector<int> starless;
    for (size_t i = 0; i < levels.size(); ++i) {
        const int level = levels[i];
        std::string error;
        auto script = InputScript::Load(SolutionPath(level), error);
        Result r;
        r.level = level;
        if (!script || !PlayLevel(level, *script, dataDir, r, error)) {
            std::fprintf(err, "hopscape-sim: %s\n", error.c_str());
            return 1;
        }
        // Where the next button must lead: the following level when the game
        // ships it, the menu after the last one or before a gap.
        const bool following = i + 1 < levels.size() && levels[i + 1] == level + 1;
        // With solutions for 1, 2 and 4, level 1 must lead to level 2's scene, while 2 and 4 must
        // lead to "Levels".
        const std::string expected = following ? SceneLoader::LevelSceneName(level + 1) : "Levels";
        std::fprintf(out, "{\"level\":%d,\"outcome\":\"%s\",\"stars\":%d,\"gems_earned\":%d,\"next\":\"%s\"}\n", level,
                     r.outcome.c_str(), r.stars, r.gemsEarned, r.next.c_str());
        if (r.outcome != "finished" || r.next != expected) {
            std::fprintf(err, "hopscape-sim: Level%d: %s, the next button led to \"%s\" (want \"%s\")\n", level,
                         r.outcome.c_str(), r.next.c_str(), expected.c_str());
            status = 1;
        }
        // Taken from this run's results, so an unfinished level is listed too; the starred count
        // below comes from the save instead.
        if (r.stars == 0) starless.push_back(level);
        if (chained && level == chainEnd + 1 && r.outcome == "finished")
            chainEnd = level;
        else
            chained = false;
    }
    // The save as the game reads it now.
    auto store = SettingsStore::Open(DataFolder::SettingsPath(dataDir));
    if (!store) {
        std::fprintf(err, "hopscape-sim: %s: cannot read the save\n", DataFolder::SettingsPath(dataDir).c_str());
        return 1;
    }
    const int current = store->GetInt("CurrentLevel", 1);
    const std::string stars = store->GetString("Stars", "");
    int starred = 0;
    // Stars holds one character per level, level 1 first: "302" gives stars to levels 1 and 3. A
    // level past the end of the string counts as having none.
    for (int level : levels)
        if (static_cast<size_t>(level - 1) < stars.size() && stars[static_cast<size_t>(level - 1)] > '0') ++starred;
    std::string without;
    for (int level : starless) without += (without.empty() ? "" : ",") + std::to_string(level);
    std::fprintf(out,
                 "{\"levels\":%zu,\"current_level\":%d,\"unbroken_to\":%d,\"starred\":%d,\"without_stars\":[%s]}\n",
                 levels.size(), current, chainEnd, starred, without.c_str());
    // CurrentLevel names the next level to play, so an unbroken run to 100 wants 101, and no run
    // at all wants 1.
    if (current != chainEnd + 1) {
        std::fprintf(err, "hopscape-sim: CurrentLevel is %d, want %d\n", current, chainEnd + 1);
        status = 1;
    }
    return status;
}

}  // namespace hop
