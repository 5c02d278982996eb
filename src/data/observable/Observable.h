// Observable<T>: a value that tells its subscribers every time it is set.
//
// The game wires writers to watchers through these (cash to the top bar, a
// station's flags to its view). Two rules the watchers rely on:
//  - Set always notifies, also when the new value equals the old one: a
//    forced "something changed, redraw" is how stations and dialogs refresh;
//  - Subscribe calls the new subscriber at once with the current value, so a
//    view built late starts from the truth without a separate read.
// Subscribe returns a move-only Subscription; the subscriber is called until
// that handle is destroyed or reset. Subscribers receive a reference to the
// held value, so the last call any subscriber sees always carries the value
// the observable holds, even when a subscriber sets it again mid-notification.
//
// An Observable is neither copied nor moved: records are held by shared_ptr
// and components keep references to the observables inside them. The list of
// subscribers is only allocated on the first Subscribe, so the many
// observables of a save that nobody watches cost just their value.
#pragma once

#include "base/SubscriberList.h"
#include "base/Subscription.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace mg {

template <class T>
class Observable {
  public:
    using ValueType = T;
    using Subscriber = std::function<void(const T&)>;

    Observable() = default;
    explicit Observable(T initial) : value_(std::move(initial)) {}

    ~Observable() {
        if (subscribers_) {
            subscribers_->RemoveAll();
        }
    }
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    const T& Value() const noexcept { return value_; }

    // Stores the value and notifies, whether or not it changed.
    void Set(T value) {
        value_ = std::move(value);
        Notify();
    }

    // Tells every subscriber the current value again.
    void Notify() {
        if (subscribers_) {
            // A subscriber may destroy the record holding this observable: the
            // list then outlives the loop, and RemoveAll has emptied it, so no
            // later subscriber is called with a value that no longer exists.
            auto subscribers = subscribers_;
            subscribers->Notify(value_);
        }
    }

    Subscription Subscribe(Subscriber subscriber) {
        Subscription handle = SubscribeToChanges(std::move(subscriber));
        // The handle exists before the greeting, so a subscriber that throws
        // on it is unsubscribed again by the unwinding. The list is held for
        // the call, as in Notify, in case the greeting destroys this record.
        auto subscribers = subscribers_;
        subscribers->NotifyOne(subscribers->LastId(), value_);
        return handle;
    }

    // Like Subscribe, without the greeting: only later Sets are heard. For a
    // watcher whose reaction to the present value has already been made.
    Subscription SubscribeToChanges(Subscriber subscriber) {
        if (!subscribers_) {
            subscribers_ = std::make_shared<SubscriberList<const T&>>();
        }
        return Subscription(subscribers_, subscribers_->Add(std::move(subscriber)));
    }

    std::size_t SubscriberCount() const noexcept {
        return subscribers_ ? subscribers_->Count() : 0;
    }

  private:
    T value_{};
    std::shared_ptr<SubscriberList<const T&>> subscribers_;
};

}  // namespace mg
