/*
 * Passes control between nested coroutines. Awaiting a sub-routine jumps into it and makes it the
 * shared state's current handle, so a later resume enters the innermost routine; at its end,
 * current and control go back to the caller. A wait only records its terms in that state.
 */
#include "engine/routines/Routine.h"

#include "engine/routines/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.state) p.state->current = std::coroutine_handle<promise_type>::from_address(p.continuation.address());
        return p.continuation;
    }
    // Without a continuation this is the root. Its frame stays suspended here, so the error can
    // still be read before the frame is destroyed.
    if (p.state) p.state->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> caller) noexcept {
    promise_type& child = handle_.promise();
    child.state = caller.promise().state;
    child.continuation = caller;
    if (child.state) child.state->current = handle_;
    return handle_;
}

void Routine::await_resume() {
    // An exception that left the sub-routine surfaces at the caller's co_await, where it can be
    // caught.
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    if (RoutineState* state = h.promise().state) {
        state->current = h;
        state->wait = std::move(wait);
        state->waited = 0.0f;
    }
}

} // namespace engine
