// Routines: C++20 coroutines owned by a component, resumed by the engine once per frame.
//
//   Routine Blink() {
//       co_await Wait(0.5f);          // game time; at least one frame
//       co_await WaitRealtime(1.0f);  // real time, also at time scale 0
//       co_await NextFrame();
//       co_await WaitUntil([this] { return ready; });
//       Routine inner = Fade();       // name a sub-routine first, then await it
//       co_await inner;
//   }
//
// Keep every co_await a statement of its own, and never make a capturing lambda a coroutine.
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle GetHandle() const { return handle_; }

    // Awaiting a named sub-routine runs it in place; the caller goes on when it has finished.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) noexcept;
    void await_resume();

private:
    Handle handle_;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Frame, GameTime, RealTime, Condition } kind = Kind::Frame;
    float seconds = 0.0f;
    std::function<bool()> condition;
};

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() {
    return {{RoutineWait::Kind::Frame, 0.0f, {}}};
}
inline WaitAwaiter Wait(float seconds) {
    return {{RoutineWait::Kind::GameTime, seconds, {}}};
}
inline WaitAwaiter WaitRealtime(float seconds) {
    return {{RoutineWait::Kind::RealTime, seconds, {}}};
}
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Condition, 0.0f, std::move(condition)}};
}
inline WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

} // namespace engine
