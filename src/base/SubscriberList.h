// SubscriberList: the callbacks behind every subscription of the game: an
// Observable's, an Event's and a Signal's (base/Signal.h). One list, one
// handle type (Subscription), one rule for changes made while it notifies.
//
// The rule. Subscribers may subscribe, unsubscribe, or notify the same list
// again from inside a notification, so the list is never changed under a
// running loop:
//  - a notification walks the entries that existed when it began; entries
//    added meanwhile are appended and first heard from the next notification
//    (an observable has already told them its current value on subscribing);
//  - an entry removed meanwhile is only marked, is skipped from then on (also
//    by the notification under way), and is erased once the outermost
//    notification has finished. Its callback object therefore lives until the
//    loop is done, even if it removed itself;
//  - a subscriber that throws ends that notification (the exception goes to
//    the notifier), and the list is left whole and usable: the bookkeeping is
//    scoped, so no later notification finds it stuck "mid-notification".
// Within one notification subscribers are called in the order they
// subscribed, but nothing may depend on that: what must happen before what is
// written as a sequence of separate notifications by whoever raises them.
//
// Callbacks sit behind unique_ptr so their addresses survive the vector
// growing during a notification. Ids increase, so the entries stay sorted by
// id and removal is a binary search.
#pragma once

#include "base/Subscription.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace mg {

template <class... Args>
class SubscriberList final : public SubscriberListBase {
  public:
    using Callback = std::function<void(Args...)>;

    std::uint64_t Add(Callback callback) {
        const std::uint64_t id = nextId_++;
        entries_.push_back(Entry{id, std::make_unique<Callback>(std::move(callback)), false});
        ++liveCount_;
        return id;
    }

    void Unsubscribe(std::uint64_t id) noexcept override {
        Entry* entry = Find(id);
        if (entry == nullptr || entry->removed) {
            return;
        }
        entry->removed = true;
        --liveCount_;
        if (notifyDepth_ == 0) {
            entries_.erase(entries_.begin() + (entry - entries_.data()));
        }
    }

    void Notify(Args... args) {
        NotifyScope scope(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Index, not iterator: the vector may grow while a callback runs.
            if (!entries_[i].removed) {
                (*entries_[i].callback)(args...);
            }
        }
    }

    // Ends every subscription at once (the observable is going away).
    void RemoveAll() noexcept {
        for (auto& entry : entries_) {
            entry.removed = true;
        }
        liveCount_ = 0;
        if (notifyDepth_ == 0) {
            entries_.clear();
        }
    }

    // Calls one subscriber alone (an observable's greeting to a newcomer).
    void NotifyOne(std::uint64_t id, Args... args) {
        NotifyScope scope(*this);
        if (Entry* entry = Find(id); entry != nullptr && !entry->removed) {
            (*entry->callback)(args...);
        }
    }

    std::size_t Count() const noexcept { return liveCount_; }
    // The id Add handed out most recently.
    std::uint64_t LastId() const noexcept { return nextId_ - 1; }

  private:
    struct Entry {
        std::uint64_t id;
        std::unique_ptr<Callback> callback;
        bool removed;
    };

    // Keeps removed entries alive while any notification runs; an exception
    // thrown by a subscriber still ends the scope properly.
    class NotifyScope {
      public:
        explicit NotifyScope(SubscriberList& list) noexcept : list_(list) { ++list_.notifyDepth_; }
        ~NotifyScope() {
            if (--list_.notifyDepth_ == 0) {
                std::erase_if(list_.entries_, [](const Entry& entry) { return entry.removed; });
            }
        }
        NotifyScope(const NotifyScope&) = delete;
        NotifyScope& operator=(const NotifyScope&) = delete;

      private:
        SubscriberList& list_;
    };

    Entry* Find(std::uint64_t id) noexcept {
        auto it =
            std::lower_bound(entries_.begin(), entries_.end(), id,
                             [](const Entry& entry, std::uint64_t key) { return entry.id < key; });
        return it != entries_.end() && it->id == id ? &*it : nullptr;
    }

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    std::size_t liveCount_ = 0;
    int notifyDepth_ = 0;
};

}  // namespace mg
