// TapGate: the one writer of GameSettings.canTapInGame.
//
// Several things cover the kitchen while they are up: the loading screen, the
// dialog stack while it holds a modal dialog, and later the tutorial. Each
// holds a Cover with its reason for as long as it covers; taps in the game are
// allowed exactly when no cover is held. Nobody sets the flag by hand, so
// whichever way a dialog or a load ends (closed, destroyed with its scene, an
// exception unwinding it), dropping its Cover gives the taps back: no screen
// can leave the flag false behind it.
//
// The flag is also a field of the settings file, so reading that file writes
// it; the loader calls Reassert afterwards to put the gate's answer back.
//
// A Cover holds the gate's state weakly: the records (and this gate) are torn
// down before the last scene's components, whose Covers then let go quietly.
#pragma once

#include "data/observable/Observable.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mg {

class TapGate {
  public:
    class [[nodiscard]] Cover {
      public:
        Cover() = default;
        ~Cover() { Release(); }
        Cover(Cover&& other) noexcept;
        Cover& operator=(Cover&& other) noexcept;
        Cover(const Cover&) = delete;
        Cover& operator=(const Cover&) = delete;

        // Gives the taps back now rather than at destruction.
        void Release() noexcept;
        bool IsHeld() const noexcept { return id_ != 0 && !state_.expired(); }

      private:
        friend class TapGate;
        struct State;
        Cover(std::weak_ptr<State> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}

        std::weak_ptr<State> state_;
        std::uint64_t id_ = 0;
    };

    // Writes the flag at once: nothing covers the game yet.
    explicit TapGate(Observable<bool>& canTapInGame);
    TapGate(const TapGate&) = delete;
    TapGate& operator=(const TapGate&) = delete;

    // Covers the game for `reason` ("loading", "dialog", ...) until the
    // returned Cover is released or destroyed. Covers nest freely.
    Cover Hold(std::string reason);

    bool CanTap() const;
    // The reasons of the covers held now, oldest first (for logs and tests).
    std::vector<std::string> Reasons() const;
    // Writes the gate's answer into the flag again, after something other
    // than the gate (a file being read) has written it.
    void Reassert();

  private:
    std::shared_ptr<Cover::State> state_;
};

}  // namespace mg
