// A signal with scoped connections: Connect returns a Connection that
// disconnects when destroyed, so no subscriber outlives its owner and nobody
// unregisters by hand.
//
// Emitting is safe against change: slots connected during an emit wait in a
// side list until it ends (so the running slot's storage never moves), and
// disconnected slots are only marked and swept after the emit. The state is
// shared, so a Connection outliving its Signal is harmless.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace mg::engine {

namespace detail {
class SignalStateBase {
  public:
    virtual ~SignalStateBase() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
};
}  // namespace detail

class Connection {
  public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalStateBase> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    ~Connection() { Disconnect(); }
    Connection(Connection&& other) noexcept
        : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            state_ = std::move(other.state_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Disconnect() {
        if (auto state = state_.lock()) {
            state->Disconnect(id_);
        }
        state_.reset();
        id_ = 0;
    }
    bool IsConnected() const { return id_ != 0 && !state_.expired(); }

  private:
    std::weak_ptr<detail::SignalStateBase> state_;
    std::uint64_t id_ = 0;
};

template <class... Args>
class Signal {
  public:
    using Slot = std::function<void(Args...)>;

    Signal() : state_(std::make_shared<State>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection Connect(Slot slot) {
        const std::uint64_t id = ++state_->lastId;
        Entry entry{id, std::move(slot), true};
        if (state_->emitting > 0) {
            state_->added.push_back(std::move(entry));
        } else {
            state_->entries.push_back(std::move(entry));
        }
        return Connection(state_, id);
    }

    void Emit(Args... args) {
        const std::shared_ptr<State> keep = state_;
        ++keep->emitting;
        for (Entry& entry : keep->entries) {
            if (entry.alive) {
                entry.slot(args...);
            }
        }
        if (--keep->emitting == 0) {
            keep->Settle();
        }
    }

    std::size_t Size() const {
        std::size_t count = 0;
        for (const Entry& entry : state_->entries) {
            count += entry.alive ? 1 : 0;
        }
        for (const Entry& entry : state_->added) {
            count += entry.alive ? 1 : 0;
        }
        return count;
    }

  private:
    struct Entry {
        std::uint64_t id;
        Slot slot;
        bool alive;
    };

    struct State final : detail::SignalStateBase {
        std::vector<Entry> entries;
        std::vector<Entry> added;
        std::uint64_t lastId = 0;
        int emitting = 0;

        void Disconnect(std::uint64_t id) override {
            for (auto* list : {&entries, &added}) {
                for (Entry& entry : *list) {
                    if (entry.id == id) {
                        entry.alive = false;
                    }
                }
            }
            if (emitting == 0) {
                Settle();
            }
        }

        void Settle() {
            std::erase_if(entries, [](const Entry& e) { return !e.alive; });
            for (Entry& entry : added) {
                if (entry.alive) {
                    entries.push_back(std::move(entry));
                }
            }
            added.clear();
        }
    };

    std::shared_ptr<State> state_;
};

}  // namespace mg::engine
