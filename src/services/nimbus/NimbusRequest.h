// NimbusRequest: one ad request, made by the SDK's factories. The screen
// position a banner was asked for is remembered here, because the container
// view of a non-blocking ad is laid out from it. Off Android every factory
// answers nothing.
#pragma once

#include "services/nimbus/BidRequest.h"
#include "services/nimbus/Format.h"
#include "services/nimbus/JavaObjectWrapper.h"

#include <optional>
#include <string>

namespace mg::nimbus {

inline constexpr const char* kNimbusRequestClass = "com.adsbynimbus.request.NimbusRequest";

class NimbusRequest : public JavaObjectWrapper {
  public:
    explicit NimbusRequest(platform::java::JavaRef object, std::int32_t screenPosition = 0)
        : JavaObjectWrapper(std::move(object)), ScreenPosition(screenPosition) {}

    static std::optional<NimbusRequest> ForBannerAd(const std::string& position,
                                                    const Format& format,
                                                    std::int32_t screenPosition);
    static std::optional<NimbusRequest> ForInterstitialAd(const std::string& position);
    static std::optional<NimbusRequest> ForInterstitialAd(const std::string& position,
                                                          std::int32_t orientation);
    static std::optional<NimbusRequest> Wrap(const nimbus::BidRequest& request);

    // The field "request".
    std::optional<nimbus::BidRequest> Request() const {
        return GetWrapped<nimbus::BidRequest>("request");
    }
    std::int32_t GetInterstitialOrientation() const;
    void SetInterstitialOrientation(std::int32_t orientation) const;
    std::string GetRequestUrl() const;
    void SetRequestUrl(const std::string& url) const;
    std::int32_t InstlOrientation() const { return Get("instlOrientation").AsInt(); }
    std::string Position() const { return Get("position").AsString(); }
    std::string RequestUrl() const { return Get("requestUrl").AsString(); }

    std::int32_t ScreenPosition;

  private:
    platform::java::JavaValue Invoke(const char* method,
                                     const platform::java::JavaArgs& args = {}) const;
};

}  // namespace mg::nimbus
