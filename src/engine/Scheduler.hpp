#pragma once
#include <cstdint>
#include <vector>

#include "engine/ObjectId.hpp"
#include "engine/Routine.hpp"

namespace hop {

// Runs the timed sequences. Each waiting sequence sits in one FIFO list by
// the time its wait started, so resumption order is deterministic.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    SequenceHandle Start(Component& owner, Routine routine);
    void Stop(SequenceHandle handle);
    bool IsRunning(SequenceHandle handle) const;

    // Called by the waits from inside a suspending coroutine.
    void Wait(uint32_t sequence, std::coroutine_handle<> leaf, WaitKind kind, double until);

    void ResumeSteps();  // phase 3(e)
    void ResumeFrame();  // phase 5: frame, game-time and real-time waits
    // Drop every sequence whose owner is gone or inactive (end of frame, loads).
    void Sweep();
    void StopAll();
    size_t RunningCount() const;

private:
    struct Slot {
        Routine::Handle root = nullptr;
        std::coroutine_handle<> leaf = nullptr;
        ObjectId owner{};
        uint32_t generation = 1;
        uint64_t waitPass = 0;  // resume pass in which the wait was registered
        double until = 0.0;
        WaitKind kind = WaitKind::None;
        bool used = false;
        bool running = false;
        bool stopRequested = false;
    };

    void Resume(uint32_t index);
    void Free(uint32_t index);
    bool OwnerLive(const Slot& s) const;
    void ResumeMatching(bool steps);
    bool Ready(const Slot& s, bool steps) const;

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<SequenceHandle> waiting_;  // FIFO by wait start
    std::vector<SequenceHandle> scratch_;
    std::vector<SequenceHandle> kept_;
    uint64_t pass_ = 1;
};

}  // namespace hop
