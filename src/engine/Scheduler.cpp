/*
 * Keeps coroutines in reusable slots and resumes them when their waits are due. Start takes over
 * the root frame and runs it to its first wait, which calls Wait to store the handle, kind and
 * deadline and to queue the slot. ResumeSteps and ResumeFrame go through that queue, resuming what
 * is ready and keeping the rest in order. Freeing a slot raises its generation, which is how queue
 * entries and handles that outlive a sequence are told apart from current ones.
 */
#include "engine/Scheduler.hpp"

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"

namespace hop {

Scheduler::Scheduler() {
    slots_.reserve(256);
    waiting_.reserve(256);
    scratch_.reserve(256);
    kept_.reserve(256);
    slots_.emplace_back();  // index 0 is the none handle
}

Scheduler::~Scheduler() { StopAll(); }

SequenceHandle Scheduler::Start(Component& owner, Routine routine) {
    // With an absent or inactive owner the routine never starts, and its frame is destroyed along
    // with the parameter.
    if (!owner.owner() || owner.gameObject().destroyed() || !owner.gameObject().activeInHierarchy()) return {};
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.root = routine.Release();
    s.leaf = nullptr;
    s.owner = owner.gameObject().id();
    s.used = true;
    s.stopRequested = false;
    s.kind = WaitKind::None;
    s.root.promise().sequence = index;
    // Taken before Resume, which may free the slot or grow slots_ and leave `s` dangling.
    const SequenceHandle handle{index, s.generation};
    Resume(index);  // the first segment runs inside the starting call
    return handle;
}

void Scheduler::Resume(uint32_t index) {
    // A wait inside an awaited child suspends the child, so the leaf is resumed rather than the
    // root. A new sequence has no leaf yet.
    std::coroutine_handle<> h = slots_[index].leaf ? slots_[index].leaf : std::coroutine_handle<>(slots_[index].root);
    slots_[index].running = true;
    slots_[index].kind = WaitKind::None;
    h.resume();
    // Other sequences may have started meanwhile and moved the slots.
    Slot& s = slots_[index];
    s.running = false;
    // The kind was cleared before resuming, so None here means no wait was registered and nothing
    // would wake the sequence again.
    if (s.root.done() || s.stopRequested || s.kind == WaitKind::None || !OwnerLive(s)) Free(index);
}

void Scheduler::Wait(uint32_t sequence, std::coroutine_handle<> leaf, WaitKind kind, double until) {
    if (sequence == 0 || sequence >= slots_.size() || !slots_[sequence].used) return;
    Slot& s = slots_[sequence];
    s.leaf = leaf;
    s.kind = kind;
    s.until = until;
    s.waitPass = pass_;
    waiting_.push_back({sequence, s.generation});
}

void Scheduler::Stop(SequenceHandle handle) {
    if (!handle || handle.index >= slots_.size()) return;
    Slot& s = slots_[handle.index];
    if (!s.used || s.generation != handle.generation) return;
    if (s.running)
        s.stopRequested = true;  // freed once its segment reaches a wait
    else
        Free(handle.index);
}

bool Scheduler::IsRunning(SequenceHandle handle) const {
    return handle && handle.index < slots_.size() && slots_[handle.index].used &&
           slots_[handle.index].generation == handle.generation;
}

void Scheduler::Free(uint32_t index) {
    Slot& s = slots_[index];
    if (!s.used) return;
    // The slot is put in order before the frame is destroyed, because destructors of the frame's
    // locals may call back into the scheduler.
    Routine::Handle root = s.root;
    s.root = nullptr;
    s.leaf = nullptr;
    s.used = false;
    s.kind = WaitKind::None;
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(index);
    // Destroying the root frame destroys the awaited child routines with it.
    if (root) root.destroy();
}

bool Scheduler::OwnerLive(const Slot& s) const {
    GameObject* o = ObjectTable::Resolve(s.owner);
    return o && !o->destroyed() && o->activeInHierarchy();
}

bool Scheduler::Ready(const Slot& s, bool steps) const {
    // Step waits answer only to ResumeSteps, the other kinds only to ResumeFrame.
    if (steps) return s.kind == WaitKind::Step;
    switch (s.kind) {
        case WaitKind::Frame:
            return static_cast<double>(Time::FrameCount()) > s.until;
        case WaitKind::GameSeconds:
            return Time::GameClock() >= s.until;
        case WaitKind::RealSeconds:
            return Time::RealTime() >= s.until;
        default:
            return false;
    }
}

void Scheduler::ResumeMatching(bool steps) {
    // Waits made during this pass go into the emptied waiting_ with the new number. If pass_ goes
    // from 7 to 8, a wait stamped 7 may resume now, while one stamped 8 is left for a later pass.
    ++pass_;
    scratch_.swap(waiting_);
    waiting_.clear();
    kept_.clear();
    for (size_t i = 0; i < scratch_.size(); ++i) {
        const SequenceHandle h = scratch_[i];
        // Stop leaves the queue entry behind; it is dropped here.
        if (!slots_[h.index].used || slots_[h.index].generation != h.generation) continue;
        if (!OwnerLive(slots_[h.index])) {
            Free(h.index);  // never resumes once its owner is inactive
            continue;
        }
        if (slots_[h.index].waitPass < pass_ && Ready(slots_[h.index], steps))
            Resume(h.index);
        else
            kept_.push_back(h);
    }
    // Untouched waits keep their place ahead of the waits started just now.
    kept_.insert(kept_.end(), waiting_.begin(), waiting_.end());
    waiting_.swap(kept_);
    scratch_.clear();
}

void Scheduler::ResumeSteps() { ResumeMatching(true); }

void Scheduler::ResumeFrame() { ResumeMatching(false); }

void Scheduler::Sweep() {
    // A running coroutine cannot be destroyed, so it is passed over; Resume frees it at its next
    // suspension if the owner is still gone.
    for (uint32_t i = 1; i < slots_.size(); ++i)
        if (slots_[i].used && !slots_[i].running && !OwnerLive(slots_[i])) Free(i);
}

void Scheduler::StopAll() {
    for (uint32_t i = 1; i < slots_.size(); ++i)
        if (slots_[i].used && !slots_[i].running) Free(i);
    waiting_.clear();
}

size_t Scheduler::RunningCount() const {
    // Counts the slots in use, so sequences that are waiting are included.
    size_t n = 0;
    for (uint32_t i = 1; i < slots_.size(); ++i) n += slots_[i].used ? 1 : 0;
    return n;
}

}  // namespace hop
