// AllSpeedBoostButton: the look of the all-speed boost button, following the
// world's boost record and the clock. Ready: "ready" text and the ready
// picture; active: the fill bar running down and the seconds left; cooling
// down: the greyed picture and the cooldown left. The idle manager refreshes
// it every frame while the manager is hired and hides it otherwise.
#pragma once

#include "base/WallClock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace mg {

struct IdleManagerData;
namespace engine {
class Node;
class Slider;
class Text;
}  // namespace engine

class AllSpeedBoostButton final : public engine::Component {
  public:
    struct Parts {
        engine::Ref<engine::Node> readyText;
        engine::Ref<engine::Text> remainingTimeText;
        engine::Ref<engine::Node> fillBar;
        engine::Ref<engine::Slider> fillBarValue;
        engine::Ref<engine::Node> readyImage;
        engine::Ref<engine::Node> notReadyImage;
    };

    void SetParts(Parts parts) { parts_ = std::move(parts); }

    // The per-frame refresh for a hired world.
    void Refresh(const IdleManagerData& boost, const WallClock& clock);
    void UpdateAllSpeedBoostButtonState(const IdleManagerData& boost, const WallClock& clock);
    void Hide() { GetNode().SetActive(false); }

  private:
    Parts parts_;
};

}  // namespace mg
