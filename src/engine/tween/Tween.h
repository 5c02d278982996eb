// The base of every tween the manager owns: its settings, and its clock.
//
// A tween's clock is the time since it was created. MoveTo(time) subtracts the
// delay, splits the rest into a loop index and a time within the loop, turns
// that into t in [0, 1] (reversed on the odd loops of a yoyo), eases it and
// calls Apply. Passing one or more loop ends in a single move first renders
// the end of each loop passed, so sequences finish their children and fire
// their callbacks before the next loop starts, and the leftover time carries
// on into the new loop. A move that changes nothing renders nothing, so a
// finished tween inside a sequence does not keep overwriting its target.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

#include <functional>
#include <limits>
#include <string>

namespace mg::engine {

class Tween {
  public:
    virtual ~Tween() = default;

    // --- settings (public: the manager and handles set them before play) ---
    TweenId id{};
    std::string name;
    const void* target = nullptr;
    Ref<Node> link;
    bool linked = false;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    double delay = 0.0;
    bool relative = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onKill;
    bool paused = false;
    // Set when killed or completed; the manager frees it after the update.
    bool killed = false;

    // One loop, in seconds.
    virtual double Duration() const = 0;
    // Delay plus every loop; infinite for endless loops.
    double TotalDuration() const;
    // Moves the clock; returns true once the last loop has ended.
    bool MoveTo(double time);
    double Position() const { return position_; }
    bool HasStarted() const { return started_; }
    // Jumps to the end: the last loop's end, or the current loop's end for
    // endless ones. Fires onComplete for finite tweens.
    void Complete();

    // Linked nodes (this tween's and, for sequences, its children's) all exist.
    virtual bool LinksAlive() const;
    // ... and all sit in the live tree.
    virtual bool LinksLive() const;
    // This tween or, for sequences, one of its children is keyed by `key`.
    virtual bool HasTarget(const void* key) const { return target == key; }
    // Calls fn on each nested tween (sequences).
    virtual void ForEachChild(const std::function<void(Tween&)>& /*fn*/) {}

  protected:
    // Reads start values; called once, when the tween first plays.
    virtual void Begin() {}
    virtual void Apply(float easedT) = 0;
    // A new loop begins (sequences rewind their callback cursor).
    virtual void OnLoopStart(int /*loop*/) {}

  private:
    void RenderLoop(int loop, double within);

    double position_ = 0.0;
    double lastLocal_ = -1.0;
    int currentLoop_ = 0;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace mg::engine
