// The tween clock: delay, loops, yoyo and the rendering of passed loop ends.
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace mg::engine {

double Tween::TotalDuration() const {
    if (loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return delay + Duration() * loops;
}

bool Tween::MoveTo(double time) {
    position_ = time;
    double local = time - delay;
    if (local < 0.0) {
        if (!started_) {
            return false;
        }
        local = 0.0;
    }
    const double duration = Duration();
    const bool endless = loops < 0;
    const double playLength = duration <= 0.0 ? 0.0
                              : endless       ? std::numeric_limits<double>::infinity()
                                              : duration * loops;
    local = std::min(local, playLength);
    if (started_ && local == lastLocal_) {
        return finished_;
    }
    if (!started_) {
        started_ = true;
        Begin();
    }
    lastLocal_ = local;

    if (duration <= 0.0) {
        // Nothing to spread over time: the end state at once, one loop only.
        RenderLoop(0, 0.0);
        finished_ = true;
        if (onComplete) {
            onComplete();
        }
        return true;
    }

    int loop = static_cast<int>(std::floor(local / duration));
    double within = local - loop * duration;
    const bool done = !endless && local >= playLength;
    if (done) {
        loop = loops - 1;
        within = duration;
    }
    if (loop > currentLoop_) {
        // Only the last loop end passed matters when a frame spans many.
        for (int passed = std::max(currentLoop_, loop - 1); passed < loop; ++passed) {
            RenderLoop(passed, duration);
            OnLoopStart(passed + 1);
        }
    } else if (loop < currentLoop_) {
        // Played backwards by a yoyo parent: rewind through the loop starts.
        RenderLoop(currentLoop_, 0.0);
        OnLoopStart(loop);
    }
    currentLoop_ = loop;
    RenderLoop(loop, within);

    const bool justFinished = done && !finished_;
    finished_ = done;
    if (justFinished && onComplete) {
        onComplete();
    }
    return done;
}

void Tween::RenderLoop(int loop, double within) {
    const double duration = Duration();
    float t = duration > 0.0 ? static_cast<float>(within / duration) : 1.0f;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) {
        t = 1.0f - t;
    }
    Apply(ApplyEase(ease, t));
    if (onUpdate) {
        onUpdate();
    }
}

void Tween::Complete() {
    if (loops >= 0) {
        MoveTo(TotalDuration());
        return;
    }
    // Endless: finish the loop in progress and stay there.
    if (!started_) {
        started_ = true;
        Begin();
    }
    RenderLoop(currentLoop_, Duration());
}

bool Tween::LinksAlive() const {
    return !linked || link.Get() != nullptr;
}

bool Tween::LinksLive() const {
    if (!linked) {
        return true;
    }
    const Node* node = link.Get();
    return node != nullptr && node->IsInLiveTree();
}

}  // namespace mg::engine
