// AdBackends: the outside ad services of one main scene: the Java backend
// the exchange bridge talks to and the ad network, each chosen and set up
// from the settings, ticked every frame and provided to the app.
//
//   ads.exchange.backend   desktop | none | jni   (desktop)
//     desktop: the in-process exchange, shown on DesktopAd;
//     none:    no Java runtime, as a machine without the SDK is;
//     jni:     the process's own Java VM (an Android build with
//              MARLOWGATE_JNI); "none" without one.
//   nimbus.*               the exchange's "NimbusSettings"
//
// It comes first on the AdsManager node, so the backends exist before the
// exchange is initialised and before the controller starts.
#pragma once

#include "base/Subscription.h"
#include "engine/scene/Component.h"
#include "platform/ads/DesktopAdNetwork.h"
#include "platform/java/JavaBridge.h"

#include <memory>

namespace mg {

namespace platform::java {
class DesktopExchange;
}

class AdBackends final : public engine::Component {
  public:
    // Null with the "none" backend.
    platform::java::DesktopExchange* Exchange() const { return exchange_; }
    platform::DesktopAdNetwork* Network() const { return network_.get(); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::unique_ptr<platform::java::JavaBridge> bridge_;
    platform::java::DesktopExchange* exchange_ = nullptr;
    std::unique_ptr<platform::DesktopAdNetwork> network_;
    Subscription tick_;
};

}  // namespace mg
