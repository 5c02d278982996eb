// Subscription: the handle a subscriber keeps for as long as it wants to hear.
//
// Destroying (or resetting) the handle unsubscribes, so a component that keeps
// its handles as members can never be called after it is gone. The handle
// holds only a weak reference to the subscriber list it belongs to: when the
// observable dies first, unsubscribing is a quiet no-op.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace mg {

// The part of a subscriber list a handle needs, whatever the notified type.
class SubscriberListBase {
  public:
    virtual ~SubscriberListBase() = default;
    virtual void Unsubscribe(std::uint64_t id) noexcept = 0;
};

class [[nodiscard]] Subscription {
  public:
    Subscription() = default;
    Subscription(std::weak_ptr<SubscriberListBase> list, std::uint64_t id) noexcept
        : list_(std::move(list)), id_(id) {}
    ~Subscription() { Reset(); }

    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            list_ = std::move(other.list_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }

    // Stops the notifications now rather than at destruction.
    void Reset() noexcept {
        if (auto list = list_.lock()) {
            list->Unsubscribe(id_);
        }
        list_.reset();
        id_ = 0;
    }

    // True while the handle still refers to a live subscriber list.
    bool IsActive() const noexcept { return !list_.expired(); }

  private:
    std::weak_ptr<SubscriberListBase> list_;
    std::uint64_t id_ = 0;
};

}  // namespace mg
