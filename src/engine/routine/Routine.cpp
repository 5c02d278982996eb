// The awaiters: each stores its wait in the promise of the routine that
// suspends, reading the clock from that routine's scheduler (inherited by
// awaited child routines), so the scheduler alone decides when to resume.
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"

namespace mg::engine {

// Control passes straight to the awaiting routine, or back to whoever called resume() when there
// is none. The finished frame stays suspended here, so its done state and exception can still be
// read.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    const std::coroutine_handle<> continuation = finished.promise().continuation;
    return continuation ? continuation : std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        // Emptying the source leaves one owner, so the frame is destroyed once.
        handle_ = std::exchange(other.handle_, {});
        parent_ = other.parent_;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

// Links both ways: child lets the scheduler walk down to the innermost wait, continuation leads
// back up. Returning the handle starts the child immediately.
Routine::Handle Routine::await_suspend(Handle parent) noexcept {
    parent_ = parent;
    promise_type& outer = parent.promise();
    outer.wait = WaitKind::Child;
    outer.child = handle_;
    promise_type& inner = handle_.promise();
    inner.scheduler = outer.scheduler;
    inner.continuation = parent;
    return handle_;
}

void Routine::await_resume() {
    // No parent is set when the awaited routine was already done, as await_suspend was then
    // skipped. Unlinking precedes the rethrow so that a parent catching the error no longer points
    // at a finished child.
    if (parent_) {
        parent_.promise().child = {};
        parent_.promise().wait = WaitKind::None;
    }
    if (handle_ && handle_.promise().exception) {
        std::rethrow_exception(handle_.promise().exception);
    }
}

namespace {

double NowOf(const Routine::promise_type& p) {
    return p.scheduler == nullptr ? 0.0 : p.scheduler->Now();
}

std::uint64_t FrameOf(const Routine::promise_type& p) {
    return p.scheduler == nullptr ? 0 : p.scheduler->Frame();
}

}  // namespace

// Started at game time 1.0, a 0.5 second wait stores 1.5. The stored frame keeps a zero wait from
// ending in the same frame.
void WaitSeconds::await_suspend(Routine::Handle handle) const noexcept {
    Routine::promise_type& p = handle.promise();
    p.wait = Routine::WaitKind::Seconds;
    p.waitFrame = FrameOf(p);
    p.resumeAt = NowOf(p) + seconds;
}

void WaitFrames::await_suspend(Routine::Handle handle) const noexcept {
    Routine::promise_type& p = handle.promise();
    p.wait = Routine::WaitKind::Frames;
    p.waitFrame = FrameOf(p);
    // Three frames from frame 10 gives 13.
    p.resumeFrame = p.waitFrame + frames;
}

void WaitUntil::await_suspend(Routine::Handle handle) const noexcept {
    Routine::promise_type& p = handle.promise();
    p.wait = Routine::WaitKind::Until;
    p.waitFrame = FrameOf(p);
    // The condition is copied, not tested, here; even one already true waits for a later frame.
    p.until = condition;
}

}  // namespace mg::engine
