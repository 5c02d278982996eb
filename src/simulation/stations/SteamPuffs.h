// SteamPuffs: the steam over a cooking station (its WorkCloudAnimatorObject).
// A few soft puffs rise in turn, swelling as they climb and fading in and
// out with eased curves; shown while the station cooks, hidden when it
// stops. Pure arithmetic per frame on sprites made once.
#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace mg {

namespace engine {
class Sprite;
}

class SteamPuffs final : public engine::Component {
  public:
    static constexpr int kPuffs = 3;

    void SetPuffs(std::array<engine::Sprite*, kPuffs> puffs) { puffs_ = puffs; }

  protected:
    void OnEnable() override { time_ = 0.0; }
    void Update(double dt) override;

  private:
    std::array<engine::Sprite*, kPuffs> puffs_{};
    double time_ = 0.0;
};

}  // namespace mg
