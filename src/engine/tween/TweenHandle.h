// A handle to a tween or sequence owned by the tween manager. It refers by id,
// so using it after the tween finished or was killed does nothing; settings
// chain: tweens.Move(node, to, 0.3).SetEase(Ease::OutQuad).OnComplete(done).
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

#include <functional>
#include <string>

namespace mg::engine {

class Sequence;
class Tween;
class TweenManager;

class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(TweenManager* manager, TweenId id) : manager_(manager), id_(id) {}

    TweenId Id() const { return id_; }
    // Still owned by the manager (running, delayed, paused or inside a sequence).
    bool IsAlive() const;
    bool IsPlaying() const;

    TweenHandle& SetEase(Ease ease);
    // loops < 0: endless. 1 (the default) plays once.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Waits this long before the first loop.
    TweenHandle& SetDelay(double seconds);
    // The end value is an offset from the start value.
    TweenHandle& SetRelative(bool relative = true);
    // A name several tweens can share, for TweenManager::KillNamed.
    TweenHandle& SetName(std::string name);
    // Called once when the last loop ends (never for endless loops or a kill
    // without completing).
    TweenHandle& OnComplete(std::function<void()> callback);
    // Called after every update of the value.
    TweenHandle& OnUpdate(std::function<void()> callback);
    // Called when the tween is killed or completes, whichever comes first.
    TweenHandle& OnKill(std::function<void()> callback);

    void Pause();
    void Play();
    // Ends the tween; with complete, it first jumps to its end state and calls
    // its completion callback (endless loops jump to the end of a loop).
    void Kill(bool complete = false);

    // --- sequences (valid on a handle from TweenManager::Sequence) ---
    // Plays `tween` after everything added so far. The tween moves into the
    // sequence; it must not have started yet.
    TweenHandle& Append(TweenHandle tween);
    // Plays `tween` at the same time as the previously added one.
    TweenHandle& Join(TweenHandle tween);
    // Inserts `tween` at an absolute time of the sequence.
    TweenHandle& Insert(double atSeconds, TweenHandle tween);
    TweenHandle& AppendInterval(double seconds);
    TweenHandle& AppendCallback(std::function<void()> callback);

  private:
    Tween* Get() const;
    // The sequence this handle names, if it has not started yet.
    Sequence* OpenSequence() const;
    TweenHandle& Place(TweenHandle tween, int placement, double at);

    TweenManager* manager_ = nullptr;
    TweenId id_{};
};

}  // namespace mg::engine
