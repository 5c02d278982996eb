#include "game/game/TapGate.h"

#include <algorithm>
#include <utility>

namespace mg {

struct TapGate::Cover::State {
    struct Held {
        std::uint64_t id;
        std::string reason;
    };

    explicit State(Observable<bool>& flag) : canTap(flag) {}

    // Writes only when the answer changes: every Set notifies, and the camera
    // freezes on each false it hears.
    void Write() {
        const bool open = held.empty();
        if (!written || canTap.Value() != open) {
            written = true;
            canTap.Set(open);
        }
    }
    void Remove(std::uint64_t id) {
        const auto before = held.size();
        std::erase_if(held, [id](const Held& h) { return h.id == id; });
        if (held.size() != before) {
            Write();
        }
    }

    Observable<bool>& canTap;
    std::vector<Held> held;
    std::uint64_t lastId = 0;
    bool written = false;
};

TapGate::Cover::Cover(Cover&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

TapGate::Cover& TapGate::Cover::operator=(Cover&& other) noexcept {
    if (this != &other) {
        Release();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void TapGate::Cover::Release() noexcept {
    if (auto state = state_.lock()) {
        state->Remove(id_);
    }
    state_.reset();
    id_ = 0;
}

TapGate::TapGate(Observable<bool>& canTapInGame)
    : state_(std::make_shared<Cover::State>(canTapInGame)) {
    state_->Write();
}

TapGate::Cover TapGate::Hold(std::string reason) {
    const std::uint64_t id = ++state_->lastId;
    state_->held.push_back({id, std::move(reason)});
    state_->Write();
    return Cover(state_, id);
}

bool TapGate::CanTap() const {
    return state_->held.empty();
}

std::vector<std::string> TapGate::Reasons() const {
    std::vector<std::string> reasons;
    for (const auto& h : state_->held) {
        reasons.push_back(h.reason);
    }
    return reasons;
}

void TapGate::Reassert() {
    // Always set: watchers heard the file's value, so they hear the gate's
    // answer after it, even when the two agree.
    state_->canTap.Set(state_->held.empty());
}

}  // namespace mg
