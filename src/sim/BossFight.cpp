#include "sim/BossFight.hpp"

#include <algorithm>
#include <cstdio>

namespace hop {
namespace {
constexpr long kLookAhead = 50;   // steps with every button let go after a move
constexpr long kSafeAfter = 8;    // a move must leave the player unhurt this long after it
constexpr long kMaxFight = 3000;  // steps: a fight not won by then is given up
constexpr long kTurnSteps = 2;    // a turn's press and the throw after it

using Action = InputScript::Action;

struct Scored {
    size_t move = 0;
    BossFight::Probe probe;
    bool safeAhead = false;  // unhurt through the whole look ahead
};

// Fewer hits left first, then a look ahead that stays unhurt, then more
// pineapples in hand; with none left, nearer an arena pineapple, else more
// room to the boss.
bool Before(const Scored& a, const Scored& b) {
    if (a.probe.finished != b.probe.finished) return a.probe.finished;
    if (a.probe.bossHits != b.probe.bossHits) return a.probe.bossHits < b.probe.bossHits;
    if (a.safeAhead != b.safeAhead) return a.safeAhead;
    if (a.probe.ananas != b.probe.ananas) return a.probe.ananas > b.probe.ananas;
    if (a.probe.ananas == 0 && a.probe.pickupGap != b.probe.pickupGap) return a.probe.pickupGap < b.probe.pickupGap;
    return a.probe.bossGap > b.probe.bossGap;
}

const char* Button(int dir) { return dir < 0 ? "left" : "right"; }
}  // namespace

const std::vector<BossFight::Move>& BossFight::Moves() {
    static const std::vector<Move> moves = {
        {0, 0, false, 0, false, 10},   // stand
        {-1, 0, false, 0, false, 10},  // run left
        {1, 0, false, 0, false, 10},   // run right
        {0, -1, true, 0, false, 10},   // turn left and throw
        {0, 1, true, 0, false, 10},    // turn right and throw
        {-1, 0, true, 0, false, 10},   // throw running left
        {1, 0, true, 0, false, 10},    // throw running right
        {0, 0, false, 24, false, 30},  // held jump on the spot
        {-1, 0, false, 24, false, 30}, {1, 0, false, 24, false, 30}, {-1, 0, false, 5, false, 20},  // a short hop
        {1, 0, false, 5, false, 20},   {-1, 0, false, 10, true, 36},                                // a double jump
        {1, 0, false, 10, true, 36},
    };
    return moves;
}

std::vector<InputScript::Event> BossFight::Events(const std::vector<Move>& moves, long start, long& end, bool runOn) {
    std::vector<InputScript::Event> out;
    out.push_back({start, "right", Action::Release, 0});
    int held = 0;
    long t = start;
    for (const Move& m : moves) {
        if (held != m.dir) {
            if (held != 0) out.push_back({t, Button(held), Action::Release, 0});
            if (m.dir != 0) out.push_back({t, Button(m.dir), Action::Press, 0});
            held = m.dir;
        }
        long throwAt = t;
        if (m.face != 0 && m.dir == 0) {
            out.push_back({t, Button(m.face), Action::Press, 0});
            out.push_back({t + 1, Button(m.face), Action::Release, 0});
            throwAt = t + kTurnSteps;
        }
        if (m.shoot) out.push_back({throwAt, "shoot", Action::Click, 0});
        if (m.hold > 0) {
            out.push_back({t, "jump", Action::Press, 0});
            out.push_back({t + m.hold, "jump", Action::Release, 0});
            if (m.twice) {
                out.push_back({t + m.hold + 8, "jump", Action::Press, 0});
                out.push_back({t + m.hold + 20, "jump", Action::Release, 0});
            }
        }
        t += m.length;
    }
    if (held != 0 && !(runOn && held == 1)) out.push_back({t, Button(held), Action::Release, 0});
    // The fight is over: on to the finish.
    if (runOn && held != 1) out.push_back({t, "right", Action::Press, 0});
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.step < b.step; });
    end = t;
    return out;
}

BossFight::Result BossFight::Search(const std::vector<InputScript::Event>& prefix, long start, const Replay& replay,
                                    int maxTries, FILE* log) {
    Result result;
    const auto& moves = Moves();
    std::vector<Move> plan;
    // Per depth, the surviving moves best first, and the next one to try.
    struct Frame {
        std::vector<Scored> options;
        size_t next = 0;
    };
    std::vector<Frame> frames;
    auto scriptOf = [&](const std::vector<Move>& ms, long& end) {
        InputScript s;
        s.events = prefix;
        for (auto& e : Events(ms, start, end, false)) s.events.push_back(e);
        std::stable_sort(s.events.begin(), s.events.end(), [](auto& a, auto& b) { return a.step < b.step; });
        return s;
    };
    long end = start;
    const Probe before = replay(scriptOf(plan, end), start, start + 1);
    ++result.tries;
    const int lives = before.lives;
    int bestHits = before.bossHits;
    while (result.tries < maxTries) {
        if (frames.size() == plan.size()) {
            Frame f;
            long planEnd = start;
            scriptOf(plan, planEnd);
            if (planEnd - start < kMaxFight)
                for (size_t i = 0; i < moves.size() && result.tries < maxTries; ++i) {
                    std::vector<Move> candidate = plan;
                    candidate.push_back(moves[i]);
                    long moveEnd = start;
                    const InputScript s = scriptOf(candidate, moveEnd);
                    const Probe p = replay(s, moveEnd, moveEnd + kLookAhead);
                    ++result.tries;
                    const bool hurt = p.lost || p.lives < lives;
                    if (p.finished || p.bossHits == 0) {
                        if (p.lost && p.lostStep <= moveEnd) continue;
                    } else if (hurt && p.lostStep <= moveEnd + kSafeAfter) {
                        continue;
                    }
                    f.options.push_back({i, p, !hurt});
                }
            std::stable_sort(f.options.begin(), f.options.end(), Before);
            frames.push_back(std::move(f));
        }
        Frame& top = frames.back();
        if (top.next >= top.options.size()) {
            // Nothing here survives: take the last move back.
            frames.pop_back();
            if (plan.empty()) break;
            plan.pop_back();
            continue;
        }
        const Scored& pick = top.options[top.next++];
        plan.push_back(moves[pick.move]);
        if (pick.probe.bossHits < bestHits) {
            bestHits = pick.probe.bossHits;
            if (log)
                std::fprintf(log, "fight: %d hits to go after %zu moves (tries %d)\n", bestHits, plan.size(),
                             result.tries);
        }
        if (pick.probe.finished || pick.probe.bossHits == 0) {
            // The killing hit may land in the look ahead: stand through it.
            plan.push_back({0, 0, false, 0, false, kLookAhead});
            result.beaten = true;
            result.events = Events(plan, start, result.endStep, true);
            return result;
        }
    }
    if (log) std::fprintf(log, "fight: given up with %d hits to go (tries %d)\n", bestHits, result.tries);
    return result;
}

}  // namespace hop
