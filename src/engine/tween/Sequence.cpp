// Sequence timeline: placement of items and callbacks, and their playback.
#include "engine/tween/Sequence.h"

#include <algorithm>

namespace mg::engine {

void Sequence::Place(double at, std::unique_ptr<Tween> tween) {
    if (tween == nullptr) {
        return;
    }
    // Has to come before TotalDuration is read below, which is infinite for an endless child.
    if (tween->loops < 0) {
        tween->loops = 1;
    }
    at = std::max(0.0, at);
    // Join reads this, so it also lines up with an item placed by Insert.
    lastStart_ = at;
    // On a timeline of 1.2 s, a 1 s child placed at 0.5 moves the end to 1.5; one placed at 0.1
    // leaves it.
    duration_ = std::max(duration_, at + tween->TotalDuration());
    items_.push_back({at, std::move(tween)});
}

void Sequence::Append(std::unique_ptr<Tween> tween) {
    Place(duration_, std::move(tween));
}

void Sequence::Join(std::unique_ptr<Tween> tween) {
    Place(lastStart_, std::move(tween));
}

void Sequence::Insert(double at, std::unique_ptr<Tween> tween) {
    Place(at, std::move(tween));
}

void Sequence::AppendInterval(double seconds) {
    // lastStart_ stays put, so a Join after an interval still starts with the previous item.
    duration_ += std::max(0.0, seconds);
}

void Sequence::AppendCallback(std::function<void()> callback) {
    callbacks_.push_back({duration_, std::move(callback)});
}

void Sequence::Apply(float easedT) {
    const double time = static_cast<double>(easedT) * duration_;
    for (Item& item : items_) {
        // The time is negative before the child's start: a child that has not begun ignores it,
        // one that has is rewound to its beginning.
        item.tween->MoveTo(time - item.start);
    }
    if (time > lastTime_) {
        // By index: a callback may append nothing here (the sequence has
        // started), but it may run arbitrary game code.
        for (std::size_t i = 0; i < callbacks_.size(); ++i) {
            const double at = callbacks_[i].at;
            // Open at lastTime_ and closed at time, so a callback met exactly fires once and not
            // again on the next move.
            if (at > lastTime_ && at <= time && callbacks_[i].fn) {
                callbacks_[i].fn();
            }
        }
    }
    lastTime_ = time;
}

void Sequence::OnLoopStart(int loop) {
    // Restart loops and the forward legs of a yoyo replay their callbacks.
    const bool forward = loopType == LoopType::Restart || loop % 2 == 0;
    // Starting from -1 lets a callback at 0 fire again; starting a backward leg from the end
    // leaves none ahead.
    lastTime_ = forward ? -1.0 : duration_;
}

bool Sequence::LinksAlive() const {
    // One child whose node is gone is enough for the manager to end the whole sequence.
    return Tween::LinksAlive() && std::all_of(items_.begin(), items_.end(),
                                              [](const Item& i) { return i.tween->LinksAlive(); });
}

bool Sequence::LinksLive() const {
    return Tween::LinksLive() && std::all_of(items_.begin(), items_.end(),
                                             [](const Item& i) { return i.tween->LinksLive(); });
}

bool Sequence::HasTarget(const void* key) const {
    return Tween::HasTarget(key) || std::any_of(items_.begin(), items_.end(), [key](const Item& i) {
               return i.tween->HasTarget(key);
           });
}

void Sequence::ForEachChild(const std::function<void(Tween&)>& fn) {
    for (Item& item : items_) {
        // A child comes before its own children; the manager uses this walk to drop nested ids
        // from its index.
        fn(*item.tween);
        item.tween->ForEachChild(fn);
    }
}

}  // namespace mg::engine
