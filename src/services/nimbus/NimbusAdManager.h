// NimbusAdManager: app and session set-up for every request, and the shows:
// a blocking (full-screen) ad over the current activity, or a non-blocking
// one in a container view laid over the activity's content. The one Java
// manager instance is made on first use.
//
// A missing listener is replaced by a plain one that ignores everything, so
// the SDK always has someone to call. Off Android nothing is shown and no
// listener is ever called.
#pragma once

#include "services/nimbus/AdController.h"
#include "services/nimbus/ListenerProxy.h"
#include "services/nimbus/NimbusRequest.h"
#include "services/nimbus/NimbusResponse.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mg::nimbus {

inline constexpr const char* kNimbusAdManagerClass = "com.adsbynimbus.NimbusAdManager";
inline constexpr const char* kNimbusAdManagerListenerInterface =
    "com.adsbynimbus.NimbusAdManager$Listener";
inline constexpr const char* kBlockingAdRendererClass = "com.adsbynimbus.render.BlockingAdRenderer";
inline constexpr const char* kAppClass = "com.adsbynimbus.openrtb.request.App";
// How long a still blocking ad stays up, and whether a video leaves by itself.
inline constexpr std::int32_t kStaticDismissTimeoutMs = 3000;

class NimbusAdManager {
  public:
    class Listener : public std::enable_shared_from_this<Listener> {
      public:
        virtual ~Listener() = default;
        virtual void OnAdResponse(NimbusResponse /*nimbusResponse*/) {}
        virtual void OnAdRendered(AdController /*controller*/) {}
        virtual void OnError(NimbusError /*error*/) {}

        // The Java proxy of "com.adsbynimbus.NimbusAdManager$Listener".
        platform::java::JavaRef Proxy();

      private:
        ProxySlot proxy_;
    };

    static void SetApp(const std::string& name, const std::string& domain,
                       const std::string& bundle, const std::string& storeUrl);
    static void SetBlockedAdvertiserDomains(const std::vector<std::string>& domains);
    static void SetSessionId(const std::string& sessionId);

    static void ShowAd(const NimbusRequest& request, std::shared_ptr<Listener> listener);
    static void ShowAd(const NimbusRequest& request, const std::string& containerViewId,
                       std::shared_ptr<Listener> listener);
    static void ShowAd(const NimbusRequest& request, std::int32_t refreshInterval,
                       const std::string& containerViewId, std::shared_ptr<Listener> listener);
    static void ShowBlockingAdForCurrentActivity(const NimbusRequest& request,
                                                 std::shared_ptr<Listener> listener);
    static void MakeRequestForCurrentActivity(const NimbusRequest& request,
                                              std::shared_ptr<Listener> listener);
    static void MakeRequest(const platform::java::JavaRef& context, const NimbusRequest& request,
                            std::shared_ptr<Listener> listener);

    // The close button's drawable: an opaque FF74AC23 oval in (10, 10, 510, 510).
    static platform::java::JavaRef CloseButtonDrawable();

    // Screen position → the android.view.Gravity constant its container uses.
    static std::map<std::int32_t, std::string> PositionToGravity();

  private:
    // The activity's container for a non-blocking ad; built on the UI thread.
    static platform::java::JavaRef CreateAdSubView(const std::string& containerViewId,
                                                   std::int32_t screenPosition);
};

}  // namespace mg::nimbus
