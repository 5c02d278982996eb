/*
 * Moves an arrow's local y between two heights with a tween keyed by the node, which is also how a
 * running motion is found and killed. Showing leaves a running motion alone, while restarting and
 * hiding kill it first, so that no old tween writes the height after the reset.
 */
#include "engine/tween/BobbingArrow.h"

#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"

namespace mg::engine {
namespace {

void PutAtRest(Node& arrow, const ArrowBob& bob) {
    arrow.SetLocalPosition(arrow.LocalPosition().x, bob.restY);
}

void StartBob(TweenManager& tweens, Node& arrow, const ArrowBob& bob) {
    // The tween reads its start height when it first plays, so the arrow must already be at rest.
    PutAtRest(arrow, bob);
    tweens.LocalMoveY(arrow, bob.topY, bob.seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace

void ShowBobbingArrow(TweenManager* tweens, Node& arrow, const ArrowBob& bob) {
    if (!arrow.IsActiveSelf()) {
        PutAtRest(arrow, bob);
        arrow.SetActive(true);
    }
    if (tweens != nullptr && !tweens->IsTweening(&arrow)) {
        StartBob(*tweens, arrow, bob);
    }
}

void RestartBobbingArrow(TweenManager* tweens, Node& arrow, const ArrowBob& bob) {
    if (tweens != nullptr) {
        tweens->Kill(&arrow);
    }
    arrow.SetActive(true);
    if (tweens != nullptr) {
        StartBob(*tweens, arrow, bob);
    } else {
        PutAtRest(arrow, bob);
    }
}

void HideBobbingArrow(TweenManager* tweens, Node& arrow, const ArrowBob& bob) {
    if (tweens != nullptr) {
        tweens->Kill(&arrow);
    }
    PutAtRest(arrow, bob);
    arrow.SetActive(false);
}

}  // namespace mg::engine
