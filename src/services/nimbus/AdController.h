// AdController: one ad on screen. Its listener hears the ad's events and
// errors; the game adds its own when the ad is rendered. Off Android every
// getter answers 0 and every action does nothing.
#pragma once

#include "services/nimbus/AdEvent.h"
#include "services/nimbus/JavaObjectWrapper.h"
#include "services/nimbus/ListenerProxy.h"
#include "services/nimbus/NimbusResponse.h"

#include <cstdint>
#include <memory>

namespace mg::nimbus {

inline constexpr const char* kAdControllerClass = "com.adsbynimbus.render.AdController";
inline constexpr const char* kAdControllerListenerInterface =
    "com.adsbynimbus.render.AdController$Listener";

class AdController : public JavaObjectWrapper {
  public:
    // Derive and override; owned through shared_ptr (the Java proxy keeps it).
    class Listener : public std::enable_shared_from_this<Listener> {
      public:
        virtual ~Listener() = default;
        virtual void OnAdEvent(AdEvent /*adEvent*/) {}
        virtual void OnError(NimbusError /*error*/) {}

        // The Java proxy of "com.adsbynimbus.render.AdController$Listener".
        platform::java::JavaRef Proxy();

      private:
        ProxySlot proxy_;
    };

    explicit AdController(platform::java::JavaRef object) : JavaObjectWrapper(std::move(object)) {}

    std::int32_t GetVolume() const;
    void SetVolume(std::int32_t volume) const;
    // Seconds; 0 for a still ad.
    float GetDuration() const;
    void Start() const;
    void Stop() const;
    // On the UI thread.
    void Destroy() const;

    void AddListener(const std::shared_ptr<Listener>& listener) const;
    void RemoveListener(const std::shared_ptr<Listener>& listener) const;
    void RemoveAllListeners() const;

    static std::int32_t DpToPx(float density, std::int32_t dp);
    static std::int32_t PxToDp(float density, std::int32_t px);

  private:
    platform::java::JavaValue Invoke(const char* method,
                                     const platform::java::JavaArgs& args = {}) const;
};

}  // namespace mg::nimbus
