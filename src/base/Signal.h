// Signal: a stream of calls with arguments ("a frame was updated, with its
// seconds", "the back key was pressed", "a dialog became modal") that any
// number of listeners connect to.
//
// It is the Event of the records with arguments and without a name of its
// own: Connect hands back the same Subscription an Observable's Subscribe
// does, which disconnects when destroyed, so no listener outlives its owner
// and nobody unregisters by hand; and emitting follows the one rule of
// SubscriberList for connections made or ended by a listener mid-emit. The
// list is shared with the handles, so a Subscription outliving its Signal is
// harmless.
#pragma once

#include "base/SubscriberList.h"
#include "base/Subscription.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace mg {

template <class... Args>
class Signal {
  public:
    using Slot = std::function<void(Args...)>;

    Signal() = default;
    ~Signal() { listeners_->RemoveAll(); }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription Connect(Slot slot) {
        return Subscription(listeners_, listeners_->Add(std::move(slot)));
    }

    void Emit(Args... args) {
        // A listener may destroy the owner of this signal: the list outlives
        // the loop, and RemoveAll has stopped the rest from being called.
        const auto listeners = listeners_;
        listeners->Notify(args...);
    }

    // Listeners still connected.
    std::size_t Size() const noexcept { return listeners_->Count(); }

  private:
    std::shared_ptr<SubscriberList<Args...>> listeners_ =
        std::make_shared<SubscriberList<Args...>>();
};

}  // namespace mg
