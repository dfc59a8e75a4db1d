#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>

namespace hop {

class Component;

// Handle of a running timed sequence; stopping a finished one or a none
// handle is harmless.
struct SequenceHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

// A timed sequence: a C++20 coroutine owned by a component. Start it with
// Component::StartSequence; it runs synchronously up to its first wait.
// A routine may co_await another routine, which runs to its end first.
class Routine {
public:
    struct promise_type {
        uint32_t sequence = 0;                 // scheduler slot this frame runs in
        std::coroutine_handle<> continuation;  // parent routine awaiting us

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        // Frames come from a free-list pool, so restarting sequences does not
        // touch the heap once the pool is warm.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        auto h = handle_;
        handle_ = nullptr;
        return h;
    }

    // Awaiting a routine runs it inside the awaiting sequence.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() noexcept {}

private:
    Handle handle_ = nullptr;
};

enum class WaitKind : uint8_t { None, GameSeconds, RealSeconds, Step, Frame };

// The awaitable waits. They hold no state beyond their argument, so one
// object may be kept and reused.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitRealSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace hop
