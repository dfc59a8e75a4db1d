#include "sim/LevelSolver.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/GameServices.hpp"
#include "areas/SpecialThemeController.hpp"
#include "boosts/AnanasController.hpp"
#include "bosses/AnanasBoss.hpp"
#include "bosses/BossBaseMovement.hpp"
#include "bosses/BossBattle.hpp"
#include "core/GameObjects.hpp"
#include "engine/Engine.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "flow/GameOverController.hpp"
#include "flow/NextLevel.hpp"
#include "game/GameContext.hpp"
#include "levels/LevelLoader.hpp"
#include "player/playerLife.hpp"
#include "sim/BossFight.hpp"
#include "sim/InputScript.hpp"
#include "sim/LevelRunner.hpp"

namespace hop {
namespace {
constexpr long kMaxSteps = 300L * 61;
constexpr int kStuckSteps = 150;     // no progress this long: blocked
constexpr float kRoomBottom = 9.0f;  // special rooms lie above the band

struct Attempt {
    bool finished = false;
    long failStep = 0;  // the step the run failed or finished at
    float maxX = -1e9f;
    // Taps and presses the run made on its own (a special area's way down,
    // running on after it); written into the script found.
    std::vector<InputScript::Event> own;
    std::string error;   // the level would not load
    bool arena = false;  // the level has a boss arena
    long arenaStep = 0;  // the step its battle started (the player locked in), 0: never
};

// How a replay is watched: stopped once the player is locked into a boss's
// arena, or, while a fight is searched, stopped at a given step with what
// the fight's move did.
struct Watch {
    bool stopAtArena = false;
    long noStuckBefore = 0;  // a fight walks back and forth: no stuck test before this step
    long moveStart = 0, moveEnd = 0, until = 0;
    BossFight::Probe* probe = nullptr;
};

BossBaseMovement* BossOf(const BossBattle* battle) {
    GameObject* body = battle ? battle->boss.get() : nullptr;
    return body ? body->Get<BossBaseMovement>() : nullptr;
}

// A special area or room on the way is entered and left as soon as the down
// button shows: a room holds a chest and gems a run that skips it loses.
bool DownShown() {
    const SpecialThemeController* areas = SpecialThemeController::Instance.get();
    const SpecialTheme* area = areas ? areas->CurrentTheme.get() : nullptr;
    // The button stays up while the passage it started runs.
    if (!area || areas->downButtonClicked) return false;
    auto* ui = UiEventSystem::Instance();
    return ui && ui->FindNamed("down");
}

void TapDown(long step, Attempt& a) {
    if (DownShown() && UiEventSystem::Instance()->ClickNamed("down"))
        a.own.push_back({step, "down", InputScript::Action::Click, 0});
}

// Control handed back after a passage drops the held direction: press it again.
void RunOn(long step, Attempt& a) {
    auto* ui = UiEventSystem::Instance();
    if (!ui) return;
    ui->ReleaseNamed("right");
    a.own.push_back({step, "right", InputScript::Action::Release, 0});
    if (ui->PressNamed("right")) a.own.push_back({step, "right", InputScript::Action::Press, 0});
}

// One replay from the level's start; stops at the finish or the failure.
Attempt Play(const std::string& path, const InputScript& script, uint64_t seed, const Watch& watch = {}) {
    Attempt a;
    Time::ResetForTests();
    Random::SetSeed(seed);
    auto store = SettingsStore::Open(":memory:");
    std::optional<GameContext> context(std::in_place, store.get());
    {
        Engine engine;
        GameServices services(engine);
        context->RegisterScenes(engine);
        engine.RegisterScene("Level1", context->LevelScene(path, 1));
        const bool loaded = engine.LoadSceneNow("Level1", &a.error);
        if (!loaded && a.error.empty()) a.error = path + ": the level would not load";
        GameObject* finish = engine.Find("Finish");
        NextLevel* next = finish ? finish->Get<NextLevel>() : nullptr;
        GameObject* arenaObject = engine.Find("bossArena");
        const BossBattle* battle = arenaObject ? arenaObject->Get<BossBattle>() : nullptr;
        a.arena = battle != nullptr;
        BossFight::Probe* probe = watch.probe;
        int lastLives = -1;
        if (probe) probe->bossGap = 1e9f;
        std::vector<const AnanasBoss*> pickups;
        if (probe)
            for (const auto& o : engine.scene().objects())
                if (const auto* fruit = o->Get<AnanasBoss>()) pickups.push_back(fruit);
        size_t ev = 0;
        bool passage = false;  // control taken by a special area's passage
        // What the run does on its own happens at the start of the next step,
        // where a script's event for that step would: a frame without a step
        // may change things after that step's events were applied.
        long downAt = 0, runOnAt = 0;
        float bestX = -1e9f, roomBestX = -1e9f;
        long bestAt = 0;
        int livesBefore = -1;
        while (loaded && static_cast<long>(Time::StepIndex()) < kMaxSteps) {
            const long now = static_cast<long>(Time::StepIndex());
            if (downAt > 0 && now >= downAt) {
                downAt = 0;
                TapDown(now, a);
            }
            if (runOnAt > 0 && now >= runOnAt) {
                runOnAt = 0;
                RunOn(now, a);
            }
            script.ApplyDue(ev, static_cast<long>(Time::StepIndex()));
            engine.RunFrame(1.0 / 60.0);
            GameObject* p = GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr;
            if (!p) break;
            const float x = p->position().x;
            a.maxX = std::max(a.maxX, x);
            if (x > bestX + 0.05f) {
                bestX = x;
                bestAt = static_cast<long>(Time::StepIndex());
            }
            a.failStep = static_cast<long>(Time::StepIndex());
            const long step = static_cast<long>(Time::StepIndex());
            const auto* life = p->Get<playerLife>();
            const auto* over = p->Get<GameOverController>();
            const bool lost = over && over->lossPending;
            if (probe) {
                const BossBaseMovement* boss = BossOf(battle);
                probe->bossHits = !boss ? 0 : boss->died ? 0 : boss->toHit > 0 ? boss->toHit : boss->numHit;
                const int lives = life ? life->livesLeft : 0;
                if (step > watch.moveStart && probe->lostStep == 0 && (lost || (lastLives >= 0 && lives < lastLives)))
                    probe->lostStep = step;
                lastLives = lives;
                probe->lost = probe->lost || lost;
                if (step <= watch.moveEnd) {
                    probe->lives = lives;
                    probe->pickupGap = 1e9f;
                    for (const AnanasBoss* fruit : pickups)
                        if (fruit->state == AnanasBoss::AnanasBossState::NOT_PICKED ||
                            fruit->state == AnanasBoss::AnanasBossState::TO_NOT_PICKED)
                            probe->pickupGap =
                                std::min(probe->pickupGap, std::fabs(fruit->gameObject().position().x - x));
                    if (const auto* ananas = p->Get<AnanasController>()) probe->ananas = ananas->ananasLeft;
                    if (boss && step >= watch.moveStart)
                        probe->bossGap = std::min(probe->bossGap, std::fabs(boss->gameObject().position().x - x));
                }
                probe->finished = next && next->finished;
            }
            if (next && next->finished) {
                a.finished = true;
                break;
            }
            if (battle && battle->battleState >= BossBattle::BattleState::STARTED && a.arenaStep == 0)
                a.arenaStep = step;
            if (watch.stopAtArena && a.arenaStep > 0) {
                a.finished = true;
                break;
            }
            if (probe && step >= watch.until) break;
            // A passage takes control away too; a loss ends the try, and so
            // does a hit before a boss fight even with a life to spare: a
            // script that spends a pickup's life on a pit is no way through
            // (a fight is searched by its own probe).
            if (lost) break;
            if (life && !probe && a.arenaStep == 0 && livesBefore >= 0 && life->livesLeft < livesBefore) break;
            if (life) livesBefore = life->livesLeft;
            const bool active = life && life->IsActive();
            if (passage && active) runOnAt = step + 1;
            passage = !active && step > 5;
            // A passage and a room's way across (it lies above the band and
            // may begin left of the entrance) are progress of their own.
            if (passage) bestAt = step;
            if (p->position().y > kRoomBottom) {
                if (x > roomBestX + 0.05f) {
                    roomBestX = x;
                    bestAt = step;
                }
            } else {
                roomBestX = -1e9f;
            }
            if (downAt == 0 && DownShown()) downAt = step + 1;
            if (!probe && step > watch.noStuckBefore &&
                a.failStep - std::max(bestAt, watch.noStuckBefore) > kStuckSteps)
                break;
        }
    }
    context.reset();
    return a;
}

struct Plan {
    struct Jump {
        long at;
        long hold;
        long doubleAt;  // 0: none (steps after the take-off)
    };
    std::vector<Jump> jumps;
    std::vector<InputScript::Event> fight;  // a boss fight's presses, found by BossFight
    long fightEnd = 0;

    long After() const { return std::max(jumps.empty() ? 0 : jumps.back().at + 20, fightEnd); }

    InputScript Script(const std::vector<InputScript::Event>& own = {}) const {
        InputScript s;
        s.events = own;
        s.events.push_back({0, "right", InputScript::Action::Press, 0});
        for (auto& e : fight) s.events.push_back(e);
        for (auto& j : jumps) {
            s.events.push_back({j.at, "jump", InputScript::Action::Press, 0});
            s.events.push_back({j.at + j.hold, "jump", InputScript::Action::Release, 0});
            if (j.doubleAt > 0) {
                s.events.push_back({j.at + j.doubleAt, "jump", InputScript::Action::Press, 0});
                s.events.push_back({j.at + j.doubleAt + 12, "jump", InputScript::Action::Release, 0});
            }
        }
        std::stable_sort(s.events.begin(), s.events.end(), [](auto& a, auto& b) { return a.step < b.step; });
        return s;
    }
    std::string Text(const std::vector<InputScript::Event>& own) const {
        std::string t = "# found by hopscape-sim solve: hold right, jump where the run needs it\n";
        for (auto& e : Script(own).events) t += InputScript::Format(e.step, e.button, e.action) + "\n";
        return t;
    }
};

bool Better(const Attempt& a, const Attempt& b) {
    if (a.finished != b.finished) return a.finished;
    if (a.finished) return a.failStep < b.failStep;
    return a.maxX > b.maxX + 0.5f || (a.maxX > b.maxX - 0.5f && a.failStep > b.failStep);
}

// Two runs that end alike: both finish within about half a second of each
// other, or neither gets clearly further.
bool Alike(const Attempt& a, const Attempt& b) {
    if (a.finished != b.finished) return false;
    if (a.finished) return std::labs(a.failStep - b.failStep) <= 25;
    return std::fabs(a.maxX - b.maxX) <= 0.5f;
}

// How hard a jump is to time: a double jump pressed near the landing is
// the tightest, one at the top of the jump less so, none the least; and
// a tap that must just clear something is tighter than a held jump.
int Fussiness(const Plan::Jump& j) {
    const int twice = j.doubleAt == 0 ? 0 : j.doubleAt <= 16 ? 1 : 2;
    const int hold = j.hold >= 24 ? 0 : j.hold >= 13 ? 1 : 2;
    return twice * 3 + hold;
}
}  // namespace

LevelSolver::Result LevelSolver::Solve(const std::string& level, int maxTries, FILE* log) {
    Result result;
    const std::string path = level;
    const uint64_t seed = LevelRunner::Seed;
    Plan plan;
    Attempt current = Play(path, plan.Script(), seed);
    ++result.tries;
    if (!current.error.empty()) {
        result.error = current.error;
        return result;
    }
    // A boss level is solved in three stretches: jumps into the arena, the
    // fight, jumps on to the finish.
    Watch watch;
    watch.stopAtArena = current.arena;
    if (watch.stopAtArena) current = Play(path, plan.Script(), seed, watch);
    for (;;) {
        while (!current.finished && result.tries < maxTries) {
            Plan bestPlan = plan;
            Attempt best = current;
            // Jumps start after the last planned landing, before the failure.
            const long after = plan.After();
            for (long back = 4; back <= 90 && result.tries < maxTries; back += 3) {
                const long at = current.failStep - back;
                if (at <= after) break;
                for (long hold : {5L, 13L, 24L})
                    for (long dbl : {0L, 16L, 26L}) {
                        Plan candidate = plan;
                        candidate.jumps.push_back({at, hold, dbl});
                        Attempt a = Play(path, candidate.Script(), seed, watch);
                        ++result.tries;
                        // Of two jumps that end alike, the one easier to time.
                        const int fuss = Fussiness(candidate.jumps.back());
                        const int bestFuss =
                            bestPlan.jumps.size() > plan.jumps.size() ? Fussiness(bestPlan.jumps.back()) : fuss;
                        if (Alike(a, best) && fuss != bestFuss ? fuss < bestFuss : Better(a, best)) {
                            best = a;
                            bestPlan = candidate;
                        }
                    }
                if (best.finished) break;
            }
            if (!Better(best, current)) {
                if (log) std::fprintf(log, "solve: stuck at x %.1f (step %ld)\n", current.maxX, current.failStep);
                break;
            }
            plan = bestPlan;
            current = best;
            if (log)
                std::fprintf(log, "solve: %zu jumps, reaches x %.1f (tries %d)\n", plan.jumps.size(), current.maxX,
                             result.tries);
        }
        if (!current.finished || !watch.stopAtArena) break;
        // Locked into the arena: fight, then run on.
        if (log) std::fprintf(log, "solve: in the boss's arena at step %ld\n", current.arenaStep);
        const std::vector<InputScript::Event> prefix = plan.Script().events;
        auto replay = [&](const InputScript& s, long moveEnd, long until) {
            BossFight::Probe probe;
            Watch w;
            w.moveStart = current.arenaStep;
            w.moveEnd = moveEnd;
            w.until = until;
            w.probe = &probe;
            Play(path, s, seed, w);
            return probe;
        };
        const BossFight::Result fight =
            BossFight::Search(prefix, current.arenaStep, replay, maxTries - result.tries, log);
        result.tries += fight.tries;
        if (!fight.beaten) {
            current.finished = false;
            break;
        }
        plan.fight = fight.events;
        plan.fightEnd = fight.endStep;
        watch = {};
        watch.noStuckBefore = fight.endStep;
        current = Play(path, plan.Script(), seed, watch);
        ++result.tries;
    }
    result.finished = current.finished;
    result.steps = current.failStep;
    result.script = plan.Text(current.own);
    return result;
}

}  // namespace hop
