#pragma once

namespace hop {

// Every piece of game-wide mutable state (the shared instances, the clocks,
// the advertising bookkeeping, the sound switches, the loading guard, the
// replay folder, the services in use) put back to how a fresh process has
// it. The base test fixture calls it, so no test leaks state into the next.
class GameWideState {
public:
    static void Reset();

    GameWideState() = delete;
};

}  // namespace hop
