// BobbingArrow: the tutorial arrows' one motion. A shown arrow bobs from its
// rest height to its top height and back, easing in and out, forever; showing
// an arrow that already bobs leaves it alone, so a check run on every cash
// change does not restart the motion, and hiding it puts it back at rest so
// the next showing starts from the same place.
#pragma once

namespace mg::engine {

class Node;
class TweenManager;

struct ArrowBob {
    float restY = 0.0f;
    float topY = 0.0f;
    double seconds = 1.0;
};

// `tweens` may be null (a scene without an app): the arrow then only shows.
void ShowBobbingArrow(TweenManager* tweens, Node& arrow, const ArrowBob& bob);
// Restarts the motion from rest even when it runs.
void RestartBobbingArrow(TweenManager* tweens, Node& arrow, const ArrowBob& bob);
void HideBobbingArrow(TweenManager* tweens, Node& arrow, const ArrowBob& bob);

}  // namespace mg::engine
