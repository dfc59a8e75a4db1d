#pragma once
#include <functional>
#include <string>
#include <vector>

#include "sim/InputScript.hpp"

namespace hop {

// Finds the presses that beat a level's boss, once the run stands inside its
// arena: a depth-first search over short moves (stand, run, turn and throw,
// jumps), each judged by a replay that plays it and then lets go of every
// button for a while. A move that costs a life or ends the run is never
// kept; of the rest, the one that leaves the boss fewest hits wins (then the
// one keeping more pineapples, then, out of them, the one nearer an arena
// pineapple, else more room to the boss). When no move
// survives, the last one is taken back and its next best tried.
class BossFight {
public:
    // What a replay stopped at `until` (or at the run's end) saw.
    struct Probe {
        bool finished = false;
        bool lost = false;       // the game-over panel was due
        long lostStep = 0;       // the step of the loss, or of the last life lost
        int lives = 0;           // at the end of the move (not of the look ahead)
        int bossHits = 0;        // hits the boss still needs, at the end of the look ahead
        int ananas = 0;          // pineapples left at the end of the move
        float bossGap = 0.0f;    // the smallest distance to the boss during the move
        float pickupGap = 0.0f;  // at the move's end, to the nearest arena pineapple that is there or coming back
    };
    // Replays `script` from the level's start up to step `until`;
    // `moveEnd` is where the move under test ends.
    using Replay = std::function<Probe(const InputScript& script, long moveEnd, long until)>;

    struct Result {
        bool beaten = false;
        long endStep = 0;  // the step after the last move: the boss is dead
        std::vector<InputScript::Event> events;
        int tries = 0;
    };

    // `prefix`: the events that bring the run into the arena, right held;
    // the fight starts at `start`.
    static Result Search(const std::vector<InputScript::Event>& prefix, long start, const Replay& replay, int maxTries,
                         FILE* log);

    struct Move {
        int dir = 0;         // -1 left, 0 none, +1 right, held for the move
        int face = 0;        // a one-step press that turns the player before a throw
        bool shoot = false;  // a throw on the move's first free step
        int hold = 0;        // jump held this many steps (0: no jump)
        bool twice = false;  // a double jump at the first jump's top
        int length = 10;     // steps
    };
    static const std::vector<Move>& Moves();
    // The fight's events for `moves` from `start`, `right` let go first;
    // with `runOn`, `right` is held again after the last move, else every
    // button is let go.
    static std::vector<InputScript::Event> Events(const std::vector<Move>& moves, long start, long& end, bool runOn);
};

}  // namespace hop
