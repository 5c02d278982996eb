// Every tween of the app, advanced once per frame by game time.
//
// A tween turns its elapsed time into a normalised t in [0, 1] per loop, eases
// it and applies it to its target (Tween::Apply). Loops and sequences carry
// leftover time across boundaries: a frame that passes the end of a loop plays
// the rest of its time in the next loop, so endless loops do not drift.
// Start values are read when a tween first plays (after its delay), so tweens
// queued in a sequence start from where the previous one left their target.
//
// Each tween may be linked to a node: it waits (paused) while that node is not
// in the live tree, and dies with it. Tweens are keyed by target (the node,
// the fadable, or any key given to To) for Kill(target) and IsTweening(target);
// a sequence matches a target when any tween inside it does, so killing a
// node's tweens also stops the sequences that move it.
// Tweens created or killed during an update are added or removed after it.
#pragma once

#include "engine/scene/Vec2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Fadable.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenId.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mg::engine {

class Node;
class Tween;

class TweenManager {
  public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // --- node tweens (target and link: the node) ---
    // World position.
    TweenHandle Move(Node& node, Vec2 to, double seconds);
    TweenHandle LocalMove(Node& node, Vec2 to, double seconds);
    TweenHandle LocalMoveY(Node& node, float to, double seconds);
    TweenHandle Scale(Node& node, Vec2 to, double seconds);
    TweenHandle Scale(Node& node, float to, double seconds);
    // Local rotation in degrees, unwrapped (0 to 360 turns once).
    TweenHandle Rotate(Node& node, float toDegrees, double seconds);

    // --- fades (target: the fadable; link: its node when it is a component) ---
    TweenHandle Fade(Fadable& target, float toAlpha, double seconds);

    // --- custom values ---
    // From getter() at start to `to`, written through setter. `target` keys
    // kills; `link` pauses the tween with that node and ends it with the node.
    TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to,
                   double seconds, const void* target = nullptr, Node* link = nullptr);
    // From `from` to `to`.
    TweenHandle Value(float from, float to, double seconds, std::function<void(float)> setter,
                      const void* target = nullptr, Node* link = nullptr);

    // --- sequences ---
    TweenHandle Sequence(const void* target = nullptr, Node* link = nullptr);

    void Advance(double dt);

    // Kills the tweens keyed by `target`; returns how many.
    int Kill(const void* target, bool complete = false);
    // By the name given with SetName. (Not an overload of Kill: a string
    // literal would silently pick the target form.)
    int KillNamed(std::string_view name, bool complete = false);
    bool Kill(TweenId id, bool complete = false);
    void KillAll();
    // Kills tweens linked to `node` (used when a node is torn down).
    int KillLinked(const Node& node);
    bool IsTweening(const void* target) const;
    // Top-level tweens and sequences alive.
    std::size_t Count() const;

  private:
    friend class TweenHandle;

    TweenHandle Add(std::unique_ptr<Tween> tween);
    // Any live tween by id, nested ones included.
    Tween* Lookup(TweenId id) const;
    bool IsTopLevel(const Tween& tween) const;
    // Takes a not-yet-started top-level tween out of the list (for sequences).
    std::unique_ptr<Tween> Adopt(TweenId id);
    // Marks a top-level tween dead (completing it first if asked); freed by Sweep.
    void Finish(Tween& tween, bool complete);
    template <class Pred>
    int KillIf(Pred pred, bool complete);
    void Sweep();
    void Forget(Tween& tween);

    std::unordered_map<std::uint64_t, Tween*> index_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> added_;
    std::uint64_t lastId_ = 0;
    int updating_ = 0;
};

}  // namespace mg::engine
