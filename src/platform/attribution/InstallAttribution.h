// The install-attribution service: after start it reports, once, how the
// player came to install the game (conversion data, a JSON object of texts) or
// that it could not tell. Its answers reach the listener on the main thread,
// from Update, which the owner calls every frame.
#pragma once

#include <string>

namespace mg::platform {

class InstallAttributionListener {
  public:
    virtual ~InstallAttributionListener() = default;
    virtual void OnConversionDataSuccess(const std::string& conversionJson) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& attributionJson) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

class InstallAttribution {
  public:
    virtual ~InstallAttribution() = default;

    virtual void SetIsDebug(bool debug) = 0;
    // listener may be null (no conversion data wanted); it must outlive the
    // service or be replaced by null first.
    virtual void InitSDK(const std::string& devKey, const std::string& appId,
                         InstallAttributionListener* listener) = 0;
    virtual void StartSDK() = 0;
    // Delivers what has become due; seconds is the game time since the last call.
    virtual void Update(double seconds) = 0;
};

}  // namespace mg::platform
