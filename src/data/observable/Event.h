// Event: a process-wide announcement without a value ("the idle manager was
// hired", "a tutorial step ended").
//
// The same machinery as Observable without the value: Raise calls every
// subscriber; Subscribe returns a move-only Subscription that ends the
// subscription when destroyed. Unlike an observable there is nothing to
// greet a newcomer with, so subscribing calls nothing.
#pragma once

#include "base/SubscriberList.h"
#include "base/Subscription.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace mg {

class Event {
  public:
    using Subscriber = std::function<void()>;

    Event() = default;
    ~Event() {
        if (subscribers_) {
            subscribers_->RemoveAll();
        }
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Raise() {
        if (subscribers_) {
            auto subscribers = subscribers_;
            subscribers->Notify();
        }
    }

    Subscription Subscribe(Subscriber subscriber) {
        if (!subscribers_) {
            subscribers_ = std::make_shared<SubscriberList<>>();
        }
        return Subscription(subscribers_, subscribers_->Add(std::move(subscriber)));
    }

    std::size_t SubscriberCount() const noexcept {
        return subscribers_ ? subscribers_->Count() : 0;
    }

  private:
    std::shared_ptr<SubscriberList<>> subscribers_;
};

}  // namespace mg
