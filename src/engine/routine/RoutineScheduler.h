// Runs the started routines of an app, once per frame after the fixed steps.
//
// Each entry holds the outermost Routine of a chain, its id and its owner (a
// component, or none). Tick() resumes every chain whose innermost wait is due.
// Routines started during a tick run their first part at once and join the
// list after the tick; stops during a tick mark the entry and are swept after
// it, so a routine may stop itself or its siblings safely.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineId.h"

#include <cstdint>
#include <vector>

namespace mg::engine {

class Component;

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs `routine` up to its first wait. An id is returned even when it
    // finished at once (stopping it is then a no-op).
    RoutineId Start(Routine routine, const Component* owner = nullptr);
    void Stop(RoutineId id);
    void StopOwnedBy(const Component* owner);
    void StopAll();
    bool IsRunning(RoutineId id) const;
    std::size_t Count() const;

    // The clock the waits read: the game time and number of the current frame.
    void BeginFrame(double now, std::uint64_t frame);
    void Tick();
    // BeginFrame one frame and `dt` seconds later, then Tick: for tests.
    void Advance(double dt);

    double Now() const { return now_; }
    std::uint64_t Frame() const { return frame_; }

  private:
    struct Entry {
        RoutineId id;
        const Component* owner;
        Routine routine;
        bool stopped = false;
    };

    static bool IsDue(Routine::promise_type& leaf, double now, std::uint64_t frame);
    // Resumes the chain if its innermost wait is due; true when it finished.
    bool Resume(Entry& entry);
    void Sweep();

    // A routine whose first part is running, before it has an entry.
    struct Starting {
        RoutineId id;
        const Component* owner;
        bool stopped = false;
    };

    std::vector<Entry> entries_;
    std::vector<Starting> starting_;
    std::vector<Entry> started_;
    std::uint64_t lastId_ = 0;
    double now_ = 0.0;
    std::uint64_t frame_ = 0;
    int resuming_ = 0;
    bool ticking_ = false;
};

}  // namespace mg::engine
