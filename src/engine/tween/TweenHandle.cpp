// Tween handles: every setting looks the tween up by id and does nothing when
// it is gone. Sequence edits move a not-yet-started tween into the sequence.
#include "engine/tween/TweenHandle.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <spdlog/spdlog.h>

namespace mg::engine {

namespace {

enum Placement { kAppend, kJoin, kInsert };

}  // namespace

// Looked up afresh on each call, because the manager frees ended tweens. The result is null for a
// default handle, an unknown id and a tween already marked killed.
Tween* TweenHandle::Get() const {
    return manager_ == nullptr ? nullptr : manager_->Lookup(id_);
}

Sequence* TweenHandle::OpenSequence() const {
    auto* sequence = dynamic_cast<Sequence*>(Get());
    // A dead handle and a plain tween both give null from the cast, so they share the warning with
    // a sequence that has started.
    if (sequence == nullptr || sequence->HasStarted()) {
        spdlog::warn("tween {}: items can only be added to a sequence that has not started",
                     id_.value);
        return nullptr;
    }
    return sequence;
}

bool TweenHandle::IsAlive() const {
    return Get() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const Tween* tween = Get();
    // Only the pause flag counts: a tween still waiting out its delay is reported as playing.
    return tween != nullptr && !tween->paused;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tween* tween = Get()) {
        tween->ease = ease;
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (Tween* tween = Get()) {
        // SetLoops(-5) is stored as -1 and SetLoops(0) as 1, so a tween has at least one loop.
        tween->loops = loops < 0 ? -1 : std::max(loops, 1);
        tween->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(double seconds) {
    if (Tween* tween = Get()) {
        // Written as a comparison so that NaN, like a negative delay, becomes 0.
        tween->delay = seconds > 0.0 ? seconds : 0.0;
    }
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (Tween* tween = Get()) {
        // A property tween reads this once, when it first plays; changing it later has no effect.
        tween->relative = relative;
    }
    return *this;
}

TweenHandle& TweenHandle::SetName(std::string name) {
    if (Tween* tween = Get()) {
        tween->name = std::move(name);
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (Tween* tween = Get()) {
        // One callback is held, so a second call replaces the first.
        tween->onComplete = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (Tween* tween = Get()) {
        tween->onUpdate = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    if (Tween* tween = Get()) {
        tween->onKill = std::move(callback);
    }
    return *this;
}

void TweenHandle::Pause() {
    if (Tween* tween = Get()) {
        tween->paused = true;
    }
}

void TweenHandle::Play() {
    if (Tween* tween = Get()) {
        tween->paused = false;
    }
}

void TweenHandle::Kill(bool complete) {
    if (manager_ != nullptr) {
        // The manager ends only top-level tweens this way, so a handle to a tween inside a
        // sequence kills nothing.
        manager_->Kill(id_, complete);
    }
}

TweenHandle& TweenHandle::Place(TweenHandle tween, int placement, double at) {
    Sequence* sequence = OpenSequence();
    // Ids are counted per manager, so a handle from another one could name an unrelated tween
    // here. A sequence cannot go inside itself either.
    if (sequence == nullptr || tween.manager_ != manager_ || tween.id_ == id_) {
        return *this;
    }
    // Ownership moves here but the id stays indexed, so the child's own handle keeps working. A
    // tween already inside a sequence is not found and gives null.
    std::unique_ptr<Tween> child = manager_->Adopt(tween.id_);
    if (child == nullptr) {
        spdlog::warn("tween {}: only a tween that has not started can join a sequence",
                     tween.id_.value);
        return *this;
    }
    // The first linked child lends its node, unless the sequence already had a link. Later
    // children keep their own links, which the sequence checks as well.
    if (!sequence->linked && child->linked) {
        // A sequence of one node's tweens pauses and dies with that node.
        sequence->link = child->link;
        sequence->linked = true;
    }
    // The child's delay and loops should be set by now: the sequence reads its total duration
    // once, on placement, and a later change would not move the timeline's end.
    switch (placement) {
        case kAppend:
            sequence->Append(std::move(child));
            break;
        case kJoin:
            sequence->Join(std::move(child));
            break;
        default:
            sequence->Insert(at, std::move(child));
            break;
    }
    return *this;
}

TweenHandle& TweenHandle::Append(TweenHandle tween) {
    // The time is ignored here and in Join; only an insert passes it on.
    return Place(tween, kAppend, 0.0);
}

TweenHandle& TweenHandle::Join(TweenHandle tween) {
    return Place(tween, kJoin, 0.0);
}

TweenHandle& TweenHandle::Insert(double atSeconds, TweenHandle tween) {
    return Place(tween, kInsert, atSeconds);
}

TweenHandle& TweenHandle::AppendInterval(double seconds) {
    if (Sequence* sequence = OpenSequence()) {
        sequence->AppendInterval(seconds);
    }
    return *this;
}

TweenHandle& TweenHandle::AppendCallback(std::function<void()> callback) {
    // The callback lands at the timeline's current end, so its place among the Append calls
    // decides when it fires.
    if (Sequence* sequence = OpenSequence()) {
        sequence->AppendCallback(std::move(callback));
    }
    return *this;
}

}  // namespace mg::engine
