// MainLoopQueue: work posted from any thread (the HTTP worker, an ad SDK's
// listener, the store) to run on the main loop, where every piece of game
// logic lives. The app drains it once per frame, right after reading events,
// also while paused, so an answer that arrives in the background is handled
// as soon as the loop turns.
//
// Posting takes a short lock; draining swaps the whole list out first, so a
// task may post further tasks (they run at the next drain, never in the same
// one, which bounds a drain to what was queued when it began).
#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <vector>

namespace mg::engine {

class MainLoopQueue {
  public:
    using Task = std::function<void()>;

    void Post(Task task) {
        const std::lock_guard lock(mutex_);
        pending_.push_back(std::move(task));
    }

    // Runs what was posted before the call, in posting order. A task that
    // throws is handed to `onError` and the rest still run.
    template <class OnError>
    void Drain(OnError&& onError) {
        std::vector<Task> ready;
        {
            const std::lock_guard lock(mutex_);
            ready.swap(pending_);
        }
        for (Task& task : ready) {
            try {
                if (task) {
                    task();
                }
            } catch (...) {
                onError(std::current_exception());
            }
        }
    }

    std::size_t Pending() const {
        const std::lock_guard lock(mutex_);
        return pending_.size();
    }

  private:
    mutable std::mutex mutex_;
    std::vector<Task> pending_;
};

}  // namespace mg::engine
