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
#include "flow/Scores.hpp"
#include "game/GameContext.hpp"
#include "levels/LevelLoader.hpp"
#include "pickups/ChestPick.hpp"
#include "pickups/CoinPick.hpp"
#include "player/playerLife.hpp"
#include "sim/BossFight.hpp"
#include "sim/InputScript.hpp"
#include "sim/LevelRunner.hpp"

namespace hop {
namespace {
constexpr long kMaxSteps = 300L * 61;
constexpr int kStuckSteps = 150;     // no progress this long: blocked
constexpr float kRoomBottom = 9.0f;  // special rooms lie above the band

// The chests and gems of a level, in scene order, and what one run took of
// them: the collecting phase aims at what is left.
struct Haul {
    std::vector<Vec2> chestAt, gemAt;
    std::vector<bool> chestTaken, gemTaken;
    std::vector<Vec2> path;  // where the player is after each step
    int gems = 0, chests = 0, placed = 0, stars = 0;
    float ratio = 0.0f;
};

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
    Haul haul;           // what the run picked up on its way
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

// Every gem and chest, hidden ones too (a layer that shows later, a room).
void FindPickups(Engine& engine, Haul& h, std::vector<CoinPick*>& gems, std::vector<ChestPick*>& chests) {
    for (auto& o : engine.scene().objects()) {
        if (o->destroyed()) continue;
        if (auto* c = o->Get<ChestPick>()) {
            chests.push_back(c);
            h.chestAt.push_back(o->position());
        } else if (auto* g = o->Get<CoinPick>(); g && o->tag() == Scores::CoinTag) {
            gems.push_back(g);
            h.gemAt.push_back(o->position());
        }
    }
}

void CountHaul(Haul& h, const std::vector<CoinPick*>& gems, const std::vector<ChestPick*>& chests) {
    for (auto* g : gems) h.gemTaken.push_back(g->playerCollected);
    for (auto* c : chests) h.chestTaken.push_back(c->playerCollected);
    GameObject* p = GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr;
    const Scores* scores = p ? p->Get<Scores>() : nullptr;
    if (!scores) return;
    h.gems = scores->coinsSum;
    h.chests = scores->diamondSum;
    h.placed = scores->coinsInLevel;
    const float gemFraction = h.placed > 0 ? static_cast<float>(h.gems) / static_cast<float>(h.placed) : 1.0f;
    h.ratio = gemFraction * (static_cast<float>(h.chests) / static_cast<float>(Scores::ChestsInLevel));
    h.stars = Scores::CalculateScore(h.gems, h.placed, h.chests, 0, false).starsEarned;
}

// One replay from the level's start; stops at the finish or the failure.
Attempt Play(const std::string& path, const InputScript& script, uint64_t seed, const Watch& watch = {},
             long stuckSteps = kStuckSteps) {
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
        std::vector<CoinPick*> gemPicks;
        std::vector<ChestPick*> chestPicks;
        if (loaded) FindPickups(engine, a.haul, gemPicks, chestPicks);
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
            // One entry per physics step (a frame may run none).
            while (a.haul.path.size() < Time::StepIndex()) a.haul.path.push_back(p->position());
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
            if (!probe && step > watch.noStuckBefore && a.failStep - std::max(bestAt, watch.noStuckBefore) > stuckSteps)
                break;
        }
        if (loaded) CountHaul(a.haul, gemPicks, chestPicks);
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
    // Right let go for a while, with left held meanwhile when `back`: a stop
    // or a step back to a chest the run would pass.
    struct Move {
        long at;
        long length;
        bool back;
    };
    std::vector<Move> moves;
    std::vector<InputScript::Event> fight;  // a boss fight's presses, found by BossFight
    long fightEnd = 0;

    long After() const { return std::max(jumps.empty() ? 0 : jumps.back().at + 20, fightEnd); }

    InputScript Script(const std::vector<InputScript::Event>& own = {}) const {
        InputScript s;
        s.events = own;
        s.events.push_back({0, "right", InputScript::Action::Press, 0});
        for (auto& m : moves) {
            s.events.push_back({m.at, "right", InputScript::Action::Release, 0});
            if (m.back) {
                s.events.push_back({m.at, "left", InputScript::Action::Press, 0});
                s.events.push_back({m.at + m.length, "left", InputScript::Action::Release, 0});
            }
            s.events.push_back({m.at + m.length, "right", InputScript::Action::Press, 0});
        }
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
    std::string Text(const std::vector<InputScript::Event>& own,
                     const char* how = "hold right, jump where the run needs it") const {
        std::string t = std::string("# found by hopscape-sim solve: ") + how + "\n";
        for (auto& e : Script(own).events) t += InputScript::Format(e.step, e.button, e.action) + "\n";
        return t;
    }
};

bool Better(const Attempt& a, const Attempt& b) {
    if (a.finished != b.finished) return a.finished;
    if (a.finished) return a.failStep < b.failStep;
    return a.maxX > b.maxX + 0.5f || (a.maxX > b.maxX - 0.5f && a.failStep > b.failStep);
}

// The collecting phase: a finishing plan is changed near one chest or gem
// group at a time, and a change stays only if the run still finishes with a
// higher star ratio (or as high, with more gems).
bool Richer(const Attempt& a, const Attempt& b) {
    if (!a.finished) return false;
    if (!b.finished) return true;
    if (a.haul.ratio != b.haul.ratio) return a.haul.ratio > b.haul.ratio;
    return a.haul.gems > b.haul.gems;
}

// A solution read back: each jump press with its release (a double jump is a
// press of its own), each stop or step back. What the run did on its own
// (a room's way down, running on after it) it does again.
std::optional<Plan> ReadPlan(const InputScript& script, std::string& error) {
    Plan plan;
    std::vector<long> pressed;  // jump presses not yet released, oldest first
    long rightOff = -1;
    bool left = false;
    for (auto& e : script.events) {
        const bool press = e.action == InputScript::Action::Press;
        if (e.button == "jump" && press) {
            pressed.push_back(e.step);
        } else if (e.button == "jump" && e.action == InputScript::Action::Release && !pressed.empty()) {
            plan.jumps.push_back({pressed.front(), e.step - pressed.front(), 0});
            pressed.erase(pressed.begin());
        } else if (e.button == "right" && e.step > 0) {
            if (!press) {
                rightOff = e.step;
            } else if (rightOff >= 0) {
                if (e.step > rightOff) plan.moves.push_back({rightOff, e.step - rightOff, left});
                rightOff = -1;
                left = false;
            }
        } else if (e.button == "left" && press) {
            left = true;
        }
    }
    if (!pressed.empty() || rightOff >= 0) {
        error = "a jump or a stop is never released";
        return std::nullopt;
    }
    std::stable_sort(plan.jumps.begin(), plan.jumps.end(), [](auto& a, auto& b) { return a.at < b.at; });
    return plan;
}

// One chest, or gems lying close together, to aim at.
struct Target {
    float x = 0.0f;
    bool chest = false;
    std::vector<size_t> items;  // indices into the haul's chests or gems
};

// Chests first: a run without one earns no star whatever its gems.
std::vector<Target> Targets(const Haul& h) {
    constexpr float kGroupGap = 2.5f;  // gems further apart than this are aimed at apart
    std::vector<Target> chests, gems;
    for (size_t i = 0; i < h.chestAt.size(); ++i) chests.push_back({h.chestAt[i].x, true, {i}});
    std::vector<size_t> order(h.gemAt.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return h.gemAt[a].x < h.gemAt[b].x; });
    for (size_t i : order) {
        if (gems.empty() || h.gemAt[i].x - h.gemAt[gems.back().items.back()].x > kGroupGap)
            gems.push_back({h.gemAt[i].x, false, {}});
        gems.back().items.push_back(i);
    }
    std::stable_sort(chests.begin(), chests.end(), [](auto& a, auto& b) { return a.x < b.x; });
    chests.insert(chests.end(), gems.begin(), gems.end());
    return chests;
}

bool Taken(const Target& t, const Haul& h) {
    const auto& taken = t.chest ? h.chestTaken : h.gemTaken;
    for (size_t i : t.items)
        if (i >= taken.size() || !taken[i]) return false;
    return true;
}

// The step the run first comes level with x (or nearest to it).
long StepAt(const Haul& h, float x) {
    long nearest = 0;
    for (size_t s = 0; s < h.path.size(); ++s) {
        if (h.path[s].x >= x - 0.3f) return static_cast<long>(s);
        if (std::abs(h.path[s].x - x) < std::abs(h.path[static_cast<size_t>(nearest)].x - x))
            nearest = static_cast<long>(s);
    }
    return nearest;
}

// How near the run came to a target's first item.
float Nearest(const Haul& h, const Target& t) {
    const Vec2 at = t.chest ? h.chestAt[t.items[0]] : h.gemAt[t.items[0]];
    float best = 1e9f;
    for (const Vec2& p : h.path) best = std::min(best, std::hypot(p.x - at.x, p.y - at.y));
    return best;
}

// Everything planned from `from` on happens `by` steps later.
Plan Delayed(Plan plan, long from, long by) {
    for (auto& j : plan.jumps)
        if (j.at >= from) j.at += by;
    for (auto& m : plan.moves)
        if (m.at >= from) m.at += by;
    return plan;
}

Plan WithJump(Plan plan, Plan::Jump jump) {
    plan.jumps.push_back(jump);
    std::stable_sort(plan.jumps.begin(), plan.jumps.end(), [](auto& a, auto& b) { return a.at < b.at; });
    return plan;
}

// Changes to try for a target the run passes at step `at`, likeliest first:
// the jumps already near it moved or held longer, a jump of its own, then a
// stop under it and a step back to it (the rest of the plan waits for them).
std::vector<Plan> Variations(const Plan& plan, long at, bool chest) {
    std::vector<Plan> out;
    for (size_t j = 0; j < plan.jumps.size(); ++j) {
        const Plan::Jump jump = plan.jumps[j];
        if (jump.at < at - 70 || jump.at > at + 5) continue;
        const std::pair<long, long> kinds[] = {
            {jump.hold, jump.doubleAt}, {24, 0}, {32, 0}, {24, 16}, {24, 26}, {13, 16}, {5, 0}};
        for (long d : {0L, -3L, 3L, -6L, 6L, -9L, 9L, -14L, 14L})
            for (auto [hold, dbl] : kinds) {
                if (d == 0 && hold == jump.hold && dbl == jump.doubleAt) continue;
                Plan p = plan;
                p.jumps[j] = {jump.at + d, hold, dbl};
                out.push_back(p);
            }
    }
    for (long s = at - 42; s <= at + 3; s += 3)
        for (auto [hold, dbl] : {std::pair{24L, 0L}, {13L, 0L}, {24L, 16L}, {24L, 26L}})
            if (s > 0) out.push_back(WithJump(plan, {s, hold, dbl}));
    if (!chest) return out;
    for (long off : {-6L, 0L})
        for (long n : {30L, 50L})
            for (long dbl : {0L, 16L}) {
                Plan p = Delayed(plan, at + off, n);
                p.moves.push_back({at + off, n, false});
                out.push_back(WithJump(p, {at + off + 2, 24, dbl}));
            }
    for (long past : {8L, 20L})
        for (long n : {12L, 24L})
            for (long dbl : {0L, 16L}) {
                Plan p = Delayed(plan, at + past, 2 * n);
                p.moves.push_back({at + past, n, true});
                out.push_back(WithJump(p, {at + past + 2, 24, dbl}));
            }
    return out;
}

// A change that reached its target but lost the finish is mended the plain
// way, jumps added backwards from each failure, within `budget` replays:
// first keeping the plan after `cut` (the run after a chest mostly keeps its
// pace), dropping a jump that now misfires; failing that, with the plan
// after `cut` found again from scratch.
std::optional<std::pair<Plan, Attempt>> Mend(const std::string& path, long stuck, Plan plan, long cut, bool keepLater,
                                             int budget, int& tries);

std::optional<std::pair<Plan, Attempt>> Repair(const std::string& path, long stuck, const Plan& plan, long cut,
                                               int budget, int& tries) {
    const int kept = budget / 3;
    if (auto mended = Mend(path, stuck, plan, cut, true, kept, tries)) return mended;
    return Mend(path, stuck, plan, cut, false, budget - kept, tries);
}

std::optional<std::pair<Plan, Attempt>> Mend(const std::string& path, long stuck, Plan plan, long cut, bool keepLater,
                                             int budget, int& tries) {
    if (!keepLater) {
        std::erase_if(plan.jumps, [&](auto& j) { return j.at > cut; });
        std::erase_if(plan.moves, [&](auto& m) { return m.at > cut; });
    }
    const uint64_t seed = LevelRunner::Seed;
    Attempt current = Play(path, plan.Script(), seed, {}, stuck);
    ++tries;
    const int until = tries + budget;
    while (!current.finished && tries < until) {
        Plan bestPlan = plan;
        Attempt best = current;
        const long after = keepLater ? cut : std::max(cut, plan.jumps.empty() ? 0L : plan.jumps.back().at + 20);
        for (size_t j = 0; keepLater && j < plan.jumps.size() && tries < until; ++j) {
            if (plan.jumps[j].at <= after || plan.jumps[j].at < current.failStep - 90 ||
                plan.jumps[j].at > current.failStep)
                continue;
            Plan candidate = plan;
            candidate.jumps.erase(candidate.jumps.begin() + static_cast<long>(j));
            Attempt a = Play(path, candidate.Script(), seed, {}, stuck);
            ++tries;
            if (Better(a, best)) {
                best = a;
                bestPlan = candidate;
            }
        }
        for (long back = 4; back <= 90 && tries < until; back += 3) {
            const long at = current.failStep - back;
            if (at <= after) break;
            for (long hold : {5L, 13L, 24L})
                for (long dbl : {0L, 16L, 26L}) {
                    Plan candidate = WithJump(plan, {at, hold, dbl});
                    Attempt a = Play(path, candidate.Script(), seed, {}, stuck);
                    ++tries;
                    if (Better(a, best)) {
                        best = a;
                        bestPlan = candidate;
                    }
                }
            if (best.finished) break;
        }
        if (!Better(best, current)) break;
        plan = bestPlan;
        current = best;
    }
    if (!current.finished) return std::nullopt;
    return std::pair{plan, current};
}

// A target no single change reaches: the plan from a little before it is
// dropped, and up to three jumps are added one at a time, each the one that
// brings the run nearest the target; once a run takes it, the rest of the
// level is found again.
std::optional<std::pair<Plan, Attempt>> Seek(const std::string& path, long stuck, const Plan& plan,
                                             const Attempt& current, const Target& t, int budget, int& tries) {
    const uint64_t seed = LevelRunner::Seed;
    const int until = tries + budget;
    const long at = StepAt(current.haul, t.x);
    const long cut = std::max(0L, at - 60);
    Plan base = plan;
    std::erase_if(base.jumps, [&](auto& j) { return j.at >= cut; });
    std::erase_if(base.moves, [&](auto& m) { return m.at >= cut; });
    long from = cut;
    for (int added = 0; added < 3 && tries < until; ++added) {
        std::optional<Plan> bestPlan;
        float bestNear = 1e9f;
        for (long s = from; s <= at + 12 && tries < until; s += 3)
            for (auto [hold, dbl] : {std::pair{24L, 0L}, {13L, 0L}, {32L, 0L}, {24L, 16L}, {24L, 26L}, {5L, 0L}}) {
                Plan candidate = WithJump(base, {s, hold, dbl});
                Attempt a = Play(path, candidate.Script(), seed, {}, stuck);
                ++tries;
                if (Taken(t, a.haul)) {
                    if (a.finished) return std::pair{candidate, a};
                    auto repaired = Repair(path, stuck, candidate, StepAt(a.haul, t.x) + 30,
                                           std::max(0, std::min(1500, until - tries)), tries);
                    if (repaired) return repaired;
                    continue;
                }
                const float near = Nearest(a.haul, t);
                if (near < bestNear - 0.05f) {
                    bestNear = near;
                    bestPlan = candidate;
                }
            }
        if (!bestPlan) break;
        base = *bestPlan;
        from = base.jumps.back().at + 8;
    }
    return std::nullopt;
}

void Tally(LevelSolver::Result& r, const Attempt& a) {
    r.gems = a.haul.gems;
    r.gemsPlaced = a.haul.placed;
    r.chests = a.haul.chests;
    r.stars = a.haul.stars;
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

LevelSolver::Result LevelSolver::Collect(const std::string& level, const std::string& from, int maxTries, FILE* log) {
    Result result;
    std::string error;
    auto script = InputScript::Parse(from, level, error);
    std::optional<Plan> read = script ? ReadPlan(*script, error) : std::nullopt;
    if (!read) {
        result.error = "the solution to start from: " + error;
        return result;
    }
    const uint64_t seed = LevelRunner::Seed;
    Plan plan = *read;
    // A shipped script may wait at a wall longer than a search would (its
    // presses were moved to the middle of their windows).
    long stuck = kStuckSteps, last = 0;
    for (auto& e : script->events) {
        stuck = std::max(stuck, e.step - last + kStuckSteps);
        last = e.step;
    }
    Attempt current = Play(level, plan.Script(), seed, {}, stuck);
    ++result.tries;
    if (!current.error.empty() || !current.finished) {
        char where[96];
        std::snprintf(where, sizeof where, " (the run stops at x %.1f, step %ld)", current.maxX, current.failStep);
        result.error =
            current.error.empty() ? "the solution to start from does not finish" + std::string(where) : current.error;
        return result;
    }
    // A second pass sees the run the first one changed.
    for (int pass = 0; pass < 2; ++pass) {
        bool changed = false;
        const std::vector<Target> targets = Targets(current.haul);
        for (const Target& t : targets) {
            if (result.tries >= maxTries) break;
            // A gain short of the target itself (gems on the way) is kept,
            // and the changes are tried again from there, a few times.
            for (int round = 0; round < 3 && !Taken(t, current.haul); ++round) {
                bool gained = false;
                for (const Plan& candidate : Variations(plan, StepAt(current.haul, t.x), t.chest)) {
                    if (result.tries >= maxTries) break;
                    Attempt a = Play(level, candidate.Script(), seed, {}, stuck);
                    ++result.tries;
                    Plan kept = candidate;
                    if (!a.finished && Taken(t, a.haul) && result.tries < maxTries) {
                        const long cut = StepAt(a.haul, t.x) + 30;
                        auto repaired =
                            Repair(level, stuck, candidate, cut, std::min(1500, maxTries - result.tries), result.tries);
                        if (!repaired) continue;
                        kept = repaired->first;
                        a = repaired->second;
                    }
                    if (!Richer(a, current)) continue;
                    plan = kept;
                    current = a;
                    changed = gained = true;
                    if (log)
                        std::fprintf(log, "collect: %s at x %.1f: gems %d/%d, chests %d/%d (tries %d)\n",
                                     t.chest ? "chest" : "gems", t.x, current.haul.gems, current.haul.placed,
                                     current.haul.chests, Scores::ChestsInLevel, result.tries);
                    break;
                }
                if (!gained) break;
            }
            if (t.chest && !Taken(t, current.haul) && result.tries < maxTries) {
                auto sought =
                    Seek(level, stuck, plan, current, t, std::min(1500, maxTries - result.tries), result.tries);
                if (sought && Richer(sought->second, current)) {
                    plan = sought->first;
                    current = sought->second;
                    changed = true;
                    if (log)
                        std::fprintf(log, "collect: chest at x %.1f sought: gems %d/%d, chests %d/%d (tries %d)\n", t.x,
                                     current.haul.gems, current.haul.placed, current.haul.chests, Scores::ChestsInLevel,
                                     result.tries);
                }
            }
        }
        if (!changed) break;
    }
    result.finished = true;
    result.steps = current.failStep;
    result.script = plan.Text(current.own, "hold right, jump where the run needs it, then reach for chests and gems");
    Tally(result, current);
    return result;
}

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
    Tally(result, current);
    return result;
}

}  // namespace hop
