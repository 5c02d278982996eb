// WorkstationUnlockEffect: the sparkle behind the dish on the unlock
// announcement. A soft glow turns slowly and breathes, and small stars keep
// popping up around the centre, growing and fading out, so the moment reads
// as a reward rather than a form.
//
// Every frame it takes the first hidden star (if any) and plays it once; a
// star hides itself again when its growth ends, so the same handful of stars
// is reused for as long as the announcement is up. Every tween is linked to
// the star it moves, so the stars' tweens die with the effect.
#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace mg {

class Random;

class WorkstationUnlockEffect final : public engine::Component {
  public:
    static constexpr float kGlowDegreesPerSecond = 30.0f;
    static constexpr Color TransparentWhiteColor{1.0f, 1.0f, 1.0f, 0.0f};

    std::vector<engine::Ref<engine::Node>> Particles;
    engine::Ref<engine::Node> Glow;

  protected:
    void Awake() override;
    void Update(double dt) override;

  private:
    void Play(engine::Node& star);

    Random* random_ = nullptr;
    double time_ = 0.0;
};

// The glow and `stars` stars as children of `parent`, in a square of `size`,
// with the effect on `parent`'s new child "UnlockEffect".
WorkstationUnlockEffect& BuildWorkstationUnlockEffect(engine::Node& parent, float size,
                                                      int stars = 12);

}  // namespace mg
