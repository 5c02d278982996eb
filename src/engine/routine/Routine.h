// Resumable routines: C++20 coroutines that wait in game time.
//
//   Routine Cook(double seconds) {
//       co_await WaitSeconds(seconds);
//       ...
//       co_await FillBar(1.0);   // runs another routine and waits for it
//   }
//
// A routine is lazy: it begins when its scheduler starts it (running up to its
// first wait at once) or when another routine awaits it. Every resumption goes
// through the scheduler, which reads the wait stored in the innermost awaited
// routine's promise (seconds, frames, a condition) and resumes it when due.
// Waits always last at least until the next frame, and a wait for t seconds ends
// on the first frame whose game time is t past the frame the wait began in.
//
// Ownership: a Routine owns its coroutine frame; a routine awaited by another
// lives in the awaiting frame, so destroying the outermost routine ends the
// whole chain. An exception escaping a routine ends it; an awaiting routine
// sees it rethrown, the scheduler logs an outermost one.
//
// Temporaries in a co_await: GCC 12 destroys the members of an aggregate or
// lambda temporary written inside a co_await expression twice (GCC bug 101367,
// fixed in GCC 13), so `co_await WaitUntil([shared] { ... })` released a
// captured shared_ptr twice and freed what it pointed to under its owner. No
// awaiter design can protect a caller's own temporaries, so the waits here
// hold nothing with a destructor and WaitUntil refuses, at compile time, a
// condition that is not trivially copyable. Capture by reference instead: a
// condition is only tested while its routine waits on it, so the routine's
// locals and parameters outlive every call. The same goes for a routine made
// from a lambda with captures: name the lambda before awaiting what it returns.
#pragma once

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

// The coroutine protocol's member names (await_ready, promise_type, ...) are
// fixed by the language.
// NOLINTBEGIN(readability-identifier-naming)
namespace mg::engine {

class RoutineScheduler;

inline constexpr std::size_t kWaitConditionCapacity = 4 * sizeof(void*);

// What WaitUntil accepts: a callable answering bool, copied bit for bit and
// never destroyed, small enough to live inside the waiting routine's promise
// (a lambda capturing up to four references or pointers, or a function).
template <class F>
concept InlineWaitCondition = std::predicate<const F&> && std::is_trivially_copyable_v<F> &&
                              (sizeof(F) <= kWaitConditionCapacity) &&
                              (alignof(F) <= alignof(std::max_align_t));

// A wait condition stored in place, without allocating. Trivially copyable
// itself, so the awaiter, the promise and a compiler's stray copies of either
// have nothing to release.
class WaitCondition {
  public:
    WaitCondition() = default;
    template <InlineWaitCondition F>
    explicit WaitCondition(const F& condition) noexcept : test_(&Test<F>) {
        std::construct_at(reinterpret_cast<F*>(storage_), condition);
    }

    explicit operator bool() const { return test_ != nullptr; }
    bool operator()() const { return test_(storage_); }

  private:
    template <class F>
    static bool Test(const std::byte* storage) {
        return static_cast<bool>(std::invoke(*std::launder(reinterpret_cast<const F*>(storage))));
    }

    // Copying the bytes copies the condition: it is trivially copyable.
    alignas(std::max_align_t) std::byte storage_[kWaitConditionCapacity]{};
    bool (*test_)(const std::byte*) = nullptr;
};

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Seconds, Frames, Until, Child };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        RoutineScheduler* scheduler = nullptr;
        WaitKind wait = WaitKind::None;
        // Seconds: the game time at which the wait ends.
        double resumeAt = 0.0;
        // The frame the wait began in; Frames: the frame it ends in.
        std::uint64_t waitFrame = 0;
        std::uint64_t resumeFrame = 0;
        WaitCondition until;
        // The routine this one awaits, if any, and the one awaiting this one.
        Handle child{};
        std::coroutine_handle<> continuation{};
        std::exception_ptr exception;
    };

    Routine() = default;
    explicit Routine(Handle handle) noexcept : handle_(handle) {}
    Routine(Routine&& other) noexcept
        : handle_(std::exchange(other.handle_, {})), parent_(other.parent_) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle_); }
    bool IsDone() const { return !handle_ || handle_.done(); }
    Handle GetHandle() const { return handle_; }

    // Awaiting a routine from another starts it at once and resumes the
    // awaiting one when it finishes.
    bool await_ready() const noexcept { return IsDone(); }
    Handle await_suspend(Handle parent) noexcept;
    void await_resume();

  private:
    Handle handle_{};
    Handle parent_{};
};

// co_await WaitSeconds(t): t seconds of game time.
struct WaitSeconds {
    double seconds = 0.0;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// co_await WaitFrames(n): resumes n frames later (n at least 1).
struct WaitFrames {
    std::uint64_t frames = 1;
    explicit WaitFrames(std::uint64_t n) : frames(n == 0 ? 1 : n) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// co_await NextFrame(): one frame.
inline WaitFrames NextFrame() {
    return WaitFrames(1);
}

// co_await WaitUntil(condition): resumes on the first later frame where
// condition() holds. See InlineWaitCondition for what it may capture.
struct WaitUntil {
    WaitCondition condition;
    template <InlineWaitCondition F>
    explicit WaitUntil(F test) noexcept : condition(test) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// Each is awaited as a temporary, so each must have nothing to release (see
// the note at the top). A Routine owns a frame, but it arrives as a call's
// result, which that compiler fault leaves alone.
static_assert(std::is_trivially_destructible_v<WaitSeconds>);
static_assert(std::is_trivially_destructible_v<WaitFrames>);
static_assert(std::is_trivially_copyable_v<WaitUntil>);
static_assert(std::is_trivially_destructible_v<Routine::FinalAwaiter>);

}  // namespace mg::engine
// NOLINTEND(readability-identifier-naming)
