// LevelArrows: up to three green arrows beside a level button saying how many
// levels the cash buys (one arrow: 1 to 9, two: 10 to 29, three: 30 or
// more). A shown arrow breathes (scale 1.2 and back, a second each way,
// forever) and sends out one ring that grows and fades as it appears. Showing
// a further arrow restarts the ones before it, so the shown arrows breathe in
// step.
#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <cstdint>

namespace mg {

namespace engine {
class Sprite;
}

class LevelArrows final : public engine::Component {
  public:
    // The arrow sprites and their pulse rings (the "sizer" images).
    void SetArrows(std::array<engine::Sprite*, 3> arrows, std::array<engine::Sprite*, 3> pulses);

    void ShowFirstArrow() { Show(0); }
    void ShowSecondArrow();
    void ShowThirdArrow();
    void HideFirstArrow() { Hide(0); }
    void HideSecondArrow() { Hide(1); }
    void HideThirdArrow() { Hide(2); }
    void HideAllArrows();

    // The table shared by stations and crews: n affordable levels.
    void ShowForAffordableLevels(std::int32_t levels);

    bool IsShown(int arrow) const;

  private:
    void Show(int arrow);
    void Restart(int arrow);
    void Animate(int arrow);
    void Hide(int arrow);

    std::array<engine::Sprite*, 3> arrows_{};
    std::array<engine::Sprite*, 3> pulses_{};
};

}  // namespace mg
