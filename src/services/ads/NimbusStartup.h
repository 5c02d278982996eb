// The two start-up objects that initialise the exchange from
// "NimbusSettings" when they start, so the SDK is ready before the player
// can ask for the first ad. Each then waits 2 s (the SDK settles its demand
// partners meanwhile) and says so in the device log. One sits on the
// AdsManager node of the main scene; the banner one is there for a build
// that shows banners.
#pragma once

#include "engine/scene/Component.h"

namespace mg {

class NimbusStartup : public engine::Component {
  public:
    static constexpr double kSettleSeconds = 2.0;

    bool Initialized() const { return initialized_; }
    bool Settled() const { return settled_; }

  protected:
    void Start() override;
    void Update(double dt) override;

  private:
    bool initialized_ = false;
    bool settled_ = false;
    double waited_ = 0.0;
};

class NimbusBannerTest final : public NimbusStartup {};
class NimbusInterstitialTest final : public NimbusStartup {};

}  // namespace mg
