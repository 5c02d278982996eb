// Resumption and stopping. Frames are only destroyed by Sweep, which runs when
// no routine is executing (outside ticks and nested starts); every stop in
// between just marks its entry.
#include "engine/routine/RoutineScheduler.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>

namespace mg::engine {

namespace {

// Game time is a sum of frame lengths; this absorbs its rounding so a wait of
// exactly 25 frames of 0.02 s ends on the 25th.
constexpr double kTimeSlack = 1e-9;

void Report(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        spdlog::error("a routine ended with an error: {}", e.what());
    } catch (...) {
        spdlog::error("a routine ended with an unknown error");
    }
}

}  // namespace

RoutineScheduler::~RoutineScheduler() = default;

RoutineId RoutineScheduler::Start(Routine routine, const Component* owner) {
    if (routine.IsDone()) {
        return {};
    }
    const RoutineId id{++lastId_};
    Routine::Handle handle = routine.GetHandle();
    handle.promise().scheduler = this;
    // Its first part runs before it has an entry: a stop it causes (hiding
    // its own node, say) is remembered here. Starts nest, so it is a stack.
    starting_.push_back(Starting{id, owner});
    ++resuming_;
    handle.resume();
    --resuming_;
    const bool stoppedWhileStarting = starting_.back().stopped;
    starting_.pop_back();
    if (handle.done()) {
        if (handle.promise().exception) {
            Report(handle.promise().exception);
        }
        return id;
    }
    if (stoppedWhileStarting) {
        return id;  // the routine and its frame end here
    }
    Entry entry{id, owner, std::move(routine)};
    (ticking_ ? started_ : entries_).push_back(std::move(entry));
    if (!ticking_ && resuming_ == 0) {
        Sweep();
    }
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    if (!id) {
        return;
    }
    for (Starting& start : starting_) {
        start.stopped = start.stopped || start.id == id;
    }
    for (auto* list : {&entries_, &started_}) {
        for (Entry& entry : *list) {
            if (entry.id == id) {
                entry.stopped = true;
            }
        }
    }
    if (!ticking_ && resuming_ == 0) {
        Sweep();
    }
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    if (owner == nullptr) {
        return;
    }
    for (Starting& start : starting_) {
        start.stopped = start.stopped || start.owner == owner;
    }
    for (auto* list : {&entries_, &started_}) {
        for (Entry& entry : *list) {
            if (entry.owner == owner) {
                entry.stopped = true;
            }
        }
    }
    if (!ticking_ && resuming_ == 0) {
        Sweep();
    }
}

void RoutineScheduler::StopAll() {
    for (Starting& start : starting_) {
        start.stopped = true;
    }
    for (auto* list : {&entries_, &started_}) {
        for (Entry& entry : *list) {
            entry.stopped = true;
        }
    }
    if (!ticking_ && resuming_ == 0) {
        Sweep();
    }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (const auto* list : {&entries_, &started_}) {
        for (const Entry& entry : *list) {
            if (entry.id == id && !entry.stopped) {
                return true;
            }
        }
    }
    return false;
}

std::size_t RoutineScheduler::Count() const {
    std::size_t count = 0;
    for (const auto* list : {&entries_, &started_}) {
        count += static_cast<std::size_t>(
            std::count_if(list->begin(), list->end(), [](const Entry& e) { return !e.stopped; }));
    }
    return count;
}

void RoutineScheduler::BeginFrame(double now, std::uint64_t frame) {
    now_ = now;
    frame_ = frame;
}

void RoutineScheduler::Advance(double dt) {
    BeginFrame(now_ + dt, frame_ + 1);
    Tick();
}

void RoutineScheduler::Tick() {
    ticking_ = true;
    // By index, and entries_ does not grow while ticking (new routines wait in
    // started_), so the loop sees exactly the routines alive at its start.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (!entry.stopped && Resume(entry)) {
            entry.stopped = true;
        }
    }
    ticking_ = false;
    for (Entry& entry : started_) {
        entries_.push_back(std::move(entry));
    }
    started_.clear();
    Sweep();
}

bool RoutineScheduler::IsDue(Routine::promise_type& leaf, double now, std::uint64_t frame) {
    switch (leaf.wait) {
        case Routine::WaitKind::None:
            return true;
        case Routine::WaitKind::Seconds:
            return frame > leaf.waitFrame && now + kTimeSlack >= leaf.resumeAt;
        case Routine::WaitKind::Frames:
            return frame >= leaf.resumeFrame;
        case Routine::WaitKind::Until:
            return frame > leaf.waitFrame && (!leaf.until || leaf.until());
        case Routine::WaitKind::Child:
            return false;
    }
    return false;
}

bool RoutineScheduler::Resume(Entry& entry) {
    Routine::Handle leaf = entry.routine.GetHandle();
    while (leaf.promise().child) {
        leaf = leaf.promise().child;
    }
    Routine::promise_type& waiting = leaf.promise();
    try {
        if (!IsDue(waiting, now_, frame_)) {
            return false;
        }
    } catch (...) {
        // A wait condition that throws ends its routine like an error inside it.
        Report(std::current_exception());
        return true;
    }
    waiting.wait = Routine::WaitKind::None;
    waiting.until = {};
    ++resuming_;
    leaf.resume();
    --resuming_;
    Routine::Handle top = entry.routine.GetHandle();
    if (!top.done()) {
        return false;
    }
    if (top.promise().exception) {
        Report(top.promise().exception);
    }
    return true;
}

void RoutineScheduler::Sweep() {
    // Moved out first: destroying a frame runs destructors of its locals,
    // which may stop further routines.
    std::vector<Entry> dead;
    for (auto* list : {&entries_, &started_}) {
        auto split = std::stable_partition(list->begin(), list->end(),
                                           [](const Entry& e) { return !e.stopped; });
        std::move(split, list->end(), std::back_inserter(dead));
        list->erase(split, list->end());
    }
    dead.clear();
}

}  // namespace mg::engine
