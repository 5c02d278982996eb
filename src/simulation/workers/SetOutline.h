// SetOutline: the highlight a worker figure wears in the states it is hung
// on (the standing state of the worker template): a cream outline around
// the figure that says "tap me". Once both managers of the economy's own
// crews are hired nobody needs tapping, so the outline stays off.
#pragma once

#include "base/Color.h"
#include "data/records/Economy.h"

namespace mg {

namespace engine {
class Sprite;
}

class SetOutline {
  public:
    static constexpr Color OutlineMaterial = Color{1.0f, 0.96f, 0.86f, 0.95f};
    static constexpr float kOutlineWidth = 0.06f;

    SetOutline(engine::Sprite& sprite, const Economy& economy)
        : sprite_(sprite), economy_(economy) {}

    // Hooks for the state's enter and exit.
    void OnStateEnter();
    void OnStateExit();

  private:
    engine::Sprite& sprite_;
    const Economy& economy_;
};

}  // namespace mg
