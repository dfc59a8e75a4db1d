/*
 * Supplies what timed sequences run on: pooled memory for coroutine frames, single ownership of a
 * frame, nesting and the waits. An awaited child takes over its parent's sequence number, so a
 * wait inside it reaches the scheduler under the same slot. The wait passes along the handle of
 * the coroutine that suspended, which is the one to resume.
 */
#include "engine/Routine.hpp"

#include <array>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/Time.hpp"

namespace hop {
namespace {
constexpr std::size_t kBucket = 64;
constexpr std::size_t kBuckets = 64;  // frames up to 4 KiB are pooled

// Never destroyed: frames freed after static destruction still find it, and
// the pooled blocks stay reachable.
std::array<std::vector<void*>, kBuckets>& Pool() {
    static auto* pool = new std::array<std::vector<void*>, kBuckets>();
    return *pool;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    // Rounds up to whole buckets: 100 bytes gives b = 2 and a 128-byte block. Sizes above 4032 go
    // straight to the heap.
    const std::size_t b = (size + kBucket - 1) / kBucket;
    if (b < kBuckets) {
        auto& list = Pool()[b];
        if (!list.empty()) {
            void* p = list.back();
            list.pop_back();
            return p;
        }
        return ::operator new(b* kBucket);
    }
    return ::operator new(size);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) {
    // Has to match the rounding in operator new, or a reused block could be too small.
    const std::size_t b = (size + kBucket - 1) / kBucket;
    if (b < kBuckets) {
        Pool()[b].push_back(p);
        return;
    }
    ::operator delete(p);
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    handle_.promise().sequence = parent.promise().sequence;
    handle_.promise().continuation = parent;
    // Returning the handle starts the child at once, without stacking another resume call.
    return handle_;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    Engine::Get().scheduler().Wait(h.promise().sequence, h, WaitKind::GameSeconds, Time::Now() + seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
    Engine::Get().scheduler().Wait(h.promise().sequence, h, WaitKind::RealSeconds, Time::RealTime() + seconds);
}

void WaitStep::await_suspend(Routine::Handle h) const noexcept {
    Engine::Get().scheduler().Wait(h.promise().sequence, h, WaitKind::Step, 0.0);
}

void WaitFrame::await_suspend(Routine::Handle h) const noexcept {
    // Ready asks for a greater frame count, so a wait begun in frame 10 resumes in frame 11 at the
    // earliest.
    Engine::Get().scheduler().Wait(h.promise().sequence, h, WaitKind::Frame, static_cast<double>(Time::FrameCount()));
}

}  // namespace hop
